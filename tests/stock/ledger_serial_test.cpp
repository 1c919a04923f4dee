/*
 * Drives the ProductSerial window, which finds stock lines whose ProductSerials text holds the
 * typed text. addSerials builds the documents to search. search reuses the one registered window:
 * each call sets the text and clicks Track. The tests read the window's results recordset, its
 * grid, and the count and days captions TranLbl[5] and TranLbl[6]. The expectations show matching
 * without regard to case, % and _ taken literally, cancelled and invledger lines included, and
 * lines listed by date.
 */
#include "ledger_window_fixture.h"
#include "stock/product_serial.h"
#include "support/qt_printers.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

class SerialTest : public LedgerWindowFixture {
protected:
    // Builds one document with a one-unit A0001 line per serial. Each serial is then stored on its
    // line, with the i-th serial matched to Serial i+1.
    qint64 addSerials(int type, QDate date, QStringList serials, bool cancel = false,
                      bool invledger = false)
    {
        std::vector<TestLine> lines;
        for (int i = 0; i < serials.size(); ++i)
            lines.push_back({"A0001", 1.0, {}, {}});
        const qint64 tranNo = temp.addDocument(type, date, lines, cancel, invledger);
        for (int i = 0; i < serials.size(); ++i)
            db.execute("UPDATE StockFlow SET ProductSerials = ? WHERE TranNo = ? AND Serial = ?",
                       {serials[i], tranNo, i + 1});
        return tranNo;
    }

    ProductSerial* search(const QString& text)
    {
        auto* w = WindowRegistry::instance().activate<ProductSerial>("ProductSerial");
        w->SerialTxt->setText(text);
        w->TrackBttn->click();
        return w;
    }
};

TEST_F(SerialTest, FindsEveryLineHoldingTheTextLiterally)
{
    const QDate today = QDate::currentDate();
    addSerials(45, today.addDays(-10), {"SN-1001, SN-1002"});
    addSerials(32, today.addDays(-3), {"sn-1002"}, /*cancel*/ true);
    addSerials(92, today.addDays(-5), {"PO 50%_1"}, false, /*invledger*/ true);
    addSerials(47, today.addDays(2), {"SN-1002", "SN-2002"});

    // Three lines hold 1002: the type 45 line, the cancelled lower-case type 32 line and the first
    // type 47 line. The days caption for the first row, dated ten days back, reads 10.
    ProductSerial& w = *search("1002");
    EXPECT_EQ(column(w.results(), "TranRefShort"),
              QStringList({"Add Adj. 1", "Invoice (Non Tax) 1", "Red. Adj. 1"}));
    EXPECT_EQ(w.TranLbl[5]->text(), "3 Records Found.");
    EXPECT_EQ(w.TranLbl[6]->text(), "No of days Passed 10");
    EXPECT_EQ(w.DetailGrid->displayText(0, 1), today.addDays(-10).toString("dd-MM-yy"));

    // The count is of lines: a document with two matching lines counts twice.
    search("SN-");
    // Four lines: one each from types 45 and 32 and both type 47 lines; the PO line holds no SN-.
    EXPECT_EQ(w.TranLbl[5]->text(), "4 Records Found.");
    w.DetailGrid->setCurrentCell(3, 0);
    // Row 3 is the second type 47 line, dated two days ahead, so the days passed turn negative.
    EXPECT_EQ(w.TranLbl[6]->text(), "No of days Passed -2");

    // Wildcards typed are plain characters.
    EXPECT_EQ(search("50%_")->results().recordCount(), 1);
    // Only the PO line holds a real % character.
    EXPECT_EQ(search("%")->results().recordCount(), 1);
    EXPECT_EQ(search("SN_1")->results().recordCount(), 0);

    // Nothing found: an empty grid, a count of 0, the days caption as it was.
    const QString days = w.TranLbl[6]->text();
    search("nothing like it");
    EXPECT_EQ(w.TranLbl[5]->text(), "0 Records Found.");
    EXPECT_EQ(w.TranLbl[6]->text(), days);
    EXPECT_EQ(w.DetailGrid->realRows(), 0);

    // An empty text is ignored.
    search("");
    EXPECT_EQ(w.TranLbl[5]->text(), "0 Records Found.");
}

// A pasted text too long for SQLite's pattern is refused with SQLite's reason; the results
// and the typed text stay.
TEST_F(SerialTest, ATextTooLongToSearchForSaysWhyAndKeepsTheResults)
{
    addSerials(45, QDate::currentDate(), {"SN-1001"});
    ProductSerial& w = *search("SN-");
    ASSERT_EQ(w.TranLbl[5]->text(), "1 Records Found.");
    const QString pasted(30000, QChar(0x20AC)); // three bytes each: past SQLite's 50,000
    w.SerialTxt->setText(pasted);
    QTest::mouseClick(w.TrackBttn, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Cannot Open");
    EXPECT_TRUE(messages.last().text.contains("pattern too complex")) << messages.last().text.toStdString();
    EXPECT_EQ(w.TranLbl[5]->text(), "1 Records Found.");
    EXPECT_EQ(w.results().recordCount(), 1);
    EXPECT_EQ(w.SerialTxt->text(), pasted);
}

TEST_F(SerialTest, DoubleClickOpensOnlyMappedTypes)
{
    // The type 92 line is dated a day earlier, so it is row 0.
    addSerials(92, day(2), {"PO-7"}, false, true);
    const qint64 added = addSerials(45, day(3), {"PO-7"});
    ProductSerial& w = *search("PO-7");
    ASSERT_EQ(w.DetailGrid->realRows(), 2);

    w.DetailGrid->setCurrentCell(0, 0); // a purchase order: no window
    w.DetailGrid_DblClick();
    EXPECT_FALSE(WindowRegistry::instance().isOpen("AddInventory"));
    EXPECT_FALSE(AppState::instance().LOpen);

    w.DetailGrid->setCurrentCell(1, 0);
    // Selecting a row shows its document number in TranNo; that document is the one the
    // double-click opens.
    EXPECT_EQ(w.TranNo->text(), QString::number(added));
    w.DetailGrid_DblClick();
    EXPECT_TRUE(WindowRegistry::instance().isOpen("AddInventory"));
    // The opened document's number is also left in LedgerRef for the window that shows it.
    EXPECT_EQ(AppState::instance().LedgerRef, added);
}

} // namespace
