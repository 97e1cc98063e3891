/*
 * Runs the database-location window. The constructor lays out the controls, centres the window,
 * then fills the fields from root.cfg in the start folder. The radio group's index sets whether
 * the server field is enabled. It also sets whether the server name and a colon are put in front
 * of the path, both for the connection test and for what save writes back. The test connection is
 * a member, so each test detaches the previous attachment before attaching again. Save closes the
 * window only when rewriting root.cfg succeeds.
 */
#include "dbpath/frm_main.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "core/fb/error.h"
#include "core/system_database.h"
#include "ui/dialogs.h"
#include "ui/radio_group.h"
#include "ui/window_kit.h"

namespace zel::dbpath {

using ui::Dialogs;

TfrmMain::TfrmMain(const QString& startFolder, QWidget* parent)
    : QWidget(parent), rootCfg_(startFolder) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Путь к БД"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The controls must exist before loadFromFile sets their texts and the radio index.
    buildControls();
    placeInScreenCentre();
    loadFromFile();
}

void TfrmMain::buildControls() {
    RadioGroup1 =
        new ui::RadioGroup(QStringLiteral("Подключение"),
                           {QStringLiteral("Локальное"), QStringLiteral("Удаленное")}, 2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button3 = ui::namedButton(this, QStringLiteral("Button3"), QStringLiteral("Проверка"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMinimumWidth(360);
    Button4 = ui::namedButton(this, QStringLiteral("Button4"), QStringLiteral("..."));
    Button4->setFixedWidth(32);
    Button1 = ui::namedButton(this, QStringLiteral("Button1"), QStringLiteral("ОК"));
    Button1->setDefault(true);
    Button2 = ui::namedButton(this, QStringLiteral("Button2"), QStringLiteral("Отмена"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Сервер:"), this), 0, 0, 1, 2);
    fields->addWidget(Edit1, 1, 0);
    fields->addWidget(Button3, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Полный путь к файлу Базы Данных:"), this), 2, 0, 1,
                      2);
    fields->addWidget(Edit2, 3, 0);
    fields->addWidget(Button4, 3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(ui::buttonRow({Button1, Button2}));

    // Changing the connection kind only enables or disables the server field. Its text stays, and
    // the test and save leave it out while local is chosen.
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, &TfrmMain::showConnectionKind);
    connect(Button3, &QPushButton::clicked, this, &TfrmMain::testConnection);
    connect(Button4, &QPushButton::clicked, this, &TfrmMain::choosePath);
    connect(Button1, &QPushButton::clicked, this, &TfrmMain::save);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    // Escape means "Отмена", as in a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Button2, &QPushButton::click);
}

// Placed before the file is read, so a box reporting the file centres on the window's
// future place, the middle of the screen.
void TfrmMain::placeInScreenCentre() {
    adjustSize();
    // The adjusted size is centred in the screen's available area, which excludes panels and task
    // bars.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

// Line 1 holds the server name followed by its colon: the last character is dropped,
// whatever it is, to show the name.
void TfrmMain::loadFromFile() {
    DatabaseLocation location;
    // A read failure is reported but the window still opens. The location stays
    // default-constructed, so the form shows a local connection with an empty path.
    try {
        location = rootCfg_.readLocation();
    } catch (const RootCfgError& error) {
        Dialogs::showError(this, error.message());
    }
    if (location.server.isEmpty()) {
        RadioGroup1->setItemIndex(kLocal);
    } else {
        // For example, a stored server "srv:" shows as "srv". Save adds the colon back.
        Edit1->setText(location.server.left(location.server.size() - 1));
        RadioGroup1->setItemIndex(kRemote);
    }
    // The server field's enabled state is set here directly rather than relying on the change
    // signal having fired during the setItemIndex calls above.
    showConnectionKind(RadioGroup1->itemIndex());
    Edit2->setText(location.path);
}

void TfrmMain::showConnectionKind(int kind) {
    Edit1->setEnabled(kind == kRemote);
}

QString TfrmMain::testConnectionString() const {
    if (RadioGroup1->itemIndex() == kRemote) {
        // Remote joins server and path, so srv and /data/base.fdb give srv:/data/base.fdb. Local
        // uses the path alone.
        return Edit1->text() + QLatin1Char(':') + Edit2->text();
    }
    return Edit2->text();
}

void TfrmMain::testConnection() {
    try {
        // Detaching first drops any attachment left by an earlier test, so the member can be
        // reused for a fresh one.
        testConnection_.detach();
    } catch (const fb::Error&) {
        // A connection that cannot be closed cleanly is dropped all the same.
    }
    // The same rule the programs connect by: a database they would refuse fails the test.
    try {
        zel::attachSystemDatabase(testConnection_, testConnectionString());
    } catch (const fb::UnusableDatabase& refusal) {
        Dialogs::warn(this, QStringLiteral("Нет соеденения с БД!!!\n\n") + refusal.text());
        return;
    } catch (const fb::Error&) {
        Dialogs::warn(this, QStringLiteral("Нет соеденения с БД!!!"));
        return;
    }
    Dialogs::inform(this, QStringLiteral("Успешное соединение!!!"));
}

void TfrmMain::choosePath() {
    const QString chosen = Dialogs::openFileName(this, QStringLiteral("Файл базы данных"),
                                                 QStringLiteral("База данных (*.gdb *.fdb)"));
    // An empty result leaves the typed path as it was.
    if (!chosen.isEmpty()) {
        Edit2->setText(chosen);
    }
}

void TfrmMain::save() {
    const bool remote = RadioGroup1->itemIndex() == kRemote;
    // Local writes an empty server. Remote writes the server with its colon, which is the form
    // loadFromFile expects when it drops the last character.
    const DatabaseLocation location{remote ? Edit1->text() + QLatin1Char(':') : QString(),
                                    Edit2->text()};
    try {
        // On failure the window stays open with the typed values, so the user can try again.
        rootCfg_.rewriteExisting(location);
    } catch (const RootCfgError& error) {
        Dialogs::showError(this, error.message());
        return;
    }
    close();
}

}  // namespace zel::dbpath
