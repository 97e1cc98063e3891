#pragma once

#include <QString>

namespace zel {
class Dataset;
}

namespace calcui {

// Stores a text copied from elsewhere (a machine's, a work's or a format's name) cut to
// the length of the column the dataset stores it in, so that the row always saves.
void setFittedText(zel::Dataset& dataset, const QString& field, const QString& text);

}  // namespace calcui
