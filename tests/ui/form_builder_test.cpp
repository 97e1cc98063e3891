/*
 * Tests FormBuilder, which creates named controls, binds each one to a column of the dataset given
 * at construction, and adds them as captioned rows to a QFormLayout. The fixture opens one ZAKPROC
 * card and builds the form into the window's layout, so every control shows that card as soon as
 * it is made. Tests then type or set values, post, and read the table back. A column the table
 * lacks makes the builder throw std::invalid_argument and add no row. row() places several
 * controls on one line.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <optional>
#include <stdexcept>

#include "core/database_error.h"
#include "core/schema/columns.h"
#include "core/values.h"
#include "support/typing.h"
#include "ui/form_builder.h"
#include "ui/radio_group.h"
#include "ui/scripted_dialogs.h"
#include "ui_database.h"

namespace col = zel::col;

namespace {

using zel::ui::FormBuilder;

// One process card in a window whose form the builder fills.
class FormBuilderTest : public zel::testing::UiDatabaseTest {
  protected:
    // The card is opened before the builder is made, so each control is filled from row 1 at once.
    // setLayout gives rows to window, which then owns it.
    void SetUp() override {
        UiDatabaseTest::SetUp();
        execute(
            "insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NAME, NAMEMACHTIP, NOTE, C1, KOLSTR, "
            "DATA1) values (1, 7, 2, 'Резка', 'Резак Б', 'строка', '0', 4, '15.03.2024')");
        cards = tableDataset("ZAKPROC", "select * from ZAKPROC order by KOD");
        cards->open();
        window.setLayout(rows);
        form.emplace(window, *rows, *cards);
    }

    // Always reads row 1, the only card the fixture inserts.
    QVariant stored(const char* column) {
        return selectValue(
            QStringLiteral("select %1 from ZAKPROC where KOD = 1").arg(QLatin1String(column)));
    }

    // Returns the caption the form layout paired with the control, or an empty string when there
    // is no label or the label is not a QLabel.
    QString captionOf(QWidget* control) const {
        auto* label = qobject_cast<QLabel*>(rows->labelForField(control));
        return label == nullptr ? QString() : label->text();
    }

    std::unique_ptr<zel::Dataset> cards;
    QWidget window;
    // Not owned by anything until SetUp passes it to window.setLayout.
    QFormLayout* rows = new QFormLayout;
    // Optional so that the builder can be made in SetUp, once rows and the opened cards exist. It
    // is declared after window, so it is destroyed before window.
    std::optional<FormBuilder> form;
    zel::ui::ScriptedDialogs dialogs;
};

TEST_F(FormBuilderTest, LineEditsTakeNameCaptionLimitAndWidthOfTheirColumn) {
    const struct {
        zel::ColumnName field;  // ISXFORMAT varchar(16), OPERATORS varchar(128), the rest numbers
        int digits;             // shown without scrolling; 0: grows with the form
        bool number;
        QString typed;
        QVariant stored;
    } cases[] = {
        {col::zakproc::ISXFORMAT, 16, false, QString(20, QLatin1Char('x')),
         QString(16, QLatin1Char('x'))},
        {col::zakproc::OPERATORS, 0, false, QString::fromUtf8("Орлов, Белов"),
         QString::fromUtf8("Орлов, Белов")},
        {col::zakproc::KOLSTR, 6, true, "-32768", -32768},
        {col::zakproc::KOLBIGLIST, 11, true, "-2147483648", -2147483647 - 1},
        {col::zakproc::KOLTIRAZ, 12, true, "1500.5x", 1500.5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field.toString().toStdString());
        // The object name is taken from the field, so findChild can prove the builder set the name
        // that was asked for.
        const QString name = QStringLiteral("ed") + each.field.toString();
        const QString caption = each.field.toString() + QLatin1Char(':');
        QLineEdit* edit = form->lineEdit(name, each.field, caption);
        window.show();
        ASSERT_EQ(window.findChild<QLineEdit*>(name), edit);
        EXPECT_EQ(captionOf(edit), caption);
        // The database's refusals name the field as the form does, without the colon.
        EXPECT_EQ(zel::fieldCaption("ZAKPROC", each.field), each.field.toString());
        // Only number columns get a validator.
        EXPECT_EQ(edit->validator() != nullptr, each.number);
        const QFontMetrics metrics = edit->fontMetrics();
        // A fixed width leaves room for the column's widest value: 6 characters cover "-32768",
        // and 11 characters cover "-2147483648".
        if (each.digits > 0) {
            EXPECT_EQ(edit->minimumWidth(), edit->maximumWidth()) << "fixed";
            EXPECT_LT(metrics.horizontalAdvance(QString(each.digits, QLatin1Char('0'))),
                      edit->contentsRect().width());
        } else {
            EXPECT_EQ(edit->maximumWidth(), QWIDGETSIZE_MAX) << "grows";
            // A text column with no fixed width starts wider than kWideColumn digits and may grow
            // as the form does.
            EXPECT_LT(metrics.horizontalAdvance(QString(FormBuilder::kWideColumn, '0')),
                      edit->minimumWidth());
        }
        edit->clear();
        // The column's limits apply: 20 x's are cut to ISXFORMAT's 16, and the trailing x in
        // "1500.5x" is refused.
        zel::testing::typeText(edit, each.typed);
        EXPECT_TRUE(zel::sameValue(cards->value(each.field), each.stored))
            << zel::valueText(cards->value(each.field)).toStdString();
    }
    // Every case edits the same row, so one post writes them all.
    cards->post();
    EXPECT_EQ(stored("ISXFORMAT").toString(), QString(16, QLatin1Char('x')));
    EXPECT_DOUBLE_EQ(stored("KOLTIRAZ").toDouble(), 1500.5);
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(FormBuilderTest, EveryKindOfControlShowsAndWritesItsField) {
    execute("insert into MACHINE (KOD, TIP, NAME) values (101, 4, 'Резак А')");
    execute("insert into MACHINE (KOD, TIP, NAME) values (102, 4, 'Резак Б')");
    auto machines = tableDataset("MACHINE", "select * from MACHINE where TIP = 4 order by KOD");
    machines->open();

    QPlainTextEdit* note =
        form->memo("DBMemo1", col::zakproc::NOTE, 3, QStringLiteral("Примечание:"));
    QCheckBox* cyan = form->checkBox("cbC1", col::zakproc::C1, QStringLiteral("Голубая"));
    QComboBox* machine = form->lookupCombo("cbMachine", col::zakproc::NAMEMACHTIP, *machines,
                                           col::machine::NAME, QStringLiteral("Машина:"));
    QDateEdit* start = form->dateEdit("DateStart", col::zakproc::DATA1, QStringLiteral("Начало:"));
    zel::ui::RadioGroup* stage = form->radioGroup("rgStage", col::zakproc::TIP,
                                                  QStringLiteral("Этап"), {"0", "1", "2", "3"}, 2);
    // Puts the check box and the radio group on one line with no caption.
    form->row(QString(), {cyan, stage});
    window.show();

    for (QWidget* control : std::initializer_list<QWidget*>{note, cyan, machine, start, stage}) {
        EXPECT_EQ(window.findChild<QWidget*>(control->objectName()), control);
    }
    EXPECT_EQ(captionOf(note), QStringLiteral("Примечание:"));
    EXPECT_EQ(captionOf(machine), QStringLiteral("Машина:"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("строка"));
    EXPECT_FALSE(cyan->isChecked());
    EXPECT_EQ(machine->currentText(), QString::fromUtf8("Резак Б"));
    EXPECT_EQ(start->date(), QDate(2024, 3, 15));
    EXPECT_EQ(stage->itemIndex(), 2);
    EXPECT_GT(note->height(), 3 * note->fontMetrics().lineSpacing());

    note->setPlainText(QStringLiteral("другая"));
    cyan->setChecked(true);
    // A choice set by code writes the chosen name too, as picking the item would.
    machine->setCurrentIndex(0);
    start->setDate(QDate(2024, 4, 1));
    stage->findChildren<QRadioButton*>().at(3)->click();
    cards->post();
    EXPECT_EQ(stored("NOTE").toString(), QStringLiteral("другая"));
    // The check box is made without ticked or unticked values, and ticking it stores "1".
    EXPECT_EQ(stored("C1").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored("NAMEMACHTIP").toString(), QString::fromUtf8("Резак А"));
    EXPECT_EQ(stored("DATA1").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(stored("TIP").toInt(), 3);
}

// Each call names a column ZAKPROC lacks; DATA belongs to a different table. The test expects
// every call to throw, and none of them to have added a row to the form.
TEST_F(FormBuilderTest, AFieldTheTableLacksIsRefusedAtOnce) {
    const std::function<void()> builds[] = {
        [this] { form->lineEdit("ed", zel::ColumnName(u"NAMEE")); },
        [this] { form->memo("memo", zel::ColumnName(u"NOTES"), 3); },
        [this] { form->checkBox("box", zel::ColumnName(u"CC1"), "text"); },
        [this] {
            form->lookupCombo("combo", zel::ColumnName(u"MACHINE"), *cards, col::zakproc::NAME);
        },
        [this] { form->dateEdit("date", col::zakaz::DATA); },
        [this] {
            form->radioGroup("group", zel::ColumnName(u"TIPE"), "title", {"a", "b"}, 1);
        },
    };
    for (const auto& build : builds) {
        EXPECT_THROW(build(), std::invalid_argument);
    }
    EXPECT_EQ(rows->rowCount(), 0);
}

TEST_F(FormBuilderTest, ARowKeepsFixedControlsAtTheirWidthAndLetsAGrowingOneFill) {
    QLineEdit* pages = form->lineEdit("edPages", col::zakproc::KOLSTR);
    QLineEdit* sheets = form->lineEdit("edSheets", col::zakproc::KOLBIGLIST);
    // Returns the row's caption label. Its buddy is the first control in the row, and the text
    // item sits between the two edits.
    QLabel* sizes = form->row(QStringLiteral("Листы:"), {pages, form->text("Х"), sheets});
    QLineEdit* operators = form->lineEdit("edOperators", col::zakproc::OPERATORS);
    auto* pick = new QPushButton(QStringLiteral("..."), &window);
    form->row(QStringLiteral("Операторы:"), {operators, pick});
    // A wide window and processed events give the layout real widths to check.
    window.resize(900, 200);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(sizes->buddy(), pages);
    EXPECT_EQ(pages->width(), pages->minimumWidth());
    EXPECT_EQ(sheets->width(), sheets->minimumWidth());
    // Fixed-width controls keep their minimum width, so this row ends in the left half of the
    // window.
    EXPECT_LT(sheets->geometry().right(), window.width() / 2);
    EXPECT_GT(pick->geometry().right(), window.width() - 20) << "the row fills the form";
    // The growing edit takes the spare width, which pushes the button to the right edge.
    EXPECT_GT(operators->width(), operators->minimumWidth());
}

}  // namespace
