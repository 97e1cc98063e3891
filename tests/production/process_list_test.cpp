/*
 * Checks how process cards for each production stage are generated from an order's calculation,
 * numbered when a stage already has cards, replaced and deleted. generate reopens order 10, shows
 * one stage so DSetZakProcAll holds only that stage's cards, copies that stage's rows from the
 * calculation and returns the list as text through cards. The calculation is seeded as ZAKPRINT
 * parts with addPart and DOPOSTPECH works with addWork, while addStageCard plants existing
 * hand-made cards. Scripted answers settle what a non-empty stage does, and tests commit before
 * counting ZAKPROC rows.
 */
#include "production/process_list.h"
#include "core/schema/schema.h"

#include <gtest/gtest.h>

#include "core/schema/columns.h"
#include "production_fixture.h"
#include "support/deletion_questions.h"

namespace {

namespace col = zel::col;
using production::copyProcessesFromCalculation;
using production::deleteCard;
using production::showStage;
using production::testing::lines;
using zel::ui::Answer;

class ProcessListTest : public production::testing::OrderStateTest {
  protected:
    // Every card the list shows, each as its filled fields ("FIELD=value", in the order of
    // the table's columns; the keys left out).
    QStringList cards() {
        QStringList shown;
        zel::Dataset& list = *dm.DSetZakProcAll;
        for (int row = 0; row < list.recordCount(); ++row) {
            QStringList fields;
            for (const QString& field : list.fieldNames()) {
                const QVariant value =
                    list.valueAt(row, zel::ColumnName::fromSchema(*list.updateTable(), field));
                if (field != "KOD" && field != "KOD_ZAKAZ" && !value.isNull()) {
                    fields << field + "=" + value.toString();
                }
            }
            shown << fields.join(' ');
        }
        return shown;
    }

    // Reopening the order first rereads rows added by SQL or saved by an earlier call before the
    // stage is shown and copied into.
    QStringList generate(int stage) {
        openOrder();
        showStage(dm, stage);
        copyProcessesFromCalculation(dm, stage, nullptr);
        return cards();
    }

    // In the cases below TIP 0 works become stage 1 cards and TIP 1 works stage 8 cards, with
    // KOLVO as KOLTIRAZ.
    void addWork(int kod, int tip, int num, const QString& name, int count) {
        execute(QStringLiteral("insert into DOPOSTPECH (KOD, KOD_ZAKAZ, TIP, NUM, NAME, KOLVO) "
                               "values (%1, 10, %2, %3, '%4', %5)")
                    .arg(kod)
                    .arg(tip)
                    .arg(num)
                    .arg(name)
                    .arg(count));
    }

    // Named "Ручная" so kept cards can be told apart from generated ones.
    void addStageCard(int kod, int stage, int num) {
        execute(QStringLiteral("insert into ZAKPROC (KOD, KOD_ZAKAZ, TIP, NUM, NAME) values "
                               "(%1, 10, %2, %3, 'Ручная')")
                    .arg(kod)
                    .arg(stage)
                    .arg(num));
    }

