/*
 * Runs the program's screens. define() registers their classes and checks the names their handlers
 * use, and screen() creates each instance lazily. load, show and unload keep loaded_ as a
 * bottom-to-top stack whose topmost shown screen is the active one. Pointer input is hit-tested
 * into MouseMove, MouseDown, Click and DragDrop events, with the press, hover and drag state kept
 * across calls. Observers hear of each visible change. Once end() clears running_, the entry
 * points return early and raise drops every event.
 */
#include "runtime.h"

#include <QSet>
#include <algorithm>
#include <cstdio>

namespace rt {

const char* eventName(Event event) {
    switch (event) {
    case Event::Load:
        return "Load";
    case Event::Activate:
        return "Activate";
    case Event::Unload:
        return "Unload";
    case Event::Click:
        return "Click";
    case Event::MouseMove:
        return "MouseMove";
    case Event::MouseDown:
        return "MouseDown";
    case Event::DragDrop:
        return "DragDrop";
    case Event::Timer:
        return "Timer";
    case Event::ItemClick:
        return "ItemClick";
    }
    return "?";
}

Runtime::Runtime(Clock& clock) : scheduler_(clock) {
    // This default sink prints each warning to stderr. setWarningSink may replace it, and warn()
    // skips an empty one.
    warn_ = [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); };
}

Runtime::~Runtime() {
    // Controls go before the screens they point back to; no events now.
    running_ = false;
    // Every instance ever created is destroyed here, loaded or not. running_ was cleared just
    // above, so any raise during destruction returns at once.
    for (auto& screen : screens_)
        screen->destroy();
}

void Runtime::warn(const QString& message) const {
    if (warn_) warn_(message);
}

// Works in two passes. The first registers each design in definition order. The second runs the
// behaviours, so a handler may name a screen defined after its own. A duplicate name is a problem:
// its design's own problems are still collected, but the class and its behaviour are dropped.
QStringList Runtime::define(std::vector<ScreenDefinition> definitions) {
    QStringList problems;
    std::vector<std::pair<ScreenClass*, std::function<void(ScreenSetup&)>>> pending;
    for (auto& d : definitions) {
        problems << d.design.problems();
        if (classes_.contains(d.design.name())) {
            problems << QString("screen %1 is defined twice").arg(d.design.name());
            continue;
        }
        // classOrder_ owns the classes and keeps definition order. classes_ holds raw pointers
        // into it for lookup, and the unique_ptrs keep those addresses stable as the vector grows.
        classOrder_.push_back(std::make_unique<ScreenClass>(std::move(d.design)));
        ScreenClass* cls = classOrder_.back().get();
        classes_.insert(cls->design.name(), cls);
        pending.emplace_back(cls, std::move(d.behaviour));
    }
    // Handlers may name any screen, so references are checked once all are known.
    for (auto& [cls, behaviour] : pending) {
        if (!behaviour) continue;
        std::vector<ScreenSetup::Reference> references;
        ScreenSetup setup(*this, *cls, problems);
        // While the behaviour runs, screen() and control() append each name they are given to this
        // list. Outside define references_ is null, so later calls record nothing.
        setup.references_ = &references;
        behaviour(setup);
        const QString& from = cls->design.name();
        for (const auto& r : references) {
            auto it = classes_.find(r.screen);
            if (it == classes_.end()) {
                // A reference to a missing screen is reported once, and its control is not
                // checked. For example, from A, naming B.X with no screen B gives "A: a handler
                // names B.X, but there is no screen B".
                problems << QString("%1: a handler names %2%3, but there is no screen %2")
                                .arg(from, r.screen, r.control.isEmpty() ? "" : "." + r.control);
                continue;
            }
            if (!r.control.isEmpty() && (*it)->design.indexOf(r.control) < 0)
                problems << QString("%1: a handler names %2.%3, which does not exist")
                                .arg(from, r.screen, r.control);
        }
    }
    return problems;
}

QStringList Runtime::definedScreens() const {
    QStringList out;
    for (const auto& cls : classOrder_)
        out << cls->design.name();
    return out;
}

