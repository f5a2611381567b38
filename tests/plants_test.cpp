// The plant labelling exercises through the driver: every piece dropped on
// every target, the scores written with the regional decimal separator, the
// click under the hover latch, the keep rule across the tabs, every close
// list and ta6bio's erase and keep labels. The tables below are the tests'
// own, kept apart from the program's data files.
#include "services/number_format.h"
#include "support/helpers.h"

#include <QMap>
#include <QRect>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct Row {
    QString target;
    QString piece;
    QString step; // written with a point
    QStringList covers;
};

// target:piece:step[:cover,cover] ...
std::vector<Row> rowsOf(const char* table) {
    std::vector<Row> out;
    for (const QString& item : QString(table).simplified().split(' ')) {
        const QStringList f = item.split(':');
        out.push_back({f[0], f[1], f[2], f.size() > 3 ? f[3].split(',') : QStringList()});
    }
    return out;
}

const char* kFlower = "Image12:Image6:2 Image13:Image1:2 Image14:Image5:2 Image15:Image2:2 "
                      "Image16:Image7:1 Image17:Image9:2 Image18:Image10:2 Image19:Image3:2 "
                      "Image20:Image8:2 Image21:Image4:2 Image22:Image11:1";
const char* kCycle =
    "Image4:Image1:1.66:Image2,Image3 Image7:Image5:1.67:Image6 Image10:Image8:1.67:Image9 "
    "Image13:Image11:1.67:Image12 Image16:Image14:1.67:Image15 "
    "Image21:Image18:1.66:Image19,Image20 Image24:Image22:1.66:Image23 "
    "Image27:Image25:1.67:Image26 Image30:Image28:1.67:Image29 Image33:Image31:1.67:Image32 "
    "Image37:Image34:1.66:Image35,Image36 Image39:Image17:1.67:Image38";
const char* kPropagation = "Image7:Image1:3 Image8:Image2:4 Image9:Image3:4 Image10:Image4:3 "
                           "Image11:Image5:3 Image12:Image6:3";

struct Exercise {
    const char* screen;
    const char* score;
    const char* table;
};
const Exercise kExercises[] = {{"bifleur", "Label1", kFlower},
                               {"Bf81x", "Label1", kFlower},
                               {"bicyclfleur", "Label3", kCycle},
                               {"Bf82x", "Label3", kCycle},
                               {"ta6bio", "Label2", kPropagation}};

struct Plants : ::testing::Test {
    AppFolder folder;
    std::unique_ptr<Drive> d = std::make_unique<Drive>(folder.path());
    const QString point = svc::regionalDecimalPoint();

    // A fresh program, as the hover latch lives as long as the run.
    void fresh() { d = std::make_unique<Drive>(folder.path()); }
    // Number text written with a point, in the regional separator.
    QString regional(QString text) const { return text.replace('.', point); }
    QString score(const Exercise& e) {
        return d->control(QString("%1.%2").arg(e.screen, e.score))["caption"].toString();
    }
    // What a pupil sees of a screen: which controls show, and the score.
    QMap<QString, bool> shown(const QString& screen) {
        QMap<QString, bool> out;
        const QJsonObject controls = d->dump(screen).value("controls").toObject();
        for (auto it = controls.begin(); it != controls.end(); ++it)
            out.insert(it.key(), it.value().toObject()["visible"].toBool());
        return out;
    }
    QString drop(const QString& screen, const QString& piece, const QString& target) {
        return (*d)(QString("drag %1.%2 %1.%3").arg(screen, piece, target))
            .value("dropped_on")
            .toString();
    }
    // Drops the right pieces in the order given, returning the score after each.
    QStringList place(const Exercise& e, const QStringList& targets) {
        QStringList scores;
        for (const QString& t : targets)
            for (const Row& r : rowsOf(e.table))
                if (r.target == t) {
                    EXPECT_EQ(drop(e.screen, r.piece, r.target), QString(e.screen) + "." + t);
                    scores << score(e);
                }
        return scores;
    }
    QStringList targetsOf(const Exercise& e) {
        QStringList out;
        for (const Row& r : rowsOf(e.table))
            out << r.target;
        return out;
    }
    // A point of a cover that its target does not cover, nor anything else.
    QString bareSpotOf(const QString& screen, const QString& cover) {
        const QJsonObject controls = d->dump(screen).value("controls").toObject();
        auto box = [&](const QString& n) {
            QJsonObject c = controls.value(n).toObject();
            return QRect(c["left"].toInt(), c["top"].toInt(), c["width"].toInt(),
                         c["height"].toInt());
        };
        const QRect r = box(cover).adjusted(15, 15, -15, -15);
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            bool free = true;
            for (auto it = controls.begin(); it != controls.end(); ++it)
                if (it.key() != cover && it.value().toObject()["kind"] != "line" &&
                    box(it.key()).contains(p))
                    free = false;
            if (free) return QString("%1 %2").arg(p.x()).arg(p.y());
        }
        ADD_FAILURE() << "no bare spot on " << cover.toStdString();
        return "0 0";
    }
};

