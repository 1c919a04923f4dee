/*
 * Tests the document-number and write functions directly against a temporary database, without a
 * window. The fixture builds a batch StockFlow recordset shaped like a window's line source, and a
 * DocumentWrite for a type-45 header numbered as given. The tests cover how the next number is
 * found, uniqueness checks across types, inserts with renumbered lines, and edits that keep,
 * renumber, add or delete lines. They also cover columns kept after the first save, refusals and
 * rollback inside the write's transaction, and deletion that keeps line rows but stops them
 * counting.
 */
#include "data/database.h"
#include "documents/document_numbers.h"
#include "documents/document_writer.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace {

class DocumentWriterTest : public ::testing::Test {
protected:
    Database& db() { return m_db.db(); }

    // A batch line source like a window's, with one row per item code (empty: no item).
    Recordset lines(const QStringList& codes)
    {
        // "WHERE 0" returns no rows, so this gives an empty batch recordset with the window's line
        // columns; rows are then added in memory only, and writeDocument stores them.
        Recordset rs = db().open(QStringLiteral("SELECT %1 FROM StockFlow WHERE 0").arg(lineSelectList()), {},
                                 LockMode::Batch, QStringLiteral("StockFlow"));
        for (const QString& code : codes) {
            rs.addNew();
            // An empty code leaves a blank row, which the write skips; the serials of the
            // remaining rows are renumbered from 1.
            if (!code.isEmpty()) {
                rs.setValue(QStringLiteral("ItemCode"), code);
                rs.setValue(QStringLiteral("StockIn"), 2.0);
            }
            rs.update();
        }
        return rs;
    }

    DocumentWrite newDocument(int docNo, const Recordset* rows)
    {
        DocumentWrite w;
        w.header = HeaderRow::blank();
        w.header.set(QStringLiteral("DocNo"), docNo);
        w.header.set(QStringLiteral("TranType"), 45);
        w.header.set(QStringLiteral("TranDate"), QStringLiteral("2024-03-05"));
        w.header.set(QStringLiteral("UserAdded"), 1);
        w.header.set(QStringLiteral("UserEdited"), 1);
        // The write checks the number inside its own transaction against these types, using
        // docNoText as typed.
        w.docNoTypes = {45};
        w.docNoText = QString::number(docNo);
        w.lines = rows;
        // Becomes the LocationID of each written line.
        w.lineLocation = 1;
        return w;
    }

    // Rows of a table, the shipped opening-balance document left out.
    int count(const QString& table)
    {
        // Only Transactions leaves out type 11, so a count of 1 means one document besides the
        // shipped one.
        const QString where = table == QLatin1String("Transactions") ? QStringLiteral(" WHERE TranType <> 11")
                                                                      : QString();
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + where).toInt();
    }

    TempDatabase m_db;
};

TEST_F(DocumentWriterTest, NextDocNoCountsEveryDocumentOfTheTypeOnly)
{
    // With no documents of the type yet, the next number is 1.
    EXPECT_EQ(NextDocNo(45), 1);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 2);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, true, false, 1, 7);  // cancelled
    m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 30);
    // The highest number of the type plus one, cancelled documents included: numbers 1, 2 and 7
    // give 8, while type 47's 30 gives 31 separately.
    EXPECT_EQ(NextDocNo(45), 8);
    EXPECT_EQ(NextDocNo(47), 31);
}

TEST_F(DocumentWriterTest, CheckDocNoUniqueFollowsTheTypedText)
{
    const qint64 seven = m_db.addDocument(45, QDate(2024, 1, 1), {}, true, false, 1, 7);
    const qint64 five = m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 5);
    m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 9);
    // "shown" is the TranNo of the document being edited, or 0 for a new one, which is the only
    // case that may reuse its own number.
    struct Case {
        const char* typed;
        qint64 shown;
        bool unique;
    } cases[] = {
        {"7", 0, false},     // a cancelled document keeps its number
        {"8", 0, true},      // free
        {"9", 0, true},      // another type's number
        {"7", seven, true},  // the document itself
        {"07", seven, false},  // its stored number as text is "7"
        {"5", seven, false},   // another document's number
        {"12", seven, true},   // renumbered to a free number
        {"", 0, true},         // no number: the numeric check refuses it
        {"abc", five, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDocNoUnique({45}, QString::fromLatin1(c.typed), c.shown), c.unique) << c.typed;
    // With both types sharing numbers, type 47's 9 counts as taken.
    EXPECT_FALSE(CheckDocNoUnique({45, 47}, QStringLiteral("9"), 0));
}

