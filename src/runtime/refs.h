#pragma once

#include <QString>
#include <QVariant>

namespace rt {

class Runtime;
class Screen;
class Control;

// A screen named by a handler. Its operations follow the runtime's rules: a
// screen that is not defined (not available yet) is reported and ignored.
class ScreenRef {
public:
    ScreenRef() = default;
    ScreenRef(Runtime* runtime, const QString& name) : runtime_(runtime), name_(name) {}

    const QString& name() const { return name_; }
    Screen* get() const; // creates the instance on first reference
    void show() const;
    void unload() const;
    bool isLoaded() const;
    // Setting Enabled refers to the screen, so it loads it if needed.
    void setEnabled(bool enabled) const;

private:
    Runtime* runtime_ = nullptr;
    QString name_;
};

// A control named by a handler. Reaching it through -> loads its screen
// (hidden) when the screen is not loaded, as any reference to it would.
class ControlRef {
public:
    ControlRef() = default;
    ControlRef(Runtime* runtime, const QString& screen, const QString& name)
        : runtime_(runtime), screen_(screen), name_(name) {}

    const QString& name() const { return name_; }
    const QString& screenName() const { return screen_; }
    Control* get() const;
    Control* operator->() const { return get(); }
    Control& operator*() const { return *get(); }
    // Whether c is this control; never loads anything.
    bool is(const Control* c) const;

private:
    Runtime* runtime_ = nullptr;
    QString screen_;
    QString name_;
};

// A screen variable: it lives as long as the screen instance, across loads.
class VarRef {
public:
    VarRef() = default;
    VarRef(Runtime* runtime, const QString& screen, const QString& name)
        : runtime_(runtime), screen_(screen), name_(name) {}

    QVariant get() const;
    void set(const QVariant& value) const;
    bool isTrue() const { return get().toBool(); }
    QString text() const { return get().toString(); }

private:
    Runtime* runtime_ = nullptr;
    QString screen_;
    QString name_;
};

} // namespace rt
