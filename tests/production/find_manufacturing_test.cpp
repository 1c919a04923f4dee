/*
 * Checks the shared find dialog for the three manufacturing document kinds, each configured by a
 * FindMember that member() builds from a transaction type. SetUp writes two production notes, plus
 * one at a location that no longer exists, two production documents and two bills straight into
 * Transactions. Tests build a FindDialog per member, read its captions and columns, choose a
 * criterion with ColList_Click, search with FindBttn, sort with TranGrid_HeadClick and open with
 * TranGrid_DblClick. listed() turns the current recordset into its serial numbers in order, which
 * every comparison uses.
 */
#include "documents/find_dialog.h"
#include "production_fixture.h"

#include "ui/formats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class FindManufacturingTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        // One statement serves every row; D1 is empty and both user columns are 1 for all of them.
        const char* sql = "INSERT INTO Transactions (TranType, DocNo, TranDate, \"Desc\", tramount, D1, text1, text2, "
                          "text4, LocationFrom, LocationTo, UserAdded, UserEdited, Cancel) "
                          "VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, 1, 1, ?)";
        struct Row {
            int type, docNo;
            const char* date;
            const char* remarks;
            double amount;
            const char* text1;
            const char* text2;
            const char* party;
            int location, cancel;
        } rows[] = {
            {42, 1, "2024-03-05", "first shift", 10, "", "", "", 1, 0},
            {42, 2, "2024-03-06", "second shift", 20.5, "", "", "", 2, 1},
            {42, 3, "2024-03-05", "lost store", 10, "", "", "", 9, 0},  // its location is gone
            {99, 1, "2024-03-05", "alpha", 30, "", "", "Acme Works", 1, 0},
            {99, 2, "2024-03-07", "it's beta", 40, "", "", "Beta Co", 2, 0},
            {95, 1, "2024-01-01", "standard", 50, "P0001", "Widget", "", 0, 1},
            {95, 2, "2024-01-02", "alternative", 60, "A0001", "Steel rod", "", 0, 1},
        };
        // Each row's location fills both LocationFrom and LocationTo; bills use 0 and are still
        // listed, while the note at 9 never is.
        for (const Row& r : rows)
            exec(sql, {r.type, r.docNo, QString::fromLatin1(r.date), QString::fromLatin1(r.remarks), r.amount,
                       QString::fromLatin1(r.text1), QString::fromLatin1(r.text2), QString::fromLatin1(r.party),
                       r.location, r.location, r.cancel});
    }

    // Joins each record's DocNo in the recordset's current order, so one comparison covers both
    // which documents are listed and their sort order, e.g. "2,1".
    static QString listed(FindDialog& dialog)
    {
        QStringList numbers;
        Recordset& rs = dialog.TranRst->recordset();
        for (int pos = 0; pos < rs.recordCount(); ++pos)
            numbers << rs.valueAt(pos, rs.fieldIndex(QStringLiteral("DocNo"))).toString();
        return numbers.join(QLatin1Char(','));
    }
};

FindMember member(int type)
{
    // Type 42 maps to production notes, 99 to production and assembly, and any other type to bills
    // of material.
    return type == 42 ? FindProductionNotes() : type == 99 ? FindProduction() : FindBillMaterial();
}

