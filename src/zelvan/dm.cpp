/*
 * Builds the data module: every dataset with its query, the table it posts to, its master, new-row
 * defaults, entry rules and shown formats. The constructor first creates the datasets and links
 * details to masters. It then calls setUpDefaults, setUpEntryRules and setUpComputedFields, which
 * use the dataset pointers and so must come after them. The detail lists of an order follow the
 * current row of DSetZakaz, and press setup rows follow DSetZakPrint. refresh reopens the order
 * list and general settings, plus any extra datasets, in one refresh cycle and returns to the
 * given order.
 */
#include "zelvan/dm.h"

#include <cmath>

#include "core/display_text.h"
#include "core/entry_rules.h"
#include "core/material_datasets.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "costing/rounding.h"
#include "zelvan/session.h"

namespace col = zel::col;

namespace zelvan {
namespace {

// Leading and trailing blanks and control characters (a line break left at the end of
// a pasted edition name) are not shown.
QString trimmedName(const QVariant& value) {
    // Scans inward from both ends only, so blanks inside the name stay: "Book\n" becomes "Book",
    // and "Book  one" keeps its two spaces.
    QString text = value.toString();
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end &&
           (text.at(start).isSpace() || text.at(start).category() == QChar::Other_Control)) {
        ++start;
    }
    while (end > start &&
           (text.at(end - 1).isSpace() || text.at(end - 1).category() == QChar::Other_Control)) {
        --end;
    }
    return text.mid(start, end - start);
}

// The colours of an order as shown in the archive and proposal lists: always the two
// numbers, whatever text the PAINT column holds.
void showColoursAsNumbers(Dataset::RowAccess& row) {
    // Overwrites PAINT in the row from PLEFT and PRIGHT: 4 and 1 give "4+1".
    row.setValue(col::zakaz::PAINT, QStringLiteral("%1+%2")
                                        .arg(row.asInt(col::zakaz::PLEFT))
                                        .arg(row.asInt(col::zakaz::PRIGHT)));
}

}  // namespace

// Every editable dataset posts to the named schema table. With keyedByGenerator false, the
// generator name passed is empty instead of the table's own.
Dataset* TDM::editable(const QString& name, const QString& sql, const QString& table,
                       bool keyedByGenerator) {
    Dataset* dataset = addDataset(name, sql);
    const zel::schema::Table& description = zel::schema::table(table);
    dataset->setUpdateTable(description, keyedByGenerator ? description.generator : QString());
    return dataset;
}

