// The sign-in window and the user table, through the driver.
#include "support/helpers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each row is an array of strings: name, password, user type, id, in table order.
QJsonArray rows(Drive& d) {
    return d.control("acod1.lvUsers").value("rows").toArray();
}
QString text(Drive& d, const char* box) {
    return d.control(QString("acod1.") + box).value("text").toString();
}
// Callers use this only after at least one message has been shown.
QJsonObject lastMessage(Drive& d) {
    return d.state().value("messages").toArray().last().toObject();
}
int messageCount(Drive& d) {
    return d.state().value("messages").toArray().size();
}

// The same text is typed into both password fields so the confirmation matches; without orvelType
// no option is chosen, and the row is stored with type "User".
void addUser(Drive& d, const QString& name, const QString& password, bool orvelType = false) {
    d("click acod1.cmdAdd");
    d("type acod1.txtUsername " + name);
    d("type acod1.txtPassword " + password);
    d("type acod1.txtConfirmPW " + password);
    if (orvelType) d("option acod1.optORVEL");
    d("click acod1.cmdSave");
}

// Gives the index of the first row whose name matches exactly, or -1.
int rowOf(Drive& d, const QString& name) {
    QJsonArray r = rows(d);
    for (int i = 0; i < r.size(); ++i)
        if (r[i].toArray()[0].toString() == name) return i;
    return -1;
}

// Every row of the table exactly as stored (types included), in table order.
QStringList table(const AppFolder& f) {
    // quote() keeps each value's stored type visible: integers bare, text in quotes, blobs as
    // X'…', and NULL as NULL. Ordering by rowid matches the list's order.
    return f.column("SELECT quote(UserID) || '|' || quote(Username) || '|' || quote(Password) || "
                    "'|' || quote(UserType) FROM tblUsers ORDER BY rowid");
}

// A running copy of the program, driven through its standard input.
class Copy {
public:
    // Starts a separate process of the program in drive mode on the same folder, so several copies
    // share one database file.
    explicit Copy(const QString& appDir) {
        p_.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--drive", "--app-dir", appDir});
        EXPECT_TRUE(p_.waitForStarted());
    }
    // Closing standard input ends the command stream; the destructor then waits up to 30 s for the
    // process to exit.
    ~Copy() {
        p_.closeWriteChannel();
        p_.waitForFinished(30000);
    }
    // Sends the commands and returns the reply to the last one; fails the
    // test on an error reply.
    QJsonObject operator()(const QString& lines) {
        // One reply line is read for each line sent (newlines plus one); each reply must carry ok,
        // and only the last reply is returned.
        p_.write((lines + "\n").toUtf8());
        QJsonObject reply;
        for (int n = lines.count('\n') + 1; n > 0; --n) {
            // If no line arrives within 10 s, the test fails and an empty object is returned.
            while (!p_.canReadLine())
                if (!p_.waitForReadyRead(10000)) {
                    ADD_FAILURE() << "no reply to " << lines.toStdString();
                    return {};
                }
            reply = QJsonDocument::fromJson(p_.readLine()).object();
            EXPECT_TRUE(reply.value("ok").toBool())
                << lines.toStdString() << " -> " << reply.value("error").toString().toStdString();
        }
        return reply;
    }
    QJsonArray rows() {
        return (*this)("dump acod1")["controls"].toObject()["lvUsers"].toObject()["rows"].toArray();
    }
    QJsonObject lastMessage() { return (*this)("state")["messages"].toArray().last().toObject(); }

private:
    QProcess p_;
};