// Holds one instance per name, created from its class on the first call. An undefined name returns
// nullptr and stores nothing. Creating an instance does not load it.
Screen* Runtime::screen(const QString& name) {
    auto it = screens_.find(name);
    if (it != screens_.end()) return it->get();
    auto cls = classes_.find(name);
    if (cls == classes_.end()) return nullptr;
    auto created = std::make_shared<Screen>(*this, **cls);
    screens_.insert(name, created);
    return created.get();
}

Screen* Runtime::existing(const QString& name) const {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->get();
}

// Filters loaded_ and so keeps its bottom-to-top order.
std::vector<Screen*> Runtime::shown() const {
    std::vector<Screen*> out;
    for (Screen* s : loaded_)
        if (s->shown_) out.push_back(s);
    return out;
}

void Runtime::addObserver(RuntimeObserver* observer) {
    observers_.push_back(observer);
}

// Removes every occurrence of the observer. Observers are not owned, so one added twice is also
// notified twice until it is removed.
void Runtime::removeObserver(RuntimeObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// --- events ------------------------------------------------------------------

void Runtime::raise(Screen& screen, Event event, const EventArgs& args) {
    // A screen's own events need it loaded as well as the program running. Index -1 selects the
    // screen's handlers rather than a control's.
    if (!running_ || !screen.loaded_) return;
    if (const Handler* h = screen.cls_.handler(-1, event)) (*h)(args);
}

// Control events check only running_, not whether the screen is loaded.
void Runtime::raise(Control& control, Event event, const EventArgs& args) {
    if (!running_) return;
    // The handler lives in the screen's class, which outlives any unload the
    // handler itself may cause; nothing of the control is touched afterwards.
    if (const Handler* h = control.screen().cls_.handler(control.index(), event)) (*h)(args);
}

bool Runtime::hasHandler(const Control& control, Event event) const {
    return control.screen().cls_.handler(control.index(), event) != nullptr;
}

// --- screens -----------------------------------------------------------------

void Runtime::load(Screen& screen) {
    // After the end a handler that is still running may refer to a control;
    // the screen is built for it, but no event is raised any more.
    if (screen.loaded_) return;
    // build() runs first so the controls exist before timers are armed and before observers and
    // the Load handler see the screen. The screen goes to the bottom of loaded_: a hidden screen
    // lies beneath the shown ones until show() moves it up.
    screen.build();
    loaded_.insert(loaded_.begin(), &screen);
    for (const auto& c : screen.controls_)
        if (c->kind() == Kind::Timer && c->enabled()) scheduler_.arm(c.get(), c->design().interval);
    notify([&](RuntimeObserver& o) { o.screenLoaded(screen); });
    raise(screen, Event::Load);
}

// Removes the screen if it is present, then appends it. A screen not yet in loaded_ is simply
// appended on top.
void Runtime::moveToTop(Screen& screen) {
    auto it = std::find(loaded_.begin(), loaded_.end(), &screen);
    if (it != loaded_.end()) loaded_.erase(it);
    loaded_.push_back(&screen);
}

void Runtime::show(Screen& screen) {
    if (!running_) return;
    load(screen);
    if (!screen.loaded_) return; // its Load unloaded it again
    // wasTop is computed before shown_ is set. Only a screen that was already shown and already on
    // top skips the stackChanged notice.
    bool wasTop = screen.shown_ && !loaded_.empty() && loaded_.back() == &screen;
    screen.shown_ = true;
    moveToTop(screen);
    if (!wasTop) notify([](RuntimeObserver& o) { o.stackChanged(); });
    updateActive();
}

void Runtime::front(Screen& screen) {
    if (!running_ || !screen.shown_) return;
    // Only reorders and notifies when the screen is not already on top. updateActive still runs
    // either way.
    if (loaded_.back() != &screen) {
        moveToTop(screen);
        notify([](RuntimeObserver& o) { o.stackChanged(); });
    }
    updateActive();
}

void Runtime::unload(Screen& screen) {
    // unloading_ stops an Unload handler that unloads the same screen from starting the sequence
    // again.
    if (!running_ || !screen.loaded_ || screen.unloading_) return;
    screen.unloading_ = true;
    EventArgs cancel;
    raise(screen, Event::Unload, cancel);
    // The Unload handler may have ended the program. The screen is then left as it is.
    if (!running_) return;
    // Timers are disarmed before destroy() so the scheduler holds no pointer to a destroyed
    // control.
    for (const auto& c : screen.controls_)
        if (c->kind() == Kind::Timer) scheduler_.disarm(c.get());
    if (pointerScreen_ == &screen) pointerScreen_ = nullptr;
    if (pressedScreen_ == &screen) {
        pressedScreen_ = nullptr;
        pressed_ = {};
    }
    if (hover_.get() && &hover_.get()->screen() == &screen) setHover(nullptr);
    // The drag ends if its source belongs to this screen or if the pointer is over this screen.
    if (drag_.source && (&drag_.source.get()->screen() == &screen || drag_.screen == &screen))
        endDrag();
    // Observers hear of the unload while the controls still exist. destroy() follows afterwards.
    notify([&](RuntimeObserver& o) { o.screenUnloading(screen); });
    screen.destroy();
    screen.unloading_ = false;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &screen), loaded_.end());
    if (active_ == &screen) active_ = nullptr;
    notify([](RuntimeObserver& o) { o.stackChanged(); });
    // Unloading the last loaded screen, shown or hidden, ends the program with status 0.
    if (loaded_.empty()) {
        end();
        return;
    }
    updateActive();
}