TEST_F(FindManufacturingTest, EachMemberListsItsKindWithItsOwnColumns)
{
    struct Case {
        int type;
        const char* caption;
        const char* heading;
        const char* criteria;
        const char* columns;
        const char* listed;
        const char* hint;
    } cases[] = {
        {42, "Find Production Notes", "Production Notes", "Serial No.|Date|Remarks|Amount",
         "Serial No.|      Date|Reference No.|Remarks|     Inventory Location|        Amount|         Status", "1,2",
         "Click on column header to sort by serial or date."},
        {99, "Find Production & Assembly", "Production & Assembly", "Serial No.|Date|Outsource Party|Remarks|Amount",
         "Serial No.|      Date|Outsource Party|Inventory Location|Remarks|        Amount|         Status", "1,2",
         "Click on column header to sort by serial or date."},
        {95, "Find Bill of Material", "Bill of Materials", "Serial No.|Product Code|Product Name|Remarks|Amount",
         "Combination No.| Product Code|Product Name|Remarks|        Amount", "1,2",
         "Click on column header to sort by serial or product"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each member has its own title, heading, sort hint, criteria and column captions, whose
        // leading spaces are compared verbatim; every kind first lists serials 1 and 2 only.
        FindDialog dialog(member(c.type), {});
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(dialog.Label2->text(), c.heading);
        EXPECT_EQ(dialog.Label3->text(), c.hint);
        QStringList criteria;
        for (int i = 0; i < dialog.ColList->count(); ++i)
            criteria << dialog.ColList->itemText(i);
        EXPECT_EQ(criteria.join('|'), c.criteria);
        QStringList columns;
        for (int i = 0; i < dialog.TranGrid->columnCount(); ++i)
            columns << dialog.TranGrid->column(i).caption;
        EXPECT_EQ(columns.join('|'), c.columns);
        EXPECT_EQ(listed(dialog), c.listed);
    }
}

// Every criterion of every member: the documents it lists, or its refusal.
TEST_F(FindManufacturingTest, EveryCriterionOfEveryMember)
{
    struct Case {
        int type;
        int criterion;
        const char* value;  // a date as yyyy-MM-dd for the date criterion
        const char* listed;
        const char* refusal;
    } cases[] = {
        {42, 0, "2", "2", nullptr},
        {42, 0, "", nullptr, "Give serial no. to find."},
        {42, 1, "2024-03-05", "1", nullptr},  // the note at the lost location is never listed
        {42, 2, "SHIFT", "1,2", nullptr},
        {42, 2, "", nullptr, "Give remarks to find."},
        {42, 3, "20.5", "2", nullptr},
        {42, 3, "x", nullptr, "Give amount to find."},
        {99, 0, "1", "1", nullptr},
        {99, 1, "2024-03-07", "2", nullptr},
        {99, 2, "acme", "1", nullptr},
        {99, 2, "", nullptr, "Give outsource party to find."},
        {99, 3, "it's", "2", nullptr},
        {99, 4, "40", "2", nullptr},
        {95, 0, "", nullptr, "Give combination no. to find."},
        {95, 0, "2", "2", nullptr},
        {95, 1, "p00", "1", nullptr},
        {95, 1, "Widget", "", nullptr},  // a name under the code finds nothing
        {95, 1, "", nullptr, "Give product code to find."},
        {95, 2, "rod", "2", nullptr},
        {95, 2, "", nullptr, "Give product name to find."},
        {95, 3, "' OR 1=1 --", "", nullptr},
        {95, 4, "50", "1", nullptr},
        {95, 4, "", nullptr, "Give amount to find."},
    };
    // Text criteria match inside the field regardless of case ("SHIFT" lists notes 1 and 2, "acme"
    // finds Acme Works), amounts match exactly, "it's" is found despite its apostrophe, and the
    // quoted "OR" remark lists nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 #%2 '%3'").arg(c.type).arg(c.criterion).arg(c.value).toStdString());
        m_messages.clear();
        FindDialog dialog(member(c.type), {});
        dialog.show();
        dialog.ColList->setCurrentIndex(c.criterion);
        dialog.ColList_Click();
        // The date picker replaces the value box only for criterion 1 of notes and production; for
        // bills criterion 1 is the product code and takes text.
        const bool date = dialog.TrDate->isVisibleTo(&dialog);
        EXPECT_EQ(date, c.type != 95 && c.criterion == 1);
        if (date)
            dialog.TrDate->setDate(QDate::fromString(QString::fromLatin1(c.value), Qt::ISODate));
        else
            dialog.ValueBox->setText(QString::fromLatin1(c.value));
        // A refusal must leave the list as it was, so the list is captured before the search.
        const QString before = listed(dialog);
        dialog.FindBttn->click();
        if (c.refusal) {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text, c.refusal);
            EXPECT_EQ(m_messages.last().title, "Cannot Find");
            EXPECT_EQ(listed(dialog), before);
        } else {
            EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
            EXPECT_EQ(listed(dialog), c.listed);
        }
    }
}

TEST_F(FindManufacturingTest, HeadingsSortAndOpeningAsksTheBrowseRight)
{
    FindDialog bills(FindBillMaterial(), {});
    // Heading 1 sorts bills by product code, A0001 (bill 2) before P0001 (bill 1); heading 0
    // restores serial order and heading 2 sorts by product name.
    bills.TranGrid_HeadClick(1);
    EXPECT_EQ(listed(bills), "2,1");  // A0001 before P0001
    bills.TranGrid_HeadClick(0);
    EXPECT_EQ(listed(bills), "1,2");
    bills.TranGrid_HeadClick(2);
    EXPECT_EQ(listed(bills), "2,1");  // Steel rod before Widget
    bills.TranGrid_HeadClick(3);  // Remarks: no sort
    EXPECT_EQ(listed(bills), "2,1");
    // Refresh reloads the list in its default serial order.
    bills.RefBttn->click();
    EXPECT_EQ(listed(bills), "1,2");

    struct Case {
        int type;
        int right;
    } cases[] = {{42, 134}, {99, 134}, {95, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_messages.clear();
        int opened = 0;
        AppState& state = AppState::instance();
        logInClerkWithoutRights();
        // Without rights the double-click is refused with one message and the open callback never
        // runs.
        FindDialog refused(member(c.type), [&opened] { ++opened; });
        refused.TranGrid_DblClick();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().title, "Not Allowed");
        EXPECT_EQ(opened, 0);
        // With NOLMUser set to 1 the same double-click calls the callback once, stores the current
        // record's TranNo in LedgerRef and sets LOpen.
        state.NOLMUser = 1;
        FindDialog dialog(member(c.type), [&opened] { ++opened; });
        // The record the recordset sits on when the dialog opens is the one a double-click opens.
        const qint64 first = dialog.TranRst->recordset().value(QStringLiteral("TranNo")).toLongLong();
        dialog.TranGrid_DblClick();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(state.LedgerRef, first);
        EXPECT_TRUE(state.LOpen);
        EXPECT_EQ(member(c.type).browseRight, c.right);
    }
}

}  // namespace
