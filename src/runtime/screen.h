#pragma once

#include "control.h"
#include "design.h"
#include "events.h"

#include <QMap>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

namespace rt {

class Runtime;

// What every instance of a screen shares and nothing changes after start-up:
// the design, the handlers attached to it, the initial values of its
// variables, and the layout of its containers.
struct ScreenClass {
    explicit ScreenClass(ScreenDesign d);

    ScreenDesign design;
    std::array<Handler, kEventCount> screenHandlers;
    std::vector<std::array<Handler, kEventCount>> controlHandlers; // by design index
    QMap<QString, QVariant> initialVariables;
    // Children of the screen (key -1) and of each container, in design order.
    std::vector<std::vector<int>> children; // index + 1
    std::vector<int> containerOf;           // design index of the container, or -1

    const Handler* handler(int control, Event event) const;
    const std::vector<int>& childrenOf(int container) const { return children[container + 1]; }
};

// A named screen: one instance for the whole run, created on first reference.
// Its variables live as long as it does; its controls exist only while it is
// loaded and are rebuilt from the design at each load.
class Screen {
public:
    Screen(Runtime& runtime, const ScreenClass& cls);

    const QString& name() const { return cls_.design.name(); }
    const ScreenDesign& design() const { return cls_.design; }
    const ScreenClass& cls() const { return cls_; }
    Runtime& runtime() const { return runtime_; }
    bool isFullScreen() const { return cls_.design.windowKind() == WindowKind::FullScreen; }

    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }
    bool enabled() const { return enabled_; }
    const QString& caption() const { return caption_; }
    // Changes at every load, so that handles to controls of an earlier load go stale.
    quint64 generation() const { return generation_; }

    // Controls of the current load, in design order (empty while not loaded).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* control(const QString& name) const;
    Control* control(int index) const;
    Control* focus() const { return focus_; }

    const QMap<QString, QVariant>& variables() const { return variables_; }
    QVariant variable(const QString& name) const { return variables_.value(name); }
    void setVariable(const QString& name, const QVariant& value) { variables_[name] = value; }

private:
    friend class Runtime;
    friend class Control;
    void build();
    void destroy();

    Runtime& runtime_;
    const ScreenClass& cls_;
    bool loaded_ = false;
    bool shown_ = false;
    bool enabled_ = true;
    bool unloading_ = false;
    QString caption_;
    quint64 generation_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    QMap<QString, QVariant> variables_;
};

// A control of one particular load of a screen, safe to keep across events:
// it resolves to nothing once that load has ended.
class ControlHandle {
public:
    ControlHandle() = default;
    explicit ControlHandle(const Control* control);
    Control* get() const;
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ControlHandle&) const = default;

private:
    Screen* screen_ = nullptr;
    int index_ = -1;
    quint64 generation_ = 0;
};

} // namespace rt
