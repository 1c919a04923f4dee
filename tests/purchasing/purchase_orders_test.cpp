#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/document_party_lookup.h"
#include "documents/print_settings_dialog.h"
#include "purchasing/purchase_orders.h"
#include "report/page_model.h"
#include "report/report_runner.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_list.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/modal_runner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PurchaseOrdersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        m_db.addItem(QStringLiteral("TST0001"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', PurchasePrice = 7 "
            "WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)"));
        db().execute(QStringLiteral("UPDATE businessinfo SET termspo = 'Net 30'"));
        // An invoice's customer, offered in the vendor box.
        db().execute(
            QStringLiteral("INSERT INTO Transactions (TranType, DocNo, text1, text2, text3) "
                           "VALUES (32, 1, 'Acme Traders', '1 Mill Road', '555-1')"));
        s.InvListRst.load();
        m_window = std::make_unique<PurchaseOrders>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
    }
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }
    Database& db() { return m_db.db(); }
    PurchaseOrders& w() { return *m_window; }
    bool typeCell(int row, int col, const QString& text)
    {
        w().Grid->setFocus();
        w().Grid->setCurrentCell(row, col);
        QTest::keyClicks(w().Grid, text);
        return w().Grid->isEditing() && w().Grid->commitEdit();
    }
    void orderLine(int row, const QString& quantity)
    {
        ASSERT_TRUE(typeCell(row, 0, QStringLiteral("TST0001")));
        ASSERT_TRUE(typeCell(row, 3, quantity));
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }

    TempDatabase m_db;
    MessageDouble m_messages;
    std::unique_ptr<PurchaseOrders> m_window;
};

TEST_F(PurchaseOrdersTest, WritesTheOrderWithItsColumnsAndMovesNoStock)
{
    EXPECT_EQ(w().objectName(), "PurchaseOrders");
    EXPECT_EQ(w().DocNo->text(), "1");
    EXPECT_EQ(w().Conditions->toPlainText(), "Net 30");
    EXPECT_TRUE(w().ConvLbl->isHidden());
    EXPECT_EQ(w().findChild<QLineEdit*>(QStringLiteral("TExc")), w().TInc);

    // The vendor from the drop-down of earlier documents.
    w().PartyNameTxt->setFocus();
    QTest::keyClicks(w().PartyNameTxt, QStringLiteral("acme"));
    DataList* list = w().party()->PartyList;
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(w().PartyNameTxt, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w().party()->address(), "1 Mill Road");
    EXPECT_EQ(w().PartyTel->text(), "555-1");

    w().Terms->setText(QStringLiteral("Cash"));
    w().D1Dt->setText(QStringLiteral("next week"));
    w().Conditions->setPlainText(QStringLiteral("Delivered at our store"));
    w().EmpList->setText(QStringLiteral("Ali"));
    orderLine(0, QStringLiteral("2"));
    EXPECT_EQ(w().Grid->displayText(0, 5), "7.00");
    EXPECT_EQ(w().TInc->text(), "14.00");
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(
        count(
            "SELECT COUNT(*) FROM Transactions WHERE TranType = 92 AND DocNo = 1 AND invledger = 1 "
            "AND Nature = 'Cash' AND D1Date = 'next week' AND text1 = 'Acme Traders' "
            "AND text2 = '1 Mill Road' AND text3 = '555-1' AND text8 = 'Delivered at our store' "
            "AND text9 = '' AND text10 = '' AND LocationFrom = 1 AND LocationTo = 1 AND tramount = "
            "14 "
            "AND WordsAmt = 'fourteen and 00/100 only.' AND EmpID = (SELECT EmpID FROM Employees "
            "WHERE EmpName = 'Ali') AND Cancel = 0"),
        1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 2 AND Rate = 7 AND LocationID = 1 "
              "AND Serial = 1"),
        1);
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 0.0);
    // The next new order starts blank, with the company's terms again.
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_EQ(w().PartyNameTxt->text(), "");
    EXPECT_EQ(w().Conditions->toPlainText(), "Net 30");
}

// The remarks take several lines, kept as typed.
TEST_F(PurchaseOrdersTest, RemarksOfSeveralLinesAreSavedAndShownAsTyped)
{
    w().PartyNameTxt->setText(QStringLiteral("Acme Traders"));
    orderLine(0, QStringLiteral("2"));
    w().Desc->setText(QStringLiteral("Deliver to gate 2\nCall before noon"));
    w().SaveBttn->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?"),
                          {w().LastSavedTranNo})
                  .toString(),
              "Deliver to gate 2\nCall before noon");
    w().RetBttn->click();
    EXPECT_EQ(w().Desc->text(), "Deliver to gate 2\nCall before noon");
}

