/*
 * Tests the find dialog for documents against a temporary database. The fixture stores three
 * listed documents of type 45 and three that must stay off the list: one of type 47, one whose
 * LocationFrom names no location and one whose UserEdited names no user. Each test opens the
 * dialog through open(), drives it by calling its slot methods or sending keys, and reads the list
 * through listedSerials. Results are checked in the messages MessageDouble captures, in the
 * AppState fields LedgerRef and LOpen, and in m_loads, which counts the load callback's calls.
 */
#include "data/database.h"
#include "documents/find_dialog.h"
#include "support/find_search.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AppState is shared across tests, so it is reset first; otherwise a LedgerRef or LOpen
        // set by an earlier test would satisfy the opening tests.
        AppState::instance().reset();
        AppState::instance().NOLMUser = 1;
        db().execute(QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        // Serials are added as 12, 3, 7, so the expected list order 3, 7, 12 shows a sort by
        // serial rather than by insertion order.
        m_twelve = add(12, "2024-03-05", "Opal stock", 100, false);
        m_three = add(3, "2024-01-20", "spare parts", 250.5, true);
        // Empty remarks and a negative amount; the amount is expected to show as "(40.00)".
        m_seven = add(7, "2024-02-10", "", -40, false);
        // Type 47 is another document kind, so this serial 4 must not appear among the type 45
        // documents.
        add(4, "2024-02-11", "other type", 100, false, 47);
        // Not listed: a location or a user that does not exist.
        const qint64 lost = add(20, "2024-02-12", "lost location", 100, false);
        // No location 9 is inserted, so this document has no location row and is expected to be
        // left off the list.
        db().execute(QStringLiteral("UPDATE Transactions SET LocationFrom = 9 WHERE TranNo = ?"), {lost});
        const qint64 ghost = add(21, "2024-02-12", "lost user", 100, false);
        // No user 8 is inserted, so this document has no user row and is likewise expected to be
        // left off the list.
        db().execute(QStringLiteral("UPDATE Transactions SET UserEdited = 8 WHERE TranNo = ?"), {ghost});
    }

    Database& db() { return m_db.db(); }

    // Creates a document of the given type with docNo as its serial, then sets its remarks and
    // amount and a fixed TimeAdded; returns the new TranNo.
    qint64 add(int docNo, const char* date, const char* remarks, double amount, bool cancelled,
               int type = 45)
    {
        const qint64 tranNo = m_db.addDocument(type, QDate::fromString(QString::fromLatin1(date), Qt::ISODate),
                                               {}, cancelled, false, 1, docNo);
        // Desc is quoted because DESC is an SQL keyword.
        db().execute(QStringLiteral("UPDATE Transactions SET \"Desc\" = ?, tramount = ?, "
                                    "TimeAdded = '2024-03-05 10:00:00' WHERE TranNo = ?"),
                     {QString::fromLatin1(remarks), amount, tranNo});
        return tranNo;
    }

    std::unique_ptr<FindDialog> open()
    {
        // The callback only counts calls, so tests can tell whether choosing a document asked the
        // window beneath to load it.
        return std::make_unique<FindDialog>(FindAddAdjustments(), [this] { ++m_loads; });
    }

    // The serial numbers the list shows, in order.
    static QStringList serials(const FindDialog& dialog)
    {
        return listedSerials(dialog);
    }

    TempDatabase m_db;
    MessageDouble m_messages;
    int m_loads = 0;
    // TranNos of the listed documents, kept so the LedgerRef set on opening can be compared.
    qint64 m_twelve = 0, m_three = 0, m_seven = 0;
};

TEST_F(FindDialogTest, ListsEveryDocumentOfTheTypeWithItsColumns)
{
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Find Add Inventory Adjustments");
    EXPECT_EQ(dialog->Label2->text(), "Add Inventory Adjustments");
    // Rows are in serial order, so row 0 is serial 3, dated 2024-01-20, shown day first.
    EXPECT_EQ(serials(*dialog), (QStringList{"3", "7", "12"}));
    // Serial No., Date, Remarks, Inventory Location, Amount, Status
    EXPECT_EQ(dialog->TranGrid->displayText(0, 1), "20-01-2024");
    EXPECT_EQ(dialog->TranGrid->displayText(0, 3), "Main Store");
    // An amount of 250.5 is shown with two decimals; the negative -40 in row 1 is shown in
    // parentheses.
    EXPECT_EQ(dialog->TranGrid->displayText(0, 4), "250.50");
    EXPECT_EQ(dialog->TranGrid->displayText(0, 5), "Cancelled");
    EXPECT_EQ(dialog->TranGrid->displayText(1, 4), "(40.00)");
    EXPECT_EQ(dialog->TranGrid->displayText(1, 5), "");
    EXPECT_EQ(dialog->ChqBank->text(), "Administrator");
    // The TranNo label starts on the first row's document, here serial 3.
    EXPECT_EQ(dialog->TranNo->text(), QString::number(m_three));
    EXPECT_EQ(dialog->ColList->currentText(), "Serial No.");
    EXPECT_EQ(dialog->TrDate->date(), QDate::currentDate());
}

