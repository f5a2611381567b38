/*
 * Answers text commands, one per line, by driving a runtime on a virtual clock whose services only
 * record what they are asked to do. handle splits a line into words, looks the first word up in a
 * command table and passes the command function a Call holding the driver, the runtime, the raw
 * line and the words. A Call helper that cannot read an argument throws Failure, and handle turns
 * that into an {"ok":false,"error":...} reply. Commands that act on the program are refused once
 * the runtime stops running; queries, shots, answers and quit are still served. state and dump
 * read back the recorded services, or one screen's controls and variables.
 */
#include "driver.h"

#include "screens/catalogue.h"
#include "ui/view.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace app {

namespace {

// Thrown by Call::fail and caught in handle, so a failing command unwinds straight to the error
// reply without each command checking results.
struct Failure {
    QString message;
};

// The shape of every error reply: ok false, with the message under "error".
QJsonObject failure(const QString& message) {
    return QJsonObject{{"ok", false}, {"error", message}};
}

QJsonValue toJson(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return v.toString();
    }
}

// Null when nothing was hit, so a click or drop on bare screen reports null rather than an empty
// name.
QJsonValue controlName(const rt::Control* c) {
    return c ? QJsonValue(c->path()) : QJsonValue(QJsonValue::Null);
}

} // namespace

// An empty factory makes start take the program's own screens from the catalogue and add its data
// problems.
Driver::Driver(const QString& appDir) : appDir_(appDir) {
    start({}, screens::kStartScreen);
}

Driver::Driver(const QString& appDir, const ScreenFactory& screens, const QString& startScreen)
    : appDir_(appDir) {
    start(screens, startScreen);
}

Driver::Driver(const QString& appDir, std::vector<rt::ScreenDefinition> screens,
               const QString& startScreen)
    : appDir_(appDir) {
    // Held in a shared pointer so the lambda can be copied into a std::function; the lambda moves
    // the vector out, so only its first call yields the definitions, and start calls it once.
    auto definitions = std::make_shared<std::vector<rt::ScreenDefinition>>(std::move(screens));
    start([definitions](const svc::Services&) { return std::move(*definitions); }, startScreen);
}

// The recording services are made and put into services_ before the factory runs, so the screens
// it builds see them; flash and media go to the player relay instead.
void Driver::start(const ScreenFactory& screens, const QString& startScreen) {
    // The runtime runs on clock_, which only the wait command advances.
    runtime_ = std::make_unique<rt::Runtime>(clock_);
    sound_ = std::make_unique<svc::RecordingSound>(appDir_);
    launcher_ = std::make_unique<svc::RecordingLauncher>();
    messages_ = std::make_unique<svc::RecordingMessages>();
    flash_ = std::make_unique<svc::RecordingFlash>();
    media_ = std::make_unique<svc::RecordingMedia>();
    services_.appDir = appDir_;
    services_.sound = sound_.get();
    services_.launcher = launcher_.get();
    services_.messages = messages_.get();
    const bool program = !screens;
    std::vector<rt::ScreenDefinition> definitions =
        program ? screens::programScreens(services_) : screens(services_);
    // Problems do not stop the driver: it still builds the relay and shows the start screen, and
    // main only prints them.
    problems_ = runtime_->define(std::move(definitions));
    if (program) problems_ << screens::dataProblems();
    players_ = std::make_unique<svc::PlayerRelay>(*runtime_, *flash_, *media_);
    // An unknown start screen leaves nothing shown instead of failing.
    if (rt::Screen* s = runtime_->screen(startScreen)) runtime_->show(*s);
}

Driver::~Driver() = default;

