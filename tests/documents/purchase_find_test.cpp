/*
 * Tests the find dialogs for purchase bills and purchase returns against a temporary database
 * seeded with six documents of three types. SetUp writes each document through add, which stores
 * the document and then fills its terms, vendor, invoice, order and amount columns, so every
 * search criterion has data to match. The search helper runs the shared find routine for one
 * criterion and reduces the outcome to either the listed serial numbers or the refusal message.
 * This lets each test state its cases as a table of criterion, value and expected result.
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
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The purchase bills' and returns' find dialogs over a few documents of each kind.
class PurchaseFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first keeps state left by an earlier test away from these dialogs; user 1 is
        // the operator who can open a document in the returns test.
        AppState::instance().reset();
        AppState::instance().NOLMUser = 1;
        // The grid lists the type-22 documents as 1,2,3 even though serial 3 is added first.
        add(22, 3, "2024-03-05", "Cash", "City Traders", "INV-1", "05-03-2024", "44", "01-03-2024", 150, false);
        add(22, 1, "2024-02-01", "Cash 30 days", "Bolt & Sons", "INV-2", "01-02-2024", "45", "", 1000, true);
        add(22, 2, "2024-02-10", "cash", "Acme", "inv-3", "", "", "", 80.5, false);
        // This type-21 document shares serial 2's date. The date search returning only 2 therefore
        // shows that other document types are filtered out.
        add(21, 4, "2024-02-10", "Cash", "City Traders", "INV-9", "", "", "", 1, false);
        // Type 25 rows are the purchase returns; their D2 and D2Date values are what the returns
        // dialog's Purchase No. and Purchase Date criteria search.
        add(25, 1, "2024-03-06", "Cash", "City Traders", "INV-1", "05-03-2024", "3", "05-03-2024", 1000, false);
        add(25, 2, "2024-03-07", "cash 7 days", "Acme Sons", "inv-3", "", "2", "10-02-2024", 20, true);
    }
    Database& db() { return m_db.db(); }

    void add(int type, int docNo, const char* date, const char* terms, const char* vendor, const char* invoice,
             const char* invoiceDate, const char* order, const char* orderDate, double amount, bool cancelled)
    {
        // After the date come the lines (none), the cancelled flag, a flag left false, location 1
        // and the serial number; the returned TranNo keys the update below.
        const qint64 tranNo = m_db.addDocument(type, QDate::fromString(QString::fromLatin1(date), Qt::ISODate), {},
                                               cancelled, false, 1, docNo);
        // Bound values follow the column order in the statement: terms to Nature, vendor to text1,
        // invoice to D1, and so on. Reordering either list silently swaps the searched fields.
        db().execute(QStringLiteral("UPDATE Transactions SET Nature = ?, text1 = ?, D1 = ?, D1Date = ?, D2 = ?, "
                                    "D2Date = ?, tramount = ? WHERE TranNo = ?"),
                     {QString::fromLatin1(terms), QString::fromLatin1(vendor), QString::fromLatin1(invoice),
                      QString::fromLatin1(invoiceDate), QString::fromLatin1(order), QString::fromLatin1(orderDate),
                      amount, tranNo});
    }

    // The helper reads display text rather than stored values, so expectations check formatting
    // such as 1000.00.
    static QStringList column(const FindDialog& dialog, int col)
    {
        QStringList shown;
        for (int r = 0; r < dialog.TranGrid->realRows(); ++r)
            shown << dialog.TranGrid->displayText(r, col);
        return shown;
    }
    static QStringList captions(const FindDialog& dialog)
    {
        QStringList shown;
        for (int c = 0; c < dialog.TranGrid->columnCount(); ++c)
            shown << dialog.TranGrid->column(c).caption;
        return shown;
    }
    static QStringList criteria(const FindDialog& dialog)
    {
        QStringList shown;
        for (int i = 0; i < dialog.ColList->count(); ++i)
            shown << dialog.ColList->itemText(i);
        return shown;
    }

    // The serial numbers a search lists, or the message it refuses with.
    QString search(FindDialog& dialog, const QString& criterion, const QString& value)
    {
        // Clearing first means any message seen afterwards belongs to this search alone.
        m_messages.clear();
        ::search(dialog, dialog.ColList->findText(criterion), value);
        // A refusal is reported as the last message's title and text. An empty result string means
        // the search ran and matched nothing, as in the Amount 7 case.
        if (!m_messages.empty())
            return m_messages.last().title + ": " + m_messages.last().text;
        return column(dialog, 0).join(QLatin1Char(','));
    }

    TempDatabase m_db;
    MessageDouble m_messages;
};

// One table row: a criterion as ColList shows it, the typed value, and the string search is
// expected to return.
struct Search {
    const char* criterion;
    const char* value;
    const char* result;
};

TEST_F(PurchaseFindTest, FindPurchasesListsBillsAndSearchesEachCriterion)
{
    // The callback runs when a listed document is opened; this test never opens one.
    FindDialog dialog(FindPurchasesSimple(), [] {});
    EXPECT_EQ(dialog.windowTitle(), "Find Purchases");
    EXPECT_EQ(dialog.Label2->text(), "Purchases");
    EXPECT_EQ(criteria(dialog), QStringList({"Serial No.", "Date", "Terms of Payment", "Vendor Invoice No.",
                                             "Vendor Invoice Date", "Purchase Order No.", "Purchase Order Date",
                                             "Vendor Name", "Amount"}));
    EXPECT_EQ(captions(dialog), QStringList({"Serial No.", "      Date", "Vendor Invoice No.", "Invoice Date",
                                             "        P. O. No.", "  P. O. Date", "Vendor", "Terms of Payment",
                                             "        Amount", "    Status"}));
    EXPECT_EQ(column(dialog, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(dialog, 1), QStringList({"01-02-2024", "10-02-2024", "05-03-2024"}));
    // Serial 1 was added cancelled, so only its Status cell reads Cancelled.
    EXPECT_EQ(column(dialog, 9), QStringList({"Cancelled", "", ""}));
    // Amounts print with two decimals: 1000 becomes 1000.00 and 80.5 becomes 80.50.
    EXPECT_EQ(column(dialog, 8), QStringList({"1000.00", "80.50", "150.00"}));

    // The cases show the matching rules. Text criteria ignore case: "cash" finds cash and Cash but
    // not Cash 30 days, and "INV-3" finds inv-3. A % widens the match, so "cash%" adds Cash 30
    // days. Vendor names match on a part ("trad" finds City Traders), amounts accept a thousands
    // separator, and an empty or non-numeric value is refused with a message naming the criterion.
    const Search searches[] = {
        {"Serial No.", "12a", "Cannot Find: Give serial no. to find."},
        {"Serial No.", "3", "3"},
        {"Terms of Payment", "", "Cannot Find: Give terms of payment to find."},
        {"Terms of Payment", "cash", "2,3"},
        {"Terms of Payment", "cash%", "1,2,3"},
        {"Vendor Invoice No.", "", "Cannot Find: Give vendor invoice no. to find."},
        {"Vendor Invoice No.", "INV-3", "2"},
        {"Vendor Invoice Date", "", "Cannot Find: Give vendor invoice date to find."},
        {"Vendor Invoice Date", "05-03-2024", "3"},
        {"Purchase Order No.", "", "Cannot Find: Give purchase order no. to find."},
        {"Purchase Order No.", "45", "1"},
        {"Purchase Order Date", "", "Cannot Find: Give purchase order date to find."},
        {"Purchase Order Date", "01-03-2024", "3"},
        {"Vendor Name", "", "Cannot Find: Give vendor name to find."},
        {"Vendor Name", "trad", "3"},
        {"Amount", "", "Cannot Find: Give amount to find."},
        {"Amount", "1,000", "1"},
        {"Amount", "7", ""},
    };
    for (const Search& s : searches) {
        // SCOPED_TRACE labels each failure with its criterion, and the streamed value separates
        // cases of the same criterion.
        SCOPED_TRACE(s.criterion);
        EXPECT_EQ(search(dialog, QString::fromLatin1(s.criterion), QString::fromLatin1(s.value)), s.result) << s.value;
    }
    // Index 1 is the Date criterion. ColList_Click is what hides ValueBox and shows TrDate, as the
    // next two checks require.
    dialog.ColList->setCurrentIndex(1);
    dialog.ColList_Click();
    EXPECT_FALSE(dialog.ValueBox->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.TrDate->isVisibleTo(&dialog));
    dialog.TrDate->setDate(QDate(2024, 2, 10));
    // Only serial 2 among the type-22 documents is dated 10-02-2024; the type-21 document on that
    // day stays out.
    dialog.FindBttn_Click();
    EXPECT_EQ(column(dialog, 0), QStringList{"2"});
}

TEST_F(PurchaseFindTest, FindPurchaseReturnsListsReturnsAndOpensOnlyWithTheBrowseRight)
{
    int loads = 0;
    // loads counts how often the dialog calls back to load the chosen document.
    FindDialog dialog(FindPReturns(), [&loads] { ++loads; });
    EXPECT_EQ(dialog.windowTitle(), "Find Purchase Returns");
    EXPECT_EQ(dialog.Label2->text(), "Purchase Returns");
    EXPECT_EQ(criteria(dialog), QStringList({"Serial No.", "Date", "Terms of Payment", "Purchase No.",
                                             "Purchase Date", "Vendor Name", "Amount"}));
    EXPECT_EQ(captions(dialog), QStringList({"Serial No.", "      Date", "Vendor Invoice No.", "Purchase Date",
                                             "Vendor", "Terms of Payment", "        Amount", "    Status"}));
    // Only the two type-25 documents are listed. Serial 2 was added cancelled, and its Status is
    // column 7 here because this grid has two fewer columns.
    EXPECT_EQ(column(dialog, 0), QStringList({"1", "2"}));
    EXPECT_EQ(column(dialog, 7), QStringList({"", "Cancelled"}));

    // "cash" finds only serial 1 (Cash), while "cash%" adds cash 7 days. Purchase No. 3 and
    // Purchase Date 10-02-2024 match the D2 and D2Date of serials 1 and 2. "SON" finds Acme Sons
    // regardless of case.
    const Search searches[] = {
        {"Serial No.", "x", "Cannot Find: Give serial no. to find."},
        {"Terms of Payment", "", "Cannot Find: Give terms of payment to find."},
        {"Terms of Payment", "cash", "1"},
        {"Terms of Payment", "cash%", "1,2"},
        {"Purchase No.", "", "Cannot Find: Give purchase no. to find."},
        {"Purchase No.", "3", "1"},
        {"Purchase Date", "", "Cannot Find: Give purchase date to find."},
        {"Purchase Date", "10-02-2024", "2"},
        {"Vendor Name", "SON", "2"},
        {"Amount", "abc", "Cannot Find: Give amount to find."},
        {"Amount", "1,000", "1"},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE(s.criterion);
        EXPECT_EQ(search(dialog, QString::fromLatin1(s.criterion), QString::fromLatin1(s.value)), s.result) << s.value;
    }

    // An operator refused right 62 stays in the dialog.
    db().execute(QStringLiteral("INSERT INTO Users (UserID, UserName) VALUES (2, 'Clerk')"));
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 62"));
    AppState::instance().NOLMUser = 2;
    m_messages.clear();
    dialog.TranGrid_DblClick();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_EQ(loads, 0);
    // Switching back to user 1 shows the refusal follows the user: the same double click now calls
    // the callback once and sets LOpen.
    AppState::instance().NOLMUser = 1;
    dialog.TranGrid_DblClick();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(AppState::instance().LOpen);
}

} // namespace
