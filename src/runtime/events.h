#pragma once

#include <functional>

namespace rt {

class Control;

enum class Event {
    Load,
    Activate,
    Unload,
    Click,
    MouseMove,
    MouseDown,
    DragDrop,
    Timer,
    ItemClick,
};
constexpr int kEventCount = int(Event::ItemClick) + 1;

const char* eventName(Event event);

// Mouse buttons as the handlers see them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

struct EventArgs {
    int button = 0; // buttons held (MouseMove) or pressed (MouseDown)
    int shift = 0;
    int x = 0; // twips, relative to the control (or the screen for its own events)
    int y = 0;
    Control* source = nullptr; // DragDrop: the dragged control
    int row = -1;              // ItemClick: the clicked row
};

using Handler = std::function<void(const EventArgs&)>;

// Which control properties changed, for whoever draws them.
enum class Property {
    Visible,
    Enabled,
    Caption,
    Position,
    Text,
    Checked,
    Rows,
    Selection,
    Movie,
};

} // namespace rt