void Runtime::end(int exitStatus) {
    // Only the first call records a status; later calls are ignored. No Unload events are raised.
    if (!running_) return;
    running_ = false;
    exitStatus_ = exitStatus;
    notify([](RuntimeObserver& o) { o.programEnded(); });
}

void Runtime::setEnabled(Screen& screen, bool enabled) {
    if (!running_) return;
    // Setting Enabled loads the screen first, and that screen's Load handler may unload it again.
    // Disabling also drops a pending press, so a later release on the screen cannot become a
    // Click.
    load(screen);
    if (!screen.loaded_ || screen.enabled_ == enabled) return;
    screen.enabled_ = enabled;
    if (!enabled && pressedScreen_ == &screen) {
        pressedScreen_ = nullptr;
        pressed_ = {};
    }
    notify([&](RuntimeObserver& o) { o.screenEnabledChanged(screen); });
}

// The active screen is the topmost shown one; hidden loaded screens are skipped. For example, with
// loaded_ = [A hidden, B shown, C shown], C is active. Activate is raised only when this changes,
// after stackChanged.
void Runtime::updateActive() {
    Screen* top = nullptr;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
        if ((*it)->shown_) {
            top = *it;
            break;
        }
    if (top == active_) return;
    active_ = top;
    notify([](RuntimeObserver& o) { o.stackChanged(); });
    if (top) raise(*top, Event::Activate);
}

// --- hit testing ---------------------------------------------------------------

Control* Runtime::hitIn(const Screen& screen, int container, Point p) const {
    // Runs two passes: first the upper-layer kinds, then the rest, each scanning children last to
    // first so the one drawn last is found first. Timers and lines are never hit. An enabled
    // container is searched for a hit among its children; if none is found, the container itself
    // is the hit.
    const auto& kids = screen.cls_.childrenOf(container);
    for (bool upper : {true, false}) {
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Control* c = screen.controls_[*it].get();
            Kind kind = c->kind();
            if (isUpperLayer(kind) != upper || !c->visible()) continue;
            if (kind == Kind::Timer || kind == Kind::Line) continue;
            if (!c->absoluteBox().contains(p)) continue;
            // A disabled image or label lets the pointer through to what lies
            // beneath; a disabled window-like control swallows it.
            if (!upper && !c->enabled()) continue;
            if (isContainer(kind) && c->enabled()) {
                if (Control* inner = hitIn(screen, *it, p)) return inner;
            }
            return c;
        }
    }
    return nullptr;
}

Control* Runtime::hitTest(const Screen& screen, Point p) const {
    if (!screen.loaded_ || !screen.shown_) return nullptr;
    return hitIn(screen, -1, p);
}

// p is relative to the screen's client area and is made absolute with the client's left and top.
// For example, client left 1000 and top 500 with p (200,300) give (1200,800). The scan goes upward
// from the screen's place in loaded_, so the nearest shown screen above that is full-screen or
// contains the point is returned, not the topmost.
Screen* Runtime::coveringScreen(const Screen& screen, Point p) const {
    auto it = std::find(loaded_.begin(), loaded_.end(), &screen);
    if (it == loaded_.end()) return nullptr;
    const Rect& client = screen.design().client();
    Point absolute{client.left + p.x, client.top + p.y};
    for (++it; it != loaded_.end(); ++it) {
        Screen* above = *it;
        if (!above->shown_) continue;
        if (above->isFullScreen() || above->design().client().contains(absolute)) return above;
    }
    return nullptr;
}