TEST(SignIn, LoadsTheTableInItsOrderAndShowsTheFirstUser) {
    AppFolder f;
    // Both rows follow the administrator row that the folder's table starts with.
    f.sql("INSERT INTO tblUsers VALUES (7, 'Zineb', 'z7', 'User'), (3, 'Adam', 'a3', 'Orvel')");
    Drive d(f.path());
    QJsonObject list = d.control("acod1.lvUsers");
    // The list follows table order, not id or name: id 7 comes before id 3. The administrator's
    // confirmation field is filled with its password.
    EXPECT_EQ(
        QJsonDocument(list.value("rows").toArray()).toJson(QJsonDocument::Compact),
        R"([["Orvel","Orvel","Orvel","1"],["Zineb","z7","User","7"],["Adam","a3","Orvel","3"]])");
    EXPECT_EQ(list.value("selected").toInt(), 0);
    EXPECT_EQ(text(d, "txtUsername"), "Orvel");
    EXPECT_EQ(text(d, "txtConfirmPW"), "Orvel");
    // Row 2 is the second inserted user, whose type "Orvel" checks optORVEL.
    d("select acod1.lvUsers 2");
    EXPECT_EQ(text(d, "txtPassword"), "a3");
    EXPECT_TRUE(d.control("acod1.optORVEL").value("checked").toBool())
        << "the user type chooses the option";
    // Browse state.
    QJsonObject controls = d.dump("acod1").value("controls").toObject();
    // Browse state: the list and Add, Edit and Delete are enabled; the entry fields and Save and
    // Cancel are disabled, and Save and Cancel are also hidden.
    for (const char* c : {"lvUsers", "cmdAdd", "cmdEdit", "cmdDelete"})
        EXPECT_TRUE(controls[c].toObject()["enabled"].toBool()) << c;
    for (const char* c : {"txtUsername", "txtPassword", "txtConfirmPW", "optUser", "optORVEL",
                          "cmdSave", "cmdCancel"})
        EXPECT_FALSE(controls[c].toObject()["enabled"].toBool()) << c;
    EXPECT_FALSE(controls["cmdSave"].toObject()["visible"].toBool());
    EXPECT_FALSE(controls["cmdCancel"].toObject()["visible"].toBool());
    EXPECT_EQ(messageCount(d), 0);
}

TEST(SignIn, AnEmptyTableSaysSoOnceAndTheFirstIdIsOne) {
    AppFolder f;
    // With an empty table, one message is shown at start-up, and the next id is "1".
    f.sql("DELETE FROM tblUsers");
    Drive d(f.path());
    QJsonObject m = lastMessage(d);
    EXPECT_EQ(m["text"].toString(), "Il n'existe aucain utilisateur");
    EXPECT_EQ(m["icon"].toString(), "none");
    EXPECT_EQ(m["buttons"].toString(), "OK");
    EXPECT_EQ(messageCount(d), 1);
    EXPECT_TRUE(rows(d).isEmpty());
    EXPECT_EQ(text(d, "txtUsername"), "");
    d("click acod1.cmdEdit"); // no selected row: nothing
    EXPECT_FALSE(d.control("acod1.cmdSave").value("visible").toBool());
    d("click acod1.cmdAdd");
    EXPECT_EQ(d.dump("acod1")["variables"].toObject()["newUserID"].toString(), "1");
}

TEST(SignIn, AddSavesThroughBoundValuesWithTheNextId) {
    AppFolder f;
    // The largest id is 7, so the new user gets 8.
    f.sql("INSERT INTO tblUsers VALUES (2, 'B', 'b', 'User'), (7, 'C', 'c', 'User')");
    Drive d(f.path());
    // A name and password holding apostrophes, accents and Arabic text are stored exactly as
    // typed.
    addUser(d, "Aït O'Brien", "كلمة' سر", true);
    EXPECT_EQ(
        f.column(
            "SELECT Username || '|' || Password || '|' || UserType FROM tblUsers WHERE UserID = 8"),
        QStringList{"Aït O'Brien|كلمة' سر|Orvel"});
    int row = rowOf(d, "Aït O'Brien");
    ASSERT_GE(row, 0);
    EXPECT_EQ(rows(d)[row].toArray()[3].toString(), "8");
    // After saving, the new row is selected and the window is back in browse state with Add
    // visible.
    EXPECT_EQ(d.control("acod1.lvUsers").value("selected").toInt(), row);
    EXPECT_TRUE(d.control("acod1.cmdAdd").value("visible").toBool());
    // Deleting the highest id makes it the next one again.
    d("select acod1.lvUsers " + QString::number(row));
    d("answer Yes");
    d("click acod1.cmdDelete");
    // With the new row deleted, the rows are administrator 1, B 2 and C 7, so row 2 is C; once it
    // is deleted, the largest id is 2 and the next is 3.
    d("select acod1.lvUsers 2"); // C, id 7
    d("answer Yes");
    d("click acod1.cmdDelete");
    d("click acod1.cmdAdd");
    EXPECT_EQ(d.dump("acod1")["variables"].toObject()["newUserID"].toString(), "3");
}

