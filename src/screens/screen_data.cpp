/*
 * Loads every screen JSON file compiled in under :/data/screens, once, on first use, and serves
 * the results as a list and by name. readFiles parses the files in name order and builds each
 * design. It records problems instead of stopping. files() keeps the result in a function-local
 * static, so all the accessors share one read and the returned references and pointers stay valid.
 * dataScreen joins a screen's design with its family's navigation and wraps the engine, so both
 * attach in one setup step.
 */
#include "screen_data.h"

#include "lessons/families.h"
#include "runtime/design_json.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace screens {

namespace {

// index maps a screen name to its position in screens.
struct Files {
    std::vector<ScreenData> screens;
    QHash<QString, std::size_t> index;
    QStringList problems;
};

Files readFiles() {
    Files out;
    const QString folder = QStringLiteral(":/data/screens");
    for (const QString& file : QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile f(folder + '/' + file);
        QJsonParseError error;
        QJsonDocument doc = f.open(QIODevice::ReadOnly)
                                ? QJsonDocument::fromJson(f.readAll(), &error)
                                : QJsonDocument();
        // A file that cannot be opened or parsed, or whose top level is not an object, is reported
        // and skipped.
        if (!doc.isObject()) {
            out.problems << QString("screen data %1: %2 at offset %3")
                                .arg(file, error.errorString())
                                .arg(error.offset);
            continue;
        }
        ScreenData d{doc.object().value("screen").toString(),
                     doc.object().value("engine").toString(), doc.object(),
                     rt::designFromJson(doc.object(), &out.problems)};
        // A mismatch is reported, but the screen is still indexed under its "screen" value, not
        // its file name.
        if (d.name + ".json" != file)
            out.problems << QString("screen data %1 describes screen %2").arg(file, d.name);
        // When two files name the same screen, both stay in screens and the index points at the
        // later one.
        out.index.insert(d.name, out.screens.size());
        out.screens.push_back(std::move(d));
    }
    return out;
}

const Files& files() {
    // Built on the first call and never changed afterwards, so &screens[i] stays valid.
    static const Files f = readFiles();
    return f;
}

} // namespace

// A value that is not an array gives an empty list; entries that are not strings give empty
// strings.
QStringList namesOf(const QJsonValue& names) {
    QStringList out;
    for (const QJsonValue& n : names.toArray())
        out << n.toString();
    return out;
}

const std::vector<ScreenData>& screenData() {
    return files().screens;
}

const ScreenData* screenDataOf(const QString& name) {
    auto it = files().index.find(name);
    return it == files().index.end() ? nullptr : &files().screens[*it];
}

const QStringList& screenDataProblems() {
    return files().problems;
}

rt::ScreenDefinition dataScreen(const ScreenData& data, const svc::Services& services,
                                Engine engine) {
    // Copied, so adding navigation leaves the shared ScreenData design untouched.
    rt::ScreenDesign design = data.design;
    const FamilyPage* page = familyPage(data.name);
    if (page) addNavigation(design, *page);
    // data and services are captured by reference and must outlive the definition. The engine runs
    // before navigation is attached, and an empty engine is skipped.
    return {design, [&data, &services, page, engine](rt::ScreenSetup& s) {
                if (engine) engine(s, data, services);
                if (page) attachNavigation(s, *page);
            }};
}

} // namespace screens
