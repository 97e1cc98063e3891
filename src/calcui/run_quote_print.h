#pragma once

class QWidget;

namespace zelvan {
class TDM;
}

namespace calcui {

// "Для клиента по тиражам" of a result window: the client estimate of the current order
// with the run lengths stored with it and their chart, in the print preview. An order
// without stored run lengths is told so; a database without their table gets the notice
// that names the command bringing it up to date. Database errors are shown.
void showRunQuote(zelvan::TDM& dm, QWidget* parent);

}  // namespace calcui
