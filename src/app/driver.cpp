#include "driver.h"

#include "screens/catalogue.h"
#include "ui/view.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace app {

namespace {

struct Failure {
    QString message;
};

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

QJsonValue controlName(const rt::Control* c) {
    return c ? QJsonValue(c->path()) : QJsonValue(QJsonValue::Null);
}

} // namespace

Driver::Driver(const QString& appDir) : appDir_(appDir) {
    start({}, screens::kStartScreen);
}

Driver::Driver(const QString& appDir, std::vector<rt::ScreenDefinition> screens,
               const QString& startScreen)
    : appDir_(appDir) {
    start(std::move(screens), startScreen);
}

void Driver::start(std::vector<rt::ScreenDefinition> definitions, const QString& startScreen) {
    runtime_ = std::make_unique<rt::Runtime>(clock_);
    sound_ = std::make_unique<svc::RecordingSound>(appDir_);
    launcher_ = std::make_unique<svc::RecordingLauncher>();
    messages_ = std::make_unique<svc::RecordingMessages>();
    services_.appDir = appDir_;
    services_.sound = sound_.get();
    services_.launcher = launcher_.get();
    services_.messages = messages_.get();
    QStringList comingLater;
    if (definitions.empty()) {
        definitions = screens::programScreens(services_);
        comingLater = screens::screensStillToCome();
    }
    problems_ = runtime_->define(std::move(definitions), comingLater);
    runtime_->addObserver(this);
    if (rt::Screen* s = runtime_->screen(startScreen)) runtime_->show(*s);
}

Driver::~Driver() {
    if (runtime_) runtime_->removeObserver(this);
}

void Driver::screenLoaded(rt::Screen& screen) {
    for (const auto& c : screen.controls())
        if (c->kind() == rt::Kind::Media) clipLog_.emplace_back(screen.name(), c->design().url);
}