// --- pointer -------------------------------------------------------------------

namespace {

// Pointer events give the point relative to the control that receives them.
EventArgs pointerAt(const Control& c, Point p) {
    // For example, a control whose origin is (3720,1560) receives (4000,1700) as (280,140).
    EventArgs args;
    Point o = c.origin();
    args.x = p.x - o.x;
    args.y = p.y - o.y;
    return args;
}

} // namespace

// before is captured first so observers get both the old and the new target.
void Runtime::setHover(Control* control) {
    Control* before = hover_.get();
    if (before == control) return;
    hover_ = ControlHandle(control);
    notify([&](RuntimeObserver& o) { o.hoverChanged(before, control); });
}

// The pointer position is recorded before anything else because beginDrag uses it to decide where
// the piece was taken. A move over a disabled screen, or over a control that is not effectively
// enabled, clears the hover and raises no event.
void Runtime::pointerMove(Screen& screen, Point p, int buttons) {
    if (!running_ || !screen.shown_) return;
    pointerScreen_ = &screen;
    pointerAt_ = p;
    if (drag_.source) {
        // The piece stays put; only its drag picture follows. No MouseMove.
        drag_.screen = &screen;
        drag_.at = p;
        notify([](RuntimeObserver& o) { o.dragChanged(); });
        return;
    }
    if (!screen.enabled_) {
        setHover(nullptr);
        return;
    }
    Control* hit = hitTest(screen, p);
    if (hit && !hit->effectivelyEnabled()) {
        // A disabled button or box swallows the move.
        setHover(nullptr);
        return;
    }
    setHover(hit);
    EventArgs args = hit ? pointerAt(*hit, p) : EventArgs{};
    args.button = buttons;
    if (hit) {
        raise(*hit, Event::MouseMove, args);
    } else {
        // With no control hit, the screen gets the MouseMove in its own client coordinates.
        args.x = p.x;
        args.y = p.y;
        raise(screen, Event::MouseMove, args);
    }
}

ControlHandle Runtime::pointerPress(Screen& screen, Point p, int button) {
    if (!running_ || !screen.shown_ || !screen.enabled_) return {};
    // A click on a window that is not in front brings it forward first.
    if (active_ != &screen) front(screen);
    // front() may raise Activate, and that handler may hide or unload this screen or end the
    // program.
    if (!running_ || !screen.shown_) return {};
    pointerScreen_ = &screen;
    pointerAt_ = p;
    Control* hit = hitTest(screen, p);
    // The press is recorded even when nothing was hit or the hit is disabled. A later release then
    // cannot click anything else.
    pressedScreen_ = &screen;
    pressed_ = ControlHandle(hit);
    ControlHandle handle(hit);
    if (!hit || !hit->effectivelyEnabled()) return handle;
    // An auto-drag control starts a drag on a left press instead of receiving MouseDown.
    if (hit->design().autoDrag && button == kLeftButton) {
        beginDrag(*hit);
        return handle;
    }
    EventArgs args = pointerAt(*hit, p);
    args.button = button;
    raise(*hit, Event::MouseDown, args);
    return handle;
}

