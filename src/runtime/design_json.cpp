/*
 * Reads a screen design from a JSON object. designFromJson sets up the screen from the top-level
 * keys. It then takes each entry of "controls", merges in the keys of the style the entry names,
 * and passes the result to addControl, which checks the keys, picks the factory for the kind and
 * applies the builder setters. Problems go as "where: what" texts into an optional list, and
 * reading continues with fallback values; only an unknown kind drops a control.
 */
#include "design_json.h"

#include <QHash>
#include <QJsonArray>

namespace rt {

namespace {

// Built once on first use; its words match the ones kindName returns.
const QHash<QString, Kind>& kinds() {
    static const QHash<QString, Kind> table{
        {"image", Kind::Image},     {"label", Kind::Label},
        {"button", Kind::Button},   {"picturebox", Kind::PictureBox},
        {"timer", Kind::Timer},     {"line", Kind::Line},
        {"flash", Kind::Flash},     {"media", Kind::Media},
        {"textbox", Kind::TextBox}, {"option", Kind::Option},
        {"frame", Kind::Frame},     {"listview", Kind::ListView},
        {"ole", Kind::Ole}};
    return table;
}

// The keys a control's row may hold for its design.
const QStringList& designKeys() {
    // "style" is absent from this list because withStyle removes it before addControl sees the
    // row.
    static const QStringList keys{
        "kind",         "name",        "box",     "line",     "in",     "hidden",
        "disabled",     "caption",     "text",    "font",     "fore",   "back",
        "transparent",  "align",       "valign",  "border",   "hover",  "picture",
        "hoverPicture", "dragPicture", "stretch", "hand",     "drag",   "interval",
        "width",        "colour",      "url",     "password", "checked"};
    return keys;
}

// Keys that say what a control's picture shows, for the picture generators.
const QStringList kContentKeys{"word", "dragWord", "tick", "note"};

struct Reader {
    QString where;
    QStringList* problems;

