/*
 * Builds two sign-in screens from one layout description and connects each one to a SignInWindow,
 * which shows and edits the user table through UserStore. design turns a Layout into a
 * ScreenDesign. signInScreens pairs each design with a setup callback that calls attach, and
 * attach binds the window's methods to that screen's events. On Load the window opens the store
 * and fills the list. Add and Edit switch to the entry state; Save writes through the store and
 * updates the list row, while Cancel restores the fields. Edits and deletes hand the store the row
 * exactly as the list shows it, so the store can answer Stale when another copy has changed that
 * row.
 */
#include "signin.h"

#include "user_store.h"

#include <QDir>
#include <memory>

namespace users {

namespace {

using rt::Event;
using svc::MessageAnswer;
using svc::MessageButtons;
using svc::MessageIcon;

// Edit and save compare the typed or selected name to this exactly, while deleteUser also refuses
// "ORVEL". showRow compares the type column to the literal "Orvel", which is also the text
// chosenType writes.
const QString kReservedName = QStringLiteral("Orvel");
// The home screen greets the administrator as the teacher.
const QString kTeacherGreeting = QStringLiteral("أهلا بالأستاذ");
constexpr rt::Colour kGreen = 0xff008000;
constexpr rt::Colour kNavy = 0xff000080;
constexpr rt::Colour kDarkRed = 0xff800000;

// The values that differ between the two screens. Every coordinate is in twips, and each rect is
// left, top, width, height.
struct Layout {
    QString name;
    QString caption;
    rt::Rect client;
    bool decorated;  // background picture and the two green texts
    rt::Rect list;   // the user list
    rt::Point frame; // top-left of the frame around the fields
    int buttonsTop;  // the five buttons and the pictures behind them
    int okTop;       // the two "OK" buttons
    int endTop;      // the end button
};

// Control names given here are the names that the constructor and attach look up later, so
// renaming one here breaks those lookups. Fields inside fmeUser use fixed small offsets, and only
// the frame's own position comes from the layout.
rt::ScreenDesign design(const Layout& l) {
    auto d = rt::ScreenDesign::windowed(l.name, l.caption, l.client);
    if (l.decorated) d.background("acod1/background");
    const rt::Font text = rt::Font::arial(9);
    d.image("Image6", {0, 0, 7605, 405}).picture("acod1/Image6");
    if (l.decorated) {
        const rt::Font green = rt::Font::arial(14, true);
        d.label("Label1", {120, 960, 4575, 495})
            .caption("2ème Année collégiale  /")
            .font(green)
            .fore(kGreen)
            .transparent();
        d.label("Label2", {4680, 960, 3015, 495})
            .caption("2ème Semestre")
            .font(green)
            .fore(kGreen)
            .transparent();
    }
    // The pictures behind the five buttons carry the same faces.
    const char* faces[] = {"cmdAdd", "cmdEdit", "cmdDelete", "cmdSave", "cmdCancel"};
    const int lefts[] = {600, 1800, 3000, 4320, 5520};
    // faces and lefts are read in parallel, so Image1..Image5 take exactly the rects of the five
    // buttons created further down.
    for (int i = 0; i < 5; ++i)
        d.image(QString("Image%1").arg(i + 1), {lefts[i], l.buttonsTop, 1215, 495})
            .picture(QString("acod1/%1").arg(faces[i]))
            .stretch();
    d.listView("lvUsers", l.list).font(text);
    d.frame("fmeUser", {l.frame.x, l.frame.y, 7215, 1215})
        .caption("معلومات مستخدم")
        .fore(kDarkRed)
        .font(text);
    d.label("lblUsername", {120, 240, 975, 255})
        .in("fmeUser")
        .caption("المستخدم")
        .font(text)
        .transparent();
    d.textBox("txtUsername", {1080, 240, 1695, 285}).in("fmeUser").font(text);
    d.label("lblPassword", {3240, 240, 975, 255})
        .in("fmeUser")
        .caption("الرقم السري")
        .font(text)
        .transparent();
    d.textBox("txtPassword", {4200, 240, 1095, 285}).in("fmeUser").font(text).password();
    d.label("lblConfirmPW", {120, 720, 1695, 255})
        .in("fmeUser")
        .caption("تأكيد الرقم السري")
        .font(text)
        .transparent();
    d.textBox("txtConfirmPW", {1680, 720, 855, 285}).in("fmeUser").font(text).password();
    d.option("optUser", {3360, 720, 1095, 315}).in("fmeUser").caption("مستعمل").font(text);
    d.option("optORVEL", {4560, 720, 975, 255}).in("fmeUser").caption("ORVEL").font(text);
    d.image("Image7", {2835, 195, 360, 360}).in("fmeUser").picture("acod1/Image7").stretch();
    d.image("Image8", {5400, 195, 360, 360}).in("fmeUser").picture("acod1/Image8").stretch();
    d.image("Image9", {2775, 675, 360, 360}).in("fmeUser").picture("acod1/Image9").stretch();
    d.image("Image10", {5640, 675, 360, 360}).in("fmeUser").picture("acod1/Image10").stretch();
    d.pictureBox("Picture1", {6300, 300, 780, 780})
        .in("fmeUser")
        .picture("acod1/Picture1")
        .transparent();
    for (int i = 0; i < 5; ++i)
        d.button(faces[i], {lefts[i], l.buttonsTop, 1215, 495})
            .picture(QString("acod1/%1").arg(faces[i]))
            .hoverPicture(QString("acod1/%1.on").arg(faces[i]));
    // Two identical "OK" buttons on the same spot: whichever takes the click, the result is the
    // same.
    const rt::Font ok = rt::Font::arial(12, true);
    d.button("Command1", {2880, l.okTop, 1815, 615}).caption("OK").font(ok).fore(kNavy);
    d.button("Command2", {2880, l.okTop, 1815, 615}).caption("OK").font(ok).fore(kNavy);
    // It is hidden, yet attach still wires its click to end().
    d.button("ARButton1", {0, l.endTop, 975, 735})
        .picture("acod1/ARButton1")
        .hoverPicture("acod1/ARButton1.on")
        .hidden();
    return d;
}

// The behaviour of one sign-in window: its connection to the user table,
// its list and fields, and what each button does. The handlers share one
// object, which lives as long as they do.
class SignInWindow {
public:
    // Looks every control up by name on this screen. home_ and homeName_ come from the screen
    // "aceuil2" and its control Textx1. editMode_ and newUserID_ are screen variables that start
    // as empty text.
    SignInWindow(rt::ScreenSetup& s, const svc::Services& services);
    static void attach(rt::ScreenSetup& s, const svc::Services& services);

private:
    // Events.
    void load();
    void add();
    void edit();
    void deleteUser();
    void save();
    void cancel();
    void ok();
    void end();

