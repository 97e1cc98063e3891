#pragma once

class QLineEdit;

namespace zel::ui {

// The field hides what is typed behind one "*" per character, whatever mask character
// the desktop's style would draw.
void hideAsStars(QLineEdit& edit);

}  // namespace zel::ui
