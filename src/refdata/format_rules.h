#pragma once

namespace zel {
class Dataset;
}

namespace zelvan {

// Gives `formats` (DSetGotIzd) the standard formats of one kind (GOTIZD.KOD_TIP: 0
// finished products, 1 press sheets, 2 parent sheets), the kind bound as a parameter:
// finished formats by name, sheet formats widest first. The caller opens it.
void setFormatList(zel::Dataset& formats, int kind);

}  // namespace zelvan