    // Routines.
    bool connectToDB(QString* reason);
    void disconnectFromDB();
    bool loadUserList(); // false when the table cannot be read
    void lockFields(bool locked);
    void showBrowseButtons(bool browse);
    void showRow(int row); // what a click on a row of the list does
    void fillUserRow(int row);
    qint64 getNextUserID();

    QString selectedName() const;
    UserRecord selectedRecord() const; // what the selected row of the list shows
    QString chosenType() const;
    svc::MessageAnswer message(const QString& text, const QString& title,
                               MessageIcon icon = MessageIcon::None,
                               MessageButtons buttons = MessageButtons::Ok);
    void databaseProblem(const QString& what);
    void changedElsewhere(const QString& name);

    // Bound to *services.messages in the constructor, so the object it refers to must outlive the
    // window.
    svc::MessageBoxes& messages_;
    // The store file is UserStore::kFileName inside services.appDir.
    const QString dbPath_;
    // The connection belongs to the window and lives as long as it.
    std::unique_ptr<UserStore> store_;

    rt::ScreenRef self_, home_;
    rt::ControlRef homeName_;
    rt::ControlRef list_, name_, password_, confirm_, optUser_, optOrvel_;
    rt::ControlRef add_, edit_, delete_, save_, cancel_;
    // editMode_ holds "ADD", "EDIT" or empty text; save treats anything other than "ADD" as an
    // edit. newUserID_ holds the id that add reserved, stored as decimal text.
    rt::VarRef editMode_, newUserID_;
};

SignInWindow::SignInWindow(rt::ScreenSetup& s, const svc::Services& services)
    : messages_(*services.messages), dbPath_(QDir(services.appDir).filePath(UserStore::kFileName)),
      self_(s.self()), home_(s.screen("aceuil2")), homeName_(s.control("aceuil2", "Textx1")),
      list_(s.control("lvUsers")), name_(s.control("txtUsername")),
      password_(s.control("txtPassword")), confirm_(s.control("txtConfirmPW")),
      optUser_(s.control("optUser")), optOrvel_(s.control("optORVEL")), add_(s.control("cmdAdd")),
      edit_(s.control("cmdEdit")), delete_(s.control("cmdDelete")), save_(s.control("cmdSave")),
      cancel_(s.control("cmdCancel")), editMode_(s.variable("editMode", QString())),
      newUserID_(s.variable("newUserID", QString())) {}

// The window is created with make_shared, and each handler lambda holds a copy of that shared_ptr,
// so the one window lives as long as any handler is registered. run turns a member-function
// pointer into a handler that takes no arguments.
void SignInWindow::attach(rt::ScreenSetup& s, const svc::Services& services) {
    auto window = std::make_shared<SignInWindow>(s, services);
    auto run = [window](void (SignInWindow::*method)()) {
        return [window, method] { (window.get()->*method)(); };
    };
    s.on(Event::Load, run(&SignInWindow::load));
    s.on("lvUsers", Event::ItemClick, [window](const rt::EventArgs& e) { window->showRow(e.row); });
    s.onClick("cmdAdd", run(&SignInWindow::add));
    s.onClick("cmdEdit", run(&SignInWindow::edit));
    s.onClick("cmdDelete", run(&SignInWindow::deleteUser));
    s.onClick("cmdSave", run(&SignInWindow::save));
    s.onClick("cmdCancel", run(&SignInWindow::cancel));
    s.onClick("Command1", run(&SignInWindow::ok));
    s.onClick("Command2", run(&SignInWindow::ok));
    s.onClick("ARButton1", run(&SignInWindow::end));
}

svc::MessageAnswer SignInWindow::message(const QString& text, const QString& title,
                                         MessageIcon icon, MessageButtons buttons) {
    return messages_.show(text, title, icon, buttons);
}

// Shows the file path with native separators together with the store's reason, as a critical box.
void SignInWindow::databaseProblem(const QString& what) {
    message(QString("La base des utilisateurs « %1 » pose un problème :\n%2\n\n"
                    "La liste affichée est celle de la table.")
                .arg(QDir::toNativeSeparators(dbPath_), what),
            kApplicationTitle, MessageIcon::Critical);
}

// The row shown is no longer in the table as it was: another copy of the
// program changed or removed it. Nothing was written; the list is read again.
void SignInWindow::changedElsewhere(const QString& name) {
    message(QString("L'utilisateur « %1 » a été modifié ou supprimé par une autre copie du "
                    "programme depuis que la liste a été lue : rien n'a été changé.\n\n"
                    "La liste est relue depuis la table.")
                .arg(name),
            kApplicationTitle, MessageIcon::Exclamation);
    // If the reload fails as well, its error is reported after the warning above.
    if (!loadUserList()) databaseProblem(store_->error());
}

// --- routines -------------------------------------------------------------------------

bool SignInWindow::connectToDB(QString* reason) {
    // The old store is destroyed, which closes its connection, before the file is opened again;
    // open returns null and fills *reason on failure.
    store_.reset();
    store_ = UserStore::open(dbPath_, reason);
    return store_ != nullptr;
}

void SignInWindow::disconnectFromDB() {
    store_.reset();
}

// locked=true is the browse state: the list and Add/Edit/Delete are enabled, and the entry fields
// with Save/Cancel are disabled. false gives the reverse, the entry state.
void SignInWindow::lockFields(bool locked) {
    for (const auto& c : {list_, add_, edit_, delete_})
        c->setEnabled(locked);
    for (const auto& c : {name_, password_, confirm_, optUser_, optOrvel_, save_, cancel_})
        c->setEnabled(!locked);
}

// browse=true shows Add/Edit/Delete and hides Save/Cancel; false does the opposite.
void SignInWindow::showBrowseButtons(bool browse) {
    for (const auto& c : {add_, edit_, delete_})
        c->setVisible(browse);
    for (const auto& c : {save_, cancel_})
        c->setVisible(!browse);
}

// The password column goes into both password and confirm, so saving an unchanged row passes the
// confirmation check. Only a type column that is exactly "Orvel" checks optOrvel; anything else,
// including empty text, checks optUser.
void SignInWindow::showRow(int row) {
    name_->setText(list_->rowText(row, 0));
    password_->setText(list_->rowText(row, 1));
    confirm_->setText(list_->rowText(row, 1));
    if (list_->rowText(row, 2) == "Orvel")
        optOrvel_->setChecked(true);
    else
        optUser_->setChecked(true);
}

// Fills columns 1 and 2 only. Callers set column 0 (the edit path) or column 3 (the add path)
// themselves.
void SignInWindow::fillUserRow(int row) {
    list_->setRowText(row, 1, password_->text());
    list_->setRowText(row, 2, chosenType());
}

// The columns are rebuilt on every call. Only "Nom" is visible, at the full list width; the
// zero-width columns still hold the password, type and id that selectedRecord reads back. When
// listAll fails, this returns false with the columns in place and no rows.
bool SignInWindow::loadUserList() {
    list_->clearRows();
    list_->clearColumns();
    list_->addColumn("Nom", list_->box().width);
    list_->addColumn("Password", 0);
    list_->addColumn("User Type", 0);
    list_->addColumn("User ID", 0);
    auto rows = store_->listAll();
    if (!rows) return false;
    if (rows->empty()) {
        message("Il n'existe aucain utilisateur", kApplicationTitle);
    } else {
        for (const UserRecord& r : *rows) {
            int row = list_->addRow(r.username);
            list_->setRowText(row, 1, r.password);
            list_->setRowText(row, 2, r.userType);
            list_->setRowText(row, 3, r.userId);
        }
    }
    // Selects the first row and shows it, so the fields match the selection.
    if (list_->rowCount() > 0) {
        list_->selectRow(0);
        showRow(0);
    }
    return true;
}

// On failure the problem is reported and 1 is returned. UserStore::insert checks the id again
// inside its transaction and picks a free one if it is taken, so this value is only a hint.
qint64 SignInWindow::getNextUserID() {
    auto id = store_->nextUserId();
    if (!id) databaseProblem(store_->error());
    return id.value_or(1);
}

QString SignInWindow::selectedName() const {
    return list_->rowText(list_->selectedRow(), 0);
}

// The field order (name, password, type, id) matches the way UserStore::listAll fills a
// UserRecord. The store compares these texts to the table, so the list must hold exactly the text
// it read.
UserRecord SignInWindow::selectedRecord() const {
    int row = list_->selectedRow();
    return {list_->rowText(row, 0), list_->rowText(row, 1), list_->rowText(row, 2),
            list_->rowText(row, 3)};
}

QString SignInWindow::chosenType() const {
    return optOrvel_->checked() ? "Orvel" : "User";
}

// --- events ---------------------------------------------------------------------------

void SignInWindow::load() {
    // A file that cannot be used ends the program cleanly, after saying
    // which file and why; the file is left as it was.
    QString reason;
    // On success the window enters the browse state before the list is loaded. If loading fails,
    // the reason becomes the store's error text.
    bool ok = connectToDB(&reason);
    if (ok) {
        lockFields(true);
        ok = loadUserList();
        if (!ok) reason = store_->error();
    }
    if (!ok) {
        message(QString("La base des utilisateurs « %1 » ne peut pas être utilisée :\n%2\n\n"
                        "Le programme va se fermer.")
                    .arg(QDir::toNativeSeparators(dbPath_), reason),
                kApplicationTitle, MessageIcon::Critical);
        disconnectFromDB();
        // Ends with code 1, whereas end() ends with no code.
        self_.get()->runtime().end(1);
        return;
    }
    // Only Save and Cancel are hidden here; showBrowseButtons is not called.
    save_->setVisible(false);
    cancel_->setVisible(false);
}

// Clears the fields, defaults the type to User, reserves the next id as text, then switches to the
// entry state.
void SignInWindow::add() {
    lockFields(false);
    name_->setText("");
    password_->setText("");
    confirm_->setText("");
    optUser_->setChecked(true);
    editMode_.set("ADD");
    newUserID_.set(QString::number(getNextUserID()));
    showBrowseButtons(false);
}

// With no selection it does nothing. Otherwise the fields keep the selected row that showRow put
// there.
void SignInWindow::edit() {
    if (list_->selectedRow() < 0) return;
    if (selectedName() == kReservedName) {
        message("On ne peut pas modifier: Orvel.", "Operation Restricted", MessageIcon::Critical);
        return;
    }
    showBrowseButtons(false);
    lockFields(false);
    editMode_.set("EDIT");
}

// The reserved-name check runs before the empty check and only when a row is selected. For
// example, "ORVEL" and "Orvel" are refused, but "orvel" reaches the confirmation dialog.
void SignInWindow::deleteUser() {
    QString who = selectedName();
    // The administrator is protected whichever way its name is written.
    if (list_->selectedRow() >= 0 && (who == "ORVEL" || who == kReservedName)) {
        message("On ne peut pas supprimer: Orvel.", "عملية غير مسموحة", MessageIcon::Critical);
        return;
    }
    if (list_->selectedRow() < 0 || who.isEmpty()) {
        message("Aucun utilisateur à supprimer.", "Delete", MessageIcon::Exclamation);
        return;
    }
    // Captured before the dialog, so the store compares against the row as it was shown.
    UserRecord shown = selectedRecord();
    if (message("Are you sure that you want to delete User '" + who + "'?", "Confirm Delete",
                MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // Stale reloads the list through changedElsewhere, and Failed reloads it here; in both cases
    // the list row is left untouched.
    switch (store_->remove(shown)) {
    case UserStore::Outcome::Done:
        break;
    case UserStore::Outcome::Stale:
        changedElsewhere(who);
        return;
    case UserStore::Outcome::Failed:
        databaseProblem(store_->error());
        loadUserList();
        return;
    }
    // The row is removed from the list only after the store reports Done.
    list_->removeRow(list_->selectedRow());
    name_->setText("");
    password_->setText("");
}

// The checks run in this order: blank fields, the reserved name, then a password mismatch. Each
// one stops the save and keeps the entry state.
void SignInWindow::save() {
    if (name_->text().isEmpty() || password_->text().isEmpty()) {
        message("Username and Password field should not be blank.", "بيانات ناقصة");
        return;
    }
    if (name_->text() == kReservedName) {
        message("Ce nom existe déja.", "اسم موجود");
        return;
    }
    if (confirm_->text() != password_->text()) {
        message("Confirmed password doesnot match with the password you have entered.",
                "Password mis-match");
        password_->setText("");
        confirm_->setText("");
        password_->setFocus();
        return;
    }
    // insert may return a different id from the reserved one when another copy took it first. That
    // id is stored back and shown in column 3.
    if (editMode_.text() == "ADD") {
        auto id = store_->insert(newUserID_.text().toLongLong(), name_->text(), password_->text(),
                                 chosenType());
        if (!id) {
            databaseProblem(store_->error());
            return; // still in the entry state: nothing typed is lost
        }
        newUserID_.set(QString::number(*id));
        int row = list_->addRow(name_->text());
        fillUserRow(row);
        list_->setRowText(row, 3, QString::number(*id));
        list_->ensureRowVisible(row);
        list_->selectRow(row);
        lockFields(true);
    } else {
        // With no selection it returns and stays in the entry state.
        int row = list_->selectedRow();
        if (row < 0) return;
        // Read from the list before the update, so the store matches the old values and not the
        // typed ones.
        UserRecord shown = selectedRecord();
        switch (store_->update(shown, name_->text(), password_->text(), chosenType())) {
        case UserStore::Outcome::Done:
            break;
        case UserStore::Outcome::Stale:
            // What was typed cannot go anywhere now: back to the list as it is.
            lockFields(true);
            editMode_.set("");
            showBrowseButtons(true);
            changedElsewhere(shown.username);
            return;
        // Stays in the entry state, so the typed values can be saved again.
        case UserStore::Outcome::Failed:
            databaseProblem(store_->error());
            return;
        }
        // Column 3, the id, is unchanged by an edit.
        list_->setRowText(row, 0, name_->text());
        fillUserRow(row);
        lockFields(true);
    }
    showBrowseButtons(true);
}

// Restores the fields from the selected row, or clears them when nothing is selected, then returns
// to the browse state.
void SignInWindow::cancel() {
    lockFields(true);
    editMode_.set("");
    if (list_->selectedRow() >= 0)
        showRow(list_->selectedRow());
    else
        for (const auto& c : {name_, password_, confirm_})
            c->setText("");
    showBrowseButtons(true);
}

// Shows the home screen and sets its Textx1 caption from the typed name alone; exactly the
// reserved name shows the greeting instead. If the control is not found, the caption is skipped.
void SignInWindow::ok() {
    home_.show();
    QString typed = name_->text();
    if (rt::Control* label = homeName_.get())
        label->setCaption(typed != kReservedName ? typed : kTeacherGreeting);
}

void SignInWindow::end() {
    self_.get()->runtime().end();
}

} // namespace

// The twin's values sit 960 lower than the sign-in screen's: list top 480 against 1440, frame top
// 2880 against 3840, buttons 4080 against 5040.
std::vector<rt::ScreenDefinition> signInScreens(const svc::Services& services) {
    const Layout signIn{
        .name = "acod1",
        .caption = "استقبال",
        .client = {1485, 2550, 7620, 6450},
        .decorated = true,
        .list = {120, 1440, 7455, 2295},
        .frame = {240, 3840},
        .buttonsTop = 5040,
        .okTop = 5640,
        .endTop = 5520,
    };
    // The twin nothing opens: no background, everything 960 twips higher.
    const Layout twin{
        .name = "Form1",
        .caption = "Form1",
        .client = {1485, 2550, 8220, 5355},
        .decorated = false,
        .list = {120, 480, 7215, 2295},
        .frame = {120, 2880},
        .buttonsTop = 4080,
        .okTop = 4680,
        .endTop = 4560,
    };
    std::vector<rt::ScreenDefinition> out;
    // Each layout gets its own setup callback, so each screen builds its own SignInWindow.
    // services is captured by reference and must outlive the screens.
    for (const Layout& l : {signIn, twin})
        out.push_back(
            {design(l), [&services](rt::ScreenSetup& s) { SignInWindow::attach(s, services); }});
    return out;
}

} // namespace users
