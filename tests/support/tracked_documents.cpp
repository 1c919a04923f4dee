/*
 * Writes one Transactions row and its StockFlow lines in a single transaction through the Database
 * singleton, with the reference and quantity column names spliced into the SQL text by arg.
 */
#include "support/tracked_documents.h"

#include "data/database.h"

qint64 addTrackedDocument(const TrackedDocument& document)
{
    Database& db = Database::instance();
    Transaction transaction(db);
    // refColumn goes into the statement text rather than a bound value; the date is written as ISO
    // text, e.g. 2024-03-05.
    db.execute(QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, text1, %1, "
                              "Cancel, invledger) VALUES (?, ?, ?, ?, ?, ?, ?)")
                   .arg(document.refColumn),
               {document.docNo, document.date.toString(Qt::ISODate), document.tranType,
                document.party, document.ref, document.cancel ? 1 : 0, document.invledger ? 1 : 0});
    const qint64 tranNo = db.lastInsertId();
    int serial = 0;
    for (const TrackedDocument::Line& line : document.lines) {
        // A quantity that does not convert, Null included, gives 0, so GrossAmt and ItemValue are
        // 0; a quantity of 3 gives 6 for both.
        const double qty = line.quantity.toDouble();
        const QVariant code = line.itemCode.isEmpty() ? QVariant() : QVariant(line.itemCode);
        db.execute(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, %1, "
                                  "Unit, Rate, GrossAmt, DiscAmt, ItemValue, LocationID) "
                                  "VALUES (?, ?, ?, ?, ?, 'Pcs', 2, ?, 0, ?, 1)")
                       .arg(document.qtyColumn),
                   {tranNo, ++serial, code,
                    code.isNull() ? QVariant() : code.toString() + QStringLiteral(" name"),
                    line.quantity, qty * 2, qty * 2});
    }
    transaction.commit();
    return tranNo;
}
