#pragma once

#include <QString>
#include <memory>

#include "warehouse/dm.h"

namespace warehouse {

class TfrmMain;

// zelstock as it starts: the data module connected to the database named by root.cfg in
// the start-up folder, its datasets open, and the main window with every other window
// created once.
class Program {
  public:
    explicit Program(const QString& startFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Connects and shows the main window maximized. False when the program must end at
    // once; the user has been told why ("Ошибка связи с БД!!!" for any connection
    // failure).
    bool start();

    TDM& dm() { return dm_; }
    TfrmMain& mainWindow() { return *mainWindow_; }

  private:
    QString startFolder_;
    TDM dm_;
    std::unique_ptr<TfrmMain> mainWindow_;
};

}  // namespace warehouse