    // A cover with every operation switched on, and a block with only embossing and
    // die-cutting (its cutting switch at 2, which is not "on"); two pre-press works and
    // one post-press work.
    void addCalculatedOrder() {
        addPart(1, 0, "Обложка",
                "TIPREZKA, NAMEREZKA, LENPREDREZ, WIDPREDREZ, LENLIST, WIDLIST, KOLBUMLIST, "
                "ITOGOLISTPRILAD, KOLPREDREZ, KOLLISTPECH, DOLYA, NAMEPRINT, PAINTLEFT, "
                "PAINTRIGHT, OBOROT, PRIPR, TIPPRIPR, NAMEPRIPR, LENIZD, WIDIZD, LAKIR, TIPLAKIR, "
                "NAMELAKIR, TIPLISTPOD, NAMELISTPOD, VSTR, TIPTISN, NAMETISN, LENTISN, WIDTISN, "
                "DOLYATISN, TIPVYS, NAMEVYS, TIPFALTS, NAMEFALTS, TIPSKLEIKA, TIPSHIVKA, "
                "NAMESHIVKA",
                "1, 'Резак', 450, 320, 62, 94.5, 500, 30.5, 4, 1000.5, 4, 'Heidelberg', 4, 1, 1, "
                "1, 1, 'Ламинатор', 210, 297, 1, 0, 'Лакировка', 1, 'Подборщик', 16, 1, "
                "'Тиснение-1', 50, 30, 3, 1, 'Высечка-1', 1, 'Фальц', 0, 1, 'Швейка'");
        addPart(2, 1, "Блок",
                "TIPREZKA, NAMEREZKA, KOLLISTPECH, TIPTISN, NAMETISN, DOLYATISN, TIPVYS",
                "2, 'Резак', 10.5, 1, 'Т2', 3, 1");
        addWork(1, 0, 1, "Вёрстка", 2);
        addWork(2, 0, 2, "Сканирование", 5);
        addWork(3, 1, 1, "Упаковка", 1000);
        commit();
    }
};

TEST_F(ProcessListTest, EachStageTakesItsOwnRowsOfTheCalculation) {
    addCalculatedOrder();
    struct Case {
        int stage;
        QStringList cards;
    };
    // The counts agree with the cover's numbers, truncated where fractional: KOLBIGLIST 507 from
    // 500 + 30.5 / 4 = 507.625, KOLPECHLIST 1031 from 1000.5 + 30.5, and embossing 3001 from
    // 1000.5 times 3 = 3001.5 and 31 from 10.5 times 3 = 31.5. The block's cutting switch of 2
    // gives no stage-2 card, and its die-cut card has no machine because no NAMEVYS is set.
    const Case cases[] = {
        {1,
         {"TIP=1 NUM=1 NAME=Допечать NAMEMACHTIP=Вёрстка KOLTIRAZ=2",
          "TIP=1 NUM=2 NAME=Допечать NAMEMACHTIP=Сканирование KOLTIRAZ=5"}},
        {2,
         {"TIP=2 NUM=1 NAME=Резка Обложка NAMEMACHTIP=Резак FORMAT=450 x 320 KOLBIGLIST=507 "
          "ISXFORMAT=62 x 94,5 DOLYA=4 KOLPECHLIST=1031 PECHFORMAT=450 x 320"}},
        {3,
         {"TIP=3 NUM=1 NAME=Печать Обложка NAMEMACHTIP=Heidelberg FORMAT=450 x 320 "
          "KOLTIRAZ=1000.5 KOLTEXOTX=30.5 LICO=Х OBOROT=Х CHUJOI=Х C1=Х M1=Х Y1=Х K1=Х C2=Х"}},
        {4,
         {"TIP=4 NUM=1 NAME=Припресс Обложка NAMEMACHTIP=Ламинатор FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5 KOLTEXOTX=30.5 TWOSTOR=X"}},
        {5,
         {"TIP=5 NUM=1 NAME=Лакирование Обложка NAMEMACHTIP=Лакировка FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5 ONESTOR=X"}},
        {6,
         {"TIP=6 NUM=1 NAME=Листоподборка Обложка NAMEMACHTIP=Подборщик FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5 KOLSTR=16"}},
        {7,
         {"TIP=7 NUM=1 NAME=Тиснение Обложка NAMEMACHTIP=Тиснение-1 FORMAT=50 x 30 KOLTIRAZ=3001",
          "TIP=7 NUM=2 NAME=Тиснение Блок NAMEMACHTIP=Т2 KOLTIRAZ=31",
          "TIP=7 NUM=3 NAME=Высечка Обложка NAMEMACHTIP=Высечка-1 FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5",
          "TIP=7 NUM=4 NAME=Высечка Блок KOLTIRAZ=10.5",
          "TIP=7 NUM=5 NAME=Фальцовка Обложка NAMEMACHTIP=Фальц FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5 KOLTEXOTX=30.5",
          "TIP=7 NUM=6 NAME=Сшивка Обложка NAMEMACHTIP=Швейка FORMAT=210 x 297 "
          "KOLTIRAZ=1000.5"}},
        {8, {"TIP=8 NUM=1 NAME=Послепечать NAMEMACHTIP=Упаковка KOLTIRAZ=1000"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stage);
        EXPECT_EQ(lines(generate(each.stage)), lines(each.cards));
    }
    EXPECT_TRUE(dialogs.requests().isEmpty());
    commit();
    // 2 + 1 + 1 + 1 + 1 + 1 + 6 + 1 = 14: every stage's cards are kept through the later calls and
    // all reach the table.
    EXPECT_EQ(count("select count(*) from ZAKPROC where KOD_ZAKAZ=10"), 14);
}

TEST_F(ProcessListTest, PrintingFlagsFollowTheColoursOfEachSide) {
    struct Case {
        int face;
        int back;
        int backKind;
        const char* flags;
    };
    // PAINTLEFT and PAINTRIGHT are the face and back colour counts and OBOROT the back kind, 0
    // ticking SVOI and 1 CHUJOI. A side with 1 to 4 colours ticks C, M, Y, K up to that count, so
    // 2 on the back gives C2 M2; 5 colours tick no colour flag, and 0 colours leave LICO or OBOROT
    // unticked.
    const Case cases[] = {{5, 0, 0, "LICO SVOI"},
                          {1, 2, 0, "LICO OBOROT SVOI C1 C2 M2"},
                          {3, 0, 1, "LICO CHUJOI C1 M1 Y1"},
                          {0, 4, 0, "OBOROT SVOI C2 M2 Y2 K2"}};
    addPart(1, 0, "Лист", "NAMEPRINT", "'Ryobi'");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.flags);
        // Each case generates into an empty stage 3, so its one card is the only one read.
        execute("delete from ZAKPROC");
        execute(QStringLiteral("update ZAKPRINT set PAINTLEFT=%1, PAINTRIGHT=%2, OBOROT=%3")
                    .arg(each.face)
                    .arg(each.back)
                    .arg(each.backKind));
        commit();
        generate(3);
        QStringList ticked;
        const zel::Dataset& list = *dm.DSetZakProcAll;
        for (const QString& field : list.fieldNames()) {
            if (list.asString(zel::ColumnName::fromSchema(*list.updateTable(), field)) == "Х") {
                ticked << field;
            }
        }
        EXPECT_EQ(ticked.join(' '), each.flags);
    }
}

