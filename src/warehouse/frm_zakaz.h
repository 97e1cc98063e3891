#pragma once

#include <QDialog>

class QGroupBox;

namespace warehouse {

class TDM;

// "Информация о заказе": the order an issue was made for, read only.
class TfrmZakaz : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmZakaz(TDM& dm, QWidget* parent = nullptr);

  private:
    QGroupBox* GroupBox1;
};

}  // namespace warehouse
