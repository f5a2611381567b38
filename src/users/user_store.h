#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace users {

// One row of tblUsers, every column read as text (a Null reads as empty text).
struct UserRecord {
    QString username;
    QString password;
    QString userType;
    QString userId;
};

// The user table in the SQLite file of the application folder. One
// connection for the life of the sign-in window. Names and passwords only
// ever travel as bound values. Every operation reports failure through its
// result and error(): the caller shows it; nothing here ends the program.
class UserStore {
public:
    static constexpr const char* kFileName = "Database.sqlite";

    ~UserStore();
    // Opens an existing file for reading and writing and checks that its
    // table can be read and written. A missing, unreadable, corrupt, locked
    // or read-only file gives nullptr and the reason in *reason. Never creates a file.
    static std::unique_ptr<UserStore> open(const QString& path, QString* reason);
    // Creates a new file with the table and the administrator row; used by
    // the set-up, never by the program.
    static bool create(const QString& path, QString* reason);

    // What a write that must find a row shown earlier comes to.
    enum class Outcome {
        Done,
        Stale, // no row holds any more what was shown: nothing was written
        Failed,
    };

    // "SELECT * FROM tblUsers", in the order the table returns them.
    std::optional<std::vector<UserRecord>> listAll();
    // The largest whole-number id plus one (1 for a table without one), or
    // the smallest free positive id when no larger one exists; nullopt on failure.
    std::optional<qint64> nextUserId();
    // Inserts the row. If the reserved id is taken by then (another running
    // copy saved first), the next free id is used instead; returns the id written.
    std::optional<qint64> insert(qint64 reservedId, const QString& username,
                                 const QString& password, const QString& userType);
    // Rewrites the name, password and type of the first row that still holds
    // exactly what was shown (id, name, password, type, read as text); its id
    // stays as it is.
    Outcome update(const UserRecord& shown, const QString& username, const QString& password,
                   const QString& userType);
    // Deletes the first row that still holds exactly what was shown.
    Outcome remove(const UserRecord& shown);

    const QString& error() const { return error_; }
    const QString& path() const { return path_; }

private:
    UserStore(QString connection, QString path);
    bool fail(const QString& what, const QString& detail);
    // Within a write transaction: the rowid of the first row holding what
    // was shown, 0 when there is none, nullopt on failure.
    std::optional<qint64> findShown(const UserRecord& shown);
    Outcome rewrite(const UserRecord& shown, const QString& what,
                    const std::function<bool(QSqlQuery&, qint64 rowid)>& write);

    QString connection_;
    QString path_;
    QString error_;
};

} // namespace users
