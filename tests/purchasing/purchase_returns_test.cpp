#include "purchase_fixture.h"

#include "purchasing/purchase_returns.h"
#include "report/report_runner.h"
#include "stock/ledger_query.h"
#include "ui/data_combo.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/modal_runner.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PurchaseReturnsTest : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        open<PurchaseReturns>();
    }
    PurchaseReturns& r() { return static_cast<PurchaseReturns&>(w()); }
    double closing()
    {
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        return loadLedgerRows(choice).closing;
    }
    // A saved bill of `docNo` with the vendor's invoice, dated 3 Feb 2024.
    qint64 bill(int docNo, int type = 22, bool cancelled = false)
    {
        const qint64 tranNo = m_db.addDocument(type, QDate(2024, 2, 3), {{QStringLiteral("TST0001"), 5, {}, 50}},
                                               cancelled, false, 1, docNo);
        db().execute(QStringLiteral("UPDATE Transactions SET D1 = ?, D1Date = '01-02-2024' WHERE TranNo = ?"),
                     {QStringLiteral("V-%1").arg(docNo), tranNo});
        return tranNo;
    }
};

TEST_F(PurchaseReturnsTest, AReturnTakesOutWhatABillBroughtInUnderTheSameSetting)
{
    EXPECT_EQ(r().windowTitle(), "Purchase Returns");
    EXPECT_EQ(r().Label2->text(), "PURCHASE RETURNS");
    EXPECT_EQ(r().D2Dt->date(), QDate::currentDate());
    QStringList captions;
    for (const QLabel* label : r().totals()->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("Amount Received"));
    EXPECT_FALSE(captions.contains("Amount Paid"));
    bill(5);
    for (int moving : {1, 0}) {
        SCOPED_TRACE(moving);
        AppState::instance().flags.InvPB = quint8(moving ? 0 : 1);
        r().D2->setText(QStringLiteral("5"));
        r().D2Dt->setDate(QDate(2024, 2, 3));
        header(QStringLiteral("V-5"));
        line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
        r().totals()->Received->setText(QStringLiteral("25"));
        r().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
        const qint64 tranNo = r().LastSavedTranNo;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND TranType = 25 AND D2 = '5' "
                        "AND D2Date = '03-02-2024' AND D1 = 'V-5' AND tramount = 25 AND Received = 25 "
                        "AND Balance = 0 AND invledger = ?",
                        {tranNo, moving ? 0 : 1}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND StockOut = 2 AND StockIn IS NULL "
                        "AND Rate = 12.5 AND LocationID = 1",
                        {tranNo}),
                  1);
        // The bill's 5 in, the return's 2 out when returns move stock.
        EXPECT_DOUBLE_EQ(closing(), moving ? 3.0 : 5.0);
        db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {tranNo});
    }
}