TEST_F(DocumentWriterTest, NewDocumentWritesHeaderAndNumberedLines)
{
    // Five rows, of which only A and B are written; they get serials 1 and 2 and default Packs and
    // PackPcs of 1.
    const Recordset rows = lines({{}, {}, QStringLiteral("A"), {}, QStringLiteral("B")});
    const qint64 tranNo = writeDocument(newDocument(3, &rows));
    const Recordset written = db().query(
        QStringLiteral("SELECT Serial, ItemCode, TranNo, LocationID, Packs, PackPcs FROM StockFlow ORDER BY Serial"));
    ASSERT_EQ(written.recordCount(), 2);
    Recordset r = written;
    r.moveFirst();
    EXPECT_EQ(r.value("Serial").toInt(), 1);
    EXPECT_EQ(r.text("ItemCode"), "A");
    EXPECT_EQ(r.value("TranNo").toLongLong(), tranNo);
    EXPECT_EQ(r.value("LocationID").toInt(), 1);
    EXPECT_EQ(r.value("Packs").toInt(), 1);
    EXPECT_EQ(r.value("PackPcs").toInt(), 1);
    r.moveNext();
    EXPECT_EQ(r.value("Serial").toInt(), 2);
    EXPECT_EQ(r.text("ItemCode"), "B");
    EXPECT_EQ(count("Transactions"), 1);
}

TEST_F(DocumentWriterTest, EditKeepsLinesByFlowIdAndDeletesTheOnesRemoved)
{
    const Recordset first = lines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const qint64 tranNo = writeDocument(newDocument(1, &first));
    Recordset loaded = db().open(
        QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? ORDER BY Serial").arg(lineSelectList()),
        {tranNo}, LockMode::Batch, QStringLiteral("StockFlow"));
    // The FlowIds loaded are passed as loadedFlowIds so the write can delete the loaded lines
    // missing from the recordset (B here); order keeps them by serial for the checks below.
    QSet<qint64> ids;
    QList<qint64> order;
    for (loaded.moveFirst(); !loaded.eof(); loaded.moveNext()) {
        ids.insert(loaded.value("FlowId").toLongLong());
        order << loaded.value("FlowId").toLongLong();
    }
    // Zero-based: the second row, B.
    loaded.setAbsolutePosition(1);
    loaded.deleteCurrent();  // B leaves
    loaded.addNew();
    loaded.setValue(QStringLiteral("ItemCode"), QStringLiteral("D"));
    loaded.update();

    DocumentWrite edit = newDocument(1, &loaded);
    edit.tranNo = tranNo;
    edit.loadedFlowIds = ids;
    // A new location applies to every line, so no line stays at location 1.
    edit.lineLocation = 2;
    EXPECT_EQ(writeDocument(edit), tranNo);

    Recordset after = db().query(QStringLiteral("SELECT FlowId, Serial, ItemCode, LocationID FROM StockFlow "
                                                "ORDER BY Serial"));
    ASSERT_EQ(after.recordCount(), 3);
    after.moveFirst();
    // A and C keep their FlowIds, C is renumbered to serial 2, and D is inserted with a new,
    // higher FlowId.
    EXPECT_EQ(after.value("FlowId").toLongLong(), order[0]);
    EXPECT_EQ(after.text("ItemCode"), "A");
    after.moveNext();
    EXPECT_EQ(after.value("FlowId").toLongLong(), order[2]);
    EXPECT_EQ(after.value("Serial").toInt(), 2);
    after.moveNext();
    EXPECT_EQ(after.text("ItemCode"), "D");
    EXPECT_GT(after.value("FlowId").toLongLong(), order[2]);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE LocationID <> 2")).toInt(), 0);
}

TEST_F(DocumentWriterTest, AnEditRewritesOnlyTheLinesThatChanged)
{
    const Recordset first = lines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const qint64 tranNo = writeDocument(newDocument(1, &first));
    // The temporary trigger logs the FlowId of every UPDATE on StockFlow, so the test can count
    // which lines an edit rewrote.
    db().execute(QStringLiteral("CREATE TEMP TABLE Rewritten (FlowId INTEGER)"));
    db().execute(QStringLiteral("CREATE TEMP TRIGGER LineRewritten AFTER UPDATE ON StockFlow "
                                "BEGIN INSERT INTO Rewritten VALUES (NEW.FlowId); END"));
    Recordset loaded = db().open(
        QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? ORDER BY Serial").arg(lineSelectList()),
        {tranNo}, LockMode::Batch, QStringLiteral("StockFlow"));
    QSet<qint64> ids;
    for (loaded.moveFirst(); !loaded.eof(); loaded.moveNext())
        ids.insert(loaded.value("FlowId").toLongLong());
    loaded.setAbsolutePosition(1);
    // Only the second line changes in memory.
    loaded.setValue(QStringLiteral("StockIn"), 5.0);
    loaded.update();
    const qint64 changed = loaded.value("FlowId").toLongLong();

    struct Case {
        int location;
        int rewritten;
    } cases[] = {{1, 1}, {1, 0}, {2, 3}};  // the changed line, nothing, every line moved
    for (const Case& c : cases) {
        db().execute(QStringLiteral("DELETE FROM Rewritten"));
        DocumentWrite edit = newDocument(1, &loaded);
        edit.tranNo = tranNo;
        edit.loadedFlowIds = ids;
        edit.lineLocation = c.location;
        writeDocument(edit);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rewritten")).toInt(), c.rewritten) << c.location;
        if (c.rewritten == 1) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT FlowId FROM Rewritten")).toLongLong(), changed);
        }
    }
    // The edited value is stored after the three writes.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT StockIn FROM StockFlow WHERE FlowId = ?"), {changed}).toDouble(), 5.0);
}

