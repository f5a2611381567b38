/*
 * Builds screen designs in code and answers fixed questions about control kinds. ScreenDesign::add
 * appends a ControlDesign with per-kind defaults and returns a ControlBuilder that holds the
 * design's address and the control's position; each chained setter writes one or two fields
 * through get(). A builder keeps a raw pointer, so it must not outlive its ScreenDesign or be used
 * after that design is moved. Nothing here rejects input as it is added: problems() checks the
 * finished table.
 */
#include "design.h"

#include <QSet>

namespace rt {

// Gives the same lowercase words that the JSON reader maps back to kinds; a value outside the enum
// falls through the switch to "?".
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Image:
        return "image";
    case Kind::Label:
        return "label";
    case Kind::Button:
        return "button";
    case Kind::PictureBox:
        return "picturebox";
    case Kind::Timer:
        return "timer";
    case Kind::Line:
        return "line";
    case Kind::Flash:
        return "flash";
    case Kind::Media:
        return "media";
    case Kind::TextBox:
        return "textbox";
    case Kind::Option:
        return "option";
    case Kind::Frame:
        return "frame";
    case Kind::ListView:
        return "listview";
    case Kind::Ole:
        return "ole";
    }
    return "?";
}

// Image, Label, Line and Timer stay in the lower layer; the default sends every other kind to the
// upper layer, including any kind later added to the enum.
bool isUpperLayer(Kind kind) {
    switch (kind) {
    case Kind::Image:
    case Kind::Label:
    case Kind::Line:
    case Kind::Timer:
        return false;
    default:
        return true;
    }
}

// This default is the opposite of isUpperLayer's: a kind is painted unless it is listed here.
bool isNativeKind(Kind kind) {
    switch (kind) {
    case Kind::Flash:
    case Kind::Media:
    case Kind::TextBox:
    case Kind::Option:
    case Kind::Frame:
    case Kind::ListView:
    case Kind::Ole:
        return true;
    default:
        return false;
    }
}

// problems() reports any control whose container is not one of these two kinds.
bool isContainer(Kind kind) {
    return kind == Kind::PictureBox || kind == Kind::Frame;
}

// Looks the control up by position on every call, so a builder stays valid when a later add()
// grows the vector, but a reference returned by an earlier call does not.
ControlDesign& ControlBuilder::get() {
    return design_->controls()[index_];
}

// Stores only the container's name; problems() reports an unknown, non-container or later-declared
// container, and this setter does not.
ControlBuilder& ControlBuilder::in(const QString& container) {
    get().container = container;
    return *this;
}
ControlBuilder& ControlBuilder::hidden() {
    get().visible = false;
    return *this;
}
ControlBuilder& ControlBuilder::disabled() {
    get().enabled = false;
    return *this;
}
ControlBuilder& ControlBuilder::caption(const QString& text) {
    get().caption = text;
    return *this;
}
ControlBuilder& ControlBuilder::text(const QString& text) {
    get().text = text;
    return *this;
}
ControlBuilder& ControlBuilder::font(const Font& font) {
    get().font = font;
    return *this;
}
ControlBuilder& ControlBuilder::fore(Colour colour) {
    get().foreColour = colour;
    return *this;
}
ControlBuilder& ControlBuilder::back(Colour colour) {
    get().backColour = colour;
    return *this;
}
// The flag is set together with both colours, so hover colours exist only when this setter has
// run.
ControlBuilder& ControlBuilder::hoverColours(Colour fore, Colour back) {
    auto& c = get();
    c.hasHoverColours = true;
    c.hoverForeColour = fore;
    c.hoverBackColour = back;
    return *this;
}
ControlBuilder& ControlBuilder::transparent() {
    get().transparent = true;
    return *this;
}
ControlBuilder& ControlBuilder::align(Align align) {
    get().align = align;
    return *this;
}
ControlBuilder& ControlBuilder::valign(VAlign valign) {
    get().valign = valign;
    return *this;
}
ControlBuilder& ControlBuilder::border(Colour colour) {
    get().border = true;
    get().borderColour = colour;
    return *this;
}
// An empty key is derived from the screen and control names: screen "Main" with control "Ok" gives
// "Main/Ok".
ControlBuilder& ControlBuilder::picture(const QString& key) {
    get().picture = key.isEmpty() ? design_->name() + '/' + get().name : key;
    return *this;
}
ControlBuilder& ControlBuilder::hoverPicture(const QString& key) {
    get().hoverPicture = key.isEmpty() ? design_->name() + '/' + get().name + ".on" : key;
    return *this;
}
ControlBuilder& ControlBuilder::dragPicture(const QString& key) {
    get().dragPicture = key.isEmpty() ? design_->name() + '/' + get().name + ".drag" : key;
    return *this;
}
ControlBuilder& ControlBuilder::stretch() {
    get().stretch = true;
    return *this;
}
ControlBuilder& ControlBuilder::hand() {
    get().pointer = Pointer::Hand;
    return *this;
}
ControlBuilder& ControlBuilder::autoDrag() {
    get().autoDrag = true;
    return *this;
}
ControlBuilder& ControlBuilder::lineWidth(int pixels) {
    get().lineWidth = pixels;
    return *this;
}
// Writes the same foreColour field as fore(), so whichever of the two runs last decides the value.
ControlBuilder& ControlBuilder::colour(Colour colour) {
    get().foreColour = colour;
    return *this;
}
ControlBuilder& ControlBuilder::password() {
    get().password = true;
    return *this;
}
ControlBuilder& ControlBuilder::checked() {
    get().checked = true;
    return *this;
}
ControlBuilder& ControlBuilder::url(const QString& url) {
    get().url = url;
    return *this;
}

