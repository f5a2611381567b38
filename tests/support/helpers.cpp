/*
 * Fixtures for tests that run the application driver over a throwaway folder. AppFolder creates
 * the user table when constructed, and sql and column reach that database through a short-lived
 * SQLite connection, reporting SQL errors as non-fatal test failures. Drive sends lines to the
 * driver, fails the test on any reply without "ok": true, and reads controls, sounds and loaded
 * names out of "dump" and "state" replies.
 */
#include "helpers.h"

#include "users/user_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace testing_support {

AppFolder::AppFolder() {
    QString reason;
    // A failure here is non-fatal, so the test still runs on a folder without the table.
    if (!users::UserStore::create(database(), &reason))
        ADD_FAILURE() << "cannot create the user table: " << reason.toStdString();
}

void AppFolder::sql(const QString& statement) const {
    {
        // The inner scope destroys db and q before removeDatabase, which Qt needs; the shared name
        // "fixture" means calls must not nest.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(database());
        db.open();
        QSqlQuery q(db);
        if (!q.exec(statement))
            ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

QStringList AppFolder::column(const QString& query) const {
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(database());
        db.open();
        QSqlQuery q(db);
        if (!q.exec(query))
            ADD_FAILURE() << query.toStdString() << ": " << q.lastError().text().toStdString();
        while (q.next())
            out << q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    return out;
}

QJsonObject Drive::operator()(const QString& line) {
    QJsonObject reply = driver.handle(line);
    // A reply with no "ok" field reads as false, so it counts as an error too.
    if (!reply.value("ok").toBool())
        ADD_FAILURE() << line.toStdString() << " -> "
                      << reply.value("error").toString().toStdString();
    return reply;
}

QJsonObject Drive::control(const QString& path) {
    // For "Menu.Start", dot is 4: the "Menu" dump is read and its "Start" entry returned.
    int dot = path.indexOf('.');
    return dump(path.left(dot)).value("controls").toObject().value(path.mid(dot + 1)).toObject();
}

QStringList Drive::sounds() {
    QStringList out;
    for (const auto& v : state().value("sounds").toArray())
        out << v.toString();
    return out;
}

QStringList Drive::loaded() {
    QStringList out;
    for (const auto& v : state().value("loaded").toArray())
        out << v.toString();
    return out;
}

QStringList Drive::visibleOf(const QString& screen, const QStringList& names) {
    const QJsonObject controls = dump(screen).value("controls").toObject();
    QStringList out;
    for (const QString& n : names)
        if (controls[n].toObject()["visible"].toBool()) out << n;
    return out;
}

QStringList Drive::visibleControls(const QString& screen) {
    const QJsonObject controls = dump(screen).value("controls").toObject();
    QStringList out; // in name order, as the dump's keys are
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it.value().toObject()["visible"].toBool()) out << it.key();
    return out;
}

} // namespace testing_support
