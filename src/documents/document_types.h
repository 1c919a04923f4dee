#pragma once

#include <QList>
#include <QString>

// Which window shows a saved document of each type, and the right that lets a user browse
// documents of that type. The first row of a type wins. A window that adds a document type
// adds its row here; a type without a row opens nothing.
struct DocumentWindowEntry {
    int tranType;
    const char* window;
    int browseRight;
};

const QList<DocumentWindowEntry>& DocumentWindowMap();
const DocumentWindowEntry* documentWindowFor(int tranType);

// A double-click on a list row that belongs to a saved document (the row's TranNo and
// TranType as the list's hidden boxes show them): checks the browse right of the type and
// opens the document in its window. `onlyTypes` limits the map (a list that opens only some
// types); empty means the whole map. An empty number, a type without a row or a window not
// yet registered does nothing.
void OpenDocumentFromList(const QString& tranNoText, const QString& tranTypeText,
                          const QList<int>& onlyTypes = {});
