#pragma once

#include <QString>
#include <QVariant>

namespace fb {
class Transaction;
}

namespace zel {
class Dataset;
}

namespace pickers {

// What the material picker hands back: the chosen material and the name of its type.
// Numbers keep the material's empty values empty.
struct MaterialChoice {
    QString typeName;
    QVariant kod;
    QString name;
    QString unit;
    QVariant length;
    QVariant width;
    QVariant extra;  // PLOTN: paper weight, ink or varnish norm, exposure time
    QVariant price;
};

// The current material of `materials` on the current type of `types`.
MaterialChoice currentMaterial(const zel::Dataset& types, const zel::Dataset& materials);

// Paper priced per sheet rather than per kilogram: the unit is written exactly as one of
// the warehouse's sheet units (letter case counts).
bool isSheetUnit(const QString& unit);

// The name of the first parent-sheet format of exactly this size, empty when there is none.
QString parentFormatOfSize(fb::Transaction& transaction, double length, double width);

// Copies a chosen material into the current row of the print parts `printPart` by the
// button it was chosen with (btnPaper, btnPaint, btnLak, btnPh, btnPl, btnKlish, btnFolg,
// btnKongr). Paper also takes its sizes in whole millimetres, the parent-sheet format of
// its exact size and whether it is priced per sheet. Texts are cut to their columns.
// Throws std::invalid_argument for a button of another name.
void writeMaterialChoice(zel::Dataset& printPart, fb::Transaction& transaction,
                         const QString& buttonName, const MaterialChoice& choice);

}  // namespace pickers
