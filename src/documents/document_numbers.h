#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Document numbers are counted per document type (DocNo of Transactions).

// The typed text of a document-number box as a number: a whole number, blanks around it
// allowed; anything else (empty, letters, a fraction) is no document number.
std::optional<qint64> docNoValue(const QString& text);

// The number proposed for a new document of the type: the highest DocNo of the type,
// cancelled documents included, plus 1; 1 when the type has no document.
qint64 NextDocNo(int tranType);

// The duplicate-number test. `types` are the types that share one numbering (the window's own
// type, and for purchase and sale bills the type with tax). Passes when no document of those
// types carries the typed number (a text that is no number matches none). Otherwise it passes
// only for the document being edited (`shownTranNo`, 0 for a new document) when its stored
// number, written as text, is exactly the typed text.
bool CheckDocNoUnique(const QList<int>& types, const QString& typedDocNo, qint64 shownTranNo);
