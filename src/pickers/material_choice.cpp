#include "pickers/material_choice.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

#include "core/dataset.h"
#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "ui/field_limits.h"

namespace pickers {

namespace col = zel::col;

namespace {

// Where one button stores the parts of a choice; an empty name stores nothing.
struct MaterialColumns {
    const char* button;
    const char* typeName;
    const char* kod;
    const char* name;
    const char* length;
    const char* width;
    const char* extra;
    const char* price;
};

constexpr MaterialColumns kButtons[] = {
    {"btnPaper", "POSTAVBUM", "KODLIST", "NAMELIST", "LENLIST", "WIDLIST", "PLOTNLIST", "CENALIST"},
    {"btnPaint", "POSTAVPAINT", "KODPAINT", "NAMEPAINT", "PRLENPAINT", "PRWIDPAINT",
     "NORMRASXPAINT", "CENAKGPAINT"},
    {"btnLak", "POSTAVLAK", "KODLAK", "NAMELAK", "PRLENLAK", "PRWIDLAK", "NORMRASXLAK",
     "CENAKGLAK"},
    {"btnPh", "POSTAVPHOTOV", "KODPHOTOV", "NAMEPHOTOV", "", "", "TIMEPHOTOV", "CENASHTPHOTOV"},
    {"btnPl", "POSTAVPLAST", "KODPLAST", "NAMEPLAST", "", "", "TIMEPLAST", "CENASHTPLAST"},
    {"btnKlish", "", "KODKLISH", "NAMEKLISH", "LENKLISH", "WIDKLISH", "", "CENASHTKLISHE"},
    {"btnFolg", "", "KODFOLG", "NAMEFOLG", "LENFOLG", "WIDFOLG", "", "CENASHTFOLG"},
    {"btnKongr", "", "KODKONGR", "NAMEKONGR", "", "", "", "CENASHTKONGR"},
};

const MaterialColumns& columnsOf(const QString& buttonName) {
    for (const MaterialColumns& columns : kButtons) {
        if (buttonName == QLatin1String(columns.button)) {
            return columns;
        }
    }
    throw std::invalid_argument("no material button " + buttonName.toStdString());
}

void store(zel::Dataset& printPart, const char* field, const QVariant& value) {
    if (*field != '\0') {
        printPart.setValue(QLatin1String(field), value);
    }
}

void storeText(zel::Dataset& printPart, const char* field, const QString& text) {
    if (*field != '\0') {
        zel::ui::setFittedText(printPart, QLatin1String(field), text);
    }
}

// A sheet size in whole millimetres, cut toward zero; empty stays empty.
QVariant wholeMillimetres(const QVariant& size) {
    return size.isValid() && !size.isNull() ? QVariant(std::trunc(size.toDouble())) : QVariant();
}

}  // namespace

MaterialChoice currentMaterial(const zel::Dataset& types, const zel::Dataset& materials) {
    return {types.asString(col::tipmaterials::NAME),  materials.value(col::materials::KOD),
            materials.asString(col::materials::NAME), materials.asString(col::materials::EDIZM),
            materials.value(col::materials::DLINA),   materials.value(col::materials::SHIRINA),
            materials.value(col::materials::PLOTN),   materials.value(col::materials::CENA)};
}

bool isSheetUnit(const QString& unit) {
    static const QStringList sheetUnits{QStringLiteral("лист"), QStringLiteral("л"),
                                        QStringLiteral("л."), QStringLiteral("листы")};
    return sheetUnits.contains(unit, Qt::CaseSensitive);
}

QString parentFormatOfSize(fb::Transaction& transaction, double length, double width) {
    // The sizes are compared as fractions: bound to the small-integer columns directly, a
    // size of 700.5 would be rounded to 700 or 701 and find a format it does not have.
    fb::Statement select(transaction, QStringLiteral("select NAME from GOTIZD where KOD_TIP=2 and "
                                                     "LEN=cast(:LEN as double precision) and "
                                                     "WID=cast(:WID as double precision)"));
    select.setParameter(QStringLiteral("LEN"), length);
    select.setParameter(QStringLiteral("WID"), width);
    select.open();
    const QString name = select.fetch() ? select.value(0).toString() : QString();
    select.close();
    return name;
}

void writeMaterialChoice(zel::Dataset& printPart, fb::Transaction& transaction,
                         const QString& buttonName, const MaterialChoice& choice) {
    const MaterialColumns& columns = columnsOf(buttonName);
    const bool paper = buttonName == QLatin1String("btnPaper");
    storeText(printPart, columns.typeName, choice.typeName);
    store(printPart, columns.kod, choice.kod);
    storeText(printPart, columns.name, choice.name);
    store(printPart, columns.length, paper ? wholeMillimetres(choice.length) : choice.length);
    store(printPart, columns.width, paper ? wholeMillimetres(choice.width) : choice.width);
    store(printPart, columns.extra, choice.extra);
    store(printPart, columns.price, choice.price);
    if (paper) {
        zel::ui::setFittedText(
            printPart, col::zakprint::FORMATLIST,
            parentFormatOfSize(transaction, choice.length.toDouble(), choice.width.toDouble()));
        printPart.setValue(col::zakprint::EDIZMLIST, isSheetUnit(choice.unit) ? 1 : 0);
    }
}

}  // namespace pickers
