#pragma once

class QCoreApplication;

namespace zel {

// What every program of the system does first, right after its application object is
// made: Russian becomes the default locale (numbers "212 210,98", dates "12.12.2026",
// the calendar's month and day names) and Qt's own texts (file and print dialogs,
// standard buttons) are loaded in Russian. The translators live as long as `app`.
void startInRussian(QCoreApplication& app);

}  // namespace zel