TEST_F(ProcessListTest, ACuttingCardWithoutPressSheetLengthHasNoFormatsButItsParentSheet) {
    // A press-sheet length of 0 drops FORMAT and PECHFORMAT while ISXFORMAT still shows the parent
    // sheet; with no sheet counts seeded both counts are 0, and with no NAMEREZKA there is no
    // machine.
    addPart(1, 0, "Лист", "TIPREZKA, LENPREDREZ, WIDPREDREZ, LENLIST, WIDLIST",
            "1, 0, 320, 62, 94.5");
    commit();
    EXPECT_EQ(lines(generate(2)), lines(QStringList{"TIP=2 NUM=1 NAME=Резка Лист KOLBIGLIST=0 "
                                                    "ISXFORMAT=62 x 94,5 KOLPECHLIST=0"}));
}

TEST_F(ProcessListTest, AddNumbersOnFromTheLargestAndReplaceStartsAtOne) {
    addWork(1, 0, 1, "Вёрстка", 2);
    // Cards numbered 2 and 7 already exist on stage 1; Add numbers the new card 7 + 1 = 8 and
    // leaves the gap at 1.
    addStageCard(100, 1, 2);
    addStageCard(101, 1, 7);
    commit();
    dialogs.answerNext(Answer::Add);
    EXPECT_EQ(lines(generate(1)),
              lines(QStringList({"TIP=1 NUM=2 NAME=Ручная", "TIP=1 NUM=7 NAME=Ручная",
                                 "TIP=1 NUM=8 NAME=Допечать NAMEMACHTIP=Вёрстка KOLTIRAZ=2"})));
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Таблица технологических процессов не пуста. Что вы хотите сделать?"});

    dialogs.answerNext(Answer::Replace);
    // Replace removes both hand-made cards and restarts numbering at 1.
    EXPECT_EQ(generate(1), QStringList{"TIP=1 NUM=1 NAME=Допечать NAMEMACHTIP=Вёрстка KOLTIRAZ=2"});

    dialogs.answerNext(Answer::Cancel);
    // Cancel leaves the card made by the Replace run; each of the three runs asked once.
    EXPECT_EQ(generate(1), QStringList{"TIP=1 NUM=1 NAME=Допечать NAMEMACHTIP=Вёрстка KOLTIRAZ=2"});
    EXPECT_EQ(dialogs.requests().size(), 3);
}

