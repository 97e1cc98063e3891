#include "warehouse/catalogue_rules.h"

#include "core/fb/statement.h"
#include "core/schema/columns.h"
#include "warehouse/dm.h"

namespace col = zel::col;

namespace warehouse {

QString supplierListSql(const QString& field) {
    return QStringLiteral("select * from POSTAV order by ") + field;
}

bool severalTypesExist(TDM& dm) {
    // The second type, if there is one: neither the types nor their number is read.
    fb::Statement second(dm.transaction(),
                         QStringLiteral("select first 1 skip 1 KOD from TIPMATERIALS"));
    second.open();
    return second.fetch();
}

bool deleteMaterialType(TDM& dm) {
    zel::Dataset& types = *dm.DSetTipMater;
    // Every material of the type counts, shown or not.
    fb::Statement material(
        dm.transaction(), QStringLiteral("select first 1 KOD from MATERIALS where KOD_TIP = :KOD"));
    material.setParameter(QStringLiteral("KOD"), types.value(col::tipmaterials::KOD));
    material.open();
    if (material.fetch()) {
        return false;
    }
    material.close();
    types.remove();
    return true;
}

QString typeInUseText() {
    return QStringLiteral(
        "Невозможно удалить! Сначала удалите все материалы относящиеся к "
        "подгруппе");
}

}  // namespace warehouse
