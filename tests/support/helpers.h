#pragma once

#include "app/driver.h"
#include "printers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testing_support {

// A fresh application folder holding a user table with the administrator row.
class AppFolder {
public:
    AppFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString database() const { return file("Database.sqlite"); }
    // Runs SQL on the user table directly (fixtures and checks).
    void sql(const QString& statement) const;
    QStringList column(const QString& query) const; // first column of every row

private:
    QTemporaryDir dir_;
};

// The driver over an application folder, with helpers that fail the test on
// an error reply.
class Drive {
public:
    explicit Drive(const QString& appDir) : driver(appDir) {}
    Drive(const QString& appDir, std::vector<rt::ScreenDefinition> screens, const QString& start)
        : driver(appDir, std::move(screens), start) {}
    Drive(const QString& appDir, const app::Driver::ScreenFactory& screens, const QString& start)
        : driver(appDir, screens, start) {}

    QJsonObject operator()(const QString& line); // expects "ok": true
    QJsonObject raw(const QString& line) { return driver.handle(line); }
    QJsonObject dump(const QString& screen) { return (*this)("dump " + screen); }
    QJsonObject control(const QString& path); // dump's entry for S.C
    QJsonObject state() { return (*this)("state"); }
    QStringList sounds();
    QStringList loaded();
    QStringList visibleOf(const QString& screen, const QStringList& names); // those visible
    QStringList visibleControls(const QString& screen); // every visible control, by name

    app::Driver driver;
};

} // namespace testing_support
