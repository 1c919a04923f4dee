/*
 * Writes a document's header row to Transactions and its lines to StockFlow in one database
 * transaction, and names the columns of both. HeaderRow::blank gives each header column an empty
 * value, with UserAdded and TimeAdded kept on update; callers then fill it through set and
 * keepOnUpdate. writeDocument tests the document number again, inserts or updates the header, then
 * inserts, updates or deletes lines against the FlowIds that were loaded. It runs the afterLines
 * hook before it commits.
 */
#include "documents/document_writer.h"

#include "data/database.h"
#include "documents/document_numbers.h"

#include <QStringList>
#include <QVariantList>

namespace {

const char* const HeaderColumns[] = {
    "DocNo",    "TranDate", "Nature",   "EmpID",     "Desc",         "TranType",     "D1",
    "D1Date",   "D2",       "D2Date",   "text1",     "text2",        "text3",        "text4",
    "text5",    "text6",    "text7",    "text8",     "text9",        "text10",       "text11",
    "text12",   "Numeric1", "Numeric2", "Discount",  "Tax1",         "Tax2",         "AdditionalTax",
    "carriage", "tramount", "Received", "Balance",   "WordsAmt",     "LocationFrom", "LocationTo",
    "UserAdded", "TimeAdded", "UserEdited", "TimeEdited", "Cancel",   "invledger"};

// Decides a blank column's starting value: text columns start as an empty text, the rest at 0,
// with names matched in any letter case.
bool isTextColumn(const QString& column)
{
    static const QStringList texts = {"Nature", "Desc",  "D1",    "D1Date", "D2",     "D2Date",
                                      "text1",  "text2", "text3", "text4",  "text5",  "text6",
                                      "text7",  "text8", "text9", "text10", "text11", "text12",
                                      "WordsAmt"};
    return texts.contains(column, Qt::CaseInsensitive);
}

QString quoted(const QString& column)
{
    // Double quotes make each name an identifier, so a keyword such as Desc works as a column.
    return QLatin1Char('"') + column + QLatin1Char('"');
}

qint64 writeHeader(Database& db, const DocumentWrite& write)
{
    QStringList columns;
    QVariantList values;
    for (const HeaderField& f : write.header.fields()) {
        // On an update, kept columns stay out of the SET list and their stored values stand. An
        // insert writes every field.
        if (write.tranNo != 0 && f.keptOnUpdate)
            continue;
        columns << quoted(f.column);
        values << f.value;
    }
    if (write.tranNo == 0) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        db.execute(QStringLiteral("INSERT INTO Transactions (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
        // The new row's id is returned as the document's TranNo.
        return db.lastInsertId();
    }
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    // This value fills the final placeholder, the one in WHERE TranNo.
    values << write.tranNo;
    const int changed = db.execute(
        QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = ?").arg(sets.join(QStringLiteral(", "))),
        values);
    // No changed row means no row has that TranNo, so the save is refused rather than writing
    // nothing.
    if (changed == 0)
        throw SaveRefused(QStringLiteral("The document being edited no longer exists. It may have been deleted."));
    return write.tranNo;
}

void writeLines(Database& db, const DocumentWrite& write, qint64 tranNo)
{
    StatementCache statements(db);  // each shape of write prepared once for all the lines
    QSet<qint64> kept;
    // The main grid's lines come first, then each further grid's.
    std::vector<const Recordset*> sets = {write.lines};
    sets.insert(sets.end(), write.moreLines.begin(), write.moreLines.end());
    for (const Recordset* set : sets) {
        if (!set || !set->isOpen())
            continue;
        Recordset rows = set->clone();
        const int itemField = rows.fieldIndex(QStringLiteral("ItemCode"));
        const int keyField = rows.fieldIndex(QStringLiteral("FlowId"));
        QStringList sets;
        QStringList marks;
        QStringList differs;
        for (const QString& c : lineColumns()) {
            // Numbered parameters let the update use each value in both its SET and its IS NOT
            // test. With the 26 line columns, the FlowId is ?27.
            const QString number = QString::number(sets.size() + 1);
            sets << quoted(c) + QStringLiteral(" = ?") + number;
            marks << QStringLiteral("?");
            // IS NOT treats Null as a value, so a change to or from Null counts as a difference.
            differs << quoted(c) + QStringLiteral(" IS NOT ?") + number;
        }
        const QString insert = QStringLiteral("INSERT INTO StockFlow (%1) VALUES (%2)")
                                   .arg(lineSelectList().section(QStringLiteral(", "), 1),
                                        marks.join(QStringLiteral(", ")));
        // A kept line that is unchanged is not rewritten: neither its indexes nor its triggers
        // are touched.
        const QString update = QStringLiteral("UPDATE StockFlow SET %1 WHERE FlowId = ?%2 AND (%3)")
                                   .arg(sets.join(QStringLiteral(", ")), QString::number(sets.size() + 1),
                                        differs.join(QStringLiteral(" OR ")));
        int serial = 0;
        for (int pos = 0; pos < rows.recordCount(); ++pos) {
            // Rows without an item code are neither written nor numbered.
            if (rows.valueAt(pos, itemField).isNull())
                continue;
            // Serial counts only the written rows and restarts at 1 for each grid: items in rows
            // 1, 3 and 4 get 1, 2 and 3.
            ++serial;
            QVariantList values;
            for (const QString& c : lineColumns()) {
                if (c == QLatin1String("TranNo"))
                    values << tranNo;
                else if (c == QLatin1String("Serial"))
                    values << serial;
                else if (c == QLatin1String("LocationID"))
                    values << write.lineLocation;
                else if (c == QLatin1String("Packs") || c == QLatin1String("PackPcs"))
                    values << 1;
                else
                    values << rows.valueAt(pos, rows.fieldIndex(c));
            }
            const QVariant key = rows.valueAt(pos, keyField);
            // A row updates its StockFlow line only when its FlowId was among those loaded. Any
            // other row is inserted.
            if (!key.isNull() && write.loadedFlowIds.contains(key.toLongLong())) {
                values << key;
                statements.execute(update, values);
                // The line is marked kept even when the update changed nothing, so the deletion
                // below spares it.
                kept.insert(key.toLongLong());
            } else {
                statements.execute(insert, values);
            }
        }
    }
    // Each loaded line that no grid row claimed is deleted.
    for (qint64 flowId : write.loadedFlowIds) {
        if (!kept.contains(flowId))
            statements.execute(QStringLiteral("DELETE FROM StockFlow WHERE FlowId = ?"), {flowId});
    }
}

}  // namespace

HeaderRow HeaderRow::blank()
{
    HeaderRow row;
    for (const char* name : HeaderColumns) {
        const QString column = QString::fromLatin1(name);
        row.m_fields.push_back({column, isTextColumn(column) ? QVariant(QString()) : QVariant(0),
                                column == QLatin1String("UserAdded") ||
                                    column == QLatin1String("TimeAdded")});
    }
    return row;
}

const HeaderField* HeaderRow::find(const QString& column) const
{
    for (const HeaderField& f : m_fields) {
        if (f.column.compare(column, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

HeaderField& HeaderRow::field(const QString& column)
{
    for (HeaderField& f : m_fields) {
        if (f.column.compare(column, Qt::CaseInsensitive) == 0)
            return f;
    }
    // An unknown column throws, so set and keepOnUpdate take only the columns that blank created.
    // value answers an invalid QVariant instead.
    throw std::invalid_argument("No header column " + column.toStdString());
}

void HeaderRow::set(const QString& column, const QVariant& value)
{
    field(column).value = value;
}

QVariant HeaderRow::value(const QString& column) const
{
    const HeaderField* f = find(column);
    return f ? f->value : QVariant();
}

void HeaderRow::keepOnUpdate(const QString& column, bool kept)
{
    field(column).keptOnUpdate = kept;
}

const QStringList& lineColumns()
{
    static const QStringList columns = {
        "TranNo",       "Serial",   "ItemCode",  "ItemName", "ProductSerials", "Packs",
        "PackPcs",      "StockIn",  "StockOut",  "Unit",     "Rate",           "GrossAmt",
        "DiscRate",     "DiscAmt",  "ItemValue", "Tax1RateType", "Tax1Rate",   "Tax1Amt",
        "Tax2RateType", "Tax2Rate", "Tax2Amt",   "TotalInclTax", "Packing",    "Supplier",
        "LocationID",   "Balance"};
    return columns;
}

QString lineSelectList()
{
    // FlowId leads, so a select with this list carries the key that writeLines matches on.
    return QStringLiteral("FlowId, ") + lineColumns().join(QStringLiteral(", "));
}

qint64 writeDocument(const DocumentWrite& write)
{
    Database& db = Database::instance();
    // Every step up to commit runs inside this transaction, and an exception from any of them
    // leaves commit unreached.
    Transaction tx(db);
    // Tested again here: the number may have been taken since the checks before the write.
    if (!CheckDocNoUnique(write.docNoTypes, write.docNoText, write.tranNo))
        throw SaveRefused(
            QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."),
            true);
    const qint64 tranNo = writeHeader(db, write);
    writeLines(db, write, tranNo);
    // The hook runs inside the same transaction and receives the document's TranNo.
    if (write.afterLines)
        write.afterLines(tranNo);
    tx.commit();
    return tranNo;
}

// The lines stay: without their header they count nowhere, yet they still show that their
// items were used.
void deleteDocument(qint64 tranNo)
{
    Database::instance().execute(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {tranNo});
}