    void problem(const QString& what) const {
        if (problems) *problems << QString("%1: %2").arg(where, what);
    }
    // Reads numbers from the start of the array up to the first non-number. If the count is wrong,
    // it reports once and returns count zeros, so callers can index every position: [1, 2, "x", 4]
    // with count 4 yields four zeros.
    std::vector<int> numbers(const QJsonValue& v, int count, const char* key) const {
        std::vector<int> out;
        const QJsonArray a = v.toArray();
        for (const QJsonValue& n : a) {
            if (!n.isDouble()) break;
            out.push_back(n.toInt());
        }
        if (int(out.size()) != count) {
            problem(QString("%1 takes %2 whole numbers").arg(key).arg(count));
            out.assign(count, 0);
        }
        return out;
    }
    // A missing or non-text value reads as an empty text, which fails to parse, so it is reported
    // and black is returned.
    Colour colour(const QJsonValue& v, const char* key) const {
        Colour c = kBlack;
        if (!colourFromText(v.toString(), &c)) problem(QString("%1 is not a colour").arg(key));
        return c;
    }
    // Needs a family text followed by a point size, and otherwise returns the whole default font.
    // Unknown styles are reported, but the known ones still apply.
    Font font(const QJsonValue& v) const {
        const QJsonArray a = v.toArray();
        Font f;
        if (a.size() < 2 || !a.at(0).isString() || !a.at(1).isDouble()) {
            problem("font is [family, points, styles...]");
            return f;
        }
        f.family = a.at(0).toString();
        f.points = a.at(1).toDouble();
        for (int i = 2; i < a.size(); ++i) {
            const QString style = a.at(i).toString();
            if (style == "bold")
                f.bold = true;
            else if (style == "italic")
                f.italic = true;
            else if (style == "underline")
                f.underline = true;
            else
                problem(QString("font style %1 is unknown").arg(style));
        }
        return f;
    }
    // true: the picture named after the control (with a suffix); a text: that picture.
    QString picture(const QJsonValue& v, const QString& screen, const QString& control,
                    const char* suffix) const {
        // true gives the derived key, false or a missing key gives an empty key, and any other
        // value is read as text.
        if (v.isBool()) return v.toBool() ? screen + '/' + control + suffix : QString();
        return v.toString();
    }
};

void addControl(ScreenDesign& d, const QJsonObject& o, QStringList* problems) {
    const QString name = o.value("name").toString();
    Reader r{QString("%1.%2").arg(d.name(), name), problems};
    // Unknown keys are only reported; the control is still built, and those keys are otherwise
    // ignored.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!designKeys().contains(it.key()) && !it.key().startsWith('_') &&
            !kContentKeys.contains(it.key()))
            r.problem(QString("key %1 is unknown").arg(it.key()));
    auto kind = kinds().find(o.value("kind").toString());
    // The kind is checked after the key scan, so an unknown kind drops the whole control but its
    // unknown keys are still reported.
    if (kind == kinds().end()) {
        r.problem(QString("kind %1 is unknown").arg(o.value("kind").toString()));
        return;
    }
    Kind k = *kind;
    ControlBuilder b = [&] {
        // A timer reads "interval" and takes enabled from the negated "disabled" key; its box is
        // never read.
        if (k == Kind::Timer)
            return d.timer(name, o.value("interval").toInt(), !o.value("disabled").toBool());
        if (k == Kind::Line) {
            // A line reads its four end-point coordinates from "line" instead of a box, and a
            // malformed value becomes zeros after being reported.
            auto p = r.numbers(o.value("line"), 4, "line");
            return d.line(name, p[0], p[1], p[2], p[3]);
        }
        auto box = r.numbers(o.value("box"), 4, "box");
        Rect rect{box[0], box[1], box[2], box[3]};
        switch (k) {
        case Kind::Image:
            return d.image(name, rect);
        case Kind::Label:
            return d.label(name, rect);
        case Kind::Button:
            return d.button(name, rect);
        case Kind::PictureBox:
            return d.pictureBox(name, rect);
        case Kind::Flash:
            return d.flash(name, rect);
        case Kind::Media:
            return d.media(name, rect);
        case Kind::TextBox:
            return d.textBox(name, rect);
        case Kind::Option:
            return d.option(name, rect);
        case Kind::Frame:
            return d.frame(name, rect);
        case Kind::ListView:
            return d.listView(name, rect);
        default:
            return d.ole(name, rect);
        }
    }();
    if (o.contains("in")) b.in(o.value("in").toString());
    if (o.value("hidden").toBool()) b.hidden();
    // A timer's disabled flag was already passed to its factory above, so it is not applied a
    // second time here.
    if (k != Kind::Timer && o.value("disabled").toBool()) b.disabled();
    if (o.contains("caption")) b.caption(o.value("caption").toString());
    if (o.contains("text")) b.text(o.value("text").toString());
    if (o.contains("font")) b.font(r.font(o.value("font")));
    if (o.contains("fore")) b.fore(r.colour(o.value("fore"), "fore"));
    if (o.contains("back")) b.back(r.colour(o.value("back"), "back"));
    if (o.value("transparent").toBool()) b.transparent();
    if (o.contains("align")) {
        const QString a = o.value("align").toString();
        // Any value other than "right" or "centre", including a misspelt one, falls back to Left
        // without a problem being reported.
        b.align(a == "right" ? Align::Right : a == "centre" ? Align::Centre : Align::Left);
    }
    if (o.contains("valign")) {
        const QString a = o.value("valign").toString();
        b.valign(a == "bottom" ? VAlign::Bottom : a == "centre" ? VAlign::Centre : VAlign::Top);
    }
    if (o.contains("border")) b.border(r.colour(o.value("border"), "border"));
    // Expects a two-entry array of fore then back colour; a missing entry reads as undefined and
    // is reported as not a colour.
    if (o.contains("hover")) {
        const QJsonArray h = o.value("hover").toArray();
        b.hoverColours(r.colour(h.at(0), "hover"), r.colour(h.at(1), "hover"));
    }
    ControlDesign& c = b.get();
    // All three picture fields are always assigned directly, so false or an absent key leaves them
    // empty, and true derives the same keys as the builder setters.
    c.picture = r.picture(o.value("picture"), d.name(), name, "");
    c.hoverPicture = r.picture(o.value("hoverPicture"), d.name(), name, ".on");
    c.dragPicture = r.picture(o.value("dragPicture"), d.name(), name, ".drag");
    if (o.value("stretch").toBool()) b.stretch();
    if (o.value("hand").toBool()) b.hand();
    const QString drag = o.value("drag").toString();
    // "press" and an absent key both leave autoDrag off; any other word is reported.
    if (drag == "auto")
        b.autoDrag();
    else if (!drag.isEmpty() && drag != "press")
        r.problem(QString("drag %1 is neither auto nor press").arg(drag));
    // Applied whatever the kind, although the design marks width and colour as line settings.
    if (o.contains("width")) b.lineWidth(o.value("width").toInt());
    if (o.contains("colour")) b.colour(r.colour(o.value("colour"), "colour"));
    if (o.contains("url")) b.url(o.value("url").toString());
    if (o.value("password").toBool()) b.password();
    if (o.value("checked").toBool()) b.checked();
}

// A control's row over the keys of the style it names: its own keys win.
QJsonObject withStyle(QJsonObject control, const QJsonObject& styles, const QString& screen,
                      QStringList* problems) {
    // The control arrives as a copy, so taking "style" out leaves the caller's object unchanged.
    // An unknown style is reported, and the row continues without it.
    if (!control.contains("style")) return control;
    const QString style = control.take("style").toString();
    if (!styles.contains(style)) {
        if (problems)
            *problems << QString("%1.%2: style %3 is unknown")
                             .arg(screen, control.value("name").toString(), style);
        return control;
    }
    const QJsonObject keys = styles.value(style).toObject();
    // Only keys the control lacks are copied: a style {"fore": "#000000", "hand": true} on a
    // control with "fore": "#ff0000" keeps red and gains hand. A "style" key inside a style is
    // copied too, and addControl then reports it as unknown.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (!control.contains(it.key())) control.insert(it.key(), it.value());
    return control;
}

} // namespace