TEST_F(DocumentWriterTest, KeptColumnsAreWrittenOnlyOnTheFirstSave)
{
    const Recordset none = lines({});
    DocumentWrite w = newDocument(1, &none);
    // UserAdded and TimeAdded are kept on the second save without keepOnUpdate, while text9 needs
    // the call; UserEdited takes its new value.
    w.header.set(QStringLiteral("TimeAdded"), QStringLiteral("2024-01-01 10:00:00"));
    w.header.set(QStringLiteral("text9"), QStringLiteral("D.C. No. 4"));
    w.header.keepOnUpdate(QStringLiteral("text9"));
    const qint64 tranNo = writeDocument(w);

    // A tranNo turns the next write into an update of that header.
    w.tranNo = tranNo;
    w.header.set(QStringLiteral("UserAdded"), 5);
    w.header.set(QStringLiteral("TimeAdded"), QStringLiteral("2025-01-01 10:00:00"));
    w.header.set(QStringLiteral("UserEdited"), 6);
    w.header.set(QStringLiteral("text9"), QString());
    writeDocument(w);
    Recordset r = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
    r.moveFirst();
    EXPECT_EQ(r.value("UserAdded").toInt(), 1);
    EXPECT_EQ(r.text("TimeAdded"), "2024-01-01 10:00:00");
    EXPECT_EQ(r.value("UserEdited").toInt(), 6);
    EXPECT_EQ(r.text("text9"), "D.C. No. 4");
}

TEST_F(DocumentWriterTest, TakenNumberIsRefusedInsideTheWriteWithNothingWritten)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 4);
    const Recordset rows = lines({QStringLiteral("A")});
    try {
        writeDocument(newDocument(4, &rows));
        FAIL() << "a taken number was written";
    } catch (const SaveRefused& e) {
        EXPECT_EQ(e.message(), "This Serial No. already exists. Saving this would create duplicate values.");
        EXPECT_TRUE(e.focusDocNo());
    }
    // Only the existing document numbered 4 remains, no line was written, and the transaction is
    // closed.
    EXPECT_EQ(count("Transactions"), 1);
    EXPECT_EQ(count("StockFlow"), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(DocumentWriterTest, FailureAfterTheLinesRollsEverythingBack)
{
    const Recordset rows = lines({QStringLiteral("A"), QStringLiteral("B")});
    DocumentWrite w = newDocument(1, &rows);
    // Called with the new TranNo after the lines are written; throwing here rolls back the header
    // and the lines.
    w.afterLines = [](qint64) { throw DbError(QStringLiteral("disk I/O error")); };
    EXPECT_THROW(writeDocument(w), DbError);
    EXPECT_EQ(count("Transactions"), 0);
    EXPECT_EQ(count("StockFlow"), 0);
    // The rows in memory are as they were: the same write goes through once the failure is gone.
    w.afterLines = nullptr;
    writeDocument(w);
    EXPECT_EQ(count("StockFlow"), 2);
}

TEST_F(DocumentWriterTest, EditOfAVanishedDocumentIsRefused)
{
    const Recordset rows = lines({QStringLiteral("A")});
    DocumentWrite w = newDocument(1, &rows);
    // Editing a TranNo that has no header is refused, and no line is written.
    w.tranNo = 999;
    EXPECT_THROW(writeDocument(w), SaveRefused);
    EXPECT_EQ(count("StockFlow"), 0);
}

TEST_F(DocumentWriterTest, DeleteRemovesOnlyTheHeaderAndItsLinesCountNowhere)
{
    // Both documents have one line; deleting one removes its header but leaves its StockFlow row
    // with LineCounts 0, so two line rows remain.
    const qint64 kept = m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("A"), 1.0, {}, {}}});
    const qint64 gone = m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("A"), 5.0, {}, {}}});
    deleteDocument(gone);
    EXPECT_EQ(count("Transactions"), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?"), {kept}).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LineCounts = 0"), {gone})
                  .toInt(),
              1);
    EXPECT_EQ(count("StockFlow"), 2);
}

}  // namespace