TEST_F(Plants, EachTargetTakesItsRightPieceOnlyAndNothingElseTakesAPiece) {
    for (const Exercise& e : kExercises) {
        const std::vector<Row> rows = rowsOf(e.table);
        for (const Row& t : rows) {
            SCOPED_TRACE(QString("%1.%2").arg(e.screen, t.target).toStdString());
            if (d->loaded().contains(e.screen)) (*d)(QString("unload ") + e.screen);
            (*d)(QString("show ") + e.screen);
            const QMap<QString, bool> before = shown(e.screen);
            for (const Row& other : rows) {
                if (other.piece == t.piece) continue;
                EXPECT_EQ(drop(e.screen, other.piece, t.target),
                          QString(e.screen) + "." + t.target);
                ASSERT_EQ(shown(e.screen), before) << other.piece.toStdString();
            }
            // The right piece released on a cover beside its target: nothing.
            for (const QString& c : t.covers) {
                QJsonObject reply = (*d)(
                    QString("dragat %1.%2 %3").arg(e.screen, t.piece, bareSpotOf(e.screen, c)));
                EXPECT_EQ(reply.value("dropped_on").toString(), QString(e.screen) + "." + c);
                ASSERT_EQ(shown(e.screen), before) << c.toStdString();
            }
            EXPECT_EQ(score(e), "0");
            EXPECT_EQ(drop(e.screen, t.piece, t.target), QString(e.screen) + "." + t.target);
            QMap<QString, bool> expected = before;
            for (const QString& gone : QStringList{t.piece, t.target} + t.covers)
                expected[gone] = false;
            EXPECT_EQ(shown(e.screen), expected);
            EXPECT_EQ(score(e), regional(t.step));
        }
    }
}

TEST_F(Plants, TheCycleReachesTwentyInEveryOrder) {
    for (const Exercise& e : {kExercises[2], kExercises[3]}) {
        SCOPED_TRACE(e.screen);
        const QStringList design = targetsOf(e);
        QStringList wholeFirst, wholeLast; // the 1.67 steps, then the four 1.66
        for (const Row& r : rowsOf(e.table))
            (r.step == "1.67" ? wholeFirst : wholeLast) << r.target;
        QStringList reversed(design.rbegin(), design.rend());
        QStringList interleaved;
        for (int i = 0; i < design.size(); ++i)
            interleaved << design[(i * 5) % design.size()];
        for (const QStringList& order :
             {wholeFirst + wholeLast, wholeLast + wholeFirst, design, reversed, interleaved}) {
            fresh();
            (*d)(QString("show ") + e.screen);
            const QStringList scores = place(e, order);
            ASSERT_EQ(scores.size(), 12);
            EXPECT_EQ(scores.last(), "20") << order.join(' ').toStdString();
        }
        // Captions along the way.
        fresh();
        (*d)(QString("show ") + e.screen);
        EXPECT_EQ(place(e, wholeFirst + wholeLast),
                  (QStringList{"1.67", "3.34", "5.01", "6.68", "8.35", "10.02", "11.69", "13.36",
                               "15.02", "16.68", "18.34", "20"})
                      .replaceInStrings(".", point));
        fresh();
        (*d)(QString("show ") + e.screen);
        EXPECT_EQ(place(e, {"Image7", "Image4", "Image21"}),
                  (QStringList{"1.67", "3.33", "4.99"}).replaceInStrings(".", point));
        EXPECT_EQ(d->sounds(), QStringList()) << "plain scoring plays nothing";
    }
}