ControlHandle Runtime::pointerRelease(Screen& screen, Point p, int button) {
    (void)button;
    if (!running_) return {};
    pointerScreen_ = &screen;
    pointerAt_ = p;
    if (drag_.source) {
        // The source is taken before endDrag() clears drag_. The drop goes to whatever control is
        // under the pointer on the release screen, provided that screen is shown and enabled.
        Control* source = drag_.source.get();
        endDrag();
        pressed_ = {};
        pressedScreen_ = nullptr;
        if (!screen.shown_ || !screen.enabled_) return {};
        Control* target = hitTest(screen, p);
        if (!target || !target->effectivelyEnabled()) return {};
        ControlHandle handle(target);
        EventArgs args = pointerAt(*target, p);
        args.source = source;
        raise(*target, Event::DragDrop, args);
        return handle;
    }
    // A Click needs the press and the release on the same screen and the same control under the
    // pointer at release, and that control must still be enabled. Pressing a label, moving off it
    // and releasing elsewhere clicks nothing. The press state is cleared before the handler runs.
    Control* pressed = pressed_.get();
    bool samePlace = pressedScreen_ == &screen;
    pressed_ = {};
    pressedScreen_ = nullptr;
    if (!pressed || !samePlace || !screen.shown_ || !screen.enabled_) return {};
    if (hitTest(screen, p) != pressed || !pressed->effectivelyEnabled()) return {};
    ControlHandle handle(pressed);
    raise(*pressed, Event::Click);
    return handle;
}

void Runtime::beginDrag(Control& control) {
    if (!running_ || !control.screen().loaded_) return;
    drag_.source = ControlHandle(&control);
    drag_.screen = &control.screen();
    Rect box = control.absoluteBox();
    // The grab point is the last pointer position if it was on this screen inside the box;
    // otherwise it is the box centre. For example, box {3720,1560,1185,585} with the pointer
    // elsewhere gives at (4312,1852) and grab (592,292).
    bool pointerHere = pointerScreen_ == &control.screen() && box.contains(pointerAt_);
    drag_.at = pointerHere ? pointerAt_ : box.centre();
    drag_.grab = {drag_.at.x - box.left, drag_.at.y - box.top};
    // Clearing the press means the release that ends this drag can never also become a Click.
    pressed_ = {};
    pressedScreen_ = nullptr;
    setHover(nullptr);
    notify([](RuntimeObserver& o) { o.dragChanged(); });
}

void Runtime::endDrag() {
    drag_ = {};
    notify([](RuntimeObserver& o) { o.dragChanged(); });
}

void Runtime::clickRow(Control& listView, int row) {
    if (!running_ || !listView.screen().enabled_ || !listView.effectivelyEnabled()) return;
    // A row outside 0 to rowCount()−1 is ignored. Selection happens before ItemClick, so the
    // handler sees the new selection.
    if (row < 0 || row >= listView.rowCount()) return;
    listView.selectRow(row);
    EventArgs args;
    args.row = row;
    raise(listView, Event::ItemClick, args);
}

void Runtime::clickOption(Control& option) {
    if (!running_ || !option.screen().enabled_ || !option.effectivelyEnabled()) return;
    // The option is checked before Click is raised, so the handler sees it checked.
    option.setChecked(true);
    raise(option, Event::Click);
}

void Runtime::editText(Control& textBox, const QString& text) {
    if (!running_) return;
    // Only sets the text; this method raises no event itself.
    textBox.setText(text);
}

// Does not check running_. Observers are told only when the focused control actually changes.
void Runtime::focus(Control& control) {
    Screen& s = control.screen();
    if (s.focus_ == &control) return;
    s.focus_ = &control;
    notify([&](RuntimeObserver& o) { o.focusChanged(s); });
}

// --- controls and timers ---------------------------------------------------------

void Runtime::controlChanged(Control& control, Property property) {
    // Only visibility or enabled changes can make the hover target unreachable, so only these
    // re-check it.
    if (property == Property::Visible || property == Property::Enabled) {
        // The pointer's piece or hover target may just have vanished.
        if (Control* h = hover_.get(); h && (!h->effectivelyVisible() || !h->effectivelyEnabled()))
            setHover(nullptr);
    }
    notify([&](RuntimeObserver& o) { o.controlChanged(control, property); });
}

void Runtime::timerEnabledChanged(Control& timer) {
    // Enabling a timer arms it with its design interval, and disabling it disarms it.
    if (timer.enabled())
        scheduler_.arm(&timer, timer.design().interval);
    else
        scheduler_.disarm(&timer);
}

int Runtime::runDueTimers() {
    // Runs the ticks due by the clock's current time and returns how many ran.
    return scheduler_.runUntil(clock().now(), [this](Control& t) { raise(t, Event::Timer); });
}