int Driver::run(std::FILE* in, std::FILE* out) {
    QByteArray buffer;
    char chunk[4096];
    while (!quit_ && std::fgets(chunk, sizeof chunk, in)) {
        buffer += chunk;
        if (!buffer.endsWith('\n') && !std::feof(in)) continue;
        QString line = QString::fromUtf8(buffer).chopped(buffer.endsWith('\n') ? 1 : 0);
        buffer.clear();
        if (line.endsWith('\r')) line.chop(1);
        QByteArray reply = handleLine(line);
        std::fwrite(reply.constData(), 1, reply.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    // Like the program: a non-zero status when it had to end on an error.
    return runtime_->running() ? 0 : runtime_->exitStatus();
}

QByteArray Driver::handleLine(const QString& line) {
    return QJsonDocument(handle(line)).toJson(QJsonDocument::Compact);
}

QJsonObject Driver::handle(const QString& line) {
    rt::Runtime& runtime = *runtime_;
    QString trimmed = line.trimmed();
    QStringList words = trimmed.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (words.isEmpty()) return failure("empty command");
    const QString command = words[0];
    auto need = [&](int count) {
        if (words.size() != count + 1)
            throw Failure{QString("%1 takes %2 argument%3")
                              .arg(command)
                              .arg(count)
                              .arg(count == 1 ? "" : "s")};
    };
    auto screenNamed = [&](const QString& name) -> rt::Screen& {
        rt::Screen* s = runtime.screen(name);
        if (!s) throw Failure{QString("unknown screen %1").arg(name)};
        return *s;
    };
    // "S.C": the screen and the index of the control in its design.
    auto controlNamed = [&](const QString& path) -> std::pair<rt::Screen*, int> {
        int dot = path.indexOf('.');
        if (dot <= 0) throw Failure{QString("%1 is not SCREEN.CONTROL").arg(path)};
        rt::Screen& s = screenNamed(path.left(dot));
        int index = s.design().indexOf(path.mid(dot + 1));
        if (index < 0) throw Failure{QString("unknown control %1").arg(path)};
        return {&s, index};
    };
    auto number = [&](const QString& text) {
        bool ok = false;
        int n = text.toInt(&ok);
        if (!ok) throw Failure{QString("%1 is not a whole number").arg(text)};
        return n;
    };
    // A point a real pointer can reach: the screen shown and not covered there.
    auto reachable = [&](rt::Screen& s, rt::Point p) {
        if (rt::Screen* above = runtime.coveringScreen(s, p); above && s.isShown())
            throw Failure{QString("%1 is covered there by %2").arg(s.name(), above->name())};
    };
    auto centreOf = [&](rt::Screen& s, int index) {
        if (rt::Control* c = s.control(index)) return c->absoluteBox().centre();
        return s.design().controls()[index].box.centre();
    };
    auto hitAt = [&](rt::Screen& s, rt::Point p) -> rt::Control* {
        if (!s.isShown() || !s.enabled()) return nullptr;
        return runtime.hitTest(s, p);
    };

    try {
        if (command == "quit") {
            quit_ = true;
            return {{"ok", true}};
        }
        if (command == "state") {
            need(0);
            return state();
        }
        if (command == "dump") {
            need(1);
            screenNamed(words[1]);
            return dump(words[1]);
        }
        if (command == "shot") {
            if (words.size() < 2) throw Failure{"shot takes a file name"};
            QString file = trimmed.mid(trimmed.indexOf(' ') + 1).trimmed();
            ui::View view(runtime, QRect(0, 0, 1024, 768), nullptr, true);
            QImage image = view.grabDisplay();
            if (!image.save(file, "PNG")) throw Failure{QString("cannot write %1").arg(file)};
            return {{"ok", true}};
        }
        if (command == "answer") {
            need(1);
            const QString& b = words[1];
            if (b == "OK")
                messages_->queue(svc::MessageAnswer::Ok);
            else if (b == "Yes")
                messages_->queue(svc::MessageAnswer::Yes);
            else if (b == "No")
                messages_->queue(svc::MessageAnswer::No);
            else
                throw Failure{QString("unknown answer %1 (OK, Yes or No)").arg(b)};
            return {{"ok", true}};
        }
        if (!runtime.running()) throw Failure{"the program has ended"};

        if (command == "show" || command == "unload" || command == "front") {
            need(1);
            rt::Screen& s = screenNamed(words[1]);
            if (command == "show")
                runtime.show(s);
            else if (command == "unload")
                runtime.unload(s);
            else {
                if (!s.isShown()) throw Failure{QString("%1 is not shown").arg(s.name())};
                if (!s.enabled()) throw Failure{QString("%1 is disabled").arg(s.name())};
                runtime.front(s);
            }
            return {{"ok", true}};
        }
        if (command == "wait") {
            need(1);
            int ms = number(words[1]);
            if (ms < 0) throw Failure{"wait takes a time that is not negative"};
            int ticks = runtime.advance(clock_, ms);
            return {{"ok", true}, {"ticks", ticks}};
        }
        if (command == "click" || command == "clickat") {
            rt::Screen* s;
            rt::Point p;
            if (command == "click") {
                need(1);
                auto [screen, index] = controlNamed(words[1]);
                s = screen;
                p = centreOf(*s, index);
            } else {
                need(3);
                s = &screenNamed(words[1]);
                p = {number(words[2]), number(words[3])};
            }
            reachable(*s, p);
            // Named before the press: the click may unload what it hits.
            QJsonValue hit = controlName(hitAt(*s, p));
            if (s->isShown() && s->enabled()) {
                runtime.pointerPress(*s, p, rt::kLeftButton);
                runtime.pointerRelease(*s, p, rt::kLeftButton);
            }
            return {{"ok", true}, {"hit", hit}};
        }
        if (command == "move" || command == "moveat") {
            rt::Screen* s;
            rt::Point p;
            if (command == "moveat") {
                need(3);
                s = &screenNamed(words[1]);
                p = {number(words[2]), number(words[3])};
            } else {
                need(1);
                if (words[1].contains('.')) {
                    auto [screen, index] = controlNamed(words[1]);
                    s = screen;
                    p = centreOf(*s, index);
                } else {
                    s = &screenNamed(words[1]);
                    if (!s->isShown()) throw Failure{QString("%1 is not shown").arg(s->name())};
                    // A point of the screen where no control lies and nothing covers it.
                    bool found = false;
                    const rt::Rect& client = s->design().client();
                    for (int y = 60; y < client.height && !found; y += 120)
                        for (int x = 60; x < client.width && !found; x += 120)
                            if (!runtime.hitTest(*s, {x, y}) &&
                                !runtime.coveringScreen(*s, {x, y})) {
                                p = {x, y};
                                found = true;
                            }
                    if (!found)
                        throw Failure{QString("%1 has no bare point in view").arg(s->name())};
                }
            }
            reachable(*s, p);
            rt::Control* hit = hitAt(*s, p);
            QJsonValue name = controlName(hit);
            runtime.pointerMove(*s, p);
            return {{"ok", true}, {"hit", name}};
        }
        if (command == "drag" || command == "dragat") {
            auto [screen, piece] = controlNamed(words.value(1));
            rt::Screen& s = *screen;
            rt::Point from = centreOf(s, piece);
            rt::Point to;
            if (command == "drag") {
                need(2);
                auto [targetScreen, target] = controlNamed(words[2]);
                if (targetScreen != &s)
                    throw Failure{"drag takes a piece and a target of the same screen"};
                to = centreOf(s, target);
            } else {
                need(3);
                to = {number(words[2]), number(words[3])};
            }
            reachable(s, from);
            reachable(s, to);
            if (!s.isShown() || !s.enabled()) return {{"ok", true}, {"dropped_on", QJsonValue()}};
            runtime.pointerPress(s, from, rt::kLeftButton);
            bool dragging = runtime.dragging();
            runtime.pointerMove(s, to, rt::kLeftButton);
            // Named before the release: the drop may unload what it lands on.
            QJsonValue dropped =
                runtime.dragging() && dragging ? controlName(hitAt(s, to)) : QJsonValue();
            runtime.pointerRelease(s, to, rt::kLeftButton);
            return {{"ok", true}, {"dropped_on", dropped}};
        }
        if (command == "type" || command == "select" || command == "option") {
            if (words.size() < 2) throw Failure{QString("%1 takes a control").arg(command)};
            auto [s, index] = controlNamed(words[1]);
            rt::Kind kind = s->design().controls()[index].kind;
            rt::Kind wanted = command == "type"     ? rt::Kind::TextBox
                              : command == "select" ? rt::Kind::ListView
                                                    : rt::Kind::Option;
            if (kind != wanted)
                throw Failure{QString("%1 is not a%2")
                                  .arg(words[1], command == "type"     ? " text box"
                                                 : command == "select" ? " list view"
                                                                       : "n option button")};
            rt::Control* c = s->control(index);
            if (!s->isShown() || !c) throw Failure{QString("%1 is not shown").arg(s->name())};
            if (!s->enabled() || !c->effectivelyEnabled() || !c->effectivelyVisible())
                throw Failure{QString("%1 is disabled or hidden").arg(words[1])};
            if (command == "type") {
                // The rest of the line after the control's name, possibly empty.
                QString rest = line;
                int at = rest.indexOf(words[1]);
                rest = rest.mid(at + words[1].size());
                if (rest.startsWith(' ')) rest.remove(0, 1);
                runtime.editText(*c, rest);
            } else if (command == "select") {
                need(2);
                int row = number(words[2]);
                if (row < 0 || row >= c->rowCount())
                    throw Failure{QString("%1 has no row %2").arg(words[1]).arg(row)};
                runtime.clickRow(*c, row);
            } else {
                need(1);
                runtime.clickOption(*c);
            }
            return {{"ok", true}};
        }
        return failure(QString("unknown command %1").arg(command));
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
    out["enabled"] = s->isLoaded() ? s->enabled() : true;
    out["caption"] = s->isLoaded() ? s->caption() : s->design().caption();
    QJsonObject controls;
    for (const auto& c : s->controls()) {
        const auto& d = c->design();
        QJsonObject o{
            {"kind", rt::kindName(d.kind)}, {"visible", c->visible()}, {"enabled", c->enabled()}};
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
    for (const auto& [screen, url] : clipLog_)
        clips.append(QJsonObject{{"screen", screen}, {"url", url}});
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