TEST(SignIn, SaveChecksInOrderAndKeepsTheEntryState) {
    AppFolder f;
    Drive d(f.path());
    struct Case {
        const char *name, *password, *confirm, *text, *title;
    };
    // The cases follow the order of the checks: a blank name or password comes first, then a taken
    // name (even with mismatched passwords), then a password mismatch. Cancel returns to browse
    // state after each.
    for (Case c : std::vector<Case>{
             {"", "p", "p", "Username and Password field should not be blank.", "بيانات ناقصة"},
             {"x", "", "", "Username and Password field should not be blank.", "بيانات ناقصة"},
             {"Orvel", "p", "q", "Ce nom existe déja.", "اسم موجود"},
             {"x", "p", "q", "Confirmed password doesnot match with the password you have entered.",
              "Password mis-match"},
         }) {
        d("click acod1.cmdAdd");
        d(QString("type acod1.txtUsername ") + c.name);
        d(QString("type acod1.txtPassword ") + c.password);
        d(QString("type acod1.txtConfirmPW ") + c.confirm);
        d("click acod1.cmdSave");
        QJsonObject m = lastMessage(d);
        EXPECT_EQ(m["text"].toString(), c.text);
        EXPECT_EQ(m["title"].toString(), c.title);
        EXPECT_EQ(m["icon"].toString(), "none");
        EXPECT_TRUE(d.control("acod1.cmdSave").value("visible").toBool()) << "still entering";
        d("click acod1.cmdCancel");
    }
    // The mismatch empties both password fields and puts the focus in the first.
    d("click acod1.cmdAdd");
    d("type acod1.txtUsername x");
    d("type acod1.txtPassword p");
    d("type acod1.txtConfirmPW q");
    d("click acod1.cmdSave");
    EXPECT_EQ(text(d, "txtPassword"), "");
    EXPECT_EQ(text(d, "txtConfirmPW"), "");
    EXPECT_EQ(d.dump("acod1").value("focus").toString(), "txtPassword");
    // The fixture's administrator is still the only row.
    EXPECT_EQ(f.column("SELECT COUNT(*) FROM tblUsers"), QStringList{"1"}) << "nothing written";
    // Other spellings of the reserved name are ordinary names.
    d("click acod1.cmdCancel");
    // Only the exact spelling is reserved, so both variants are saved, giving three rows.
    addUser(d, "orvel", "p");
    addUser(d, "ORVEL", "p");
    EXPECT_EQ(rows(d).size(), 3);
}

TEST(SignIn, TheReservedNamesCannotBeEditedOrDeleted) {
    AppFolder f;
    // 'ORVEL' is an ordinary row of type User with id 2.
    f.sql("INSERT INTO tblUsers VALUES (2, 'ORVEL', 'up', 'User'), (3, 'Sara', 's', 'User')");
    Drive d(f.path());
    // Editing is refused for the exactly spelled administrator name.
    d("click acod1.cmdEdit"); // Orvel is selected
    QJsonObject m = lastMessage(d);
    EXPECT_EQ(m["text"].toString(), "On ne peut pas modifier: Orvel.");
    EXPECT_EQ(m["title"].toString(), "Operation Restricted");
    EXPECT_EQ(m["icon"].toString(), "critical");
    // The administrator cannot be deleted, whichever way it is written.
    for (int row : {0, 1}) {
        d("select acod1.lvUsers " + QString::number(row));
        d("click acod1.cmdDelete");
        m = lastMessage(d);
        EXPECT_EQ(m["text"].toString(), "On ne peut pas supprimer: Orvel.");
        EXPECT_EQ(m["title"].toString(), "عملية غير مسموحة");
        EXPECT_EQ(m["icon"].toString(), "critical");
    }
    EXPECT_EQ(f.column("SELECT COUNT(*) FROM tblUsers"), QStringList{"3"});
    // "ORVEL" may still be edited; its id stays.
    d("select acod1.lvUsers 1");
    d("click acod1.cmdEdit");
    d("type acod1.txtUsername Orvelle");
    d("click acod1.cmdSave");
    EXPECT_EQ(f.column("SELECT Username FROM tblUsers WHERE UserID = 2"), QStringList{"Orvelle"});
    EXPECT_EQ(rows(d)[1].toArray()[0].toString(), "Orvelle");
    EXPECT_EQ(rows(d)[1].toArray()[3].toString(), "2");
}