TDM::TDM(const Session& session, QObject* parent) : zel::DataModule(parent), session_(session) {
    DSetZakaz =
        editable("DSetZakaz", "select * from ZAKAZ where kod_archiv=0 order by data", "ZAKAZ");
    // Archived orders are the rows with kod_archiv=2. They come from the same table as the working
    // list but are posted without the generator.
    DSetArchiv = editable("DSetArchiv", "select * from ZAKAZ where kod_archiv=2 order by data",
                          "ZAKAZ", false);
    // The order lists grow for years: they are read by position, not row by row.
    DSetZakaz->setWindowed(true);
    DSetArchiv->setWindowed(true);
    // Holds the same rows as DSetZakaz, but as a dataset of its own with its own current row,
    // posted without the generator.
    DSetPredl = editable("DSetPredl", "select * from ZAKAZ where kod_archiv=0 order by data",
                         "ZAKAZ", false);
    // The largest order number that reads as a whole number, in one row: blanks, tabs,
    // line breaks and no-break spaces around it, a sign and leading zeros allowed, as an
    // order number typed by hand reads; NUM holds ten characters at most, which a double
    // holds exactly.
    DSetNumZak = addDataset(
        "DSetNumZak",
        QStringLiteral("select max(cast(substring(NUM similar "
                       "'[[:WHITESPACE:]\u00A0]*#\"[-+]?[0-9]+#\"[[:WHITESPACE:]\u00A0]*' "
                       "escape '#') as double precision)) as NUM from ZAKAZ"));
    // Works before and after printing share DOPOSTPECH and are told apart by tip 0 and 1. The
    // new-row handlers set that tip so a new row stays in its list.
    DSetZakDop = editable("DSetZakDop",
                          "select * from DOPOSTPECH where kod_zakaz=:kod and tip=0 order by num",
                          "DOPOSTPECH");
    DSetZakPos = editable("DSetZakPos",
                          "select * from DOPOSTPECH where kod_zakaz=:kod and tip=1 order by num",
                          "DOPOSTPECH");
    DSetZakPrint = editable("DSetZakPrint",
                            "select * from ZakPrint where kod_zakaz=:kod order by tip", "ZAKPRINT");
    // Its master is DSetZakPrint, set below, which places press setup a second level under the
    // order.
    DSetZakPrilad =
        editable("DSetZakPrilad", "select * from ZAK_PRILAD where KOD_ZAKPRINT=:KOD order by NAME",
                 "ZAK_PRILAD");
    // A read-only total of KOLVO over the setup rows of the same print part.
    DSetSumPrilad = addDataset(
        "DSetSumPrilad", "select SUM(KOLVO) as KOLVO_SUM from ZAK_PRILAD where KOD_ZAKPRINT=:KOD");
    DSetZakMat =
        editable("DSetZakMat", "select * from ZAKMAT where kod_zakaz=:kod order by name", "ZAKMAT");
    DSetZakProcAll =
        editable("DSetZakProcAll",
                 "select * from ZAKPROC where kod_zakaz=:kod and tip=1 order by num", "ZAKPROC");
    // Eight stage lists, one per tip 1 to 8, each stored at index stage-1, so stage 3 lands in
    // DSetZakProc[2]. Each gets its STAGE parameter once, here.
    for (int stage = 1; stage <= 8; ++stage) {
        DSetZakProc[stage - 1] = addDataset(
            QStringLiteral("DSetZakProc%1").arg(stage),
            QStringLiteral(
                "select * from ZAKPROC where kod_zakaz=:kod and tip=:STAGE order by num"));
        DSetZakProc[stage - 1]->setParam(QStringLiteral("STAGE"), stage);
    }
    // Each detail of an order is mastered by DSetZakaz, and the new-row handlers copy its current
    // KOD into the child row.
    for (Dataset* detail : {DSetZakDop, DSetZakPos, DSetZakPrint, DSetZakMat, DSetZakProcAll}) {
        detail->setMaster(DSetZakaz);
    }
    for (Dataset* stage : DSetZakProc) {
        stage->setMaster(DSetZakaz);
    }
    DSetZakPrilad->setMaster(DSetZakPrint);
    DSetSumPrilad->setMaster(DSetZakPrint);

    // All users, read only. The three lists below hold the users of TIP_USER 0, 1 and 2, and each
    // new row gets its list's value.
    DSetUsers = addDataset("DSetUsers", "select * from USERS");
    DSetAdmin =
        editable("DSetAdmin", "select * from USERS where TIP_USER=0 order by NAME_USER ", "USERS");
    DSetMan =
        editable("DSetMan", "select * from USERS where tip_user=1 order by name_user ", "USERS");
    DSetTechn =
        editable("DSetTechn", "select * from USERS where tip_user=2 order by name_user ", "USERS");
    // The general settings, posted without the generator.
    DSetObsh = editable("DSetObsh", "select * from OBSH", "OBSH", false);

    // Only machines of tip 0 are editable here. Tips 1 to 9 are read-only lists, each of one tip.
    DSetMach = editable("DSetMach", "select * from Machine where tip=0 order by name", "MACHINE");
    DSetPripr = addDataset("DSetPripr", "select * from Machine where tip=1 order by name");
    DSetLak = addDataset("DSetLak", "select * from MACHINE where TIP=2 order by NAME");
    DSetFalts = addDataset("DSetFalts", "select * from Machine where tip=3 order by name");
    DSetRezka = addDataset("DSetRezka", "select * from Machine where tip=4 order by name");
    DSetListPod = addDataset("DSetListPod", "select * from Machine where tip=5 order by name");
    DSetTisn = addDataset("DSetTisn", "select * from Machine where tip=6 order by name");
    DSetVys = addDataset("DSetVys", "select * from Machine where tip=7 order by name");
    DSetSkl = addDataset("DSetSkl", "select * from Machine where tip=8 order by name");
    DSetShv = addDataset("DSetShv", "select * from Machine where tip=9 order by name");
    DSetTipPech = editable("DSetTipPech", "select * from TIPPECH where kod_mach=:kod order by name",
                           "TIPPECH");
    DSetNakl = editable("DSetNakl", "select * from NAKLRASX where kod_mach=:kod order by OTLIST",
                        "NAKLRASX");
    DSetPrilad = editable("DSetPrilad", "select * from PRILAD where kod_mach=:kod order by OTLIST",
                          "PRILAD");
    // The three tables keyed by kod_mach follow the current row of DSetMach, and their new rows
    // take its KOD.
    for (Dataset* detail : {DSetTipPech, DSetNakl, DSetPrilad}) {
        detail->setMaster(DSetMach);
    }

    DSetPriladka = editable("DSetPriladka", "select * from PRILADKA  order by NAME", "PRILADKA");
    DSetProc =
        editable("DSetProc", "select * from PROCPRILADKA where KOD_PRILADKA=:KOD order by OTLIST",
                 "PROCPRILADKA");
    // The rows of a setup process follow the current row of DSetPriladka.
    DSetProc->setMaster(DSetPriladka);
    DSetDoPech = editable("DSetDoPech", "select * from Raboty where tip=0 order by name", "RABOTY");
    DSetPosPech =
        editable("DSetPosPech", "select * from Raboty where tip=1 order by name", "RABOTY");
    DSetGotIzd =
        editable("DSetGotIzd", "select * from GOTIZD where kod_tip=0 order by name", "GOTIZD");
    // Formats are split by kod_tip: 0 is editable, while 1 and 2 are read only and ordered widest
    // first.
    DSetPredrez =
        addDataset("DSetPredrez", "select * from GOTIZD where kod_tip=1 order by wid desc");
    DSetBig = addDataset("DSetBig", "select * from GOTIZD where kod_tip=2 order by wid desc");
    DSetClients = editable("DSetClients", "select * from KLIENT  order by name", "KLIENT");
    DSetProduct = editable("DSetProduct", "select * from PRODUCT order by name", "PRODUCT");
    // The material type and material lists come from a shared helper that adds them to this
    // module.
    const zel::MaterialDatasets catalogue = zel::addMaterialDatasets(*this);
    DSetTipMater = catalogue.types;
    DSetMaterials = catalogue.materials;

    // These run only after every dataset exists. The handlers they install read DSetZakaz,
    // DSetZakPrint, DSetMach and DSetPriladka when a row is inserted or computed.
    setUpDefaults();
    setUpEntryRules();
    setUpComputedFields();
}

