#pragma once

#include <QString>

class QWidget;

namespace zelvan {
class TDM;
}

namespace pickers {

class TfrmVybMat;

// A material button of an input window (btnPaper … btnKongr): opens the material picker
// over the catalogue, centred on the input window at 700 × 500, and copies the chosen
// material into the current print part by the button's columns. The print part is left
// in editing either way (after "Отмена" unchanged); the catalogue is closed afterwards.
void chooseMaterial(zelvan::TDM& dm, TfrmVybMat& picker, QWidget* inputWindow,
                    const QString& buttonName);

}  // namespace pickers
