#pragma once

#include "runtime/runtime.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace svc {

// The players of the screens address a player by its control in one load of
// its screen: a new load is a new player.
//
// These interfaces stay header only: the Flash movie player is a module
// loaded when first needed, and it implements FlashPlayers without linking
// the program's own libraries (a handle is only copied and compared there).

// Flash movies: one player per Flash control.
class FlashPlayers {
public:
    virtual ~FlashPlayers() = default;
    // The movie of a player: the full path of the file. The player plays it
    // at once and loops it; the file is not checked first.
    virtual void setMovie(rt::ControlHandle player, const QString& fullPath) = 0;
    // The player's screen unloads: the player and its movie end.
    virtual void release(rt::ControlHandle player) = 0;
    // The player's widget, for the view to embed in parent; nullptr when
    // there is nothing to show (the view then shows a black panel). The
    // widget belongs to parent; release() may delete it before.
    virtual QWidget* widget(rt::ControlHandle player, QWidget* parent) = 0;
};

// Video clips: one player per media control, with its control bar.
class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;
    // Starts the clip at once and plays it once. url is written as the
    // program writes it, relative to the working directory ("v\acc.mpg",
    // "v/mouja1.mpg"). A clip that cannot be played leaves an idle player,
    // with no message.
    virtual void open(rt::ControlHandle player, const QString& url) = 0;
    // The player's screen unloads: the player and its clip end.
    virtual void close(rt::ControlHandle player) = 0;
    // As FlashPlayers::widget.
    virtual QWidget* widget(rt::ControlHandle player, QWidget* parent) = 0;
};

// Tells the players what the screens ask of them: a Flash control's movie
// when it is set, the clip of each media control when its screen loads, and
// the end of both when their screen unloads. The program and the scripted
// driver both use it, so both ask the players exactly the same things.
class PlayerRelay : public rt::RuntimeObserver {
public:
    PlayerRelay(rt::Runtime& runtime, FlashPlayers& flash, MediaPlayers& media);
    ~PlayerRelay() override;

    void screenLoaded(rt::Screen& screen) override;
    void screenUnloading(rt::Screen& screen) override;
    void controlChanged(rt::Control& control, rt::Property property) override;

private:
    rt::Runtime& runtime_;
    FlashPlayers& flash_;
    MediaPlayers& media_;
};

// --- recording players: the scripted driver and the tests use these. They
// show nothing (the view puts black panels in their place).

class RecordingFlash : public FlashPlayers {
public:
    void setMovie(rt::ControlHandle player, const QString& fullPath) override;
    void release(rt::ControlHandle player) override;
    QWidget* widget(rt::ControlHandle, QWidget*) override { return nullptr; }

    struct Player {
        rt::ControlHandle handle;
        QString movie;
    };
    std::vector<Player> playing; // in the order they were given a movie
    QStringList movies;          // every movie asked for, in order
};

class RecordingMedia : public MediaPlayers {
public:
    struct Opened {
        QString screen;
        QString url;
    };
    void open(rt::ControlHandle player, const QString& url) override;
    void close(rt::ControlHandle player) override;
    QWidget* widget(rt::ControlHandle, QWidget*) override { return nullptr; }

    std::vector<Opened> opened;             // every open, in order
    std::vector<rt::ControlHandle> playing; // open and not closed yet
};

} // namespace svc
