/*
 * Tests the sale return window with the shared sale-window fixture: fill() sets the header, line()
 * and the Save and Print buttons drive the window, and count() and ItemBalance read the database
 * back. The tests cover what a save writes under both values of the InvSI flag, the order of save
 * refusals, the date taken from a quoted invoice, the find dialog's seven criteria and printing.
 */
#include "data/stock_rules.h"
#include "documents/find_dialog.h"
#include "report/report_runner.h"
#include "sale_window_fixture.h"
#include "sales/sale_returns.h"
#include "support/find_search.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class SaleReturnsTest : public SaleWindowTest<SaleReturns> {
protected:
    // D1 holds the quoted invoice number and D1Dt its date, which the save writes as 09-03-2024 in
    // D1Date.
    void fill()
    {
        w().PartyNameTxt->setText(QStringLiteral("Bilal & Sons"));
        w().PartyAddress->setPlainText(QStringLiteral("4 Canal Bank"));
        w().PartyTel->setText(QStringLiteral("042-111"));
        w().Terms->setText(QStringLiteral("Cash"));
        w().D1->setText(QStringLiteral("12"));
        w().D1Dt->setDate(QDate(2024, 3, 9));
    }
};

TEST_F(SaleReturnsTest, WritesTheReturnAndPutsStockBackExactlyWhenInvoicesMoveStock)
{
    EXPECT_EQ(w().windowTitle(), "Sale Returns");
    EXPECT_EQ(w().Label2->text(), "SALE RETURNS");
    EXPECT_EQ(captionOf(w().Desc), "Description");
    // A return has no stock box, set button, conversion label or D2 field.
    EXPECT_EQ(w().StockBox, nullptr);
    EXPECT_EQ(w().SetBttn, nullptr);
    EXPECT_EQ(w().ConvLbl, nullptr);
    EXPECT_EQ(w().D2, nullptr);
    // The invoice date starts as today.
    EXPECT_EQ(w().D1Dt->date(), QDate::currentDate());
    QStringList captions;
    for (const QLabel* label : w().totals()->findChildren<QLabel*>())
        captions << label->text();
    // The totals panel carries an amount-paid caption.
    EXPECT_TRUE(captions.contains("Amount Paid ")) << captions.join('|').toStdString();

    // One return is saved with InvSI set, numbered 1, and one without, numbered 2.
    for (const int invSI : {1, 0}) {
        SCOPED_TRACE(invSI);
        AppState::instance().flags.InvSI = quint8(invSI);
        fill();
        line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
        w().totals()->Received->setText(QStringLiteral("20"));
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    }
    // In both rows, 4 at 12.50 = 50, with 20 received and 30 left as the balance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35 AND D1 = '12' "
                    "AND D1Date = '09-03-2024' AND D2 = '' AND D2Date = '' AND text1 = 'Bilal & Sons' "
                    "AND text2 = '4 Canal Bank' AND text3 = '042-111' AND Nature = 'Cash' "
                    "AND tramount = 50 AND Received = 20 AND Balance = 30 "
                    "AND WordsAmt = 'fifty and 00/100 only.' AND LocationFrom = 1 AND LocationTo = 1"),
              2);
    // Only the return saved with InvSI 1 is marked invledger.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35 AND invledger = 1 AND DocNo = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 4 AND StockOut IS NULL AND Rate = 12.5"), 2);
    // Both returns wrote a stock-in row of 4, yet the balance is 4, not 8, so only one of them
    // counts toward stock.
    EXPECT_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 4.0);

    // An edit writes the conversion marks empty again.
    const qint64 tranNo = count("SELECT TranNo FROM Transactions WHERE DocNo = 2 AND TranType = 35");
    db().execute(QStringLiteral("UPDATE Transactions SET text9 = 'x' WHERE TranNo = ?"), {tranNo});
    // LedgerRef names the return to load, the second one.
    AppState::instance().LedgerRef = tranNo;
    w().LoadDocument();
    // The saved D1Date text is read back into the date field.
    EXPECT_EQ(w().D1Dt->date(), QDate(2024, 3, 9));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // The edit overwrites the hand-set mark with an empty text9.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = ''", {tranNo}), 1);
}

// Unlike the invoice's, the return's list reads the items alone.
TEST_F(SaleReturnsTest, ItemListOffersItemsOutsideTheCategoriesToo)
{
    addItemOutsideCategories(QStringLiteral("TST0009"));
    // All three codes starting with TST are offered.
    EXPECT_EQ(offeredCodes(0, QStringLiteral("TST")), (QStringList{"TST0001", "TST0002", "TST0009"}));
}

TEST_F(SaleReturnsTest, SaveRefusalsInTheirOrder)
{
    // Only another return's number is a duplicate.
    m_db.addDocument(35, QDate(2024, 1, 5), {}, false, false, 1, 1);
    m_db.addDocument(32, QDate(2024, 1, 5), {}, false, false, 1, 3);
    // Each case clears the previous refusal, so the checks run in this order: duplicate serial,
    // non-numeric serial, non-numeric invoice number, unknown location, unknown employee. The last
    // case saves.
    struct Case {
        const char* docNo;
        const char* invoice;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"1", "", "nowhere", "zz", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "nowhere", "zz", "Serial number must be a numeric figure."},
        {"3", "", "nowhere", "zz", "Sale invoice number must be a numeric figure."},
        {"3", "A-1", "nowhere", "zz", "Sale invoice number must be a numeric figure."},
        {"3", "77", "nowhere", "zz", "Select a correct location of inventory."},
        {"3", "77", nullptr, "zz",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"3", "77", nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docNo);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().D1->setText(QString::fromLatin1(c.invoice));
        // A null location picks location 1 by its bound value instead of a typed name.
        if (c.location)
            w().LocationList->setText(QString::fromLatin1(c.location));
        else
            w().LocationList->setBoundValue(1);
        w().EmpList->setText(QString::fromLatin1(c.employee));
        w().SaveBttn->click();
        if (!c.message) {
            EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
            continue;
        }
        EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(m_messages.titles(), QStringList{"Cannot Save"});
    }
    // Serial 3 saves although a type 32 document already holds number 3.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 35 AND DocNo = 3 AND D1 = '77'"), 1);
}

