#pragma once

#include "data/recordset.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <vector>

// One column of a document's Transactions row as a save writes it.
struct HeaderField {
    QString column;
    QVariant value;
    bool keptOnUpdate = false;  // written only when the document is first saved
};

// The header row of a document, in the order its columns are written.
class HeaderRow {
public:
    // The 41 columns of a header with empty texts and zero amounts; UserAdded and TimeAdded
    // are kept on update.
    static HeaderRow blank();

    void set(const QString& column, const QVariant& value);
    QVariant value(const QString& column) const;
    // Marks a column as written on the first save only (conversion marks, the creator).
    void keepOnUpdate(const QString& column, bool kept = true);
    const std::vector<HeaderField>& fields() const { return m_fields; }

private:
    HeaderField& field(const QString& column);
    const HeaderField* find(const QString& column) const;
    std::vector<HeaderField> m_fields;
};

// The StockFlow columns a document line carries (all but the key and the derived LineCounts
// and LineDate, which the database keeps).
const QStringList& lineColumns();
// "FlowId, TranNo, ..." for a line query.
QString lineSelectList();

// A save the window refuses while writing (the number was taken meanwhile, the document
// being edited is gone): nothing is written; the message is shown titled "Cannot Save".
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString& message, bool focusDocNo = false)
        : std::runtime_error(message.toStdString()), m_message(message), m_focusDocNo(focusDocNo)
    {
    }
    QString message() const { return m_message; }
    bool focusDocNo() const { return m_focusDocNo; }

private:
    QString m_message;
    bool m_focusDocNo;
};

// Everything one save writes.
struct DocumentWrite {
    qint64 tranNo = 0;  // the document being edited; 0 writes a new one
    HeaderRow header;
    // The duplicate-number test made again inside the write (see CheckDocNoUnique).
    QList<int> docNoTypes;
    QString docNoText;
    // The window's line rows in grid order; rows without an ItemCode are not lines.
    const Recordset* lines = nullptr;
    // Further line sets of the document (a production run's product), each numbered from 1
    // by itself.
    std::vector<const Recordset*> moreLines;
    // What the save sets on every line.
    QVariant lineLocation;
    // The lines the document had when it was loaded: those not kept are deleted.
    QSet<qint64> loadedFlowIds;
    // Runs inside the transaction after the lines (mirrored rows of a transfer).
    std::function<void(qint64 tranNo)> afterLines;
};

// Writes the header and the lines in one transaction and returns the document's TranNo.
// Kept lines keep their FlowId and are numbered 1..n in grid order; new ones are added; the
// loaded lines no longer present are deleted. Throws SaveRefused or DbError; on either,
// nothing is written.
qint64 writeDocument(const DocumentWrite& write);

// Deletes a document's header. Its lines stay with their TranNo and count nowhere (LineCounts
// 0); the TranNo is never handed out again.
void deleteDocument(qint64 tranNo);
