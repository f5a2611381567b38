#pragma once

#include "geometry.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace rt {

enum class Kind {
    Image,
    Label,
    Button, // picture button: caption or normal/hover pictures, hover colours
    PictureBox,
    Timer,
    Line,
    Flash,
    Media,
    TextBox,
    Option,
    Frame,
    ListView,
    Ole,
};

const char* kindName(Kind kind);

// Containers, picture buttons, players and native widgets lie above images,
// labels and lines, whatever their order in the design.
bool isUpperLayer(Kind kind);
// Kinds that the view realises as real toolkit widgets rather than painting.
bool isNativeKind(Kind kind);
bool isContainer(Kind kind);

enum class WindowKind { FullScreen, Windowed };
enum class Pointer { Default, Hand };
enum class Align { Left, Right, Centre };
enum class VAlign { Top, Centre, Bottom };

// Colours are 0xAARRGGBB.
using Colour = std::uint32_t;
constexpr Colour kBlack = 0xff000000;
constexpr Colour kWhite = 0xffffffff;
constexpr Colour kButtonFace = 0xfff0f0f0;
// A colour written as the older toolkit stores it: 0x00BBGGRR.
constexpr Colour bgr(std::uint32_t value) {
    return 0xff000000 | ((value & 0xff) << 16) | (value & 0xff00) | ((value >> 16) & 0xff);
}

struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static Font arial(double points, bool bold = false) {
        return Font{QStringLiteral("Arial"), points, bold, false, false};
    }
};

struct ListColumn {
    QString title;
    int width = 0; // twips
};

struct ControlDesign {
    Kind kind = Kind::Image;
    QString name;
    QString container;                  // empty: the screen itself
    Rect box;                           // relative to the container
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines only

    bool visible = true;
    bool enabled = true;
    QString caption;
    QString text; // text boxes
    Font font;
    Colour foreColour = kBlack;
    Colour backColour = kWhite;
    bool transparent = false; // labels: draw nothing but still take the pointer
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool border = false;
    Colour borderColour = kBlack;
    bool hasHoverColours = false;
    Colour hoverForeColour = kBlack;
    Colour hoverBackColour = kWhite;

    // Picture keys name SVG files under assets/, without the extension.
    QString picture;
    QString hoverPicture;
    QString dragPicture;
    bool stretch = false;

    Pointer pointer = Pointer::Default;
    bool autoDrag = false;
    int interval = 0;      // timers, milliseconds
    int lineWidth = 1;     // lines, design pixels
    bool password = false; // text boxes show '*'
    bool checked = false;  // option buttons
    QString movie;         // Flash players (normally set at load)
    QString url;           // media players
};

class ScreenDesign;

// Chained setters that fill in one control of a design:
//   d.label("Textx1", {6720, 0, 3255, 495}).caption("Orvel").transparent();
class ControlBuilder {
public:
    ControlBuilder(ScreenDesign& design, std::size_t index) : design_(&design), index_(index) {}

    ControlBuilder& in(const QString& container);
    ControlBuilder& hidden();
    ControlBuilder& disabled();
    ControlBuilder& caption(const QString& text);
    ControlBuilder& text(const QString& text);
    ControlBuilder& font(const Font& font);
    ControlBuilder& fore(Colour colour);
    ControlBuilder& back(Colour colour);
    ControlBuilder& hoverColours(Colour fore, Colour back);
    ControlBuilder& transparent();
    ControlBuilder& align(Align align);
    ControlBuilder& valign(VAlign valign);
    ControlBuilder& border(Colour colour = kBlack);
    // Without a key: "<screen>/<control>", "<screen>/<control>.on", "<screen>/<control>.drag".
    ControlBuilder& picture(const QString& key = {});
    ControlBuilder& hoverPicture(const QString& key = {});
    ControlBuilder& dragPicture(const QString& key = {});
    ControlBuilder& stretch();
    ControlBuilder& hand();
    ControlBuilder& autoDrag();
    ControlBuilder& lineWidth(int pixels);
    ControlBuilder& colour(Colour colour); // lines
    ControlBuilder& password();
    ControlBuilder& checked();
    ControlBuilder& url(const QString& url);

    ControlDesign& get();

private:
    ScreenDesign* design_;
    std::size_t index_;
};

// The immutable description of one screen: window, caption, background and
// the ordered table of its controls. Loading a screen builds its controls
// from this table; nothing changes it at run time.
class ScreenDesign {
public:
    // Full-screen screens use the whole 15360 x 11520 design area.
    static ScreenDesign fullScreen(const QString& name, const QString& caption = "Form1");
    static ScreenDesign windowed(const QString& name, const QString& caption, Rect client);

    const QString& name() const { return name_; }
    WindowKind windowKind() const { return windowKind_; }
    const QString& caption() const { return caption_; }
    const Rect& client() const { return client_; } // absolute design place
    const QString& background() const { return background_; }
    Colour backColour() const { return backColour_; }

    ScreenDesign& background(const QString& key = {});
    ScreenDesign& backColour(Colour colour);

    ControlBuilder image(const QString& name, Rect box);
    ControlBuilder label(const QString& name, Rect box);
    ControlBuilder button(const QString& name, Rect box);
    ControlBuilder pictureBox(const QString& name, Rect box);
    ControlBuilder timer(const QString& name, int intervalMs, bool enabled = true);
    ControlBuilder line(const QString& name, int x1, int y1, int x2, int y2);
    ControlBuilder flash(const QString& name, Rect box);
    ControlBuilder media(const QString& name, Rect box);
    ControlBuilder textBox(const QString& name, Rect box);
    ControlBuilder option(const QString& name, Rect box);
    ControlBuilder frame(const QString& name, Rect box);
    ControlBuilder listView(const QString& name, Rect box);
    ControlBuilder ole(const QString& name, Rect box);

    const std::vector<ControlDesign>& controls() const { return controls_; }
    std::vector<ControlDesign>& controls() { return controls_; }
    int indexOf(const QString& controlName) const;

    // Problems found while the design was written: duplicate names, unknown
    // or late containers. Empty when the design is sound.
    QStringList problems() const;

private:
    ScreenDesign(const QString& name, WindowKind kind, const QString& caption, Rect client);
    ControlBuilder add(Kind kind, const QString& name, Rect box);

    QString name_;
    WindowKind windowKind_;
    QString caption_;
    Rect client_;
    QString background_;
    Colour backColour_ = kButtonFace;
    std::vector<ControlDesign> controls_;
};

} // namespace rt
