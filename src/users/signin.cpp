#include "signin.h"

#include "user_store.h"

#include <QDir>

namespace users {

namespace {

using rt::Event;
using svc::MessageAnswer;
using svc::MessageButtons;
using svc::MessageIcon;

const QString kReservedName = QStringLiteral("Orvel");
const QString kAdministratorMarker = QStringLiteral("? ? ??UUUU??");
constexpr rt::Colour kGreen = 0xff008000;
constexpr rt::Colour kNavy = 0xff000080;
constexpr rt::Colour kDarkRed = 0xff800000;

struct Layout {
    QString name;
    QString caption;
    rt::Rect client;
    bool decorated; // background picture and the two green texts
    rt::Rect list;
    rt::Point frame;
    int buttonsTop;
    int okTop;
    int endTop;
};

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
    d.button("ARButton1", {0, l.endTop, 975, 735})
        .picture("acod1/ARButton1")
        .hoverPicture("acod1/ARButton1.on")
        .hidden();
    return d;
}

void behaviour(rt::ScreenSetup& s, const svc::Services& services) {
    svc::MessageBoxes& messages = *services.messages;
    const QString dbPath = QDir(services.appDir).filePath(UserStore::kFileName);
    // The connection belongs to the window instance and lives as long as it.
    auto store = std::make_shared<std::unique_ptr<UserStore>>();

    rt::ScreenRef self = s.self();
    rt::ScreenRef home = s.screen("aceuil2");
    rt::ControlRef homeName = s.control("aceuil2", "Textx1");
    auto list = s.control("lvUsers");
    auto name = s.control("txtUsername");
    auto password = s.control("txtPassword");
    auto confirm = s.control("txtConfirmPW");
    auto optUser = s.control("optUser");
    auto optOrvel = s.control("optORVEL");
    auto add = s.control("cmdAdd"), edit = s.control("cmdEdit"), del = s.control("cmdDelete");
    auto save = s.control("cmdSave"), cancel = s.control("cmdCancel");
    rt::VarRef editMode = s.variable("editMode", QString());
    rt::VarRef newUserID = s.variable("newUserID", QString());

    auto message = [&messages](const QString& text, const QString& title,
                               MessageIcon icon = MessageIcon::None,
                               MessageButtons buttons = MessageButtons::Ok) {
        return messages.show(text, title, icon, buttons);
    };
    auto databaseProblem = [=](const QString& what) {
        message(QString("La base des utilisateurs « %1 » pose un problème :\n%2\n\n"
                        "La liste affichée est celle de la table.")
                    .arg(QDir::toNativeSeparators(dbPath), what),
                kApplicationTitle, MessageIcon::Critical);
    };

    auto lockFields = [=](bool locked) {
        for (auto c : {list, add, edit, del})
            c->setEnabled(locked);
        for (auto c : {name, password, confirm, optUser, optOrvel, save, cancel})
            c->setEnabled(!locked);
    };
    auto browseButtons = [=](bool browse) {
        for (auto c : {add, edit, del})
            c->setVisible(browse);
        for (auto c : {save, cancel})
            c->setVisible(!browse);
    };
    auto showRow = [=](int row) {
        name->setText(list->rowText(row, 0));
        password->setText(list->rowText(row, 1));
        confirm->setText(list->rowText(row, 1));
        if (list->rowText(row, 2) == "Orvel")
            optOrvel->setChecked(true);
        else
            optUser->setChecked(true);
    };
    auto fillUserRow = [=](int row) {
        list->setRowText(row, 1, password->text());
        list->setRowText(row, 2, optOrvel->checked() ? "Orvel" : "User");
    };
    // Returns false when the table cannot be read.
    auto loadUserList = [=]() {
        list->clearRows();
        list->clearColumns();
        list->addColumn("Nom", list->box().width);
        list->addColumn("Password", 0);
        list->addColumn("User Type", 0);
        list->addColumn("User ID", 0);
        auto rows = (*store)->listAll();
        if (!rows) return false;
        if (rows->empty()) {
            message("Il n'existe aucain utilisateur", kApplicationTitle);
        } else {
            for (const UserRecord& r : *rows) {
                int row = list->addRow(r.username);
                list->setRowText(row, 1, r.password);
                list->setRowText(row, 2, r.userType);
                list->setRowText(row, 3, r.userId);
            }
        }
        if (list->rowCount() > 0) {
            list->selectRow(0);
            showRow(0);
        }
        return true;
    };
    auto selectedText = [=]() { return list->rowText(list->selectedRow(), 0); };
    auto selectedId = [=]() {
        return QString::number(list->rowText(list->selectedRow(), 3).toInt());
    };

    s.on(Event::Load, [=, &messages]() {
        // ConnectToDB: a file that cannot be used ends the program cleanly,
        // after saying which file and why; the file is left as it was.
        QString reason;
        store->reset();
        *store = UserStore::open(dbPath, &reason);
        bool ok = *store != nullptr;
        if (ok) {
            lockFields(true);
            ok = loadUserList();
            if (!ok) reason = (*store)->error();
        }
        if (!ok) {
            messages.show(
                QString("La base des utilisateurs « %1 » ne peut pas être utilisée :\n%2\n\n"
                        "Le programme va se fermer.")
                    .arg(QDir::toNativeSeparators(dbPath), reason),
                kApplicationTitle, MessageIcon::Critical, MessageButtons::Ok);
            store->reset();
            self.get()->runtime().end(1);
            return;
        }
        save->setVisible(false);
        cancel->setVisible(false);
    });

    s.on("lvUsers", Event::ItemClick, [=](const rt::EventArgs& e) { showRow(e.row); });

    s.onClick("cmdAdd", [=]() {
        lockFields(false);
        name->setText("");
        password->setText("");
        confirm->setText("");
        optUser->setChecked(true);
        editMode.set("ADD");
        auto id = (*store)->nextUserId();
        if (!id) databaseProblem((*store)->error());
        newUserID.set(QString::number(id.value_or(1)));
        browseButtons(false);
    });

    s.onClick("cmdEdit", [=]() {
        if (list->selectedRow() < 0) return;
        if (selectedText() == kReservedName) {
            message("On ne peut pas modifier: Orvel.", "Operation Restricted",
                    MessageIcon::Critical);
            return;
        }
        browseButtons(false);
        lockFields(false);
        editMode.set("EDIT");
    });

    s.onClick("cmdDelete", [=]() {
        QString who = selectedText();
        // The administrator is protected whichever way its name is written.
        if (list->selectedRow() >= 0 && (who == "ORVEL" || who == kReservedName)) {
            message("On ne peut pas supprimer: Orvel.", "??U??E U?? ??I?E", MessageIcon::Critical);
            return;
        }
        if (list->selectedRow() < 0 || who.isEmpty()) {
            message("Aucun utilisateur à supprimer.", "Delete", MessageIcon::Exclamation);
            return;
        }
        QString id = selectedId();
        if (message("Are you sure that you want to delete User '" + who + "'?", "Confirm Delete",
                    MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        if (!(*store)->remove(id)) {
            databaseProblem((*store)->error());
            loadUserList();
            return;
        }
        list->removeRow(list->selectedRow());
        name->setText("");
        password->setText("");
    });

    s.onClick("cmdSave", [=]() {
        if (name->text().isEmpty() || password->text().isEmpty()) {
            message("Username and Password field should not be blank.", "???? C???C?CE");
            return;
        }
        if (name->text() == kReservedName) {
            message("Ce nom existe déja.", "??? ????I");
            return;
        }
        if (confirm->text() != password->text()) {
            message("Confirmed password doesnot match with the password you have entered.",
                    "Password mis-match");
            password->setText("");
            confirm->setText("");
            password->setFocus();
            return;
        }
        QString type = optOrvel->checked() ? "Orvel" : "User";
        if (editMode.text() == "ADD") {
            auto id =
                (*store)->insert(newUserID.text().toInt(), name->text(), password->text(), type);
            if (!id) {
                databaseProblem((*store)->error());
                return; // still in the entry state: nothing typed is lost
            }
            newUserID.set(QString::number(*id));
            int row = list->addRow(name->text());
            fillUserRow(row);
            list->setRowText(row, 3, QString::number(*id));
            list->ensureRowVisible(row);
            list->selectRow(row);
            lockFields(true);
        } else {
            int row = list->selectedRow();
            if (row < 0) return;
            if (!(*store)->update(selectedId(), name->text(), password->text(), type)) {
                databaseProblem((*store)->error());
                return;
            }
            list->setRowText(row, 0, name->text());
            fillUserRow(row);
            lockFields(true);
        }
        browseButtons(true);
    });

    s.onClick("cmdCancel", [=]() {
        lockFields(true);
        editMode.set("");
        if (list->selectedRow() >= 0)
            showRow(list->selectedRow());
        else
            for (auto c : {name, password, confirm})
                c->setText("");
        browseButtons(true);
    });

    auto ok = [=]() {
        home.show();
        QString typed = name->text();
        if (rt::Control* label = homeName.get())
            label->setCaption(typed != kReservedName ? typed : kAdministratorMarker);
    };
    s.onClick("Command1", ok);
    s.onClick("Command2", ok);

    s.onClick("ARButton1", [=]() { self.get()->runtime().end(); });
}

} // namespace

std::vector<rt::ScreenDefinition> signInScreens(const svc::Services& services) {
    Layout signIn{"acod1",
                  "استقبال",
                  {1485, 2550, 7620, 6450},
                  true,
                  {120, 1440, 7455, 2295},
                  {240, 3840},
                  5040,
                  5640,
                  5520};
    // The twin nothing opens: no background, everything 960 twips higher.
    Layout twin{"Form1",
                "Form1",
                {1485, 2550, 8220, 5355},
                false,
                {120, 480, 7215, 2295},
                {120, 2880},
                4080,
                4680,
                4560};
    std::vector<rt::ScreenDefinition> out;
    for (const Layout& l : {signIn, twin})
        out.push_back({design(l), [&services](rt::ScreenSetup& s) { behaviour(s, services); }});
    return out;
}

} // namespace users
