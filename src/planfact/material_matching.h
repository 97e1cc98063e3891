#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace planfact {

// One row of an order's materials list as the comparison reads it.
struct ListedMaterial {
    QString name;
    QString unit;
    QString format;
    QString typeName;  // "Поставщик": the material type the row was taken from
    QVariant toIssue;  // "Выдать"
    QString extra;     // "Дополнительно"
    // The extra parameter (paper weight) of the warehouse material of the same name, when
    // there is one: a row copied from the catalogue or the calculation carries it in
    // "Дополнительно", where it is no quantity.
    QVariant catalogueParameter;
    double cataloguePrice = 0;
};

// Everything issued to the order of one warehouse material (one MOVE.KOD_MATERIAL),
// whatever the material was called when each issue was made.
struct IssuedMaterial {
    QVariant kod;
    QString name;  // its name in the warehouse now
    QString unit;
    QString typeName;
    QVariant parameter;  // its extra parameter (PLOTN)
    double quantity = 0;
    double value = 0;  // each issue at the price of the receipt it came from
};

// One line of the materials comparison.
struct MaterialLine {
    QString name;           // the list's name, or the warehouse's for a material not listed
    QString warehouseName;  // the warehouse's name when it differs (a material renamed)
    QString unit;
    bool listed = true;
    double planned = 0;  // "Выдать" plus "Дополнительно" when that is a quantity
    double issued = 0;
    double issuedValue = 0;
    // The unit price the plan is valued at: that of the issues, or the catalogue's
    // price when nothing was issued.
    double unitPrice = 0;

    double plannedValue() const { return planned * unitPrice; }
    double quantityDifference() const { return issued - planned; }
    double valueDifference() const { return issuedValue - plannedValue(); }
    bool overIssued() const;
};

// The planned quantity of one list row: "Выдать" (empty counts as 0) plus
// "Дополнительно" when it reads wholly as a number and is not the material's extra
// parameter copied with it (a paper's weight).
double plannedQuantity(const ListedMaterial& row, const QVariant& issuedParameter = {});

// Puts the list beside the issues. Rows of the list with the same name (letter case and
// surrounding blanks aside) are one line, their plans added up; a line takes the issues of
// every warehouse material that has its name now. A material renamed in the warehouse
// after the list was made no longer has the list's name; it is recognised by its type:
// when, after matching by name, one material type has exactly one list line without issues
// and exactly one issued material not on the list, they are the same material — the line
// keeps the list's name and shows the warehouse's. Issued materials left over are lines of
// their own, marked not listed. Lines of the list come first by name, then the others by
// name.
QVector<MaterialLine> compareMaterials(const QVector<ListedMaterial>& list,
                                       const QVector<IssuedMaterial>& issued);

}  // namespace planfact
