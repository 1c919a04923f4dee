#pragma once

#include <QString>

class DocumentForm;

// Types into the item-code cell of `row` as a user does, leaving the cell in editing, and tells
// whether the item list opened under the row's top (false when it did not open).
bool itemListOpensUnderRow(DocumentForm& window, int row, const QString& typed);
