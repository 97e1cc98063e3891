#pragma once

#include <QString>
#include <QStringList>

namespace zel {
class Dataset;
}

namespace zelvan {

class TDM;

// Whether an editor of reference rows starts on a new row or on the current one.
enum class EditorMode { Add, Edit };

// Machine kinds (MACHINE.TIP): the index of the machine window's tab.
inline constexpr int kPressTip = 0;
inline constexpr int kEmbossingTip = 6;

// The tab captions of the machine window, one per kind in the order of MACHINE.TIP.
QStringList machineTabCaptions();

// Gives `machines` (DSetMach) the list of one kind of machine, by name, the kind bound
// as a parameter; the caller opens it.
void setMachineList(zel::Dataset& machines, int tip);

// Removes every row of an open dataset, last to first.
void removeAllRows(zel::Dataset& dataset);

// Removes the current machine of DSetMach. A press takes its printing modes, overhead
// bands and make-ready waste bands with it, whatever it has of them, so no band is left
// without its press. A failure part-way removes nothing. Throws fb::Error or
// zel::DatasetError.
void deleteCurrentMachine(TDM& dm, bool press);

// The unit texts a finishing machine's editor shows beside its price, speed, overhead and
// make-ready, by how the machine is reckoned (MACHINE.TIPNAKL: 0 by time, 1 by sheets,
// 2 by copies).
struct UnitLabels {
    QString cost;
    QString speed;
    QString nakl;
    QString prilad;
    // On the embossing tab, reckoned by time, the per-hour/in-sheets choice stands where
    // the price's unit is.
    bool costShown = true;
    bool listChasShown = false;
};
UnitLabels unitLabels(int calcType, bool embossing);

}  // namespace zelvan