TEST_F(PurchaseReturnsTest, LeavingThePurchaseNumberFillsTheBillsReferences)
{
    bill(5);
    bill(6, 22, true);
    bill(8, 21);
    struct Case {
        const char* typed;
        const char* invoice;
        const char* invoiceDate;
        QDate date;
    } cases[] = {
        {"6", "mine", "my date", QDate(2024, 1, 1)}, // cancelled
        {"9", "mine", "my date", QDate(2024, 1, 1)}, // no such bill
        {"5x", "mine", "my date", QDate(2024, 1, 1)},
        {"5", "V-5", "01-02-2024", QDate(2024, 2, 3)},
        {"8", "V-8", "01-02-2024", QDate(2024, 2, 3)}, // a bill with tax
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        r().D1->setText(QStringLiteral("mine"));
        r().D1Dt->setText(QStringLiteral("my date"));
        r().D2Dt->setDate(QDate(2024, 1, 1));
        r().PartyNameTxt->setText(QStringLiteral("kept"));
        r().D2->setFocus();
        r().D2->setText(QString::fromLatin1(c.typed));
        r().Desc->setFocus();
        EXPECT_EQ(r().D1->text(), c.invoice);
        EXPECT_EQ(r().D1Dt->text(), c.invoiceDate);
        EXPECT_EQ(r().D2Dt->date(), c.date);
        EXPECT_EQ(r().PartyNameTxt->text(), "kept");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = 0"), 0);
    EXPECT_EQ(r().Grid->realRows(), 0);
}

TEST_F(PurchaseReturnsTest, SaveRefusalsInTheirOrder)
{
    bill(1);  // a bill's number does not count for returns
    m_db.addDocument(25, QDate(2024, 2, 3), {}, false, false, 1, 7);
    struct Case {
        const char* docNo;
        const char* purchase;
        const char* invoice;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"7", "", "", "Nowhere", "Nobody",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"x", "", "", "Nowhere", "Nobody", "Serial number must be a numeric figure."},
        {"1", "", "", "Nowhere", "Nobody", "Purchase number must be a numeric figure."},
        {"1", "5a", "", "Nowhere", "Nobody", "Purchase number must be a numeric figure."},
        {"1", "99", "", "Nowhere", "Nobody", "Select correct vendor invoice number."},
        {"1", "99", "V", "Nowhere", "Nobody", "Select a correct location of inventory."},
        {"1", "99", "V", "Yard", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        r().DocNo->setText(QString::fromLatin1(c.docNo));
        r().D2->setText(QString::fromLatin1(c.purchase));
        r().D1->setText(QString::fromLatin1(c.invoice));
        r().LocationList->setText(QString::fromLatin1(c.location));
        r().EmpList->setText(QString::fromLatin1(c.employee));
        r().SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1) << c.message;
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 25"), 1);
    }
    r().EmpList->setText(QString());
    r().SaveBttn->click();
    EXPECT_EQ(m_messages.count(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 25 AND DocNo = 1 AND D2 = '99'"), 1);
}

// Ctrl+S with the focus in the purchase number checks what its look-up fills, as a click on
// Save does, and the write keeps it.
TEST_F(PurchaseReturnsTest, CtrlSInThePurchaseNumberChecksWhatItsLookUpFills)
{
    const qint64 blank = bill(5);
    db().execute(QStringLiteral("UPDATE Transactions SET D1 = '', D1Date = '' WHERE TranNo = ?"),
                 {blank});
    bill(6);
    struct Case {
        const char* typedInvoice;
        const char* purchase;
        const char* message; // nullptr: saved with the looked-up invoice
    } cases[] = {
        {"mine", "5", "Select correct vendor invoice number."},
        {"", "6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchase);
        m_messages.clear();
        header(QString::fromLatin1(c.typedInvoice));
        line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
        r().D2->setFocus();
        r().D2->setText(QString::fromLatin1(c.purchase));
        QTest::keyClick(r().D2, Qt::Key_S, Qt::ControlModifier);
        if (c.message) {
            EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 25"), 0);
            EXPECT_EQ(r().D1->text(), "");
            EXPECT_TRUE(r().D2->hasFocus());
        } else {
            EXPECT_TRUE(m_messages.empty()) << saved().toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 25 AND D2 = '6' "
                            "AND D1 = 'V-6' AND D1Date = '01-02-2024'"),
                      1);
        }
    }
}

TEST_F(PurchaseReturnsTest, AStoredBillDateThePickerCannotTakeLeavesTheWindowAsItWas)
{
    const qint64 tranNo = m_db.addDocument(25, QDate(2024, 2, 3), {}, false, false, 1, 3);
    db().execute(QStringLiteral("UPDATE Transactions SET D2Date = 'some day' WHERE TranNo = ?"), {tranNo});
    AppState::instance().LedgerRef = tranNo;
    r().LoadDocument();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "This document cannot be shown: \"some day\" is not a value of Dated.");
    EXPECT_TRUE(r().AddMode);
    db().execute(QStringLiteral("UPDATE Transactions SET D2Date = '09-01-2024' WHERE TranNo = ?"), {tranNo});
    r().LoadDocument();
    EXPECT_FALSE(r().AddMode);
    EXPECT_EQ(r().D2Dt->date(), QDate(2024, 1, 9));
}

TEST_F(PurchaseReturnsTest, PrintHandsTheSavedReturnToThePurchaseReturn)
{
    r().D2->setText(QStringLiteral("5"));
    r().D2Dt->setDate(QDate(2024, 2, 3));
    header(QStringLiteral("V-5"));
    r().D1Dt->setText(QStringLiteral("2024-02-01 typed"));
    r().Desc->setText(QStringLiteral("damaged"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("-2"));
    r().totals()->Received->setText(QStringLiteral("10"));
    PageModel model;
    {
        ModalRunner::Scope preview([&](QDialog&) {
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        r().PrintBill->click();
    }
    ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
    EXPECT_EQ(model.caption, "Purchase Return");
    EXPECT_EQ(model.textsOf("VLabel"), QStringList{"PURCHASE RETURN"});
    EXPECT_EQ(model.textsOf("CoName"), QStringList{"Tarvix Traders"});
    EXPECT_EQ(model.textsOf("D2Txt"), QStringList{"5"});
    EXPECT_EQ(model.textsOf("D2DtTxt"), QStringList{"03-02-2024"});
    EXPECT_EQ(model.textsOf("D1Txt"), QStringList{"V-5"});
    EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{"2024-02-01 typed"});
    EXPECT_EQ(model.textsOf("DescLbl"), QStringList{"damaged"});
    EXPECT_EQ(model.textsOf("TLbl5"), QStringList{"Amount Received  $"});
    EXPECT_EQ(model.textsOf("T4"), QStringList{" (25.00)"});
    EXPECT_EQ(model.textsOf("T6"), QStringList{" (35.00)"});
    EXPECT_TRUE(model.texts().contains("(2.00)"));
    EXPECT_TRUE(r().AddMode);
}

} // namespace