TEST(SignIn, DeleteAsksFirstAndEmptiesTheNameAndPassword) {
    AppFolder f;
    f.sql("INSERT INTO tblUsers VALUES (2, 'Sara', 'secret', 'User')");
    Drive d(f.path());
    d("select acod1.lvUsers 1");
    // With no answer queued, the question is recorded as answered No, and nothing is deleted.
    d("click acod1.cmdDelete"); // no queued answer: No
    QJsonObject m = lastMessage(d);
    EXPECT_EQ(m["text"].toString(), "Are you sure that you want to delete User 'Sara'?");
    EXPECT_EQ(m["title"].toString(), "Confirm Delete");
    EXPECT_EQ(m["icon"].toString(), "question");
    EXPECT_EQ(m["buttons"].toString(), "YesNo");
    EXPECT_EQ(m["answer"].toString(), "No");
    EXPECT_EQ(rows(d).size(), 2);
    // The queued Yes answers the next question.
    d("answer Yes");
    d("click acod1.cmdDelete");
    EXPECT_EQ(rows(d).size(), 1);
    EXPECT_EQ(f.column("SELECT COUNT(*) FROM tblUsers WHERE UserID = 2"), QStringList{"0"});
    // The name and password fields are emptied, while the confirmation field still holds the
    // deleted password.
    EXPECT_EQ(text(d, "txtUsername"), "");
    EXPECT_EQ(text(d, "txtPassword"), "");
    EXPECT_EQ(text(d, "txtConfirmPW"), "secret");
    // Once nothing is selected, a second Delete only shows the "nothing to delete" message.
    d("click acod1.cmdDelete"); // nothing selected any more
    m = lastMessage(d);
    EXPECT_EQ(m["text"].toString(), "Aucun utilisateur à supprimer.");
    EXPECT_EQ(m["title"].toString(), "Delete");
    EXPECT_EQ(m["icon"].toString(), "exclamation");
    // Cancel with no selected row empties the fields.
    d("click acod1.cmdAdd");
    d("type acod1.txtUsername half typed");
    d("click acod1.cmdCancel");
    EXPECT_EQ(text(d, "txtUsername"), "");
    EXPECT_EQ(text(d, "txtConfirmPW"), "");
}

TEST(SignIn, CancelForgetsWhatWasTypedAndOkWritesTheName) {
    AppFolder f;
    f.sql("INSERT INTO tblUsers VALUES (2, 'Sara', 's', 'User')");
    Drive d(f.path());
    d("select acod1.lvUsers 1");
    d("click acod1.cmdEdit");
    // Cancel restores the selected row's name and clears the editMode variable.
    d("type acod1.txtUsername Other");
    d("click acod1.cmdCancel");
    EXPECT_EQ(text(d, "txtUsername"), "Sara");
    EXPECT_EQ(d.dump("acod1")["variables"].toObject()["editMode"].toString(), "");
    // Command1 shows aceuil2 with the name in Textx1, leaving acod1 loaded beneath it; for the
    // administrator row, Command2 gives the teacher's greeting.
    d("click acod1.Command1");
    EXPECT_EQ(d.control("aceuil2.Textx1").value("caption").toString(), "Sara");
    EXPECT_EQ(d.loaded(), (QStringList{"acod1", "aceuil2"}));
    d("front acod1");
    d("select acod1.lvUsers 0");
    d("click acod1.Command2");
    EXPECT_EQ(d.control("aceuil2.Textx1").value("caption").toString(), "أهلا بالأستاذ");
    // "OK" during an add takes whatever is typed.
    d("front acod1");
    d("click acod1.cmdAdd");
    d("type acod1.txtUsername Nouveau");
    d("click acod1.Command1");
    EXPECT_EQ(d.control("aceuil2.Textx1").value("caption").toString(), "Nouveau");
}