// Names the reference lists are chosen by may not be blank, and numbers stay within what a
// shop could mean.
void TDM::setUpEntryRules() {
    using zel::requireName;
    using zel::requireRange;
    requireName(*DSetMach, col::machine::NAME, QStringLiteral("Название машины"));
    requireName(*DSetTipPech, col::tippech::NAME, QStringLiteral("Название режима"));
    requireName(*DSetPriladka, col::priladka::NAME, QStringLiteral("Название процесса"));
    // Both work lists take the same rules, since they are the same table split by tip.
    for (Dataset* works : {DSetDoPech, DSetPosPech}) {
        requireName(*works, col::raboty::NAME, QStringLiteral("Наименование работы"));
        requireRange(*works, col::raboty::TIMER, QStringLiteral("Время на 1 экз. (ч)"), 0, 1e6);
        requireRange(*works, col::raboty::CENA, QStringLiteral("Цена 1 экз."), 0, 1e9);
    }
    requireName(*DSetGotIzd, col::gotizd::NAME, QStringLiteral("Название формата"));
    requireRange(*DSetGotIzd, col::gotizd::LEN, QStringLiteral("Длина формата"), 0, 10000);
    requireRange(*DSetGotIzd, col::gotizd::WID, QStringLiteral("Ширина формата"), 0, 10000);
    requireName(*DSetClients, col::klient::NAME, QStringLiteral("Наименование клиента"));
    requireName(*DSetProduct, col::product::NAME, QStringLiteral("Наименование издания"));
    requireName(*DSetTipMater, col::tipmaterials::NAME,
                QStringLiteral("Наименование типа материала"));
    // Profitability may go as low as -100; every other number here starts at 0.
    requireRange(*DSetZakaz, col::zakaz::RENT, QStringLiteral("Рентабельность"), -100, 1000);
    requireRange(*DSetZakaz, col::zakaz::KURS, QStringLiteral("Курс доп. валюты"), 0, 1e6);
    requireRange(*DSetZakaz, col::zakaz::TIRAZ, QStringLiteral("Тираж"), 0, 1e9);
    requireRange(*DSetZakaz, col::zakaz::LEN, QStringLiteral("Длина формата издания"), 0, 10000);
    requireRange(*DSetZakaz, col::zakaz::WID, QStringLiteral("Ширина формата издания"), 0, 10000);
    requireRange(*DSetZakMat, col::zakmat::VYDAT, QStringLiteral("Выдать"), 0, 1e9);
}

