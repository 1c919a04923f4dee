#pragma once

#include <QString>

class QLineEdit;

// Puts `text` on the clipboard and chooses Paste from the box's right-click menu, as a user
// does; false when the menu offers no Paste to choose.
bool pasteFromMenu(QLineEdit* box, const QString& text);