// "OK" greets the administrator, whose name is exactly "Orvel", as the
// teacher; every other name shows as typed.
TEST(SignIn, OkGreetsTheTeacherAndEveryoneElseByName) {
    AppFolder f;
    // An 'ORVEL' row of type User, to show that only the exact name "Orvel" gets the teacher's
    // greeting.
    f.sql("INSERT INTO tblUsers VALUES (2, 'ORVEL', 'o', 'User')");
    Drive d(f.path());
    struct Case {
        const char* command;
        QString greeting;
    };
    for (const Case& c : std::vector<Case>{
             {"select acod1.lvUsers 0", "أهلا بالأستاذ"},
             {"select acod1.lvUsers 1", "ORVEL"},
             {"type acod1.txtUsername orvel", "orvel"},
             {"type acod1.txtUsername Orvel ", "Orvel "},
             {"type acod1.txtUsername محمد العلوي", "محمد العلوي"},
             {"type acod1.txtUsername Orvel", "أهلا بالأستاذ"},
         }) {
        // The typed cases start an add first, because the fields are disabled in browse state.
        if (QString(c.command).startsWith("type")) d("click acod1.cmdAdd");
        d(c.command);
        d("click acod1.Command1");
        EXPECT_EQ(d.control("aceuil2.Textx1").value("caption").toString(), c.greeting) << c.command;
        // Going back to acod1 and cancelling resets the window between cases.
        d("front acod1");
        d("click acod1.cmdCancel");
    }
}

// Form1 runs the same handlers on its own layout: it has no Label1, and its list and Add button
// sit at different tops. A user added through it gets id 2, after the administrator's 1.
TEST(SignIn, TheTwinWindowHasTheSameCodeInItsOwnLayout) {
    AppFolder f;
    Drive d(f.path());
    d("show Form1");
    QJsonObject twin = d.dump("Form1");
    EXPECT_EQ(twin.value("caption").toString(), "Form1");
    QJsonObject controls = twin.value("controls").toObject();
    EXPECT_FALSE(controls.contains("Label1"));
    EXPECT_EQ(controls["lvUsers"].toObject()["top"].toInt(), 480);
    EXPECT_EQ(controls["cmdAdd"].toObject()["top"].toInt(), 4080);
    d("click Form1.cmdAdd");
    d("type Form1.txtUsername Twin");
    d("type Form1.txtPassword p");
    d("type Form1.txtConfirmPW p");
    d("click Form1.cmdSave");
    EXPECT_EQ(f.column("SELECT UserID FROM tblUsers WHERE Username = 'Twin'"), QStringList{"2"});
    d("click Form1.Command2");
    EXPECT_EQ(d.control("aceuil2.Textx1").value("caption").toString(), "Twin");
}

TEST(SignIn, NullsReadAsEmptyText) {
    AppFolder f;
    // The two rows appear after the administrator, at list rows 1 and 2; every NULL reads as "",
    // and the program keeps running.
    f.sql("INSERT INTO tblUsers VALUES (NULL, NULL, NULL, NULL), (5, 'Ali', NULL, 'User')");
    Drive d(f.path());
    EXPECT_EQ(rows(d)[1].toArray(), (QJsonArray{"", "", "", ""}));
    EXPECT_EQ(rows(d)[2].toArray(), (QJsonArray{"Ali", "", "User", "5"}));
    EXPECT_TRUE(d.state().value("running").toBool());
}