TEST_F(FindDialogTest, SearchChecksItsValueFirst)
{
    // Criterion indices follow ColList: 0 serial no., 1 date, 2 remarks, 3 amount.
    struct Case {
        int criterion;
        const char* value;
        const char* message;
    } cases[] = {
        {0, "12a", "Give serial no. to find."},
        {0, "", "Give serial no. to find."},
        {2, "", "Give remarks to find."},
        {3, "ten", "Give amount to find."},
    };
    auto dialog = open();
    for (const Case& c : cases) {
        m_messages.clear();
        dialog->ColList->setCurrentIndex(c.criterion);
        dialog->ValueBox->setText(QString::fromLatin1(c.value));
        dialog->FindBttn_Click();
        // Each bad value gives exactly one message and leaves all three rows listed, so nothing
        // was searched.
        ASSERT_EQ(m_messages.count(), 1) << c.value;
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, "Cannot Find");
        EXPECT_EQ(serials(*dialog).size(), 3);
    }
}

TEST_F(FindDialogTest, SearchesByEachCriterion)
{
    struct Case {
        int criterion;
        const char* value;
        QStringList found;
    } cases[] = {
        {0, "12", {"12"}},
        {0, "99", {}},
        {2, "pal", {"12"}},  // contained, not a prefix
        {2, "PARTS", {"3"}},
        {2, "%", {"3", "7", "12"}},  // a typed wildcard keeps its meaning
        {3, "100", {"12"}},
        {3, "(40)", {"7"}},
    };
    auto dialog = open();
    for (const Case& c : cases) {
        dialog->ColList->setCurrentIndex(c.criterion);
        dialog->ValueBox->setText(QString::fromLatin1(c.value));
        dialog->FindBttn_Click();
        EXPECT_EQ(serials(*dialog), c.found) << c.value;
    }
    // The date criterion reads TrDate and not ValueBox.
    dialog->ColList->setCurrentIndex(1);
    dialog->TrDate->setDate(QDate(2024, 2, 10));
    dialog->FindBttn_Click();
    EXPECT_EQ(serials(*dialog), QStringList{"7"});
    EXPECT_TRUE(m_messages.empty());
}

