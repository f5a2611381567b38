#include "user_store.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>
#include <atomic>

namespace users {

namespace {

// How long a copy of the program waits for another one that is writing.
constexpr int kBusyTimeoutMs = 5000;

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QString("users-%1").arg(++counter);
}

QSqlDatabase connect(const QString& name, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    // mode=rw: a missing file is an error, never a new empty database.
    QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    db.setDatabaseName(uri + "?mode=rw");
    db.setConnectOptions(QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    return db;
}

QString text(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

UserStore::UserStore(QString connection, QString path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

UserStore::~UserStore() {
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool UserStore::fail(const QString& what, const QString& detail) {
    error_ = detail.isEmpty() ? what : what + " : " + detail;
    return false;
}

std::unique_ptr<UserStore> UserStore::open(const QString& path, QString* reason) {
    auto say = [reason](const QString& r) {
        if (reason) *reason = r;
        return nullptr;
    };
    QFileInfo info(path);
    if (!info.exists()) return say("le fichier n'existe pas");
    if (!info.isFile()) return say("ce n'est pas un fichier");
    if (!info.isReadable()) return say("le fichier ne peut pas être lu (droits d'accès)");
    QString name = newConnectionName();
    std::unique_ptr<UserStore> store(new UserStore(name, path));
    QSqlDatabase db = connect(name, path);
    if (!db.open()) return say(db.lastError().text());
    QSqlQuery q(db);
    // A corrupt file opens fine and fails here ("file is not a database").
    if (!q.exec("SELECT UserID, Username, Password, UserType FROM tblUsers LIMIT 0"))
        return say(q.lastError().text());
    // A write that changes nothing shows a read-only file, or one that
    // another program keeps locked past the timeout, now rather than at the
    // first save; the file stays exactly as it was.
    if (!q.exec("DELETE FROM tblUsers WHERE 0")) return say(q.lastError().text());
    return store;
}

bool UserStore::create(const QString& path, QString* reason) {
    QString name = newConnectionName();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open()) {
            if (reason) *reason = db.lastError().text();
            ok = false;
        } else {
            QSqlQuery q(db);
            ok = q.exec("CREATE TABLE tblUsers (UserID INTEGER, Username TEXT, Password TEXT, "
                        "UserType TEXT)") &&
                 q.prepare("INSERT INTO tblUsers (UserID, Username, Password, UserType) VALUES "
                           "(?, ?, ?, ?)");
            if (ok) {
                q.addBindValue(1);
                q.addBindValue("Orvel");
                q.addBindValue("Orvel");
                q.addBindValue("Orvel");
                ok = q.exec();
            }
            if (!ok && reason) *reason = q.lastError().text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

std::optional<std::vector<UserRecord>> UserStore::listAll() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec("SELECT * FROM tblUsers")) {
        fail("la liste des utilisateurs ne peut pas être lue", q.lastError().text());
        return std::nullopt;
    }
    const int name = q.record().indexOf("Username"), pass = q.record().indexOf("Password"),
              type = q.record().indexOf("UserType"), id = q.record().indexOf("UserID");
    std::vector<UserRecord> rows;
    while (q.next())
        rows.push_back(
            {text(q.value(name)), text(q.value(pass)), text(q.value(type)), text(q.value(id))});
    if (q.lastError().isValid()) {
        fail("la liste des utilisateurs ne peut pas être lue", q.lastError().text());
        return std::nullopt;
    }
    return rows;
}

std::optional<int> UserStore::nextUserId() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec("SELECT MAX(UserID)AS MaxUserID FROM tblUsers")) {
        fail("le prochain numéro d'utilisateur ne peut pas être calculé", q.lastError().text());
        return std::nullopt;
    }
    if (!q.next() || q.value(0).isNull()) return 1;
    return q.value(0).toInt() + 1;
}

std::optional<int> UserStore::insert(int reservedId, const QString& username,
                                     const QString& password, const QString& userType) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    auto abandon = [&](const QString& detail) -> std::optional<int> {
        QSqlQuery(db).exec("ROLLBACK");
        fail("l'utilisateur ne peut pas être ajouté", detail);
        return std::nullopt;
    };
    // The check and the insert are one write transaction, so that two copies
    // of the program saving at once never write the same id.
    if (!q.exec("BEGIN IMMEDIATE")) return abandon(q.lastError().text());
    int id = reservedId;
    q.prepare("SELECT COUNT(*) FROM tblUsers WHERE UserID = ?");
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return abandon(q.lastError().text());
    if (q.value(0).toInt() > 0) {
        if (!q.exec("SELECT MAX(UserID) FROM tblUsers") || !q.next())
            return abandon(q.lastError().text());
        id = q.value(0).toInt() + 1;
    }
    q.prepare("INSERT INTO tblUsers (UserID, Username, Password, UserType) VALUES (?, ?, ?, ?)");
    q.addBindValue(id);
    q.addBindValue(username);
    q.addBindValue(password);
    q.addBindValue(userType);
    if (!q.exec()) return abandon(q.lastError().text());
    if (!q.exec("COMMIT")) return abandon(q.lastError().text());
    return id;
}

bool UserStore::update(const QString& idText, const QString& username, const QString& password,
                       const QString& userType) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Only the first row found is written, as a recordset's current row would be.
    q.prepare("UPDATE tblUsers SET UserID = ?, Username = ?, Password = ?, UserType = ? "
              "WHERE rowid = (SELECT rowid FROM tblUsers WHERE UserID LIKE ? LIMIT 1)");
    q.addBindValue(idText.toInt());
    q.addBindValue(username);
    q.addBindValue(password);
    q.addBindValue(userType);
    q.addBindValue(idText);
    if (!q.exec()) return fail("l'utilisateur ne peut pas être modifié", q.lastError().text());
    if (q.numRowsAffected() < 1)
        return fail("l'utilisateur ne peut pas être modifié",
                    QString("il n'y a plus d'utilisateur numéro %1 dans la table").arg(idText));
    return true;
}

bool UserStore::remove(const QString& idText) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare("DELETE FROM tblUsers WHERE rowid = (SELECT rowid FROM tblUsers WHERE UserID LIKE ? "
              "LIMIT 1)");
    q.addBindValue(idText);
    if (!q.exec()) return fail("l'utilisateur ne peut pas être supprimé", q.lastError().text());
    if (q.numRowsAffected() < 1)
        return fail("l'utilisateur ne peut pas être supprimé",
                    QString("il n'y a plus d'utilisateur numéro %1 dans la table").arg(idText));
    return true;
}

} // namespace users
