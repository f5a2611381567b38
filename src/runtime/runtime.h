#pragma once

#include "control.h"
#include "refs.h"
#include "scheduler.h"
#include "screen.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class ScreenSetup;

// One screen as the program defines it: its design and the function that
// attaches its handlers.
struct ScreenDefinition {
    ScreenDesign design;
    std::function<void(ScreenSetup&)> behaviour;
};

// Told about everything that changes what a user would see.
class RuntimeObserver {
public:
    virtual ~RuntimeObserver() = default;
    virtual void screenLoaded(Screen&) {}
    virtual void screenUnloading(Screen&) {} // its controls still exist
    virtual void stackChanged() {}           // shown screens, their order, the active one
    virtual void screenEnabledChanged(Screen&) {}
    virtual void controlChanged(Control&, Property) {}
    virtual void focusChanged(Screen&) {}
    virtual void hoverChanged(Control* /*before*/, Control* /*now*/) {}
    virtual void dragChanged() {}
    virtual void programEnded() {}
};

struct DragState {
    ControlHandle source;
    Screen* screen = nullptr; // where the pointer is
    Point at;                 // in that screen's client area
    Point grab;               // where the source was taken, relative to it
};

// The screen runtime: every screen by name, the z-order and the active screen,
// pointer input with hit testing and drag and drop, timers, and the end of
// the program. It knows nothing of any particular screen nor of widgets.
class Runtime {
public:
    explicit Runtime(Clock& clock);
    ~Runtime();

    // Registers the program's screens, runs their set-up and checks every
    // name their designs and handlers use: a screen, control or variable
    // that does not exist is a problem naming its place. Returns the problems.
    QStringList define(std::vector<ScreenDefinition> definitions);
    bool isDefined(const QString& name) const { return classes_.contains(name); }
    QStringList definedScreens() const; // in definition order

    // The single instance of a screen, created on first reference; nullptr
    // for a name that is not defined.
    Screen* screen(const QString& name);
    // Existing instance without creating it.
    Screen* existing(const QString& name) const;

    void show(Screen& screen);
    void load(Screen& screen); // loaded and hidden
    void unload(Screen& screen);
    // Brings a shown screen to the front, as a user switching windows would.
    void front(Screen& screen);
    void setEnabled(Screen& screen, bool enabled);
    // Ends the program at once; no Unload events. A non-zero status tells
    // the caller the program could not run as it should.
    void end(int exitStatus = 0);
    int exitStatus() const { return exitStatus_; }

    bool running() const { return running_; }
    // Loaded screens, bottom to top (screens loaded hidden lie at the bottom).
    const std::vector<Screen*>& loaded() const { return loaded_; }
    Screen* active() const { return active_; }
    // Shown screens, bottom to top.
    std::vector<Screen*> shown() const;

    // Pointer input, in twips of a screen's client area. Input from the view
    // comes from the window under the pointer; the driver asks first which
    // screen covers a point.
    Control* hitTest(const Screen& screen, Point p) const;
    Screen* coveringScreen(const Screen& screen, Point p) const;
    void pointerMove(Screen& screen, Point p, int buttons = 0);
    // Returns the control that took the press. Handlers may unload it: the
    // handle then resolves to nothing.
    ControlHandle pointerPress(Screen& screen, Point p, int button);
    // Returns the control that received a drop or a click, as a handle.
    ControlHandle pointerRelease(Screen& screen, Point p, int button);
    // The user clicked a row of a list view, an option button, typed in a text box.
    void clickRow(Control& listView, int row);
    void clickOption(Control& option);
    void editText(Control& textBox, const QString& text);

    Control* hovered() const { return hover_.get(); }
    bool dragging() const { return bool(drag_.source); }
    const DragState& drag() const { return drag_; }

    // Timers.
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() const { return scheduler_.clock(); }
    // Runs the ticks due by now (real clock).
    int runDueTimers();
    // Moves a virtual clock on by ms, running every tick in time order.
    int advance(VirtualClock& clock, qint64 ms);

    void addObserver(RuntimeObserver* observer);
    void removeObserver(RuntimeObserver* observer);

    // Where program faults are reported (a screen that is not available yet).
    void setWarningSink(std::function<void(const QString&)> sink) { warn_ = std::move(sink); }
    void warn(const QString& message) const;

private:
    friend class Control;
    friend class ScreenSetup;
    friend class ScreenRef;
    friend class ControlRef;

    void raise(Screen& screen, Event event, const EventArgs& args = {});
    void raise(Control& control, Event event, const EventArgs& args = {});
    bool hasHandler(const Control& control, Event event) const;
    void updateActive();
    void moveToTop(Screen& screen);
    Control* hitIn(const Screen& screen, int container, Point p) const;
    void setHover(Control* control);
    void endDrag();

    // From controls.
    void controlChanged(Control& control, Property property);
    void timerEnabledChanged(Control& timer);
    void beginDrag(Control& control);
    void focus(Control& control);

    template <class F>
    void notify(F f) {
        for (auto* o : observers_)
            f(*o);
    }

    Scheduler scheduler_;
    std::vector<std::unique_ptr<ScreenClass>> classOrder_;
    QHash<QString, ScreenClass*> classes_;
    QHash<QString, std::shared_ptr<Screen>> screens_;
    std::vector<Screen*> loaded_;
    Screen* active_ = nullptr;
    bool running_ = true;
    int exitStatus_ = 0;

    ControlHandle pressed_;
    Screen* pressedScreen_ = nullptr;
    ControlHandle hover_;
    DragState drag_;
    Screen* pointerScreen_ = nullptr;
    Point pointerAt_;

    std::vector<RuntimeObserver*> observers_;
    std::function<void(const QString&)> warn_;
};

// What a screen's behaviour function uses to attach handlers and to name the
// screens, controls and variables its handlers reach. Every name is checked
// when the program starts.
class ScreenSetup {
public:
    ScreenSetup(Runtime& runtime, ScreenClass& cls, QStringList& problems);

    const QString& name() const { return cls_.design.name(); }
    Runtime& runtime() const { return runtime_; }

    void on(Event event, Handler handler);
    void on(Event event, std::function<void()> handler);
    void on(const QString& control, Event event, Handler handler);
    void on(const QString& control, Event event, std::function<void()> handler);
    void onClick(const QString& control, std::function<void()> handler) {
        on(control, Event::Click, std::move(handler));
    }

    ScreenRef self();
    ScreenRef screen(const QString& name);
    ControlRef control(const QString& name);
    ControlRef control(const QString& screen, const QString& name);
    // A screen variable with its value at program start.
    VarRef variable(const QString& name, const QVariant& initial);

private:
    Runtime& runtime_;
    ScreenClass& cls_;
    QStringList& problems_;
    friend class Runtime;
    struct Reference {
        QString screen;
        QString control; // empty: the screen itself
    };
    std::vector<Reference>* references_ = nullptr;
};

} // namespace rt