TEST_F(PurchaseOrdersTest, TheConditionsBoxSelectsItsWholeTextWhenItTakesTheFocus)
{
    w().Conditions->setPlainText(QStringLiteral("Net 30\nDelivered at our store"));
    w().Conditions->moveCursor(QTextCursor::End);
    w().Desc->setFocus();
    QTest::mouseClick(w().Conditions->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(w().Conditions->hasFocus());
    QCoreApplication::processEvents(); // the selection follows the click that gave the focus
    EXPECT_EQ(w().Conditions->textCursor().selection().toPlainText(),
              w().Conditions->toPlainText());
}

TEST_F(PurchaseOrdersTest, AnEditRewritesTheOrderKeepingItsMark)
{
    w().PartyNameTxt->setText(QStringLiteral("Acme Traders"));
    orderLine(0, QStringLiteral("2"));
    w().SaveBttn->click();
    const qint64 tranNo = w().LastSavedTranNo;
    db().execute(
        QStringLiteral("UPDATE Transactions SET text9 = 'Purchase No. 3' WHERE TranNo = ?"),
        {tranNo});
    w().RetBttn->click();
    ASSERT_EQ(w().shownTranNo(), tranNo);
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    EXPECT_EQ(w().ConvLbl1->text(), "Purchase No. 3");
    EXPECT_EQ(w().Conditions->toPlainText(), "Net 30");

    w().PartyNameTxt->setText(QStringLiteral("Bolt & Sons"));
    w().Conditions->setPlainText(QStringLiteral("Changed"));
    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("5")));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text1 = 'Bolt & Sons' "
                    "AND text8 = 'Changed' AND text9 = 'Purchase No. 3' AND tramount = 35",
                    {tranNo}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND StockIn = 5", {tranNo}),
              1);
    EXPECT_DOUBLE_EQ(ItemBalance(QStringLiteral("TST0001")).toDouble(), 0.0);
}

TEST_F(PurchaseOrdersTest, SaveRefusalsInTheirOrder)
{
    db().execute(
        QStringLiteral("INSERT INTO Transactions (TranType, DocNo, Cancel) VALUES (92, 7, 1)"));
    struct Case {
        const char* docNo;
        const char* vendor;
        const char* employee;
        const char* message;
    } cases[] = {
        {"7", "", "Nobody",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nobody", "Serial number must be a numeric figure."},
        {"8", "", "Nobody", "Select a correct vendor."},
        {"8", "Acme", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee "
         "reference."},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().PartyNameTxt->setText(QString::fromLatin1(c.vendor));
        w().EmpList->setText(QString::fromLatin1(c.employee));
        w().SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1) << c.message;
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 1);
    }
}

TEST_F(PurchaseOrdersTest, DefaultTermsAreStoredAndShownOnTheNextNewOrder)
{
    w().Conditions->setPlainText(QStringLiteral("Goods inspected on arrival"));
    w().TermsDef->click();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT termspo FROM businessinfo")).toString(),
              "Goods inspected on arrival");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 0);
    w().Conditions->setPlainText(QStringLiteral("other"));
    w().PartyNameTxt->setText(QStringLiteral("Acme"));
    w().SaveBttn->click();
    EXPECT_EQ(w().Conditions->toPlainText(), "Goods inspected on arrival");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE text8 = 'other'"), 1);
}

// Print hands the layout the order as saved and shown; the print settings decide between the
// company block and the firm's own letterhead for the next print.
TEST_F(PurchaseOrdersTest, PrintHandsTheLayoutTheOrderAndFollowsThePrintSettings)
{
    AppState::instance().POType = 1;
    AppState::instance().BizName = QStringLiteral("Tarvix Traders");
    w().PartyNameTxt->setText(QStringLiteral("Acme Traders"));
    w().PartyAddress->setPlainText(QStringLiteral("1 Mill Road"));
    w().Terms->setText(QStringLiteral("Cash"));
    w().D1Dt->setText(QStringLiteral("31-03-2024"));
    w().Conditions->setPlainText(QStringLiteral("Delivered at our store"));
    orderLine(0, QStringLiteral("3"));
    struct Printed {
        PageModel model;
        int rowsHandedOver = -1;
    };
    auto print = [this] {
        Printed printed;
        ModalRunner::Scope preview([&](QDialog&) {
            if (const PageModel* shown = ReportRunner::shownPages())
                printed.model = *shown;
            printed.rowsHandedOver = AppState::instance().VoucherRst.recordCount();
            return 0;
        });
        w().PrintBill->click();
        return printed;
    };
    const Printed first = print();
    ASSERT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(first.rowsHandedOver, 1);
    const PageModel& model = first.model;
    EXPECT_EQ(model.caption, "Purchase Order");
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"1"});
    EXPECT_EQ(model.textsOf("Nature"), QStringList{"Cash"});
    EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Acme Traders"});
    EXPECT_EQ(model.textsOf("PartyAdd"), QStringList{"1 Mill Road"});
    EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{"31-03-2024"});
    EXPECT_EQ(model.textsOf("TermsLbl"), QStringList{"Delivered at our store"});
    EXPECT_EQ(model.textsOf("Text31"), QStringList{"21.00"});
    EXPECT_EQ(model.textsOf("CoName"), QStringList{"Tarvix Traders"});
    EXPECT_TRUE(model.textsOf("CLbl").isEmpty());
    EXPECT_EQ(w().DocNo->text(), "2"); // printed, then a new order
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());

    // Print Settings: the firm's own letterhead, 2000 twips from the top.
    {
        ModalRunner::Scope settings([](QDialog& dialog) {
            auto& d = static_cast<PrintSettingsDialog&>(dialog);
            EXPECT_EQ(d.objectName(), "POSettings");
            d.HeadCheck->setChecked(true);
            d.TM->setText(QStringLiteral("2000"));
            d.SaveBttn->click();
            return d.result();
        });
        w().SetBttn->click();
    }
    EXPECT_EQ(AppState::instance().POType, 2);
    w().PartyNameTxt->setText(QStringLiteral("Acme Traders"));
    orderLine(0, QStringLiteral("1"));
    const Printed second = print();
    EXPECT_TRUE(second.model.textsOf("CoName").isEmpty());
    ASSERT_FALSE(second.model.pages.empty());
    const PageItem* docNo = second.model.pages.front().find(QStringLiteral("DocNo"));
    ASSERT_NE(docNo, nullptr);
    EXPECT_EQ(docNo->rect.top(), 2000 + 1872);
}

} // namespace
