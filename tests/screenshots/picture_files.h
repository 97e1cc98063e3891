#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace zel::reports {
class ReportDocument;
}

namespace screenshots {

// Saves what `window` shows once pending events are done, and prints the file's name.
void savePicture(QWidget& window, const QString& file);

// Saves a printout twice: the pages as a PDF beside `file` (".png" made ".pdf"), and the
// preview window at `size`, fitted to the page width, as the picture `file`.
void savePreviewPicture(const zel::reports::ReportDocument& document, const QString& file,
                        QSize size);

}  // namespace screenshots
