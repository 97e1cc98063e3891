// A manager prices a two-part book in zelvan61 over a demo database, from "Добавить" to
// the client estimate sent to the printer: the clicks and shortcut keys it takes are
// counted step by step, and each window on the way is photographed. A developer's tool:
// not installed, not a test.
//
//   book_walk DATABASE OUTPUT_FOLDER
//
// The book: a cover 4+4 with lamination and a block 1+1 of 64 pages, run 3 000, 60x84/16. Use a
// copy of the demo database: the walk stores the new order and its calculation.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <cstdio>
#include <stdexcept>

#include "core/program_start.h"
#include "main/program.h"
#include "walk.h"

namespace {

using namespace zel::walk;

void writeRootCfg(const QString& folder, const QString& database) {
    QDir().mkpath(folder);
    QFile cfg(folder + QStringLiteral("/root.cfg"));
    if (!cfg.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write root.cfg");
    }
    cfg.write("\r\n" + database.toLocal8Bit() + "\r\n1491\r\n");
}

// Logging in is not part of pricing the order: its clicks are not counted.
void logIn(Walk& walk) {
    walk.step(QStringLiteral("frmPass"), QString(), 0, [](QWidget& login) {
        typeInto(login, "edName_User", QStringLiteral("Иванова"));
        typeInto(login, "edPass_User", QStringLiteral("1111"));
        click(login, "btnEnter");
    });
}

void orderCard(Walk& walk) {
    const QString card = QStringLiteral("frmZakaz");
    walk.step(QStringLiteral("frmMain"), QStringLiteral("Ctrl+N «Добавить»"), 1,
              [](QWidget& main) { shortcut(main, QKeySequence(QStringLiteral("Ctrl+N"))); });
    walk.step(card, QStringLiteral("«Новый №»"), 1, [](QWidget& w) { click(w, "btnNumZak"); });
    walk.step(card, QStringLiteral("«...» у организации"), 1,
              [](QWidget& w) { click(w, "btnClient"); });
    walk.step(QStringLiteral("frmClient"), QStringLiteral("клиент в списке"), 1,
              [](QWidget& w) { clickRow(w, QStringLiteral("ООО")); });
    walk.picture(QStringLiteral("frmClient"), QStringLiteral("frmClient-chosen"));
    walk.step(QStringLiteral("frmClient"), QStringLiteral("«Выбрать»"), 1,
              [](QWidget& w) { click(w, "btnOK"); });
    walk.step(card, QStringLiteral("название издания"), 1, [](QWidget& w) {
        typeInto(w, "DBMemo2", QStringLiteral("Сборник задач по физике"));
    });
    walk.step(card, QStringLiteral("тираж"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit8", QStringLiteral("3000")); });
    walk.step(card, QStringLiteral("рентабельность"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit7", QStringLiteral("25")); });
    walk.step(card, QStringLiteral("формат издания (список, строка)"), 2,
              [](QWidget& w) { pickItem(w, "FormatIzd", QStringLiteral("60x84/16")); });
    walk.step(card, QStringLiteral("красочность 4"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit11", QStringLiteral("4")); });
    walk.step(card, QStringLiteral("+ 4"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit12", QStringLiteral("4")); });
    walk.step(card, QStringLiteral("блок 1"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit5", QStringLiteral("1")); });
    walk.step(card, QStringLiteral("+ 1"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit13", QStringLiteral("1")); });
    walk.picture(card, QStringLiteral("frmZakaz-filled"));
    walk.step(card, QStringLiteral("«Принять»"), 1, [](QWidget& w) { click(w, "btnOK"); });
}

void wizardStart(Walk& walk) {
    walk.step(QStringLiteral("frmMain"), QStringLiteral("Ctrl+V «Вычислить»"), 1,
              [](QWidget& main) { shortcut(main, QKeySequence(QStringLiteral("Ctrl+V"))); });
    walk.step(QStringLiteral("frmTip"), QStringLiteral("«Далее» (книжно-журнальная)"), 1,
              [](QWidget& w) { click(w, "btnOK"); });
    walk.step(QStringLiteral("frmDoPech"), QStringLiteral("«Далее»"), 1,
              [](QWidget& w) { click(w, "btnOK"); });
}

// A material from the picker: the button, the search by part of the name (typed, not
// counted; the search field has the focus) and Enter on the found material.
void pickMaterial(Walk& walk, const QString& input, const char* button, const QString& what,
                  const QString& search) {
    walk.step(input, QStringLiteral("«...» ") + what, 1,
              [button](QWidget& w) { click(w, button); });
    walk.step(QStringLiteral("frmVybMat"), QStringLiteral("поиск «%1», Enter").arg(search), 1,
              [search](QWidget& w) {
                  typeInto(w, "edFind", search);
                  pressKey(w, "edFind", Qt::Key_Return);
              });
}

// The press: the list opens on the part's press, else on the press chosen last.
void choosePress(Walk& walk, const QString& input, const QString& press, bool sameAsLast) {
    walk.step(input, QStringLiteral("«...» печать"), 1, [](QWidget& w) { click(w, "BtnMach"); });
    if (!sameAsLast) {
        walk.step(QStringLiteral("frmChMach"), QStringLiteral("машина в списке"), 1,
                  [press](QWidget& w) { clickRow(w, press); });
    }
    walk.picture(QStringLiteral("frmChMach"), QStringLiteral("frmChMach-chosen"));
    walk.step(QStringLiteral("frmChMach"), QStringLiteral("Enter «Выбрать»"), 1,
              [](QWidget& w) { pressKey(w, "Admin", Qt::Key_Return); });
}

// The paper calculator opens on the automatic choice of formats for a part not laid out.
void automaticFormats(Walk& walk, const QString& input) {
    walk.step(input, QStringLiteral("«Калькулятор»"), 1, [](QWidget& w) { click(w, "btnCalc"); });
    walk.picture(QStringLiteral("frmCalcPaper"), QStringLiteral("frmCalcPaper-auto"));
    walk.step(QStringLiteral("frmCalcPaper"), QStringLiteral("«Принять и закрыть»"), 1,
              [](QWidget& w) { click(w, "btnOk"); });
}

void switchOn(Walk& walk, const QString& input, const char* box, const QString& what) {
    walk.step(input, what, 1, [box](QWidget& w) { click(w, box); });
}

void printPart(Walk& walk, const QString& input, const QString& paper, bool second) {
    choosePress(walk, input, QStringLiteral("Heidelberg Speedmaster"), second);
    pickMaterial(walk, input, "btnPaper", QStringLiteral("бумага"), paper);
    pickMaterial(walk, input, "btnPaint", QStringLiteral("краска"), QStringLiteral("CMYK"));
    automaticFormats(walk, input);
    switchOn(walk, input, "tipPl", QStringLiteral("«Пластины»"));
    pickMaterial(walk, input, "btnPl", QStringLiteral("пластины"), QStringLiteral("745x605"));
}

void inputWindow(Walk& walk, const QString& printed) {
    const QString input = QStringLiteral("frmIfJorn");
    printPart(walk, input, QStringLiteral("250 г"), false);
    switchOn(walk, input, "Pripr", QStringLiteral("«Припрессовка»"));
    walk.step(input, QStringLiteral("ламинатор (список, строка)"), 2,
              [](QWidget& w) { pickItem(w, "PriprMach", QStringLiteral("Ламинатор GMP")); });
    walk.step(input, QStringLiteral("«...» накладные расходы"), 1,
              [](QWidget& w) { click(w, "btnNakl"); });
    walk.picture(input, QStringLiteral("frmIfJorn-cover"));

    walk.step(input, QStringLiteral("вкладка «Тетрадь»"), 1,
              [](QWidget& w) { clickTab(w, "tbTip", 1); });
    walk.step(input, QStringLiteral("объем"), 1,
              [](QWidget& w) { typeInto(w, "DBEdit2", QStringLiteral("64")); });
    printPart(walk, input, QStringLiteral("офсетная 80 г/м2 600"), true);
    switchOn(walk, input, "Falts", QStringLiteral("«Фальцовка»"));
    walk.step(input, QStringLiteral("фальцовщик (список, строка)"), 2,
              [](QWidget& w) { pickItem(w, "FaltsMach", QStringLiteral("Фальцовщик")); });
    switchOn(walk, input, "Shv", QStringLiteral("«Сшивка»"));
    walk.step(input, QStringLiteral("швейная машина (список, строка)"), 2,
              [](QWidget& w) { pickItem(w, "ShvMach", QStringLiteral("Проволокошвейная")); });
    walk.step(input, QStringLiteral("«...» накладные расходы"), 1,
              [](QWidget& w) { click(w, "btnNakl"); });
    walk.picture(input, QStringLiteral("frmIfJorn-block"));
    walk.step(input, QStringLiteral("«Далее»"), 1, [](QWidget& w) { click(w, "btnOK"); });
    walk.step(QStringLiteral("frmPostPech"), QStringLiteral("«Далее»"), 1,
              [](QWidget& w) { click(w, "btnOK"); });
    walk.step(QStringLiteral("frmJorn"), QStringLiteral("«Для клиента»"), 1,
              [](QWidget& w) { click(w, "btnKratko"); });
    walk.picture(QStringLiteral("frmPreview"), QStringLiteral("estimate-preview"));
    walk.step(QStringLiteral("frmPreview"), QStringLiteral("«Печать»"), 1,
              [](QWidget& w) { clickTool(w, QStringLiteral("Печать")); });
    // This machine has no printer: the printed pages go to a PDF file in the office
    // printer's place. Naming the file is the walk's, not the user's, and is not counted.
    walk.step(QStringLiteral("QPrintDialog"), QString(), 0, [printed](QWidget& w) {
        w.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(printed);
    });
    walk.picture(QStringLiteral("QPrintDialog"), QStringLiteral("print-dialog"));
    walk.step(QStringLiteral("QPrintDialog"), QStringLiteral("«Печать»"), 1,
              [](QWidget& w) { clickButtonText(w, QStringLiteral("Печать")); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvan 6.1"));
    QApplication::setOrganizationName(QStringLiteral("Zelvan"));
    zel::startInRussian(app);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 3) {
        std::fprintf(stderr, "book_walk DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString start = output + QStringLiteral("/start");
    writeRootCfg(start, QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());

    zelvan::Program program(start);
    if (!program.start()) {
        return 1;
    }
    Walk walk(output);
    logIn(walk);
    orderCard(walk);
    wizardStart(walk);
    inputWindow(walk, output + QStringLiteral("/estimate-printed.pdf"));
    int result = 1;
    walk.start([&](bool finished) {
        std::printf("%s: %d clicks and shortcut keys\n", finished ? "done" : "stopped",
                    walk.clicks());
        result = finished ? 0 : 1;
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}
