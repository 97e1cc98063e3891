/*
 * Sets a format dataset's select and its FORMAT_KIND parameter for one kind; the dataset is not
 * opened here.
 */
#include "refdata/format_rules.h"

#include "core/dataset.h"

namespace zelvan {

// Only kind 0 sorts by name; every other value, not only 1 and 2, sorts widest first.
void setFormatList(zel::Dataset& formats, int kind) {
    formats.setSelectSql(kind == 0
                             ? QStringLiteral("select * from GOTIZD where kod_tip=:FORMAT_KIND "
                                              "order by name")
                             : QStringLiteral("select * from GOTIZD where kod_tip=:FORMAT_KIND "
                                              "order by wid desc"));
    formats.setParam(QStringLiteral("FORMAT_KIND"), kind);
}

}  // namespace zelvan