TEST_F(SaleReturnsTest, TheQuotedInvoiceGivesItsDate)
{
    // Invoice 12 of type 32 and invoice 13 of type 31 give their dates. Number 14, added with the
    // fourth argument true, and number 15, of type 93, give none.
    m_db.addDocument(32, QDate(2024, 3, 9), {}, false, false, 1, 12);
    m_db.addDocument(31, QDate(2024, 3, 10), {}, false, false, 1, 13);
    m_db.addDocument(32, QDate(2024, 3, 11), {}, true, false, 1, 14);
    m_db.addDocument(93, QDate(2024, 3, 12), {}, false, false, 1, 15);
    const QDate kept(2020, 1, 1);
    struct Case {
        const char* invoice;
        QDate date;
    } cases[] = {
        {"12", QDate(2024, 3, 9)}, {"13", QDate(2024, 3, 10)}, {"14", kept}, {"15", kept}, {"x", kept}, {"", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoice);
        // Each case starts from the kept date, so an unchanged date shows the number was not used.
        w().D1Dt->setDate(kept);
        w().D1->setText(QString::fromLatin1(c.invoice));
        // The lost-focus handler is called directly to look the number up.
        w().D1_LostFocus();
        EXPECT_EQ(w().D1Dt->date(), c.date);
    }
}

TEST_F(SaleReturnsTest, FindSaleReturnsSearchesByItsSevenCriteria)
{
    const FindMember m = FindSReturns();
    EXPECT_EQ(m.caption, "Find Sale Returns");
    EXPECT_EQ(m.heading, "Sale Returns");
    EXPECT_EQ(m.browseRight, 100);
    QStringList criteria;
    for (const FindCriterion& c : m.criteriaList())
        criteria << c.caption;
    EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Terms of Payment", "Invoice No.", "Invoice Date",
                                     "Customer Name", "Amount"}));
    // Return 1 quotes invoice 12 for 2 × 12.50 = 25; return 2 quotes invoice 120 under another
    // customer for one TST0002 at 100.
    fill();
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    w().SaveBttn->click();
    fill();
    w().D1->setText(QStringLiteral("120"));
    w().PartyNameTxt->setText(QStringLiteral("Zafar"));
    line(0, QStringLiteral("TST0002"), QStringLiteral("1"));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // Invoice number 12 finds only return 1, not 120, while 1% matches both. Both returns share
    // the invoice date, part of a name matches, and amount 25 finds return 1.
    struct Case {
        int criterion;
        const char* value;
        QStringList docNos;
        const char* message = nullptr;
    } cases[] = {
        {0, "1", {"1"}},
        {0, "", {}, "Give serial no. to find."},
        {2, "", {}, "Give terms of payment to find."},
        {3, "12", {"1"}},
        {3, "1%", {"1", "2"}},
        {3, "", {}, "Give invoice no. to find."},
        {4, "09-03-2024", {"1", "2"}},
        {4, "", {}, "Give invoice date to find."},
        {5, "afa", {"2"}},
        {5, "", {}, "Give customer name to find."},
        {6, "25", {"1"}},
        {6, "abc", {}, "Give amount to find."},
    };
    int opened = 0;
    ModalRunner::Scope runner([&](QDialog& dialog) {
        auto& find = static_cast<FindDialog&>(dialog);
        EXPECT_EQ(find.objectName(), "FindSReturns");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.criterion) + " " + c.value);
            m_messages.clear();
            search(find, c.criterion, QString::fromLatin1(c.value));
            if (c.message) {
                EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
                continue;
            }
            EXPECT_EQ(listedSerials(find), c.docNos);
        }
        find.RefBttn_Click();
        // After the refresh, row 1 is the second return, whose customer the window then shows.
        find.TranGrid->setCurrentCell(1, 0);
        find.TranGrid_DblClick();
        ++opened;
        return 1;
    });
    w().EditBttn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w().AddMode);
    EXPECT_EQ(w().PartyNameTxt->text(), "Zafar");
}

TEST_F(SaleReturnsTest, PrintsOnTheSaleReturnLayout)
{
    fill();
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    PageModel model;
    {
        ModalRunner::Scope preview([&](QDialog&) {
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        // Printing saves the return first, so the window moves on to return 2 in add mode.
        w().PrintBill->click();
    }
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    EXPECT_EQ(model.caption, "Sale Return");
    EXPECT_EQ(model.pageCount(), 1);
    EXPECT_TRUE(model.texts().contains("Bilal & Sons"));
    EXPECT_TRUE(w().AddMode);
    EXPECT_EQ(w().DocNo->text(), "2");
}

} // namespace