// The date picker takes every date a document may carry.
TEST_F(FindDialogTest, DateCriterionFindsDocumentsOfAnyYear)
{
    // Dates far from the others, checked at 161 to be kept by the picker unchanged before the
    // search runs.
    add(30, "1999-12-31", "", 1, false);
    add(31, "2031-01-01", "", 1, false);
    add(32, "1850-06-01", "", 1, false);
    auto dialog = open();
    dialog->ColList->setCurrentIndex(1);
    dialog->ColList_Click();
    const struct {
        QDate date;
        QStringList found;
    } cases[] = {
        {QDate(1999, 12, 31), {"30"}},
        {QDate(2031, 1, 1), {"31"}},
        {QDate(1850, 6, 1), {"32"}},
        {QDate(2000, 1, 1), {}},
    };
    for (const auto& c : cases) {
        dialog->TrDate->setDate(c.date);
        EXPECT_EQ(dialog->TrDate->date(), c.date);
        dialog->FindBttn_Click();
        EXPECT_EQ(serials(*dialog), c.found) << c.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FindDialogTest, DateCriterionSwapsTheValueBoxForTheDatePicker)
{
    auto dialog = open();
    dialog->ValueBox->setText(QStringLiteral("kept"));
    dialog->ColList->setCurrentIndex(1);
    dialog->ColList_Click();
    EXPECT_TRUE(dialog->ValueBox->isHidden());
    EXPECT_FALSE(dialog->TrDate->isHidden());
    dialog->ColList->setCurrentIndex(3);
    dialog->ColList_Click();
    EXPECT_FALSE(dialog->ValueBox->isHidden());
    EXPECT_TRUE(dialog->TrDate->isHidden());
    // Hiding the value box keeps what was typed in it.
    EXPECT_EQ(dialog->ValueBox->text(), "kept");
}

TEST_F(FindDialogTest, HeadingsSortByNumberOrDateUntilTheNextSearch)
{
    auto dialog = open();
    // Date order of the first three matches serial order, so this click leaves 3, 7, 12.
    dialog->TranGrid_HeadClick(1);
    EXPECT_EQ(serials(*dialog), (QStringList{"3", "7", "12"}));
    add(1, "2024-12-31", "late", 5, false);
    dialog->RefBttn_Click();
    // Refresh re-lists in serial order, so serial 1 comes first although it is the latest
    // document.
    EXPECT_EQ(serials(*dialog), (QStringList{"1", "3", "7", "12"}));
    dialog->TranGrid_HeadClick(1);
    // With serial 1 dated 2024-12-31, sorting by date puts it last.
    EXPECT_EQ(serials(*dialog), (QStringList{"3", "7", "12", "1"}));
    dialog->TranGrid_HeadClick(2);  // Remarks: nothing
    dialog->TranGrid_HeadClick(4);  // Amount: nothing
    EXPECT_EQ(serials(*dialog), (QStringList{"3", "7", "12", "1"}));
    dialog->TranGrid_HeadClick(0);
    // The Serial No. heading sorts back by serial.
    EXPECT_EQ(serials(*dialog), (QStringList{"1", "3", "7", "12"}));

    dialog->ColList->setCurrentIndex(2);
    dialog->ValueBox->setText(QStringLiteral("a"));
    // The search for "a" in remarks shrinks the list; the refresh then lists all four again while
    // keeping the criterion and the typed value.
    dialog->FindBttn_Click();
    dialog->RefBttn_Click();
    EXPECT_EQ(serials(*dialog).size(), 4);
    EXPECT_EQ(dialog->ColList->currentIndex(), 2);
    EXPECT_EQ(dialog->ValueBox->text(), "a");
}

TEST_F(FindDialogTest, OpensTheChosenDocumentInTheWindowBeneath)
{
    auto dialog = open();
    // Row 2 is serial 12, so Return is expected to open m_twelve.
    dialog->TranGrid->setCurrentCell(2, 0);
    QTest::keyClick(dialog->TranGrid, Qt::Key_Return);
    EXPECT_EQ(m_loads, 1);
    EXPECT_EQ(AppState::instance().LedgerRef, m_twelve);
    EXPECT_TRUE(AppState::instance().LOpen);
    // Opening a document accepts the dialog, closing it.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    auto second = open();
    // A second dialog, opened by a double-click on row 1 (serial 7), raises the load count to 2.
    second->TranGrid->setCurrentCell(1, 0);
    second->TranGrid_DblClick();
    EXPECT_EQ(m_loads, 2);
    EXPECT_EQ(AppState::instance().LedgerRef, m_seven);
}

TEST_F(FindDialogTest, EmptyListOpensNothing)
{
    auto dialog = open();
    // The default criterion is serial no., and no document has serial 99, so the list is empty.
    dialog->ValueBox->setText(QStringLiteral("99"));
    dialog->FindBttn_Click();
    dialog->TranGrid_DblClick();
    EXPECT_EQ(m_loads, 0);
    // With no rows, the TranNo label is blank and the double-click has nothing to open.
    EXPECT_EQ(dialog->TranNo->text(), "");
    EXPECT_FALSE(AppState::instance().LOpen);
}

TEST_F(FindDialogTest, RefusedBrowseRightKeepsTheDialogOpen)
{
    db().execute(QStringLiteral("INSERT INTO Users (UserID, UserName, Password) VALUES (2, 'Clerk', '')"));
    // Gives operator 1 a value for right 144 that the test expects to refuse browsing for the
    // clerk.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 144"));
    AppState::instance().NOLMUser = 2;
    auto dialog = open();
    dialog->TranGrid_DblClick();
    EXPECT_EQ(m_loads, 0);
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(m_messages.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(AppState::instance().LedgerRef, 0);
    EXPECT_FALSE(AppState::instance().LOpen);
    // A result of 0 means neither accepted nor rejected: the dialog stays open.
    EXPECT_EQ(dialog->result(), 0);
}

}  // namespace

namespace {

TEST_F(FindDialogTest, PurchaseOrdersAreFoundByVendorNameWithTheirOwnColumns)
{
    // Type 92 documents are purchase orders; their vendor, required date and payment terms sit in
    // text1, D1Date and Nature.
    const qint64 order = add(5, "2024-04-01", "", 70, false, 92);
    db().execute(QStringLiteral("UPDATE Transactions SET text1 = 'Acme Traders', D1Date = 'next week', "
                                "Nature = 'Cash' WHERE TranNo = ?"),
                 {order});
    add(6, "2024-04-02", "", 10, true, 92);
    FindDialog dialog(FindPO(), [] {});
    EXPECT_EQ(dialog.objectName(), "FindPO");
    EXPECT_EQ(dialog.windowTitle(), "Find Purchase Orders");
    EXPECT_EQ(dialog.Label2->text(), "Purchase Orders");
    EXPECT_EQ(serials(dialog), (QStringList{"5", "6"}));
    // Serial No., Date, Date Required, Vendor, Terms of Payment, Amount, Status
    const QStringList shown = {"5", "01-04-2024", "next week", "Acme Traders", "Cash", "70.00", ""};
    for (int col = 0; col < shown.size(); ++col)
        EXPECT_EQ(dialog.TranGrid->displayText(0, col), shown[col]) << col;
    EXPECT_EQ(dialog.TranGrid->displayText(1, 6), "Cancelled");

    // For purchase orders the third criterion searches by vendor in place of remarks.
    EXPECT_EQ(dialog.ColList->itemText(2), "Vendor Name");
    dialog.ColList->setCurrentIndex(2);
    dialog.ValueBox->clear();
    dialog.FindBttn_Click();
    EXPECT_EQ(m_messages.last().text, "Give vendor name to find.");
    dialog.ValueBox->setText(QStringLiteral("acme"));
    // Vendor search ignores letter case: "acme" finds "Acme Traders".
    dialog.FindBttn_Click();
    EXPECT_EQ(serials(dialog), QStringList{"5"});
}

}  // namespace
