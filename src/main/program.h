#pragma once

#include <QString>
#include <memory>

#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace calcui {
class CalcWizard;
class ResultWindows;
}  // namespace calcui

namespace zelvan {

class TfrmMachine;
class TfrmArchiv;
class TfrmMain;
class TfrmObsh;
class TfrmPass;
class TfrmPriladka;
class TfrmRaboty;
class TfrmRazn;
class TfrmUsers;
class TfrmPredl;
class TfrmZakaz;
class TfrmZapros;

// The windows the main window opens; all are created once at start-up.
struct Windows {
    TfrmPass* pass = nullptr;
    TfrmZakaz* zakaz = nullptr;
    TfrmUsers* users = nullptr;
    TfrmObsh* obsh = nullptr;
    TfrmMachine* machine = nullptr;
    TfrmPriladka* priladka = nullptr;
    TfrmRaboty* raboty = nullptr;
    TfrmRazn* razn = nullptr;
    TfrmArchiv* archiv = nullptr;
    TfrmZapros* zapros = nullptr;
    TfrmPredl* predl = nullptr;
    calcui::CalcWizard* wizard = nullptr;
    calcui::ResultWindows* results = nullptr;
};

// Wires the main window's actions to the windows they open, each dialog run inside the
// refresh cycle with the datasets it needs. A window left out (null) is not wired.
void composeWindows(TfrmMain& main, TDM& dm, Session& session, const Windows& windows);
// The part of it that wires the archive, the queries and the proposals.
void composeOrderRegister(TfrmMain& main, TDM& dm, const Windows& windows);
// "&Тех.карта": the order state window of the order under the cursor, made anew each
// time; the main window stays disabled while it is open.
void composeProduction(TfrmMain& main, TDM& dm, Session& session);
// "План и факт" of the order under the cursor and "План и факт за период", windows made
// once; managers see only their own orders.
void composePlanFact(TfrmMain& main, TDM& dm, Session& session);
// The part of it that wires the result windows: "Посмотреть", the end of the calculation
// and its way back, and "Просмотр" of the archive and the queries.
void composeResults(TfrmMain& main, TDM& dm, const Windows& windows);

// zelvan61 as it starts: the data module connected to the database named by root.cfg in
// the start-up folder, every window created once, and the login shown.
class Program {
  public:
    explicit Program(const QString& startFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Connects and shows the login. False when the program must end at once; the user
    // has been told why.
    bool start();

    TDM& dm() { return dm_; }
    TfrmPass& login() { return *pass_; }
    TfrmMain& mainWindow() { return *mainWindow_; }

  private:
    Session session_;
    TDM dm_{session_};
    std::unique_ptr<TfrmMain> mainWindow_;
    // A window of its own: the login disables the main window, so it is not its child.
    std::unique_ptr<TfrmPass> pass_;
};

}  // namespace zelvan
