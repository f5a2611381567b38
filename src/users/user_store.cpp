#include "user_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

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

// SQLite's code for a file it cannot open or create (here: the journal).
const QString kCannotOpen = QStringLiteral("14");

// The whole-number ids of the table, sorted: integers, and texts or reals
// that read as one (they show as that number in the list). Other ids take
// no number. Empty on failure, with the reason in *problem.
std::vector<qint64> takenIds(QSqlDatabase db, QString* problem) {
    std::vector<qint64> ids;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("SELECT typeof(UserID), UserID FROM tblUsers")) {
        *problem = q.lastError().text();
        return ids;
    }
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QVariant id = q.value(1);
        if (type == "integer") {
            ids.push_back(id.toLongLong());
        } else if (type == "text") {
            bool ok = false;
            qint64 n = id.toString().toLongLong(&ok);
            if (ok && QString::number(n) == id.toString()) ids.push_back(n);
        } else if (type == "real") {
            double d = id.toDouble();
            if (d == std::floor(d) && std::fabs(d) < 9.0e18) ids.push_back(qint64(d));
        }
    }
    if (q.lastError().isValid()) *problem = q.lastError().text();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The largest id plus one; past the largest 64-bit number, the smallest free
// positive id.
qint64 nextFreeId(const std::vector<qint64>& sortedIds) {
    if (sortedIds.empty() || sortedIds.back() < 1) return 1;
    if (sortedIds.back() < std::numeric_limits<qint64>::max()) return sortedIds.back() + 1;
    qint64 candidate = 1;
    for (qint64 id : sortedIds) {
        if (id > candidate) break;
        if (id == candidate) ++candidate;
    }
    return candidate;
}

// A write that needs the journal and changes nothing: it shows now, rather
// than at the first save, a read-only file, a folder where the journal
// beside the file cannot be written, or a file that another program keeps
// locked past the timeout. The transaction is rolled back, so the file stays
// exactly as it was. Returns the problem, or empty text.
QString writeProblem(QSqlDatabase db, const QString& path) {
    QSqlQuery q(db);
    QSqlError error;
    if (!q.exec("BEGIN IMMEDIATE")) return q.lastError().text();
    if (!q.exec("PRAGMA user_version") || !q.next()) {
        error = q.lastError();
    } else {
        qint64 version = q.value(0).toLongLong();
        if (!q.exec(QString("PRAGMA user_version = %1").arg(version))) error = q.lastError();
    }
    QSqlQuery(db).exec("ROLLBACK");
    if (!error.isValid()) return {};
    if (error.nativeErrorCode() == kCannotOpen)
        return QString("le journal de la base ne peut pas être écrit dans le dossier « %1 » "
                       "(dossier en lecture seule ?) : %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), error.text());
    return error.text();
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
    if (QString problem = writeProblem(db, path); !problem.isEmpty()) return say(problem);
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

std::optional<qint64> UserStore::nextUserId() {
    QString problem;
    std::vector<qint64> ids = takenIds(QSqlDatabase::database(connection_, false), &problem);
    if (!problem.isEmpty()) {
        fail("le prochain numéro d'utilisateur ne peut pas être calculé", problem);
        return std::nullopt;
    }
    return nextFreeId(ids);
}

std::optional<qint64> UserStore::insert(qint64 reservedId, const QString& username,
                                        const QString& password, const QString& userType) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    auto abandon = [&](const QString& detail) -> std::optional<qint64> {
        QSqlQuery(db).exec("ROLLBACK");
        fail("l'utilisateur ne peut pas être ajouté", detail);
        return std::nullopt;
    };
    // The check and the insert are one write transaction, so that two copies
    // of the program saving at once never write the same id.
    if (!q.exec("BEGIN IMMEDIATE")) return abandon(q.lastError().text());
    QString problem;
    std::vector<qint64> ids = takenIds(db, &problem);
    if (!problem.isEmpty()) return abandon(problem);
    qint64 id = reservedId;
    if (id < 1 || std::binary_search(ids.begin(), ids.end(), id)) id = nextFreeId(ids);
    q.prepare("INSERT INTO tblUsers (UserID, Username, Password, UserType) VALUES (?, ?, ?, ?)");
    q.addBindValue(id);
    q.addBindValue(username);
    q.addBindValue(password);
    q.addBindValue(userType);
    if (!q.exec()) return abandon(q.lastError().text());
    if (!q.exec("COMMIT")) return abandon(q.lastError().text());
    return id;
}

UserStore::Outcome UserStore::rewrite(const UserRecord& shown, const QString& what,
                                      const std::function<bool(QSqlQuery&, qint64)>& write) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    auto abandon = [&](const QString& detail) {
        QSqlQuery(db).exec("ROLLBACK");
        fail(what, detail);
        return Outcome::Failed;
    };
    // Finding the row and writing it are one transaction: no other copy can
    // change the row in between.
    if (!q.exec("BEGIN IMMEDIATE")) return abandon(q.lastError().text());
    // Compared as the list reads them, so an id of any kind matches exactly.
    q.setForwardOnly(true);
    if (!q.exec("SELECT rowid, Username, Password, UserType, UserID FROM tblUsers"))
        return abandon(q.lastError().text());
    std::optional<qint64> rowid;
    while (!rowid && q.next())
        if (text(q.value(1)) == shown.username && text(q.value(2)) == shown.password &&
            text(q.value(3)) == shown.userType && text(q.value(4)) == shown.userId)
            rowid = q.value(0).toLongLong();
    if (q.lastError().isValid()) return abandon(q.lastError().text());
    q.finish();
    if (!rowid) {
        QSqlQuery(db).exec("ROLLBACK");
        fail(what, QString("l'utilisateur « %1 » a été modifié ou supprimé entre-temps")
                       .arg(shown.username));
        return Outcome::Stale;
    }
    if (!write(q, *rowid)) return abandon(q.lastError().text());
    if (!q.exec("COMMIT")) return abandon(q.lastError().text());
    return Outcome::Done;
}

UserStore::Outcome UserStore::update(const UserRecord& shown, const QString& username,
                                     const QString& password, const QString& userType) {
    return rewrite(shown, "l'utilisateur ne peut pas être modifié",
                   [&](QSqlQuery& q, qint64 rowid) {
                       q.prepare("UPDATE tblUsers SET Username = ?, Password = ?, UserType = ? "
                                 "WHERE rowid = ?");
                       q.addBindValue(username);
                       q.addBindValue(password);
                       q.addBindValue(userType);
                       q.addBindValue(rowid);
                       return q.exec();
                   });
}

UserStore::Outcome UserStore::remove(const UserRecord& shown) {
    return rewrite(shown, "l'utilisateur ne peut pas être supprimé",
                   [](QSqlQuery& q, qint64 rowid) {
                       q.prepare("DELETE FROM tblUsers WHERE rowid = ?");
                       q.addBindValue(rowid);
                       return q.exec();
                   });
}

} // namespace users