void TDM::setUpDefaults() {
    // Returns a handler that writes the key of the order current at insertion time into the given
    // parent column, so a new detail row belongs to the order shown.
    const auto childOfOrder = [this](zel::ColumnName parent) {
        return [this, parent](Dataset& row) {
            row.setValue(parent, DSetZakaz->value(col::zakaz::KOD));
        };
    };
    const auto work = [childOfOrder](int tip) {
        // Works add their tip on top of the order key: work(1) fills KOD_ZAKAZ and sets TIP to 1.
        return [ofOrder = childOfOrder(col::dopostpech::KOD_ZAKAZ), tip](Dataset& row) {
            ofOrder(row);
            row.setValue(col::dopostpech::TIP, tip);
        };
    };
    DSetZakDop->setNewRecordHandler(work(0));
    DSetZakPos->setNewRecordHandler(work(1));
    DSetZakPrint->setNewRecordHandler(childOfOrder(col::zakprint::KOD_ZAKAZ));
    DSetZakMat->setNewRecordHandler(childOfOrder(col::zakmat::KOD_ZAKAZ));
    DSetZakProcAll->setNewRecordHandler(childOfOrder(col::zakproc::KOD_ZAKAZ));
    // A new setup row takes the key of the current print part, not of the order.
    DSetZakPrilad->setNewRecordHandler([this](Dataset& row) {
        row.setValue(col::zak_prilad::KOD_ZAKPRINT, DSetZakPrint->value(col::zakprint::KOD));
    });

    const auto role = [](int tip) {
        return [tip](Dataset& row) { row.setValue(col::users::TIP_USER, tip); };
    };
    DSetAdmin->setNewRecordHandler(role(0));
    DSetMan->setNewRecordHandler(role(1));
    DSetTechn->setNewRecordHandler(role(2));

    // A new machine takes its TIP from session_.machinePageIndex, read when the row is inserted.
    DSetMach->setNewRecordHandler(
        [this](Dataset& row) { row.setValue(col::machine::TIP, session_.machinePageIndex); });
    const auto ofMachine = [this](zel::ColumnName parent) {
        return [this, parent](Dataset& row) {
            row.setValue(parent, DSetMach->value(col::machine::KOD));
        };
    };
    DSetTipPech->setNewRecordHandler(ofMachine(col::tippech::KOD_MACH));
    DSetNakl->setNewRecordHandler(ofMachine(col::naklrasx::KOD_MACH));
    DSetPrilad->setNewRecordHandler(ofMachine(col::prilad::KOD_MACH));
    DSetProc->setNewRecordHandler([this](Dataset& row) {
        row.setValue(col::procpriladka::KOD_PRILADKA, DSetPriladka->value(col::priladka::KOD));
    });
    DSetDoPech->setNewRecordHandler([](Dataset& row) { row.setValue(col::raboty::TIP, 0); });
    DSetPosPech->setNewRecordHandler([](Dataset& row) { row.setValue(col::raboty::TIP, 1); });
    // Likewise, a new format takes KOD_TIP from session_.formatPageIndex.
    DSetGotIzd->setNewRecordHandler(
        [this](Dataset& row) { row.setValue(col::gotizd::KOD_TIP, session_.formatPageIndex); });
}

