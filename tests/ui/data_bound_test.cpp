/*
 * Tests the data-bound widgets against a fresh temporary database seeded with three brands and two
 * items. Combo and list boxes are filled from a recordset or a DataSource and checked for the
 * shown text against the bound value. Bound editors follow a DataSource's current row and write
 * their edits back on a move or on updateRecord, when the source has a lock mode and a table.
 */
#include "data/database.h"
#include "support/temp_database.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"
#include "ui/data_source.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// TempDatabase is a member, so each test builds and removes its own database.
class DataBoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = temp.db();
        // Brands are cleared first so the three test brands are the only rows.
        db.execute("DELETE FROM Brands");
        // Sorted with NOCASE the order is Alpha, beta, Gamma; a case-sensitive sort would put beta
        // last.
        for (const char* name : {"Alpha", "beta", "Gamma"})
            db.execute("INSERT INTO Brands (BrandName) VALUES (?)", {name});
        temp.addItem("TST010001");
        temp.addItem("TST010002");
        // TST010001 gets brand beta and Status 0, TST010002 no brand and Status 1, so the two rows
        // differ in each bound field.
        db.execute("UPDATE StockLevel3 SET ItemName = 'Chair', PurchasePrice = 12.5, Status = 0, "
                   "BrandID = (SELECT BrandID FROM Brands WHERE BrandName = 'beta') "
                   "WHERE ItemCode = 'TST010001'");
        db.execute("UPDATE StockLevel3 SET ItemName = 'Table', PurchasePrice = 40, Status = 1, "
                   "BrandID = NULL WHERE ItemCode = 'TST010002'");
    }
    // Ids are looked up by name, as SetUp does not fix them.
    qint64 brandId(const QString& name)
    {
        return temp.db()
            .scalar("SELECT BrandID FROM Brands WHERE BrandName = ?", {name})
            .toLongLong();
    }
    // The order the tests index into: 0 Alpha, 1 beta, 2 Gamma.
    Recordset brands()
    {
        return temp.db().query(
            "SELECT BrandID, BrandName FROM Brands ORDER BY BrandName COLLATE NOCASE");
    }

    TempDatabase temp;
};

} // namespace

TEST_F(DataBoundTest, ComboShowsOneFieldAndIsBoundToAnother)
{
    DataCombo combo;
    combo.setRowSource(brands(), "BrandName", "BrandID");
    ASSERT_EQ(combo.entryCount(), 3);
    EXPECT_EQ(combo.entryText(1), "beta");

    // setBoundText takes the id as text and shows the entry whose bound field equals it.
    combo.setBoundText(QString::number(brandId("Gamma")));
    EXPECT_EQ(combo.text(), "Gamma");
    EXPECT_EQ(combo.boundValue().toLongLong(), brandId("Gamma"));

    // Typed text matches an entry without regard to case, as the database's NOCASE.
    combo.setText("BETA");
    EXPECT_TRUE(combo.matchedEntry());
    EXPECT_EQ(combo.boundText(), QString::number(brandId("beta")));
    // No entry matches, so the bound text is empty and the bound value null.
    combo.setText("Delta");
    EXPECT_FALSE(combo.matchedEntry());
    EXPECT_EQ(combo.boundText(), "");
    EXPECT_TRUE(combo.boundValue().isNull());

    // An unknown bound value leaves the box empty; so does no value.
    combo.setBoundText("999");
    EXPECT_EQ(combo.text(), "");
    // Alpha is chosen first so the empty bound text that follows has a choice to clear.
    combo.setBoundText(QString::number(brandId("Alpha")));
    combo.setBoundText("");
    EXPECT_EQ(combo.text(), "");
}

TEST_F(DataBoundTest, ComboTypedByTheUserMatchesCaseInsensitively)
{
    DataCombo combo;
    combo.setRowSource(brands(), "BrandName", "BrandID");
    combo.setText("");
    // keyClicks types through the line edit as a user does, unlike setText in the test before.
    QTest::keyClicks(combo.lineEdit(), "gAmMa");
    EXPECT_TRUE(combo.matchedEntry());
    EXPECT_EQ(combo.boundValue().toLongLong(), brandId("Gamma"));
}

TEST_F(DataBoundTest, ComboFollowsItsDataControlAndKeepsTheChoice)
{
    DataSource source;
    source.setRecordSource(
        "SELECT BrandID, BrandName FROM Brands ORDER BY BrandName COLLATE NOCASE");
    source.refresh();
    DataCombo combo;
    combo.setRowSource(&source, "BrandName", "BrandID");
    combo.setBoundText(QString::number(brandId("beta")));

    // The combo reads its entries from the source, so the refresh rebuilds them; Aardvark sorts
    // first, and the chosen bound value keeps beta shown.
    temp.db().execute("INSERT INTO Brands (BrandName) VALUES ('Aardvark')");
    source.refresh();
    EXPECT_EQ(combo.entryCount(), 4);
    EXPECT_EQ(combo.entryText(0), "Aardvark");
    EXPECT_EQ(combo.text(), "beta");
}

TEST_F(DataBoundTest, ListHighlightsByBoundValueAndReportsUserClicks)
{
    DataList list;
    list.setRowSource(brands(), "BrandName", "BrandID");
    // The spy counts Click emissions, telling user choices from selection set by code.
    QSignalSpy clicks(&list, &DataList::Click);
    // Before any bound value is set nothing is matched.
    EXPECT_FALSE(list.matchedEntry());

    list.setBoundText(QString::number(brandId("Gamma")));
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.text(), "Gamma");
    EXPECT_EQ(clicks.count(), 0); // set by code, not clicked

    list.show();
    // Up from Gamma, index 2, moves to beta, index 1, and counts as one click.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.text(), "beta");
    EXPECT_EQ(list.boundValue().toLongLong(), brandId("beta"));
    EXPECT_EQ(clicks.count(), 1);

    // 12345 is no brand's id, so nothing is matched and the bound text is empty.
    list.setBoundText("12345");
    EXPECT_FALSE(list.matchedEntry());
    EXPECT_EQ(list.boundText(), "");
}

