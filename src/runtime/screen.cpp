/*
 * ScreenClass derives, once from the design, the handler slots and a container tree, with one
 * child list per container plus one for the screen. Screen owns the Control objects of the current
 * load; build creates them and links them to their containers, and destroy drops them.
 * ControlHandle records the screen, the index and the load generation, so it resolves only while
 * that same load is alive.
 */
#include "screen.h"

namespace rt {

ScreenClass::ScreenClass(ScreenDesign d) : design(std::move(d)) {
    const auto& controls = design.controls();
    controlHandlers.resize(controls.size());
    // children holds one more slot than there are controls. Slot 0 is for top-level controls
    // (parent -1), and slot i+1 is for control i. For example, control 2 inside control 0 goes
    // into children[1].
    children.resize(controls.size() + 1);
    containerOf.assign(controls.size(), -1);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        int parent = controls[i].container.isEmpty() ? -1 : design.indexOf(controls[i].container);
        containerOf[i] = parent;
        children[parent + 1].push_back(int(i));
    }
}

const Handler* ScreenClass::handler(int control, Event event) const {
    // A negative control index selects the screen's own handlers. An empty Handler counts as
    // absent, and the returned pointer refers into this class.
    const Handler& h =
        control < 0 ? screenHandlers[int(event)] : controlHandlers[control][int(event)];
    return h ? &h : nullptr;
}

Screen::Screen(Runtime& runtime, const ScreenClass& cls)
    : runtime_(runtime), cls_(cls), caption_(cls.design.caption()),
      variables_(cls.initialVariables) {}

Control* Screen::control(const QString& name) const {
    if (!loaded_) return nullptr;
    int index = cls_.design.indexOf(name);
    return index < 0 ? nullptr : controls_[index].get();
}

Control* Screen::control(int index) const {
    if (!loaded_ || index < 0 || index >= int(controls_.size())) return nullptr;
    return controls_[index].get();
}

void Screen::build() {
    // The generation is bumped before rebuilding, so handles from the previous load no longer
    // match.
    ++generation_;
    controls_.clear();
    const auto& designs = cls_.design.controls();
    controls_.reserve(designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i)
        controls_.push_back(std::make_unique<Control>(*this, int(i)));
    // Containers are linked in a second pass because a container may come later in design order
    // than the controls it holds.
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (cls_.containerOf[i] >= 0)
            controls_[i]->container_ = controls_[cls_.containerOf[i]].get();
    // A load resets the caption, enabled state and focus, but variables_ carry over from earlier
    // loads.
    caption_ = cls_.design.caption();
    enabled_ = true;
    focus_ = nullptr;
    loaded_ = true;
}

void Screen::destroy() {
    // The generation is left as it is here; handles fail through the isLoaded check until the next
    // build bumps it.
    loaded_ = false;
    shown_ = false;
    focus_ = nullptr;
    controls_.clear();
}

ControlHandle::ControlHandle(const Control* control) {
    if (!control) return;
    screen_ = &control->screen();
    index_ = control->index();
    generation_ = screen_->generation();
}

Control* ControlHandle::get() const {
    // For example, a handle taken in generation 3 gives null after destroy because the screen is
    // unloaded. After a reload it still gives null, because the generation is now 4, even though
    // the index is the same.
    if (!screen_ || !screen_->isLoaded() || screen_->generation() != generation_) return nullptr;
    return screen_->control(index_);
}

} // namespace rt