void TDM::setUpComputedFields() {
    // Press sheets including make-ready, and parent sheets including the make-ready share
    // of one press sheet; a print part cut 0 times from its parent sheet counts as cut
    // once, and shows so.
    DSetZakPrint->setComputedFields(
        {col::zakprint::PechListCalc, col::zakprint::BigListCalc}, [](Dataset::RowAccess& row) {
            // Worked case: KOLLISTPECH 1000 and make-ready 50 give PechListCalc 1050. KOLBUMLIST
            // 500 with KOLPREDREZ 4 gives 500 + 50/4 = 512.5.
            const double makeReady = row.asDouble(col::zakprint::ITOGOLISTPRILAD);
            row.setValue(
                col::zakprint::PechListCalc,
                costing::roundToCents(row.asDouble(col::zakprint::KOLLISTPECH) + makeReady));
            // Writing 1 back both avoids a division by zero below and makes the row show 1.
            if (row.asInt(col::zakprint::KOLPREDREZ) == 0) {
                row.setValue(col::zakprint::KOLPREDREZ, 1);
            }
            row.setValue(col::zakprint::BigListCalc,
                         costing::roundToCents(row.asDouble(col::zakprint::KOLBUMLIST) +
                                               makeReady / row.asInt(col::zakprint::KOLPREDREZ)));
        });
    // No fields are added for these two lists; the handler only rewrites the PAINT of each row.
    DSetArchiv->setComputedFields({}, showColoursAsNumbers);
    DSetPredl->setComputedFields({}, showColoursAsNumbers);
    // Only the working list trims the edition name; the archive and proposal lists show it as
    // stored.
    DSetZakaz->setDisplayFormat(col::zakaz::NAMEIZD, trimmedName);
    // Prices are shown to the kopeck, as on paper: "212 210,98", in every order list.
    for (const zel::ColumnName field :
         {col::zakaz::STOIM, col::zakaz::EXEMP, col::zakaz::STOIMDOPVAL, col::zakaz::EXEMPDOPVAL,
          col::zakaz::SEBES}) {
        for (Dataset* orders : {DSetZakaz, DSetArchiv, DSetPredl}) {
            orders->setDisplayFormat(field,
                                     [](const QVariant& value) { return zel::formatMoney(value); });
        }
    }
    // So are the line totals of the works.
    for (Dataset* works : {DSetZakDop, DSetZakPos}) {
        works->setDisplayFormat(col::dopostpech::ALLCENA,
                                [](const QVariant& value) { return zel::formatMoney(value); });
    }
    // The paper rows of an order's materials keep their unit as a code.
    DSetZakMat->setDisplayFormat(col::zakmat::EDIZM, zel::materialUnitText);
}

// DSetZakaz and DSetObsh always reopen first, then the extras in their given order. The cycle
// returns DSetZakaz to kod.
void TDM::refresh(const QVariant& kod, std::initializer_list<Dataset*> extra) {
    QVector<Dataset*> reopen{DSetZakaz, DSetObsh};
    reopen.append(QVector<Dataset*>(extra));
    refreshCycle(reopen, DSetZakaz, kod);
}

}  // namespace zelvan
