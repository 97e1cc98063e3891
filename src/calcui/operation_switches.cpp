/*
 * The input windows enable their controls from two tables, matching every switch and control by
 * object name through findChild, so a window that lacks one simply skips it. applySwitch enables a
 * switch's governed controls by its check state. For embossing it then re-applies the cliché,
 * blind-embossing and foil switches and the two manual choices. applyAllSwitches runs the whole
 * table in order. finishingLookups ties each machine look-up to its machines dataset and norm
 * columns, for copyMachineNorms. The last three functions make one-sided printing store and show
 * "Чужой" turning.
 */
#include "calcui/operation_switches.h"

#include <QAbstractButton>
#include <QWidget>

#include "core/schema/columns.h"
#include "ui/radio_group.h"
#include "zelvan/dm.h"

namespace calcui {
namespace {

const QString kEmbossing = QStringLiteral("Tisn");
// These three are also governed controls of embossing, so after their boxes are enabled or
// disabled their own sub-controls are re-evaluated by each box's own check state.
const QStringList kEmbossingDependents = {QStringLiteral("Klish"), QStringLiteral("Kongr"),
                                          QStringLiteral("Folg")};
const QStringList kManualChoices = {QStringLiteral("RaspolTisn"), QStringLiteral("DolyaTisn")};

void setEnabled(QWidget& window, const QString& name, bool enabled) {
    // A control the window lacks is ignored.
    if (auto* control = window.findChild<QWidget*>(name)) {
        control->setEnabled(enabled);
    }
}

}  // namespace

const QVector<OperationSwitch>& operationSwitches() {
    // A function-local static is built once on the first call and shared by every window. Each
    // name must equal a widget's objectName exactly, or that entry does nothing.
    static const QVector<OperationSwitch> switches = {
        {"tipPh", {"btnPh", "Ph", "timePh"}},
        {"tipPl", {"btnPl", "Pl", "timePl"}},
        {"Lakir", {"tipLakir", "LakirMach", "NameLak", "btnLak", "CenaLakKg"}},
        {"Pripr", {"tipPripr", "PriprMach"}},
        {"Falts", {"FaltsMach"}},
        {"Rezka", {"RezkaMach"}},
        {"Vys", {"VysMach"}},
        {"ListPod", {"ListPodMach"}},
        {"Skl", {"SklMach"}},
        {"Shv", {"ShvMach"}},
        {"tipShtamp", {"edTimeShtamp", "edCostShtamp", "edLenShtamp", "edWidShtamp"}},
        {"Tisn",
         {"FormatTisn", "LenTisn", "WidTisn", "TisnMach", "Klish", "Kongr", "Folg", "RaspolTisn",
          "DolyaTisn", "edKolPrilad"}},
        {"Klish", {"KlishMat", "LenKlish", "WidKlish", "btnKlish", "KolKlsh"}},
        {"Kongr", {"KongrMat", "KongrKol", "btnKongr"}},
        {"Folg", {"FolgMat", "btnFolg"}},
    };
    return switches;
}

void applySwitch(QWidget& window, const QString& name) {
    auto* box = window.findChild<QAbstractButton*>(name);
    // Without its check box there is no state to read, so the governed controls are left as they
    // are, even when they exist.
    if (box == nullptr) {
        return;
    }
    // The loop does not stop at the first match; each table name occurs once, so each switch is
    // applied once.
    for (const OperationSwitch& candidate : operationSwitches()) {
        if (candidate.name != name) {
            continue;
        }
        for (const QString& control : candidate.governed) {
            setEnabled(window, control, box->isChecked());
        }
    }
    // The recursion is one level deep, since none of the dependents is the embossing switch.
    if (name == kEmbossing) {
        for (const QString& dependent : kEmbossingDependents) {
            applySwitch(window, dependent);
        }
        for (const QString& choice : kManualChoices) {
            applyManualChoice(window, choice);
        }
    }
}

void applyManualChoice(QWidget& window, const QString& radioGroupName) {
    auto* group = window.findChild<zel::ui::RadioGroup*>(radioGroupName);
    if (group == nullptr) {
        return;
    }
    // Any name other than "RaspolTisn" falls through to dbedDolyaTisn.
    const QString edit = radioGroupName == QLatin1String("RaspolTisn")
                             ? QStringLiteral("dbedProgonTisn")
                             : QStringLiteral("dbedDolyaTisn");
    // Index 1 is the second item. For example, index 0, or -1 when nothing is chosen, disables the
    // edit.
    setEnabled(window, edit, group->itemIndex() == 1);
}

// Klish, Kongr and Folg come after Tisn in the table. They are applied twice, both times by their
// own state, so the result is the same.
void applyAllSwitches(QWidget& window) {
    for (const OperationSwitch& candidate : operationSwitches()) {
        applySwitch(window, candidate.name);
    }
}

const QVector<FinishingLookup>& finishingLookups() {
    using zelvan::TDM;
    namespace zp = zel::col::zakprint;
    // The machines entry is a pointer to a TDM member, so the one static table serves whichever
    // TDM is passed to copyMachineNorms.
    static const QVector<FinishingLookup> lookups = {
        {"LakirMach",
         zp::NAMELAKIR,
         {zp::KODLAKIR, zp::SPEEDLAKIR, zp::PRILADLAKIR, zp::CENALAKIR, zp::TIPCALCLAKIR,
          zp::NAKLLAKIR},
         &TDM::DSetLak},
        {"PriprMach",
         zp::NAMEPRIPR,
         {zp::KODPRIPR, zp::SPEEDPRIPR, zp::PRILADPRIPR, zp::CENAPRIPR, zp::TIPCALCPRIPR,
          zp::NAKLPRIPR},
         &TDM::DSetPripr},
        {"ListPodMach",
         zp::NAMELISTPOD,
         {zp::KODLISTPOD, zp::SPEEDLISTPOD, zp::PRILADLISTPOD, zp::CENALISTPOD, zp::TIPCALCLISTPOD,
          zp::NAKLLISTPOD},
         &TDM::DSetListPod},
        {"FaltsMach",
         zp::NAMEFALTS,
         {zp::KODFALTS, zp::SPEEDFALTS, zp::PRILADFALTS, zp::CENAFALTS, zp::TIPCALCFALTS,
          zp::NAKLFALTS},
         &TDM::DSetFalts},
        {"RezkaMach",
         zp::NAMEREZKA,
         {zp::KODREZKA, zp::SPEEDREZKA, zp::PRILADREZKA, zp::CENAREZKA, zp::TIPCALCREZKA,
          zp::NAKLREZKA},
         &TDM::DSetRezka},
        {"VysMach",
         zp::NAMEVYS,
         {zp::KODVYS, zp::SPEEDVYS, zp::PRILADVYS, zp::CENAVYS, zp::TIPCALCVYS, zp::NAKLVYS},
         &TDM::DSetVys},
        {"TisnMach",
         zp::NAMETISN,
         {zp::KODTISN, zp::SPEEDTISN, zp::PRILADTISN, zp::CENATISN, zp::TIPCALCTISN, zp::NAKLTISN},
         &TDM::DSetTisn},
        {"SklMach",
         zp::NAMESKLEIKA,
         {zp::KODSKLEIKA, zp::SPEEDSKLEIKA, zp::PRILADSKLEIKA, zp::CENASKLEIKA, zp::TIPCALCSKLEIKA,
          zp::NAKLSKLEIKA},
         &TDM::DSetSkl},
        {"ShvMach",
         zp::NAMESHIVKA,
         {zp::KODSHIVKA, zp::SPEEDSHIVKA, zp::PRILADSHIVKA, zp::CENASHIVKA, zp::TIPCALCSHIVKA,
          zp::NAKLSHIVKA},
         &TDM::DSetShv},
    };
    return lookups;
}

void copyMachineNorms(zelvan::TDM& dm, const QString& lookupName) {
    namespace machine = zel::col::machine;
    for (const FinishingLookup& lookup : finishingLookups()) {
        if (lookup.name != lookupName) {
            continue;
        }
        // The member pointer picks this look-up's machines dataset on the given TDM instance.
        zel::Dataset& machines = *(dm.*lookup.machines);
        zel::Dataset& part = *dm.DSetZakPrint;
        // The machine is found by the name the look-up stored in the print part. An inactive list
        // or an unmatched name leaves the print part untouched.
        if (!machines.isActive() || !machines.locate(machine::NAME, part.value(lookup.field))) {
            return;
        }
        const FinishingColumns& norms = lookup.norms;
        part.setValue(norms.kod, machines.value(machine::KOD));
        part.setValue(norms.speed, machines.value(machine::MAXSPEED));
        // make-ready takes PRILAD2 and overhead takes PRILAD1; the mapping is not by matching
        // names.
        part.setValue(norms.makeReady, machines.value(machine::PRILAD2));
        part.setValue(norms.price, machines.value(machine::COST));
        part.setValue(norms.calcType, machines.value(machine::TIPNAKL));
        part.setValue(norms.overhead, machines.value(machine::PRILAD1));
        if (lookup.field == zel::col::zakprint::NAMETISN) {
            part.setValue(zel::col::zakprint::TISNLISTCHAS, machines.value(machine::TIPLISTCHAS));
        }
        // Only the first entry with the name is used.
        return;
    }
}

bool printsOneSide(const QString& faceColours, const QString& backColours) {
    return faceColours.trimmed().toDouble() == 0 || backColours.trimmed().toDouble() == 0;
}

void storeOneSidedTurning(zel::Dataset& part) {
    constexpr int kOtherSidePlates = 1;  // "Чужой"
    const QVariant turning = part.value(zel::col::zakprint::OBOROT);
    // The value is written only when it is null or not 1. A row already holding 1 is not put into
    // editing.
    if (!turning.isValid() || turning.toInt() != kOtherSidePlates) {
        part.setValue(zel::col::zakprint::OBOROT, kOtherSidePlates);
    }
}

void lockTurning(QWidget& window, bool oneSide) {
    if (auto* turning = window.findChild<QWidget*>(QStringLiteral("Oborot"))) {
        // Disabled for one-sided printing, so the choice cannot contradict the stored "Чужой".
        turning->setEnabled(!oneSide);
    }
}

}  // namespace calcui
