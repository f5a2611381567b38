/*
 * Provides three observation engines and their checker, each engine reading its own section of the
 * screen's data. videoMenu opens video screens and switches strips as the pointer moves over the
 * entries. seaUrchin adds a video, boxes and a tune on top of the labelling engine. dissection
 * switches full-size pictures and runs a chain of timers in which each tick hands over to the next
 * timer.
 */
#include "observation.h"

#include "labelling.h"
#include "screens/exits.h"
#include "screens/latch.h"

#include <QJsonArray>

namespace screens {

namespace {

// A missing or non-array value gives an empty vector.
std::vector<rt::ControlRef> controlsOf(rt::ScreenSetup& s, const QJsonValue& names) {
    std::vector<rt::ControlRef> out;
    for (const QJsonValue& n : names.toArray())
        out.push_back(s.control(n.toString()));
    return out;
}

void setVisible(const std::vector<rt::ControlRef>& controls, bool visible) {
    for (const auto& c : controls)
        c->setVisible(visible);
}

// Shows the one named control of a set and hides the others (all of them
// when the name is empty).
void showOnly(const std::vector<rt::ControlRef>& controls, const QString& shown) {
    // Matches on the reference's name, so the choice needs only the names.
    for (const auto& c : controls)
        c->setVisible(c.name() == shown);
}

} // namespace

void videoMenuEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    // The exits are attached before the section is read.
    attachExits(s, data);
    const QJsonArray entries = data.json.value("videoMenu").toObject().value("entries").toArray();
    auto self = s.self();
    rt::ControlRef door = s.control(exitDoorOf(data));

    // Only entries that name a strip take part; an entry without one leaves the current strip
    // showing.
    std::vector<rt::ControlRef> strips;
    for (const QJsonValue& v : entries)
        if (v.toObject().contains("strip")) strips.push_back(s.control(v["strip"].toString()));

    for (const QJsonValue& v : entries) {
        const QString entry = v["entry"].toString();
        const QString strip = v["strip"].toString();
        // An entry without a strip gets no MouseMove handler.
        if (!strip.isEmpty()) s.on(entry, rt::Event::MouseMove, [=] { showOnly(strips, strip); });
        // The video screen is resolved at setup and captured into the click handler.
        rt::ScreenRef video = s.screen(v["opens"].toString());
        s.onClick(entry, [=] {
            video.show();
            door->setVisible(false);
            self.setEnabled(false);
        });
    }
}

void diagramEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services) {
    // The labelling handlers are registered before the exit handlers.
    labellingEngine(s, data, services);
    attachExits(s, data);
}

void seaUrchinEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services) {
    labellingEngine(s, data, services);
    attachExits(s, data);
    const QJsonObject o = data.json.value("seaUrchin").toObject();
    auto self = s.self();
    rt::ScreenRef video = s.screen(o["video"].toString());
    const std::vector<rt::ControlRef> boxes = controlsOf(s, o["boxes"]);
    rt::ControlRef tail = s.control(o["bubbleTail"].toString());
    rt::ControlRef cover = s.control(o["cover"].toString());
    rt::ControlRef score =
        s.control(data.json.value("labelling").toObject().value("score").toString());
    const QString complete = o["complete"].toString();
    const QString tune = o["tune"].toString();
    HoverLatch latch(s, *services.sound);

    s.onClick(o["title"].toString(), [=] {
        video.show();
        setVisible(boxes, false);
        tail->setVisible(true);
        self.setEnabled(false);
    });
    s.onClick(o["evaluation"].toString(), [=] { setVisible(boxes, true); });
    // Only the bare diagram hears the pointer: once the cover lies over it,
    // the tune cannot come again.
    s.on(o["diagram"].toString(), rt::Event::MouseMove, [=] {
        // The score is compared as text with the "complete" value from the data.
        if (score->caption() != complete) return;
        latch.play(tune);
        cover->setVisible(true);
    });
    s.on(rt::Event::MouseMove, [=] { latch.clear(); });
}

void dissectionEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    attachExits(s, data);
    const QJsonObject o = data.json.value("dissection").toObject();
    const std::vector<rt::ControlRef> pictures = controlsOf(s, o["pictures"]);
    const std::vector<rt::ControlRef> frames = controlsOf(s, o["frames"]);
    const std::vector<rt::ControlRef> timers = controlsOf(s, o["timers"]);

    // Timers and frames are paired by position up to the shorter list; any extra timer gets no
    // Timer handler.
    for (std::size_t i = 0; i < timers.size() && i < frames.size(); ++i) {
        const QString frame = frames[i].name();
        rt::ControlRef own = timers[i];
        // The last timer gets an empty reference, recognised below by its empty name. For example,
        // with timers T1, T2 and T3: T1 shows frame 1 and enables T2, T2 shows frame 2 and enables
        // T3, and T3 shows frame 3 and ends the chain.
        rt::ControlRef next = i + 1 < timers.size() ? timers[i + 1] : rt::ControlRef();
        s.on(own.name(), rt::Event::Timer, [=] {
            showOnly(frames, frame);
            // Disabling its own timer makes each timer tick once per run.
            own->setEnabled(false);
            if (!next.name().isEmpty()) next->setEnabled(true);
        });
    }

    for (const QJsonValue& v : o["menu"].toArray()) {
        const QString shows = v["shows"].toString();
        const bool start = v["chain"].toString() == "start";
        s.onClick(v["label"].toString(), [=] {
            showOnly(pictures, shows);
            if (start) {
                // An enabled timer goes on with its interval: a second click
                // before the first tick changes nothing.
                timers.front()->setEnabled(true);
            } else {
                // Stop disables every timer of the chain, whichever one is running.
                for (const auto& t : timers)
                    t->setEnabled(false);
            }
        });
    }
}

QStringList observationProblems(const ScreenData& data) {
    QStringList out;
    auto where = [&](const QString& what) { return QString("%1: %2").arg(data.name, what); };
    if (data.engine == "dissection") {
        const QJsonObject o = data.json.value("dissection").toObject();
        const QJsonArray frames = o["frames"].toArray(), timers = o["timers"].toArray();
        // Equal, non-empty counts give every frame its own timer and give the start click a first
        // timer to enable.
        if (frames.isEmpty() || frames.size() != timers.size())
            out << where("the chain needs one timer for each frame");
        QStringList pictures;
        for (const QJsonValue& p : o["pictures"].toArray())
            pictures << p.toString();
        for (const QJsonValue& v : o["menu"].toArray()) {
            const QString shows = v["shows"].toString(), chain = v["chain"].toString();
            // An empty picture name is allowed; it hides every picture.
            if (!shows.isEmpty() && !pictures.contains(shows))
                out << where(QString("menu picture %1 is not one of the pictures").arg(shows));
            if (chain != "start" && chain != "stop")
                out << where(QString("menu chain %1 is neither start nor stop").arg(chain));
        }
    }
    // The videoMenu engine hides the door on each click, so the door must be named.
    if (data.engine == "videoMenu" && exitDoorOf(data).isEmpty())
        out << where("a video menu hides its exit door, and names none");
    return out;
}

} // namespace screens