bool colourFromText(const QString& text, Colour* colour) {
    // Accepts "#RRGGBB", which is made opaque, and "#AARRGGBB", which is taken as written:
    // "#ff0000" gives 0xffff0000 and "#80ff0000" gives 0x80ff0000. On failure *colour is left
    // unchanged.
    if (!text.startsWith('#') || (text.size() != 7 && text.size() != 9)) return false;
    bool ok = false;
    uint value = text.mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    *colour = text.size() == 7 ? 0xff000000 | value : value;
    return true;
}

ScreenDesign designFromJson(const QJsonObject& o, QStringList* problems) {
    const QString name = o.value("screen").toString();
    const QString caption = o.contains("caption") ? o.value("caption").toString() : "Form1";
    ScreenDesign d = ScreenDesign::fullScreen(name, caption);
    // A "window" key replaces the full-screen design with a windowed one; a malformed window
    // becomes an all-zero rectangle after being reported.
    if (o.contains("window")) {
        Reader r{name, problems};
        auto w = r.numbers(o.value("window"), 4, "window");
        d = ScreenDesign::windowed(name, caption, {w[0], w[1], w[2], w[3]});
    }
    const QJsonValue background = o.value("background");
    // true derives the default background key, a text names one directly, and any other value
    // leaves the background empty.
    if (background.isBool() && background.toBool())
        d.background();
    else if (background.isString())
        d.background(background.toString());
    if (o.contains("backColour")) {
        // A bad colour is reported, and the design keeps its kButtonFace default.
        Colour c;
        if (colourFromText(o.value("backColour").toString(), &c))
            d.backColour(c);
        else if (problems)
            *problems << QString("%1: backColour is not a colour").arg(name);
    }
    const QJsonObject styles = o.value("styles").toObject();
    // Controls are added in array order, which problems() relies on for its container checks;
    // problems() itself is not run here.
    for (const QJsonValue& c : o.value("controls").toArray())
        addControl(d, withStyle(c.toObject(), styles, name, problems), problems);
    return d;
}

} // namespace rt
