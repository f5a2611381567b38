// Thousands of random clicks, moves, drags, waits, shows and unloads over
// every screen of the program: nothing crashes and the runtime's invariants
// hold throughout.
#include "screens/screen_data.h"
#include "services/number_format.h"
#include "support/helpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// What a screen looks like right after it is shown, variables aside.
QString snapshot(Drive& d, const QString& screen) {
    QJsonObject dump = d.dump(screen);
    dump.remove("variables");
    dump.remove("focus");
    return QString::fromUtf8(QJsonDocument(dump).toJson(QJsonDocument::Compact));
}

TEST(Random, ThousandsOfEventsKeepTheInvariants) {
    AppFolder f;
    QRandomGenerator random(20261212);
    auto program = std::make_unique<Drive>(f.path());
    const QStringList screens = program->driver.runtime().definedScreens();

    // Reference: each screen as a fresh program shows it.
    QHash<QString, QString> fresh;
    for (const QString& s : screens) {
        Drive d(f.path());
        d("show " + s);
        fresh[s] = snapshot(d, s);
    }

    QHash<QString, rt::Screen*> instances;
    int restarts = 0, reloads = 0;
    for (int step = 0; step < 12000; ++step) {
        Drive& d = *program;
        rt::Runtime& runtime = d.driver.runtime();
        QString s = screens[random.bounded(int(screens.size()))];
        const rt::ScreenDesign& design = runtime.screen(s)->design();
        QString control =
            design.controls().empty()
                ? QString()
                : design.controls()[random.bounded(int(design.controls().size()))].name;
        int x = random.bounded(design.client().width), y = random.bounded(design.client().height);
        QString line;
        switch (random.bounded(10)) {
        case 0:
            line = "show " + s;
            break;
        case 1:
            line = "unload " + s;
            break;
        case 2:
            line = "front " + s;
            break;
        case 3:
            line = QString("wait %1").arg(random.bounded(2000));
            break;
        case 4:
            line = QString("clickat %1 %2 %3").arg(s).arg(x).arg(y);
            break;
        case 5:
            line = "click " + s + "." + control;
            break;
        case 6:
            line = QString("moveat %1 %2 %3").arg(s).arg(x).arg(y);
            break;
        case 7:
            line = "move " + s;
            break;
        case 8:
            line = QString("dragat %1.%2 %3 %4").arg(s, control).arg(x).arg(y);
            break;
        default:
            line = "drag " + s + "." + control + " " + s + "." + design.controls().back().name;
            break;
        }
        // Now and then close everything, as a user leaving would.
        if (step % 1000 == 999) {
            for (const QString& name : screens)
                d.raw("unload " + name);
            ASSERT_FALSE(runtime.running());
            ++restarts;
            instances.clear();
            program = std::make_unique<Drive>(f.path());
            continue;
        }
        bool wasLoaded = runtime.screen(s)->isLoaded();
        QVariantMap variablesBefore = runtime.screen(s)->variables();
        d.raw(line); // errors (covered points, hidden screens) are fine

        // One instance per name, for the whole run.
        for (const QString& name : screens) {
            rt::Screen* now = runtime.screen(name);
            if (!instances.contains(name)) instances[name] = now;
            ASSERT_EQ(instances[name], now) << name.toStdString();
        }
        // The program runs exactly while a screen is loaded.
        ASSERT_EQ(runtime.running(), !runtime.loaded().empty()) << line.toStdString();
        // A screen shown again after an unload is in its design state, its
        // variables as they were.
        if (line.startsWith("show ") && !wasLoaded && runtime.running() &&
            runtime.screen(s)->isShown()) {
            ++reloads;
            ASSERT_EQ(snapshot(d, s), fresh[s]) << s.toStdString() << " at step " << step;
            if (!variablesBefore.isEmpty()) {
                QVariantMap after = runtime.screen(s)->variables();
                // Activate may have played the music and set the latch; the rest is kept.
                after.remove("hoverLatch");
                variablesBefore.remove("hoverLatch");
                ASSERT_EQ(after, variablesBefore) << s.toStdString();
            }
        }
        if (!runtime.running()) {
            ++restarts;
            instances.clear();
            program = std::make_unique<Drive>(f.path());
        }
    }
    RecordProperty("restarts", restarts);
    RecordProperty("reloads", reloads);
    EXPECT_GT(reloads, 50);
    EXPECT_GT(restarts, 0);
}

// Random drags, clicks and moves over every labelling screen: whatever the
// pupil does, the score is the sum of the steps of the targets done, so no
// answer ever scores twice and the score never passes the maximum.
TEST(Random, NoSequenceOfDropsScoresTwice) {
    AppFolder f;
    QRandomGenerator random(20261213);
    const QString point = svc::regionalDecimalPoint();
    for (const screens::ScreenData& data : screens::screenData()) {
        const QJsonObject labelling = data.json.value("labelling").toObject();
        const QJsonArray targets = labelling.value("targets").toArray();
        if (targets.isEmpty()) continue;
        Drive d(f.path());
        d("show " + data.name);
        QStringList pieces, targetNames, names;
        for (const QJsonValue& t : targets) {
            pieces << t.toObject().value("piece").toString();
            targetNames << t.toObject().value("target").toString();
        }
        for (const auto& c : data.design.controls())
            names << c.name;
        const QString score = data.name + "." + labelling.value("score").toString();
        for (int step = 0; step < 400; ++step) {
            const QString piece = data.name + "." + pieces[random.bounded(int(pieces.size()))];
            const QString other = data.name + "." + names[random.bounded(int(names.size()))];
            switch (random.bounded(5)) {
            case 0:
                d.raw("move " + data.name);
                break;
            case 1:
                d.raw("click " + other);
                break;
            case 2:
                d.raw(QString("dragat %1 %2 %3")
                          .arg(piece)
                          .arg(random.bounded(15360))
                          .arg(random.bounded(11520)));
                break;
            case 3:
                d.raw("drag " + piece + " " + other);
                break;
            default: // a target, right or wrong
                d.raw("drag " + piece + " " + data.name + "." +
                      targetNames[random.bounded(int(targetNames.size()))]);
                break;
            }
            if (!d.driver.runtime().screen(data.name)->isLoaded()) d("show " + data.name);
            double done = 0;
            for (const QJsonValue& v : targets) {
                const QJsonObject t = v.toObject();
                if (!d.control(data.name + "." + t.value("target").toString())["visible"].toBool())
                    done += t.value("step").toDouble();
            }
            ASSERT_NEAR(svc::scoreValue(d.control(score)["caption"].toString(), point), done, 1e-9)
                << data.name.toStdString() << " at step " << step;
        }
    }
}

} // namespace