TEST_F(Plants, TheFlowerClicksOncePerMoveOverTheBackgroundAndAlwaysScores) {
    for (const Exercise& e : {kExercises[0], kExercises[1]}) {
        SCOPED_TRACE(e.screen);
        const QStringList targets = targetsOf(e);
        // The pointer crosses the background after every drop: eleven clicks.
        fresh();
        (*d)(QString("show ") + e.screen);
        for (const QString& t : targets) {
            place(e, {t});
            (*d)(QString("move ") + e.screen);
        }
        EXPECT_EQ(score(e), "20");
        ASSERT_EQ(d->sounds().size(), 11);
        for (const QString& s : d->sounds())
            EXPECT_TRUE(s.endsWith("CLICK.wav")) << s.toStdString();
        // Never over the background: one click, and every right answer counts.
        fresh();
        (*d)(QString("show ") + e.screen);
        EXPECT_EQ(place(e, targets).last(), "20");
        EXPECT_EQ(d->sounds().size(), 1);
        // Every other drop: six clicks.
        fresh();
        (*d)(QString("show ") + e.screen);
        for (int i = 0; i < targets.size(); ++i) {
            place(e, {targets[i]});
            if (i % 2 == 1) (*d)(QString("move ") + e.screen);
        }
        EXPECT_EQ(score(e), "20");
        EXPECT_EQ(d->sounds().size(), 6);
    }
}

TEST_F(Plants, TabsKeepEachExerciseAsItWasLeft) {
    struct Pair {
        const Exercise& first;
        const Exercise& second;
        const char* toSecond; // tab on the first
        const char* toFirst;  // tab on the second
        const char* lesson;   // a lesson page of the family, by a tab of the first
        const char* lessonTab;
        const char* backTab; // the lesson page's tab to the first
        const char* close;   // the second's close picture for the whole family
    };
    for (const Pair& p : {Pair{kExercises[0], kExercises[2], "Label6", "Label5", "cyf3", "Label7",
                               "Label5", "Imax"},
                          Pair{kExercises[1], kExercises[3], "Label6", "Label5", "Bf83x", "Label2",
                               "Label1", "Image40"}}) {
        SCOPED_TRACE(p.first.screen);
        const QString a = p.first.screen, b = p.second.screen;
        fresh();
        (*d)("show " + a);
        place(p.first, targetsOf(p.first).mid(0, 3));
        const QMap<QString, bool> leftA = shown(a);
        const QString scoreA = score(p.first);
        (*d)(QString("click %1.%2").arg(a, p.toSecond));
        EXPECT_EQ(d->state().value("active").toString(), b);
        place(p.second, targetsOf(p.second).mid(1, 2));
        const QMap<QString, bool> leftB = shown(b);
        (*d)(QString("click %1.%2").arg(b, p.toFirst));
        EXPECT_EQ(d->state().value("active").toString(), a);
        EXPECT_EQ(shown(a), leftA);
        EXPECT_EQ(score(p.first), scoreA);
        // Through the family's lesson page and back: still as it was.
        (*d)(QString("click %1.%2").arg(a, p.lessonTab));
        EXPECT_EQ(d->state().value("active").toString(), p.lesson);
        (*d)(QString("click %1.%2").arg(p.lesson, p.backTab));
        EXPECT_EQ(shown(a), leftA);
        (*d)(QString("click %1.%2").arg(a, p.toSecond));
        EXPECT_EQ(shown(b), leftB);
        EXPECT_EQ(score(p.second), regional("3.34"));
        // Closed, then opened again: the design state.
        (*d)(QString("click %1.%2").arg(b, p.close));
        EXPECT_EQ(d->loaded(), QStringList{"acod1"});
        (*d)("show " + a);
        EXPECT_EQ(score(p.first), "0");
        EXPECT_EQ(shown(a).keys(false), QStringList()) << "every piece and target shows again";
    }
}

