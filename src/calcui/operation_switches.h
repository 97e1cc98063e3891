#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "core/schema/column_name.h"

class QWidget;

namespace zelvan {
class TDM;
}

namespace zel {
class Dataset;
}

namespace calcui {

// A switch of an optional operation (a check box named as its component) and the
// controls it enables while ticked.
struct OperationSwitch {
    QString name;
    QStringList governed;
};

// Every switch of the input windows; a window without a switch or control skips it.
const QVector<OperationSwitch>& operationSwitches();

// Enables the controls of the switch `name` in `window` by its state; the embossing
// switch then re-evaluates the cliché, blind-embossing and foil switches and the passes
// and share choices, each by its own value.
void applySwitch(QWidget& window, const QString& name);
// The passes and share choices: their edit is enabled when the second, unlabelled item
// (a number typed by hand) is chosen.
void applyManualChoice(QWidget& window, const QString& radioGroupName);
// Every switch and choice of the window, as the print part on screen has them.
void applyAllSwitches(QWidget& window);

// A print part with no colours on one side (face or back colours 0 or empty) has no
// back to turn onto: its forms and make-readies are counted as "Чужой" whatever OBOROT
// holds. The window shows it so: "Чужой" is stored in the current print part (put into
// editing when it is not 1 yet), so that the process cards say the same, and the
// "Оборот" choice is locked.
bool printsOneSide(const QString& faceColours, const QString& backColours);
void storeOneSidedTurning(zel::Dataset& part);
void lockTurning(QWidget& window, bool oneSide);

// The print part's columns of one finishing operation that take a machine's norms.
struct FinishingColumns {
    zel::ColumnName kod;        // KODLAKIR, ...
    zel::ColumnName speed;      // SPEEDLAKIR, ...
    zel::ColumnName makeReady;  // PRILADLAKIR, ...
    zel::ColumnName price;      // CENALAKIR, ...
    zel::ColumnName calcType;   // TIPCALCLAKIR, ...
    zel::ColumnName overhead;   // NAKLLAKIR, ...
};

// A finishing machine look-up: the list of its machines and the operation's columns in
// the print part.
struct FinishingLookup {
    QString name;           // LakirMach, PriprMach, ...
    zel::ColumnName field;  // the print part's column of the machine's name
    FinishingColumns norms;
    zel::Dataset* zelvan::TDM::*machines;
};

const QVector<FinishingLookup>& finishingLookups();

// Copies the norms of the machine the look-up stored in the current print part (found by
// name in the look-up's list) into the print part: code, speed, make-ready, price, calculation type
// and overhead price (and for embossing the per-hour/in-sheets flag). Does nothing for an unknown
// look-up or an empty list.
void copyMachineNorms(zelvan::TDM& dm, const QString& lookupName);

}  // namespace calcui