// A replacement the database refuses part-way takes nothing away: the stage keeps its
// old cards, and none of the new ones is left behind.
TEST_F(ProcessListTest, AReplacementRefusedPartWayKeepsTheOldCards) {
    // The trigger makes the server refuse the card made from the second work, so the replacement
    // fails after it has begun.
    execute("create exception CARD_REFUSED 'refused'");
    execute(
        "create trigger CARD_REFUSE for ZAKPROC before insert as begin "
        "if (new.NAMEMACHTIP = 'Сканирование') then exception CARD_REFUSED; end");
    addWork(1, 0, 1, "Вёрстка", 2);
    addWork(2, 0, 2, "Сканирование", 5);
    addStageCard(100, 1, 1);
    addStageCard(101, 1, 2);
    commit();
    dialogs.answerNext(Answer::Replace);
    EXPECT_EQ(generate(1), QStringList({"TIP=1 NUM=1 NAME=Ручная", "TIP=1 NUM=2 NAME=Ручная"}));
    EXPECT_EQ(dialogs.requests().size(), 2);  // the question, then the server's refusal
    commit();
    // After commit only the two old cards exist, so the deletion made for the replacement was
    // undone as well.
    EXPECT_EQ(count("select count(*) from ZAKPROC where NAME='Ручная'"), 2);
    EXPECT_EQ(count("select count(*) from ZAKPROC"), 2);
}

TEST_F(ProcessListTest, WithoutCalculationReplaceStillAsksAndEmptiesTheStage) {
    // Stage 4 holds an old card while the order has no parts or works at all.
    addStageCard(100, 4, 1);
    commit();
    dialogs.answerNext(Answer::Replace);
    // Replace still asks, then removes the old card and adds none.
    EXPECT_TRUE(generate(4).isEmpty());
    EXPECT_EQ(dialogs.requests().size(), 1);
    commit();
    EXPECT_EQ(count("select count(*) from ZAKPROC"), 0);
}

TEST_F(ProcessListTest, LongMachineAndPartNamesAreCutToTheirColumnsAndEveryCardIsSaved) {
    // The machine name is 64 characters and the generated card name 14 + 32 = 46, both cut to 32,
    // which keeps 18 characters of the part name.
    const QString machine = QString(59, QChar(u'М')) + "конец";
    const QString part(32, QChar(u'Ч'));
    for (int kod = 1; kod <= 2; ++kod) {
        addPart(kod, kod - 1, part, "TIPLISTPOD, NAMELISTPOD, LENIZD, WIDIZD",
                QStringLiteral("1, '%1', 210, 297").arg(machine));
    }
    commit();
    const QString expected = "TIP=6 NUM=%1 NAME=" + ("Листоподборка " + part).left(32) +
                             " NAMEMACHTIP=" + machine.left(32) + " FORMAT=210 x 297 KOLSTR=4";
    // Both parts give a card even though their cut names and machines match; only NUM tells them
    // apart.
    EXPECT_EQ(lines(generate(6)), lines(QStringList({expected.arg(1), expected.arg(2)})));
    EXPECT_TRUE(dialogs.requests().isEmpty());
    commit();
    EXPECT_EQ(count("select count(*) from ZAKPROC where TIP=6"), 2);
}

TEST_F(ProcessListTest, DeletingAsksOnlyOnAStageWithCards) {
    addStageCard(100, 2, 1);
    commit();
    openOrder();
    // Stage 3 has no cards, so deleting there asks nothing; stage 2 holds one card, which goes
    // after Yes.
    showStage(dm, 3);
    deleteCard(dm, nullptr);
    EXPECT_TRUE(dialogs.requests().isEmpty());

    showStage(dm, 2);
    dialogs.answerNext(Answer::Yes);
    deleteCard(dm, nullptr);
    EXPECT_EQ(dialogs.texts(), QStringList{"Вы действительно хотите удалить запись?"});
    zel::testing::expectDeletionQuestionsDefaultToNo(dialogs);
    EXPECT_TRUE(cards().isEmpty());
}

}  // namespace