// Private, so screens come only from fullScreen() or windowed(); the background starts empty and
// backColour starts at kButtonFace.
ScreenDesign::ScreenDesign(const QString& name, WindowKind kind, const QString& caption,
                           Rect client)
    : name_(name), windowKind_(kind), caption_(caption), client_(client) {}

ScreenDesign ScreenDesign::fullScreen(const QString& name, const QString& caption) {
    // The client area starts at the design origin and covers the full design width and height.
    return ScreenDesign(name, WindowKind::FullScreen, caption, {0, 0, kDesignWidth, kDesignHeight});
}

ScreenDesign ScreenDesign::windowed(const QString& name, const QString& caption, Rect client) {
    return ScreenDesign(name, WindowKind::Windowed, caption, client);
}

ScreenDesign& ScreenDesign::background(const QString& key) {
    // An empty key derives "<screen>/background", for example "Main/background".
    background_ = key.isEmpty() ? name_ + "/background" : key;
    return *this;
}

ScreenDesign& ScreenDesign::backColour(Colour colour) {
    backColour_ = colour;
    return *this;
}

// Appends without checking the name, so duplicate and empty names get in and only problems()
// reports them.
ControlBuilder ScreenDesign::add(Kind kind, const QString& name, Rect box) {
    ControlDesign c;
    c.kind = kind;
    c.name = name;
    c.box = box;
    // Label, Button, PictureBox, Frame and Option default to the button-face grey; every other
    // kind keeps the white set by ControlDesign.
    switch (kind) {
    case Kind::Label:
        c.backColour = kButtonFace;
        break;
    case Kind::Button:
        c.backColour = kButtonFace;
        break;
    case Kind::PictureBox:
        c.backColour = kButtonFace;
        break;
    case Kind::Frame:
        c.backColour = kButtonFace;
        break;
    case Kind::Option:
        c.backColour = kButtonFace;
        break;
    default:
        break;
    }
    controls_.push_back(std::move(c));
    return ControlBuilder(*this, controls_.size() - 1);
}

ControlBuilder ScreenDesign::image(const QString& name, Rect box) {
    return add(Kind::Image, name, box);
}
ControlBuilder ScreenDesign::label(const QString& name, Rect box) {
    return add(Kind::Label, name, box);
}
ControlBuilder ScreenDesign::button(const QString& name, Rect box) {
    return add(Kind::Button, name, box);
}
ControlBuilder ScreenDesign::pictureBox(const QString& name, Rect box) {
    return add(Kind::PictureBox, name, box);
}
ControlBuilder ScreenDesign::timer(const QString& name, int intervalMs, bool enabled) {
    // A timer has an empty box and is made invisible; its enabled flag decides whether it starts
    // out running.
    auto b = add(Kind::Timer, name, {});
    b.get().interval = intervalMs;
    b.get().enabled = enabled;
    b.get().visible = false;
    return b;
}
ControlBuilder ScreenDesign::line(const QString& name, int x1, int y1, int x2, int y2) {
    auto b = add(Kind::Line, name, {});
    auto& c = b.get();
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    // The box covers both end points inclusively: a line from (10, 20) to (4, 20) gives left 4,
    // top 20, width 7 and height 1.
    c.box = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
    return b;
}
ControlBuilder ScreenDesign::flash(const QString& name, Rect box) {
    return add(Kind::Flash, name, box);
}
ControlBuilder ScreenDesign::media(const QString& name, Rect box) {
    return add(Kind::Media, name, box);
}
ControlBuilder ScreenDesign::textBox(const QString& name, Rect box) {
    return add(Kind::TextBox, name, box);
}
ControlBuilder ScreenDesign::option(const QString& name, Rect box) {
    return add(Kind::Option, name, box);
}
ControlBuilder ScreenDesign::frame(const QString& name, Rect box) {
    return add(Kind::Frame, name, box);
}
ControlBuilder ScreenDesign::listView(const QString& name, Rect box) {
    return add(Kind::ListView, name, box);
}
ControlBuilder ScreenDesign::ole(const QString& name, Rect box) {
    return add(Kind::Ole, name, box);
}

// Does a linear search and returns the first control with that name, or -1; when names are
// duplicated, the later controls are never found.
int ScreenDesign::indexOf(const QString& controlName) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].name == controlName) return int(i);
    return -1;
}

// Makes one pass in table order, where seen holds only the names of earlier controls; that is how
// a container declared after its child is caught. A single control may add several messages.
QStringList ScreenDesign::problems() const {
    QStringList out;
    QSet<QString> seen;
    for (const auto& c : controls_) {
        // An empty name is inserted into seen as well, so a second unnamed control is reported as
        // both unnamed and named twice.
        if (c.name.isEmpty()) out << QString("%1: a control has no name").arg(name_);
        if (seen.contains(c.name))
            out << QString("%1: control %2 is named twice").arg(name_, c.name);
        if (!c.container.isEmpty()) {
            int at = -1;
            // This scan keeps the last control with the container's name, whereas indexOf keeps
            // the first.
            for (std::size_t i = 0; i < controls_.size(); ++i)
                if (controls_[i].name == c.container) at = int(i);
            if (at < 0)
                out << QString("%1.%2: container %3 does not exist")
                           .arg(name_, c.name, c.container);
            else if (!isContainer(controls_[at].kind))
                out << QString("%1.%2: %3 is not a container").arg(name_, c.name, c.container);
            else if (!seen.contains(c.container))
                out << QString("%1.%2: container %3 must come before its children")
                           .arg(name_, c.name, c.container);
        }
        // The name is inserted only after the checks, so a container-kind control that names
        // itself as its container is reported as coming after its children.
        seen.insert(c.name);
    }
    return out;
}

} // namespace rt