// A database the program cannot use: a message naming the file and the
// reason, a non-zero exit, and the file exactly as it was.
TEST(SignIn, AnUnusableDatabaseEndsTheProgramCleanly) {
    struct Case {
        const char* name;
        std::function<void(AppFolder&)> spoil;
        const char* reason;
    };
    // Replaces the database file's contents with the given bytes.
    auto overwrite = [](AppFolder& f, const QByteArray& bytes) {
        QFile file(f.database());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    };
    for (const Case& c : std::vector<Case>{
             {"missing", [](AppFolder& f) { QFile::remove(f.database()); }, "n'existe pas"},
             {"corrupt", [&](AppFolder& f) { overwrite(f, QByteArray(4096, 'x')); },
              "not a database"},
             {"no table", [](AppFolder& f) { f.sql("DROP TABLE tblUsers"); }, "no such table"},
             // Read-only even for root: the immutable attribute, where the file system has it.
             {"read-only",
              [](AppFolder& f) {
                  // If chattr fails, the fallback is plain read-only permissions.
                  if (QProcess::execute("chattr", {"+i", f.database()}) != 0)
                      QFile::setPermissions(f.database(), QFile::ReadOwner | QFile::ReadGroup);
              },
              "readonly"},
             // A folder where the journal beside the file cannot be written.
             {"read-only folder",
              [](AppFolder& f) {
                  // An immutable folder, or one with only read and execute permission, keeps the
                  // journal beside the file from being created.
                  if (QProcess::execute("chattr", {"+i", f.path()}) != 0)
                      QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::ExeOwner);
              },
              "dossier"},
         }) {
        AppFolder f;
        c.spoil(f);
        QByteArray before;
        // Records the file's bytes before the run; they stay empty when the file is missing.
        if (QFile in(f.database()); in.open(QIODevice::ReadOnly)) before = in.readAll();
        QProcess p;
        // Sends one state command, then closes input so the program has nothing more to read.
        p.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--drive", "--app-dir", f.path()});
        p.write("state\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(out.contains("\"running\":false")) << c.name;
        EXPECT_TRUE(out.contains("Database.sqlite")) << c.name << out.toStdString();
        EXPECT_TRUE(out.contains(c.reason)) << c.name << out.toStdString();
        EXPECT_TRUE(out.contains("\"icon\":\"critical\"")) << c.name;
        // Each failure must give exit code 1, leave the file byte for byte as it was, and never
        // create a missing file.
        EXPECT_EQ(p.exitCode(), 1) << c.name;
        QByteArray after;
        if (QFile in(f.database()); in.open(QIODevice::ReadOnly)) after = in.readAll();
        EXPECT_EQ(before, after) << c.name;
        EXPECT_EQ(QFile::exists(f.database()), std::string(c.name) != "missing") << "never created";
        if (std::string(c.name) == "read-only folder") {
            // The folder case must name the folder, with native separators, between guillemets.
            EXPECT_TRUE(out.contains("« " + QDir::toNativeSeparators(f.path()) + " »"))
                << "names the folder: " << out.toStdString();
        }
        // Clears the attribute and restores owner permissions for the next case.
        QProcess::execute("chattr", {"-i", f.database()});
        QProcess::execute("chattr", {"-i", f.path()});
        QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(SignIn, ADatabaseLockedPastTheTimeoutIsReported) {
    AppFolder f;
    // A separate named connection holds an exclusive lock on the file while the program starts.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "holder");
    db.setDatabaseName(f.database());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    {
        // The Drive is scoped so it is gone before the lock is released.
        Drive d(f.path());
        EXPECT_FALSE(d.state().value("running").toBool());
        EXPECT_TRUE(lastMessage(d)["text"].toString().contains("locked"));
    }
    q.exec("ROLLBACK");
    db.close();
    // The handle is dropped before removeDatabase so the connection is no longer in use when it is
    // removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
}

TEST(SignIn, AFailedSaveSaysSoAndLosesNothingTyped) {
    AppFolder f;
    Drive d(f.path());
    d("click acod1.cmdAdd");
    d("type acod1.txtUsername Yasmine");
    d("type acod1.txtPassword p");
    d("type acod1.txtConfirmPW p");
    // The table is dropped after the program has loaded the list, so only the save fails.
    f.sql("DROP TABLE tblUsers"); // the table vanished under the running program
    d("click acod1.cmdSave");
    EXPECT_EQ(lastMessage(d)["icon"].toString(), "critical");
    EXPECT_TRUE(lastMessage(d)["text"].toString().contains("ne peut pas être ajouté"));
    // The list keeps its one row, the typed name survives, and Save stays visible, so the window
    // is still in entry state.
    EXPECT_EQ(rows(d).size(), 1) << "the list stays as the table was";
    EXPECT_EQ(text(d, "txtUsername"), "Yasmine");
    EXPECT_TRUE(d.control("acod1.cmdSave").value("visible").toBool());
}

