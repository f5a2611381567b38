#pragma once

#include <QSqlDatabase>
#include <QString>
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

    // "SELECT * FROM tblUsers", in the order the table returns them.
    std::optional<std::vector<UserRecord>> listAll();
    // MAX(UserID) + 1, or 1 for an empty table; nullopt on failure.
    std::optional<int> nextUserId();
    // Inserts the row. If another running copy took the reserved id in the
    // meantime, the next free id is used instead; returns the id written.
    std::optional<int> insert(int reservedId, const QString& username, const QString& password,
                              const QString& userType);
    // Rewrites the first row whose UserID is like the id text (the id itself
    // is written back unchanged). False when it failed or the row is gone.
    bool update(const QString& idText, const QString& username, const QString& password,
                const QString& userType);
    // Deletes the first row whose UserID is like the id text.
    bool remove(const QString& idText);

    const QString& error() const { return error_; }
    const QString& path() const { return path_; }

private:
    UserStore(QString connection, QString path);
    bool fail(const QString& what, const QString& detail);

    QString connection_;
    QString path_;
    QString error_;
};

} // namespace users