int Driver::run(std::FILE* in, std::FILE* out) {
    // Bytes, not C strings: a NUL inside a line must not swallow the rest of
    // it and the next command, or a client waiting for one reply per line hangs.
    QByteArray line;
    auto answer = [&] {
        // Drops one trailing carriage return, so CRLF input gives the same command as LF input.
        if (line.endsWith('\r')) line.chop(1);
        QByteArray reply =
            line.contains('\0')
                ? QJsonDocument(failure("the line holds a NUL byte")).toJson(QJsonDocument::Compact)
                : handleLine(QString::fromUtf8(line));
        line.clear();
        // The reply is flushed with its newline at once, so a client waiting for it is not held up
        // by buffering.
        std::fwrite(reply.constData(), 1, reply.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
    };
    // quit_ is tested before each read, so after the quit reply no further input is consumed.
    for (int c; !quit_ && (c = std::fgetc(in)) != EOF;) {
        if (c == '\n')
            answer();
        else
            line += char(c);
    }
    // A last line with no newline is still answered at end of input; an empty tail gets no reply.
    if (!quit_ && !line.isEmpty()) answer();
    // Like the program: a non-zero status when it had to end on an error.
    return runtime_->running() ? 0 : runtime_->exitStatus();
}

// Compact JSON keeps each reply on one line, since newlines inside strings are escaped.
QByteArray Driver::handleLine(const QString& line) {
    return QJsonDocument(handle(line)).toJson(QJsonDocument::Compact);
}

// One command line being answered: its words and the ways to read them. A
// reading that fails throws the error reply.
struct Driver::Call {
    Driver& driver;
    rt::Runtime& runtime;
    // The raw line is kept for the arguments that may hold spaces (a shot's file name, typed
    // text), which the word split would break up.
    QString line;
    QStringList words;

    // Never empty here: handle returns before making a Call for a line with no words.
    const QString& command() const { return words[0]; }
    [[noreturn]] static void fail(const QString& message) { throw Failure{message}; }

    // Counts the arguments after the command word exactly: need(1) on "show A B" fails with "show
    // takes 1 argument", and need(2) makes it "arguments".
    void need(int count) const {
        if (words.size() != count + 1)
            fail(QString("%1 takes %2 argument%3")
                     .arg(command())
                     .arg(count)
                     .arg(count == 1 ? "" : "s"));
    }
    rt::Screen& screen(const QString& name) const {
        rt::Screen* s = runtime.screen(name);
        if (!s) fail(QString("unknown screen %1").arg(name));
        return *s;
    }
    // "S.C": the screen and the index of the control in its design.
    std::pair<rt::Screen*, int> control(const QString& path) const {
        // Splits at the first dot, which must not be the first character: "Main.Ok" gives screen
        // Main and control Ok, while ".Ok" or "Main" fail.
        int dot = path.indexOf('.');
        if (dot <= 0) fail(QString("%1 is not SCREEN.CONTROL").arg(path));
        rt::Screen& s = screen(path.left(dot));
        // Looked up in the design, so a control resolves even before the screen has live controls.
        int index = s.design().indexOf(path.mid(dot + 1));
        if (index < 0) fail(QString("unknown control %1").arg(path));
        return {&s, index};
    }
    int number(const QString& text) const {
        bool ok = false;
        // Fails on empty or mixed text such as "12px".
        int n = text.toInt(&ok);
        if (!ok) fail(QString("%1 is not a whole number").arg(text));
        return n;
    }
    // A point a real pointer can reach: the screen shown and not covered there.
    void reachable(rt::Screen& s, rt::Point p) const {
        // A screen that is not shown passes this check; each command then decides what to do with
        // it.
        if (rt::Screen* above = runtime.coveringScreen(s, p); above && s.isShown())
            fail(QString("%1 is covered there by %2").arg(s.name(), above->name()));
    }
    rt::Point centreOf(rt::Screen& s, int index) const {
        // The live control's absolute box includes its containers' offsets; without a live control
        // the design box is used.
        if (rt::Control* c = s.control(index)) return c->absoluteBox().centre();
        return s.design().controls()[index].box.centre();
    }
    rt::Control* hitAt(rt::Screen& s, rt::Point p) const {
        // A hidden or disabled screen reports no hit.
        if (!s.isShown() || !s.enabled()) return nullptr;
        return runtime.hitTest(s, p);
    }
    // A point of the screen where no control lies and nothing covers it.
    rt::Point barePoint(rt::Screen& s) const {
        if (!s.isShown()) fail(QString("%1 is not shown").arg(s.name()));
        const rt::Rect& client = s.design().client();
        // Probes the centres of 120-pixel cells row by row: (60,60), (180,60) and so on; the first
        // point with no control and no covering screen is used. A client 60 pixels or less across
        // in either direction has no probes and fails.
        for (int y = 60; y < client.height; y += 120)
            for (int x = 60; x < client.width; x += 120)
                if (!runtime.hitTest(s, {x, y}) && !runtime.coveringScreen(s, {x, y}))
                    return {x, y};
        // fail never returns, so no return statement follows it.
        fail(QString("%1 has no bare point in view").arg(s.name()));
    }
    // "S.C" or "S X Y" from the second word on: a screen and a point of it.
    std::pair<rt::Screen*, rt::Point> place(bool atPoint) const {
        // "S X Y" needs exactly three arguments; "S.C" needs exactly one, and the point is that
        // control's centre.
        if (atPoint) {
            need(3);
            return {&screen(words[1]), {number(words[2]), number(words[3])}};
        }
        need(1);
        auto [s, index] = control(words[1]);
        return {s, centreOf(*s, index)};
    }
};

namespace {

using Call = Driver::Call;
const QJsonObject kOk{{"ok", true}};

// No argument count is checked; run stops reading after writing this reply.
QJsonObject quitCommand(Call& c) {
    c.driver.requestQuit();
    return kOk;
}

QJsonObject stateCommand(Call& c) {
    c.need(0);
    return c.driver.state();
}

QJsonObject dumpCommand(Call& c) {
    c.need(1);
    // Called only to fail on an unknown screen name before dump runs.
    c.screen(c.words[1]);
    return c.driver.dump(c.words[1]);
}

// shot FILE at 1024 x 768; shotat WIDTH HEIGHT FILE at another display size.
QJsonObject shotCommand(Call& c) {
    const bool sized = c.command() == "shotat";
    if (c.words.size() < (sized ? 4 : 2))
        Call::fail(sized ? "shotat takes a width, a height and a file name"
                         : "shot takes a file name");
    QSize size(1024, 768);
    if (sized) size = QSize(c.number(c.words[1]), c.number(c.words[2]));
    // Both sides must lie between 64 by 48 and 8192 by 8192.
    if (size.width() < 64 || size.height() < 48 || size.width() > 8192 || size.height() > 8192)
        Call::fail("the display size is out of range");
    // The rest of the line is the file name, spaces and all.
    QString file = c.line.trimmed();
    // Cuts one word at a time from the trimmed line: "shotat 800 600 my shot.png" keeps "my
    // shot.png" after three cuts.
    for (int skip = sized ? 3 : 1; skip > 0; --skip)
        file = file.mid(file.indexOf(' ') + 1).trimmed();
    // A view made for this one shot renders the runtime at the requested size and is discarded
    // after it is saved as PNG.
    ui::View view(c.runtime, QRect(QPoint(), size), nullptr, true);
    if (!view.grabDisplay().save(file, "PNG")) Call::fail(QString("cannot write %1").arg(file));
    return kOk;
}

QJsonObject answerCommand(Call& c) {
    c.need(1);
    // Names are case sensitive: "Ok" is refused.
    static const QHash<QString, svc::MessageAnswer> answers{{"OK", svc::MessageAnswer::Ok},
                                                            {"Yes", svc::MessageAnswer::Yes},
                                                            {"No", svc::MessageAnswer::No}};
    auto it = answers.find(c.words[1]);
    if (it == answers.end())
        Call::fail(QString("unknown answer %1 (OK, Yes or No)").arg(c.words[1]));
    // The answer is queued on the recording message service.
    c.driver.messages().queue(*it);
    return kOk;
}

QJsonObject showCommand(Call& c) {
    c.need(1);
    c.runtime.show(c.screen(c.words[1]));
    return kOk;
}

QJsonObject unloadCommand(Call& c) {
    c.need(1);
    c.runtime.unload(c.screen(c.words[1]));
    return kOk;
}

QJsonObject frontCommand(Call& c) {
    c.need(1);
    rt::Screen& s = c.screen(c.words[1]);
    // Only a shown, enabled screen can be brought to the front.
    if (!s.isShown()) Call::fail(QString("%1 is not shown").arg(s.name()));
    if (!s.enabled()) Call::fail(QString("%1 is disabled").arg(s.name()));
    c.runtime.front(s);
    return kOk;
}

QJsonObject waitCommand(Call& c) {
    c.need(1);
    int ms = c.number(c.words[1]);
    if (ms < 0) Call::fail("wait takes a time that is not negative");
    // Zero is allowed; the reply carries the tick count that advance returns for the elapsed
    // virtual time.
    return {{"ok", true}, {"ticks", c.runtime.advance(c.driver.clock(), ms)}};
}

QJsonObject clickCommand(Call& c) {
    auto [s, p] = c.place(c.command() == "clickat");
    // A covered point fails before anything is named or pressed.
    c.reachable(*s, p);
    // Named before the press: the click may unload what it hits.
    QJsonValue hit = controlName(c.hitAt(*s, p));
    // A hidden or disabled screen answers ok with hit null and gets no press or release.
    if (s->isShown() && s->enabled()) {
        c.runtime.pointerPress(*s, p, rt::kLeftButton);
        c.runtime.pointerRelease(*s, p, rt::kLeftButton);
    }
    return {{"ok", true}, {"hit", hit}};
}

QJsonObject moveCommand(Call& c) {
    rt::Screen* s;
    rt::Point p;
    // moveat, or an argument with a dot, names a point; a bare screen name picks that screen's
    // first free probe point, as in "move Main".
    if (c.command() == "moveat" || c.words.value(1).contains('.')) {
        std::tie(s, p) = c.place(c.command() == "moveat");
    } else {
        c.need(1);
        s = &c.screen(c.words[1]);
        p = c.barePoint(*s);
    }
    c.reachable(*s, p);
    QJsonValue hit = controlName(c.hitAt(*s, p));
    c.runtime.pointerMove(*s, p);
    return {{"ok", true}, {"hit", hit}};
}

QJsonObject dragCommand(Call& c) {
    // value(1) gives an empty string when the argument is missing, so the error is " is not
    // SCREEN.CONTROL".
    auto [screen, piece] = c.control(c.words.value(1));
    rt::Screen& s = *screen;
    rt::Point from = c.centreOf(s, piece);
    rt::Point to;
    // drag ends on another control's centre on the same screen; dragat ends on an X Y point.
    if (c.command() == "drag") {
        c.need(2);
        auto [targetScreen, target] = c.control(c.words[2]);
        if (targetScreen != &s) Call::fail("drag takes a piece and a target of the same screen");
        to = c.centreOf(s, target);
    } else {
        c.need(3);
        to = {c.number(c.words[2]), c.number(c.words[3])};
    }
    c.reachable(s, from);
    c.reachable(s, to);
    // A hidden or disabled screen answers ok with dropped_on null and gets no pointer events.
    if (!s.isShown() || !s.enabled()) return {{"ok", true}, {"dropped_on", QJsonValue()}};
    c.runtime.pointerPress(s, from, rt::kLeftButton);
    // Read right after the press: a target is reported only when the press started a drag and the
    // drag is still going after the move.
    bool dragging = c.runtime.dragging();
    c.runtime.pointerMove(s, to, rt::kLeftButton);
    // Named before the release: the drop may unload what it lands on.
    QJsonValue dropped =
        c.runtime.dragging() && dragging ? controlName(c.hitAt(s, to)) : QJsonValue();
    c.runtime.pointerRelease(s, to, rt::kLeftButton);
    return {{"ok", true}, {"dropped_on", dropped}};
}

// type, select and option: the user working a native control.
QJsonObject nativeCommand(Call& c) {
    // Pairs each command with the control kind it needs and the words for its error.
    struct Kind {
        rt::Kind kind;
        const char* what;
    };
    static const QHash<QString, Kind> kinds{{"type", {rt::Kind::TextBox, "a text box"}},
                                            {"select", {rt::Kind::ListView, "a list view"}},
                                            {"option", {rt::Kind::Option, "an option button"}}};
    const Kind wanted = kinds.value(c.command());
    if (c.words.size() < 2) Call::fail(QString("%1 takes a control").arg(c.command()));
    auto [s, index] = c.control(c.words[1]);
    // Checked against the design, so a wrong kind is reported even before the control is live.
    if (s->design().controls()[index].kind != wanted.kind)
        Call::fail(QString("%1 is not %2").arg(c.words[1], wanted.what));
    rt::Control* ctl = s->control(index);
    // ctl is null when the screen has no live control at that index.
    if (!s->isShown() || !ctl) Call::fail(QString("%1 is not shown").arg(s->name()));
    if (!s->enabled() || !ctl->effectivelyEnabled() || !ctl->effectivelyVisible())
        Call::fail(QString("%1 is disabled or hidden").arg(c.words[1]));
    if (wanted.kind == rt::Kind::TextBox) {
        // The rest of the line after the control's name, possibly empty.
        QString rest = c.line.mid(c.line.indexOf(c.words[1]) + c.words[1].size());
        if (rest.startsWith(' ')) rest.remove(0, 1);
        c.runtime.editText(*ctl, rest);
    } else if (wanted.kind == rt::Kind::ListView) {
        c.need(2);
        int row = c.number(c.words[2]);
        // The row must exist in the live list, from 0 to rowCount()-1.
        if (row < 0 || row >= ctl->rowCount())
            Call::fail(QString("%1 has no row %2").arg(c.words[1]).arg(row));
        c.runtime.clickRow(*ctl, row);
    } else {
        c.need(1);
        c.runtime.clickOption(*ctl);
    }
    return kOk;
}

struct Command {
    QJsonObject (*run)(Call&);
    // False makes handle refuse the command once the runtime has stopped running.
    bool afterTheEnd; // still answered once the program has ended
};

const QHash<QString, Command>& commands() {
    // Built on first use and shared; several names map to one function, which tells them apart by
    // command().
    static const QHash<QString, Command> table{
        {"quit", {quitCommand, true}},      {"state", {stateCommand, true}},
        {"dump", {dumpCommand, true}},      {"shot", {shotCommand, true}},
        {"shotat", {shotCommand, true}},    {"answer", {answerCommand, true}},
        {"show", {showCommand, false}},     {"unload", {unloadCommand, false}},
        {"front", {frontCommand, false}},   {"wait", {waitCommand, false}},
        {"click", {clickCommand, false}},   {"clickat", {clickCommand, false}},
        {"move", {moveCommand, false}},     {"moveat", {moveCommand, false}},
        {"drag", {dragCommand, false}},     {"dragat", {dragCommand, false}},
        {"type", {nativeCommand, false}},   {"select", {nativeCommand, false}},
        {"option", {nativeCommand, false}},
    };
    return table;
}

} // namespace

QJsonObject Driver::handle(const QString& line) {
    // Splits on runs of any whitespace; the untrimmed line still goes into the Call.
    QStringList words = line.trimmed().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (words.isEmpty()) return failure("empty command");
    auto it = commands().find(words[0]);
    if (it == commands().end()) return failure(QString("unknown command %1").arg(words[0]));
    // Checked before any argument is read, so an ended program refuses even a malformed click with
    // the same message.
    if (!it->afterTheEnd && !runtime_->running()) return failure("the program has ended");
    Call call{*this, *runtime_, line, words};
    // Only Failure is caught; any other exception leaves handle.
    try {
        return it->run(call);
    } catch (const Failure& f) {
        return failure(f.message);
    }
}

QJsonObject Driver::dump(const QString& name) const {
    rt::Screen* s = runtime_->existing(name);
    QJsonObject out{{"ok", true}, {"screen", name}};
    if (!s) s = runtime_->screen(name); // creating the instance changes nothing a user sees
    out["loaded"] = s->isLoaded();
    out["visible"] = s->isShown();
    // A screen that is not loaded has no live values, so it reports enabled true and its design
    // caption.
    out["enabled"] = s->isLoaded() ? s->enabled() : true;
    out["caption"] = s->isLoaded() ? s->caption() : s->design().caption();
    QJsonObject controls;
    for (const auto& c : s->controls()) {
        const auto& d = c->design();
        QJsonObject o{
            {"kind", rt::kindName(d.kind)}, {"visible", c->visible()}, {"enabled", c->enabled()}};
        // A line reports its two end points from the design; every other kind reports its live
        // box.
        if (d.kind == rt::Kind::Line) {
            o["x1"] = d.x1;
            o["y1"] = d.y1;
            o["x2"] = d.x2;
            o["y2"] = d.y2;
        } else {
            rt::Rect b = c->box();
            o["left"] = b.left;
            o["top"] = b.top;
            o["width"] = b.width;
            o["height"] = b.height;
        }
        switch (d.kind) {
        case rt::Kind::Label:
        case rt::Kind::Button:
        case rt::Kind::Option:
        case rt::Kind::Frame:
            o["caption"] = c->caption();
            break;
        default:
            break;
        }
        if (d.kind == rt::Kind::TextBox) o["text"] = c->text();
        if (d.kind == rt::Kind::Option) o["checked"] = c->checked();
        if (d.kind == rt::Kind::Timer) o["interval"] = d.interval;
        if (d.kind == rt::Kind::Flash) o["movie"] = c->movie();
        if (d.kind == rt::Kind::Media) o["url"] = d.url;
        if (d.kind == rt::Kind::ListView) {
            QJsonArray rows;
            for (int r = 0; r < c->rowCount(); ++r)
                rows.append(QJsonArray::fromStringList(c->row(r)));
            o["rows"] = rows;
            // Null when no row is selected.
            o["selected"] = c->selectedRow() >= 0 ? QJsonValue(c->selectedRow()) : QJsonValue();
        }
        controls[d.name] = o;
    }
    out["controls"] = controls;
    if (s->focus()) out["focus"] = s->focus()->name();
    QJsonObject variables;
    for (auto it = s->variables().begin(); it != s->variables().end(); ++it)
        variables[it.key()] = toJson(it.value());
    out["variables"] = variables;
    return out;
}

// Collects the recording services' logs with the loaded screens, the active screen and whether the
// program is running.
QJsonObject Driver::state() const {
    QJsonArray loaded;
    for (rt::Screen* s : runtime_->loaded())
        loaded.append(s->name());
    QJsonArray opened;
    for (const auto& o : launcher_->opened)
        opened.append(QJsonObject{{"path", o.path}, {"owner", o.owner}});
    QJsonArray messages;
    for (const auto& m : messages_->shown)
        messages.append(QJsonObject{{"text", m.text},
                                    {"title", m.title},
                                    {"icon", svc::iconName(m.icon)},
                                    {"buttons", svc::buttonsName(m.buttons)},
                                    {"answer", svc::answerName(m.answer)}});
    QJsonArray clips;
    for (const auto& clip : media_->opened)
        clips.append(QJsonObject{{"screen", clip.screen}, {"url", clip.url}});
    return QJsonObject{
        {"ok", true},
        {"loaded", loaded},
        {"active", runtime_->active() ? QJsonValue(runtime_->active()->name()) : QJsonValue()},
        {"running", runtime_->running()},
        {"sounds", QJsonArray::fromStringList(sound_->played)},
        {"opened", opened},
        {"messages", messages},
        {"clips", clips}};
}

} // namespace app