// Two copies of the program adding users at the same time: both reserve the
// same id before either saves, every time; still every row is kept and no id
// is shared.
TEST(SignIn, TwoRunningCopiesNeverShareAnId) {
    AppFolder f;
    // Two processes share one database; in each round both start an add before either saves.
    Copy copies[2] = {Copy(f.path()), Copy(f.path())};
    for (int i = 0; i < 10; ++i) {
        for (int c = 0; c < 2; ++c)
            copies[c](QString("click acod1.cmdAdd\ntype acod1.txtUsername copy%1-%2\n"
                              "type acod1.txtPassword p\ntype acod1.txtConfirmPW p")
                          .arg(c)
                          .arg(i));
        for (int c = 0; c < 2; ++c)
            copies[c]("click acod1.cmdSave");
    }
    QJsonArray list = copies[1].rows();
    // Ten rounds of two users plus the administrator give 21 rows, all with distinct ids.
    EXPECT_EQ(f.column("SELECT COUNT(*) FROM tblUsers"), QStringList{"21"});
    EXPECT_EQ(f.column("SELECT COUNT(DISTINCT UserID) FROM tblUsers"), QStringList{"21"});
    // Each copy's list shows the id its row really got.
    EXPECT_TRUE(list.contains(QJsonArray{"copy1-9", "p", "User", "21"}))
        << QJsonDocument(list).toJson().toStdString();
}

// Tables brought from elsewhere or edited by hand may hold any id. New ids
// are the largest whole-number id plus one, or the smallest free one when
// nothing is larger; Edit and Delete then touch exactly the row they show.
TEST(SignIn, UnusualIdsNeverGiveTwoRowsOneIdNorMisdirectEditOrDelete) {
    struct Case {
        const char* name;
        const char* fixture;
        // Quoted as stored, in the order added.
        QStringList newIds; // of the two users added, as stored
    };
    for (const Case& c : std::vector<Case>{
             {"the largest 32-bit id",
              "(2147483647, 'big', 'b', 'User')",
              {"2147483648", "2147483649"}},
             {"the largest 64-bit id",
              "(3, 'three', 't', 'User'), (9223372036854775807, 'huge', 'h', 'User')",
              {"2", "4"}},
             {"a text id", "('abc', 'text', 't', 'User')", {"2", "3"}},
             {"a blob id", "(X'0102', 'blob', 'x', 'User')", {"2", "3"}},
             {"real and negative ids",
              "(2.5, 'real', 'r', 'User'), (-5, 'neg', 'n', 'User')",
              {"2", "3"}},
         }) {
        SCOPED_TRACE(c.name);
        AppFolder f;
        f.sql(QString("INSERT INTO tblUsers VALUES ") + c.fixture);
        Drive d(f.path());
        addUser(d, "A", "a");
        addUser(d, "B", "b");
        EXPECT_EQ(f.column("SELECT quote(UserID) FROM tblUsers WHERE Username IN ('A', 'B') "
                           "ORDER BY rowid"),
                  c.newIds);
        EXPECT_EQ(f.column("SELECT COUNT(DISTINCT quote(UserID)) = COUNT(*) FROM tblUsers"),
                  QStringList{"1"});
        EXPECT_EQ(rows(d).last().toArray()[3].toString(), c.newIds[1]);
        // Edit each row but the administrator: that row's name changes, nothing else.
        QStringList expected = table(f);
        // Row 0, the administrator, is skipped because it cannot be edited; list rows match table
        // rows one to one.
        for (int row = 1; row < expected.size(); ++row) {
            d("select acod1.lvUsers " + QString::number(row));
            QString name = rows(d)[row].toArray()[0].toString();
            d("click acod1.cmdEdit");
            d("type acod1.txtUsername " + name + "2");
            d("click acod1.cmdSave");
            // Only that row's quoted name changes in the stored table.
            expected[row].replace("|'" + name + "'|", "|'" + name + "2'|");
            EXPECT_EQ(table(f), expected) << "edit of " << name.toStdString();
        }
        // Delete each, from the last: that row goes, no other.
        for (int row = expected.size() - 1; row >= 1; --row) {
            d("select acod1.lvUsers " + QString::number(row));
            d("answer Yes");
            d("click acod1.cmdDelete");
            expected.removeAt(row);
            EXPECT_EQ(table(f), expected) << "delete of row " << row;
            EXPECT_EQ(rows(d).size(), expected.size()) << "the list and the table agree";
        }
        for (const auto& m : d.state()["messages"].toArray())
            EXPECT_EQ(m.toObject()["title"].toString(), "Confirm Delete")
                << "no message but the questions";
    }
}

