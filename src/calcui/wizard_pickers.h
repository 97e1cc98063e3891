#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace calcui {

// What the buttons of an input window open. Each one works on the current print part
// (the current row of DSetZakPrint, within the current order of DSetZakaz) and leaves
// its choice there; the input window shows the print part again afterwards. The
// program's composition fills these in; an empty function leaves its button doing
// nothing.
struct WizardPickers {
    // The eight material buttons (btnPaper, btnPaint, btnLak, btnPh, btnPl, btnKlish,
    // btnFolg, btnKongr), told apart by the button's object name.
    std::function<void(QWidget* inputWindow, const QString& buttonName)> chooseMaterial;
    // The press button (BtnMach / btnMach): press and printing mode.
    std::function<void(QWidget* inputWindow)> choosePress;
    // "Калькулятор" (btnCalc): the paper calculator, with the make-ready calculator
    // behind its own button.
    std::function<void(QWidget* inputWindow)> calculatePaper;
    // "Подобрать" (btnBest): the cheapest press, mode and formats for the part.
    std::function<void(QWidget* inputWindow)> chooseCheapestPress;
};

}  // namespace calcui