TEST_F(Plants, EveryCloseControlUnloadsItsList) {
    struct Case {
        const char* screen;
        const char* control;
        QStringList members; // shown before, in this order
        QStringList left;    // loaded afterwards
    };
    const QStringList cyf{"bifleur", "bicyclfleur", "cyf3", "cyf4", "cyf5"};
    const QStringList bf{"Bf81x", "Bf82x", "Bf83x"};
    for (const Case& c : std::vector<Case>{
             {"bifleur", "Imax", cyf, {"acod1"}},
             {"bicyclfleur", "Imax", cyf, {"acod1"}},
             {"Bf81x", "Imax", bf, {"acod1"}},
             {"Bf82x", "Image40", bf, {"acod1"}},
             // Below the bottom of the picture, yet a click reaches it: it
             // leaves the lesson page of the family loaded.
             {"Bf82x", "Imax", bf, {"acod1", "Bf83x"}},
             {"ta6bio", "Label4", {"ta6bio"}, {"acod1"}},
             // Members that are not loaded are passed over.
             {"bifleur", "Imax", {"cyf4"}, {"acod1"}},
             {"Bf82x", "Imax", {}, {"acod1"}},
         }) {
        SCOPED_TRACE(QString("%1.%2").arg(c.screen, c.control).toStdString());
        fresh();
        for (const QString& m : c.members)
            (*d)("show " + m);
        (*d)(QString("show ") + c.screen);
        QJsonObject reply = (*d)(QString("click %1.%2").arg(c.screen, c.control));
        EXPECT_EQ(reply.value("hit").toString(), QString("%1.%2").arg(c.screen, c.control));
        EXPECT_EQ(d->loaded(), c.left);
    }
}

TEST_F(Plants, PropagationScoresTwentyAndClosesWithTheEraseLabelOnly) {
    const Exercise& e = kExercises[4];
    (*d)("show ta6bio");
    EXPECT_EQ(place(e, targetsOf(e)), (QStringList{"3", "7", "11", "14", "17", "20"}));
    EXPECT_EQ(d->sounds(), QStringList());
    // The keep label and the corner picture do nothing.
    const QMap<QString, bool> done = shown("ta6bio");
    for (const char* c : {"Label5", "Image14"}) {
        (*d)(QString("click ta6bio.") + c);
        EXPECT_EQ(d->loaded(), (QStringList{"acod1", "ta6bio"})) << c;
        EXPECT_EQ(shown("ta6bio"), done) << c;
        EXPECT_EQ(score(e), "20");
    }
    EXPECT_EQ(d->control("ta6bio.Label5")["caption"].toString(), "");
    (*d)("click ta6bio.Label4");
    EXPECT_EQ(d->loaded(), QStringList{"acod1"});
    (*d)("show ta6bio");
    EXPECT_EQ(score(e), "0");
}

TEST_F(Plants, TheArabicMenuOpensTheFlowerExercise) {
    (*d)("click acod1.Command1");
    (*d)("click aceuil2.ARButton1");
    (*d)("moveat BACCueil 2000 5000"); // the upper half shows its exercise buttons
    (*d)("click BACCueil.lbm6");
    EXPECT_EQ(d->state().value("active").toString(), "bifleur");
    EXPECT_EQ(score(kExercises[0]), "0");
    (*d)("click bifleur.Imax");
    EXPECT_EQ(d->state().value("active").toString(), "BACCueil");
}

} // namespace