// A second copy whose list is out of date must not delete or edit a user
// that another copy changed or put in the same place.
TEST(SignIn, AnOutOfDateListChangesNobodyElse) {
    struct Case {
        const char* name;
        const char* firstCopy; // what the first copy does meanwhile
        const char* secondCopy;
    };
    // The first copy deletes the user and adds another, who takes the freed id 2 and the same list
    // row.
    const char* removeAndAdd = "select acod1.lvUsers 1\nanswer Yes\nclick acod1.cmdDelete\n"
                               "click acod1.cmdAdd\ntype acod1.txtUsername teacher\n"
                               "type acod1.txtPassword t\ntype acod1.txtConfirmPW t\n"
                               "click acod1.cmdSave";
    const char* changePassword = "select acod1.lvUsers 1\nclick acod1.cmdEdit\n"
                                 "type acod1.txtPassword new\ntype acod1.txtConfirmPW new\n"
                                 "click acod1.cmdSave";
    const char* remove = "select acod1.lvUsers 1\nanswer Yes\nclick acod1.cmdDelete";
    const char* edit = "select acod1.lvUsers 1\nclick acod1.cmdEdit\n"
                       "type acod1.txtUsername pupil2\nclick acod1.cmdSave";
    for (const Case& c : std::vector<Case>{
             {"removed and replaced, then deleted", removeAndAdd, remove},
             {"removed and replaced, then edited", removeAndAdd, edit},
             {"password changed, then deleted", changePassword, remove},
             {"password changed, then edited", changePassword, edit},
         }) {
        SCOPED_TRACE(c.name);
        AppFolder f;
        f.sql("INSERT INTO tblUsers VALUES (2, 'pupil', 'p', 'User')");
        Copy first(f.path()), second(f.path());
        // Reading the list here also makes sure the second copy has loaded the table before the
        // first changes it.
        ASSERT_EQ(second.rows().size(), 2); // the second copy has read the table
        first(c.firstCopy);
        // A snapshot after the first copy acts; the second copy, working from its stale list, must
        // leave the table exactly like this.
        QStringList before = table(f);
        second(c.secondCopy);
        EXPECT_EQ(table(f), before) << "nothing changed";
        QJsonObject m = second.lastMessage();
        // The warning names the user and contains the phrase checked below, with an exclamation
        // icon.
        EXPECT_TRUE(m["text"].toString().contains("pupil")) << m["text"].toString().toStdString();
        EXPECT_TRUE(m["text"].toString().contains("autre copie"))
            << m["text"].toString().toStdString();
        EXPECT_EQ(m["icon"].toString(), "exclamation");
        // The list is read again, and the window is back in the browse state.
        QJsonArray expectedRows;
        // The second copy's list must be read again to match the table as it now is, and the
        // window must be back in browse state.
        for (const QString& line : f.column("SELECT Username || '|' || Password || '|' || "
                                            "UserType || '|' || UserID FROM tblUsers"))
            expectedRows.append(QJsonArray::fromStringList(line.split('|')));
        EXPECT_EQ(second.rows(), expectedRows);
        QJsonObject controls = second("dump acod1")["controls"].toObject();
        EXPECT_TRUE(controls["cmdAdd"].toObject()["visible"].toBool());
        EXPECT_FALSE(controls["cmdSave"].toObject()["visible"].toBool());
        EXPECT_TRUE(controls["lvUsers"].toObject()["enabled"].toBool());
    }
}

} // namespace