TEST_F(DataBoundTest, BoundWidgetsShowTheCurrentRowAndWriteBackOnMove)
{
    DataSource source;
    // Both seeded items are in subcategory TST01, so the source holds two rows, Chair then Table.
    source.setRecordSource("SELECT * FROM StockLevel3 WHERE SubCatID = ? ORDER BY ItemCode",
                           {"TST01"});
    // The lock mode and table name make the source writable; the last test shows a source without
    // them writes nothing.
    source.setLockMode(LockMode::Optimistic, "StockLevel3");
    QLabel code;
    QLineEdit name;
    QLineEdit price;
    QCheckBox inactive;
    QPlainTextEdit description;
    DataCombo brand;
    brand.setRowSource(brands(), "BrandName", "BrandID");
    bindWidget(source, &code, "ItemCode");
    bindWidget(source, &name, "ItemName");
    bindWidget(source, &price, "PurchasePrice");
    bindWidget(source, &inactive, "Status");
    bindWidget(source, &description, "Description");
    bindWidget(source, &brand, "BrandID");
    source.refresh();

    EXPECT_EQ(code.text(), "TST010001");
    EXPECT_EQ(name.text(), "Chair");
    EXPECT_EQ(price.text(), "12.5");
    EXPECT_FALSE(inactive.isChecked());
    EXPECT_EQ(brand.text(), "beta");
    EXPECT_FALSE(source.dataChanged());

    name.setText("Armchair");
    inactive.setChecked(true);
    // GAMMA in capitals still matches the Gamma entry, as the saved BrandID confirms below.
    brand.setText("GAMMA");
    source.moveNext(); // the move writes the first row at once
    EXPECT_EQ(name.text(), "Table");
    EXPECT_TRUE(inactive.isChecked());
    // Table has no brand, so the combo is emptied.
    EXPECT_EQ(brand.text(), "");

    const auto row = temp.db().query("SELECT ItemName, Status, BrandID, PurchasePrice FROM "
                                     "StockLevel3 WHERE ItemCode = 'TST010001'");
    EXPECT_EQ(row.text("ItemName"), "Armchair");
    EXPECT_EQ(row.value("Status").toInt(), 1);
    EXPECT_EQ(row.value("BrandID").toLongLong(), brandId("Gamma"));
    EXPECT_EQ(row.number("PurchasePrice"), 12.5); // unchanged boxes are not written
}

TEST_F(DataBoundTest, RefreshDropsEditsAndUpdateRecordWritesThem)
{
    DataSource source;
    source.setRecordSource("SELECT * FROM StockLevel3 WHERE ItemCode = 'TST010001'");
    source.setLockMode(LockMode::Optimistic, "StockLevel3");
    QLineEdit name;
    QLineEdit description;
    source.bind(&name, "ItemName");
    source.bind(&description, "Description");
    source.refresh();

    name.setText("Stool");
    source.refresh();
    // A refresh rereads the row and replaces the unsaved Stool.
    EXPECT_EQ(name.text(), "Chair");

    name.setText("Stool");
    description.setText(""); // was Null: no change
    EXPECT_TRUE(source.updateRecord());
    // With nothing changed since the last write, updateRecord returns false.
    EXPECT_FALSE(source.updateRecord());
    EXPECT_EQ(temp.db().scalar("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'TST010001'"),
              "Stool");
    EXPECT_TRUE(temp.db()
                    .scalar("SELECT Description FROM StockLevel3 WHERE ItemCode = 'TST010001'")
                    .isNull());

    // Emptied, a box writes Null.
    name.setText("");
    source.updateRecord();
    EXPECT_TRUE(
        temp.db().scalar("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'TST010001'").isNull());
}

TEST_F(DataBoundTest, DateBoxesAndReadOnlySources)
{
    const qint64 tranNo = temp.addDocument(45, QDate(2024, 3, 5), {});
    DataSource source;
    source.setRecordSource("SELECT TranNo, TranDate FROM Transactions WHERE TranNo = ?", {tranNo});
    source.setLockMode(LockMode::Optimistic, "Transactions");
    QDateEdit date;
    source.bind(&date, "TranDate");
    source.refresh();
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
    date.setDate(QDate(2024, 4, 1));
    source.updateRecord();
    // TranDate is stored as ISO text, so the edited date reads back as 2024-04-01.
    EXPECT_EQ(temp.db().scalar("SELECT TranDate FROM Transactions WHERE TranNo = ?", {tranNo}),
              "2024-04-01");

    // This source has no lock mode, so it is read-only.
    DataSource list;
    list.setRecordSource("SELECT TranNo, TranDate FROM Transactions WHERE TranNo = ?", {tranNo});
    list.refresh();
    QDateEdit shown;
    // Here the widget is bound after the refresh, then its date is changed by hand.
    list.bind(&shown, "TranDate");
    shown.setDate(QDate(2025, 1, 1));
    EXPECT_FALSE(list.updateRecord()); // read-only: nothing is written
    // A plain QWidget has no value to bind, so bind throws; the widget is a child of shown and
    // goes with it.
    EXPECT_THROW(list.bind(new QWidget(&shown), "TranDate"), std::invalid_argument);
}
