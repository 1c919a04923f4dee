/*
 * Tests a DocumentForm that is built only from DocumentSettings, plus the two overrides that
 * BillWindow adds. The settings choose which types share document numbers, which location box and
 * header boxes appear, which columns those boxes write, how the invledger value is worked out at
 * save time, and which price fills the rate column. The first test goes through failed saves one
 * by one, checking each message in the order the checks run, then makes a good save, reloads it
 * and saves again. The second test removes the location and header boxes to show the default
 * location being written.
 */
#include "data/database.h"
#include "documents/document_form.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_source.h"
#include "ui/data_grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window of another kind made of settings and two hooks: bills share their numbers with the
// type with tax, take a vendor invoice number, move stock by the main window's flag, keep a
// conversion mark and start a conversion after the save.
class BillWindow : public DocumentForm {
public:
    static DocumentSettings billSettings()
    {
        DocumentSettings s;
        s.windowName = QStringLiteral("BillWindow");
        s.caption = QStringLiteral("Purchases");
        s.title = QStringLiteral("PURCHASES");
        s.tranType = 22;
        // Bills count numbers across both types: the type-21 document numbered 1 makes "1" taken
        // here, even though this window's own next number is 1.
        s.docNoTypes = {21, 22};
        s.locations = {inventoryLocationBox()};
        // The third value of each entry is the column the box writes (D1, Nature, text9), as the
        // query after the save shows; the last entry's column keeps its first saved value on later
        // saves.
        s.headerTexts = {{QStringLiteral("D1"), QStringLiteral("Vendor Invoice No."), QStringLiteral("D1")},
                         {QStringLiteral("Terms"), QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
                         {QStringLiteral("ConvLbl1"), QStringLiteral("Converted To:"), QStringLiteral("text9"), 250,
                          true}};
        // Read at each save, so changing InvPB before a save changes the stored invledger: 1 on
        // the first save, 0 on the second.
        s.invledger = [] { return int(AppState::instance().flags.InvPB); };
        // Names the StockLevel3 column a new line's rate comes from; SetUp sets it to 7, so the
        // grid shows "7.00".
        s.defaultRateField = QStringLiteral("PurchasePrice");
        return s;
    }

    BillWindow() : DocumentForm(billSettings()) { Form_Load(); }

    std::vector<int> conversions;

protected:
    std::vector<SaveCheck> saveChecks() override
    {
        std::vector<SaveCheck> checks = DocumentForm::saveChecks();
        QLineEdit* invoice = headerBox(QStringLiteral("D1"));
        // Inserted at position 2, so the invoice check runs after the first two base checks and
        // before the location check, which matches the order of the messages in the first test.
        // The base list needs at least two entries for this insert.
        checks.insert(checks.begin() + 2, {[invoice] { return !invoice->text().isEmpty(); },
                                           QStringLiteral("Select correct vendor invoice number."), invoice});
        return checks;
    }
    // Records each action passed after a successful save, so the test can see that AfterSaveAction
    // 2 reached the hook.
    void afterSave(int action) override { conversions.push_back(action); }
};

class DocumentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        m_db.addItem(QStringLiteral("TST0001"));
        // The price is set before InvListRst is loaded, so the loaded item list already carries
        // the purchase price of 7.
        m_db.db().execute(QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = 7 WHERE ItemCode = 'TST0001'"));
        s.InvListRst.load();
    }
    void TearDown() override { AppState::instance().reset(); }

    int count(const QString& sql) { return m_db.db().scalar(sql).toInt(); }

    TempDatabase m_db;
    MessageDouble m_messages;
};

TEST_F(DocumentSettingsTest, WindowOfSettingsNumbersChecksAndWritesItsOwnColumns)
{
    // Takes number 1 with the other type in docNoTypes, so the first save is refused as a
    // duplicate.
    m_db.addDocument(21, QDate(2024, 1, 1), {}, false, false, 1, 1);
    BillWindow w;
    w.show();
    EXPECT_EQ(w.DocNo->text(), "1");  // its own type's next number
    w.SaveBttn_Click();
    EXPECT_EQ(m_messages.last().text, "This Serial No. already exists. Saving this would create duplicate values.");

    // With the number fixed, the empty invoice box fails next; the bad location is only reported
    // after the invoice check passes.
    w.DocNo->setText(QStringLiteral("2"));
    w.LocationList->setText(QStringLiteral("Nowhere"));
    w.SaveBttn_Click();
    EXPECT_EQ(m_messages.last().text, "Select correct vendor invoice number.");

    w.headerBox("D1")->setText(QStringLiteral("INV-77"));
    w.SaveBttn_Click();
    EXPECT_EQ(m_messages.last().text, "Select a correct location of inventory.");
    m_messages.clear();

    w.LocationList->setText(QStringLiteral("Main Store"));
    w.headerBox("Terms")->setText(QStringLiteral("30 days"));
    w.headerBox("ConvLbl1")->setText(QStringLiteral("Purchase (Non Tax) No. 4"));
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClicks(w.Grid, QStringLiteral("TST0001"));
    ASSERT_TRUE(w.Grid->commitEdit());
    EXPECT_EQ(w.Grid->displayText(0, 5), "7.00");  // the purchase price
    AppState::instance().flags.InvPB = 1;
    w.AfterSaveAction = 2;
    // Saves through ValidateAndSave, with InvPB and AfterSaveAction set just before it, so both
    // values take effect in this save.
    w.ValidateAndSave();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(w.conversions, std::vector<int>{2});
    EXPECT_FALSE(w.SaveBttn->isEnabled());  // until the conversion has run
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND DocNo = 2 AND D1 = 'INV-77' "
                    "AND Nature = '30 days' AND invledger = 1 AND text9 = 'Purchase (Non Tax) No. 4'"),
              1);

    // Shown again, and saved again: the kept column keeps its first value.
    w.NewDocument(); // as the conversion ends
    AppState::instance().LedgerRef = w.LastSavedTranNo;
    w.LoadDocument();
    EXPECT_EQ(w.headerBox("D1")->text(), "INV-77");
    EXPECT_EQ(w.headerBox("ConvLbl1")->text(), "Purchase (Non Tax) No. 4");
    // Clearing the kept column's box and saving again still leaves text9 at its first value in the
    // stored row.
    w.headerBox("ConvLbl1")->clear();
    AppState::instance().flags.InvPB = 0;
    w.SaveBttn_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND invledger = 0 "
                    "AND text9 = 'Purchase (Non Tax) No. 4'"),
              1);
}

TEST_F(DocumentSettingsTest, WindowWithoutLocationBoxesUsesTheDefaultLocation)
{
    m_db.db().execute(QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (3, 'Shop')"));
    // The location the window falls back to when it has no location box.
    AppState::instance().SLocation = 3;
    DocumentSettings s = BillWindow::billSettings();
    // Without location boxes LocationList is null, and both LocationFrom and LocationTo take
    // SLocation (3).
    s.locations.clear();
    s.headerTexts.clear();
    struct Plain : DocumentForm {
        explicit Plain(DocumentSettings settings) : DocumentForm(std::move(settings)) { Form_Load(); }
    } w(s);
    EXPECT_EQ(w.LocationList, nullptr);
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClicks(w.Grid, QStringLiteral("TST0001"));
    ASSERT_TRUE(w.Grid->commitEdit());
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 22 AND LocationFrom = 3 AND LocationTo = 3"), 1);
    // The single line is written at the default location as well.
    EXPECT_EQ(count("SELECT LocationID FROM StockFlow"), 3);
}

}  // namespace