int Runtime::advance(VirtualClock& clock, qint64 ms) {
    // The clock is set to the target time afterwards whatever ran. For example, now = 1000 and ms
    // = 250 runs the ticks due by 1250 and leaves the clock at 1250.
    qint64 until = clock.now() + ms;
    int ticks = scheduler_.runUntil(
        until, [this](Control& t) { raise(t, Event::Timer); }, &clock);
    clock.set(until);
    return ticks;
}

// --- set-up and references ----------------------------------------------------------

ScreenSetup::ScreenSetup(Runtime& runtime, ScreenClass& cls, QStringList& problems)
    : runtime_(runtime), cls_(cls), problems_(problems) {}

void ScreenSetup::on(Event event, Handler handler) {
    // A later handler for the same event replaces an earlier one.
    cls_.screenHandlers[int(event)] = std::move(handler);
}

void ScreenSetup::on(Event event, std::function<void()> handler) {
    // Wraps a handler that takes no arguments; the event's arguments are dropped.
    on(event, Handler([h = std::move(handler)](const EventArgs&) { h(); }));
}

void ScreenSetup::on(const QString& control, Event event, Handler handler) {
    int index = cls_.design.indexOf(control);
    // An unknown control is a problem and its handler is dropped. For example: "bifleur: a Click
    // handler is bound to Label9, which does not exist".
    if (index < 0) {
        problems_ << QString("%1: a %2 handler is bound to %3, which does not exist")
                         .arg(name(), eventName(event), control);
        return;
    }
    cls_.controlHandlers[index][int(event)] = std::move(handler);
}

void ScreenSetup::on(const QString& control, Event event, std::function<void()> handler) {
    on(control, event, Handler([h = std::move(handler)](const EventArgs&) { h(); }));
}

ScreenRef ScreenSetup::self() {
    // self() records no reference, since the screen is its own.
    return ScreenRef(&runtime_, name());
}

ScreenRef ScreenSetup::screen(const QString& screenName) {
    if (references_) references_->push_back({screenName, QString()});
    return ScreenRef(&runtime_, screenName);
}

ControlRef ScreenSetup::control(const QString& controlName) {
    return control(name(), controlName);
}

ControlRef ScreenSetup::control(const QString& screenName, const QString& controlName) {
    if (references_) references_->push_back({screenName, controlName});
    return ControlRef(&runtime_, screenName, controlName);
}

VarRef ScreenSetup::variable(const QString& varName, const QVariant& initial) {
    // The value is kept in the class, not an instance, as the starting value of the screen's
    // variable.
    cls_.initialVariables.insert(varName, initial);
    return VarRef(&runtime_, name(), varName);
}

Screen* ScreenRef::get() const {
    return runtime_ ? runtime_->screen(name_) : nullptr;
}

void ScreenRef::show() const {
    // Showing an undefined screen is a warning, not an error; nothing else happens.
    if (Screen* s = get())
        runtime_->show(*s);
    else
        runtime_->warn(QString("screen %1 is not available").arg(name_));
}

void ScreenRef::unload() const {
    // unload and isLoaded use existing(), so they never create an instance.
    if (Screen* s = runtime_->existing(name_)) runtime_->unload(*s);
}

bool ScreenRef::isLoaded() const {
    Screen* s = runtime_->existing(name_);
    return s && s->isLoaded();
}

void ScreenRef::setEnabled(bool enabled) const {
    // Goes through get(), so it creates the instance, and Runtime::setEnabled then loads it.
    if (Screen* s = get()) runtime_->setEnabled(*s, enabled);
}

Control* ControlRef::get() const {
    // Reaching a control creates its screen's instance and loads it hidden if needed. An undefined
    // screen gives nullptr.
    Screen* s = runtime_->screen(screen_);
    if (!s) return nullptr;
    if (!s->isLoaded()) runtime_->load(*s);
    return s->control(name_);
}

bool ControlRef::is(const Control* c) const {
    // Compares names only, so it never creates or loads a screen.
    return c && c->name() == name_ && c->screen().name() == screen_;
}

QVariant VarRef::get() const {
    // Creates the instance but does not load it, so variables can be read and set before the
    // screen is loaded.
    Screen* s = runtime_->screen(screen_);
    return s ? s->variable(name_) : QVariant();
}

void VarRef::set(const QVariant& value) const {
    if (Screen* s = runtime_->screen(screen_)) s->setVariable(name_, value);
}

} // namespace rt
