#pragma once

#include <QString>

namespace warehouse {

class TDM;

// The statement of the suppliers' list ordered by the column `field` (a title click).
QString supplierListSql(const QString& field);

// Whether the material types may be deleted at all: the last type never is, so the
// delete buttons stay off while exactly one type exists. Reads no more than two types.
// Throws fb::Error.
bool severalTypesExist(TDM& dm);

// The "Удалить" of a material type, after the question: the current type of DSetTipMater
// goes only when no material at all belongs to it (also none the zero filter hides).
// Returns whether it went; when it did not, typeInUseText() says why. Throws fb::Error.
bool deleteMaterialType(TDM& dm);
QString typeInUseText();

}  // namespace warehouse
