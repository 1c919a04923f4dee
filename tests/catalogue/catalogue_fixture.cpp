/*
 * Implements CatalogueTest and the free helpers that drive widgets by objectName. The constructor
 * makes the temporary database's folder the working folder and registers two named timers whose
 * callbacks count ticks. The destructor undoes both steps. The seed helpers insert catalogue rows
 * with fixed prices, and the query helpers read single values back.
 */
#include "catalogue_fixture.h"

#include "data/database.h"
#include "ui/app_state.h"

#include <QDir>

// The previous folder is captured before the constructor body changes it, so the destructor can
// return to it.
CatalogueTest::CatalogueTest() : m_previousFolder(QDir::currentPath())
{
    QDir::setCurrent(temp.folder());
    AppState::instance().reset();
    // The callbacks capture this, and each call adds one to the fixture's counter for that timer.
    AppState::instance().registerTimer(QStringLiteral("InvTimer"), [this] { ++invTimer; });
    AppState::instance().registerTimer(QStringLiteral("TodayTimer"), [this] { ++todayTimer; });
}

CatalogueTest::~CatalogueTest()
{
    // AppState is reset first, so the callbacks that capture this are dropped before the fixture
    // goes.
    AppState::instance().reset();
    QDir::setCurrent(m_previousFolder);
}

void CatalogueTest::addCategory(const QString& catId, const QString& name)
{
    // An empty name defaults to the id plus " goods", for example "FUR goods".
    db().execute(QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)"),
                 {catId, name.isEmpty() ? catId + QStringLiteral(" goods") : name});
}

void CatalogueTest::addSubCategory(const QString& subCatId, const QString& catId,
                                   const QString& name)
{
    db().execute(
        QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)"),
        {subCatId, name.isEmpty() ? subCatId + QStringLiteral(" range") : name, catId});
}

void CatalogueTest::addItem(const QString& itemCode, const QString& name, const QString& subCatId,
                            int brandId, const QString& catId)
{
    // Without catId, the category is the sub-category minus its last two characters: "FUR01" gives
    // "FUR".
    const QString category = catId.isEmpty() ? subCatId.left(subCatId.size() - 2) : catId;
    // Every item is bought at 80, sold at 120 on all three prices, has re-order level 5,
    // ValuationType 1 and Status 0.
    db().execute(
        QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, PurchasePrice, "
                       "SellingPrice, SellingPrice2, SellingPrice3, PackPcs, Unit, ReorderLevel, "
                       "ValuationCost1, ValuationCost2, ValuationType, Status, CatID, SubCatID) "
                       "VALUES (?, ?, ?, 80, 120, 120, 120, 1, 'Pcs', 5, 0, 0, 1, 0, ?, ?)"),
        {itemCode, name, brandId, category, subCatId});
}

int CatalogueTest::addBrand(const QString& name)
{
    db().execute(QStringLiteral("INSERT INTO Brands (BrandName) VALUES (?)"), {name});
    // The id comes from the database, so it depends on the brands already in the table.
    return int(db().lastInsertId());
}

QVariant CatalogueTest::field(const QString& itemCode, const QString& column)
{
    // The column name is pasted into the query as a quoted identifier, while the item code is
    // bound as a parameter.
    return db().scalar(
        QStringLiteral("SELECT \"%1\" FROM StockLevel3 WHERE ItemCode = ?").arg(column),
        {itemCode});
}

int CatalogueTest::count(const QString& table, const QString& where, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    // The where text is appended unchanged, and its ? placeholders take params in order.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return db().scalar(sql, params).toInt();
}

#include "ui/data_list.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

QWidget* control(QWidget& window, const QString& name)
{
    auto* widget = window.findChild<QWidget*>(name);
    // A missing control records a non-fatal failure and returns null, so every caller checks the
    // result.
    if (!widget)
        ADD_FAILURE() << "no control " << name.toStdString();
    return widget;
}

void click(QWidget& window, const QString& name)
{
    if (auto* button = control<QAbstractButton>(window, name))
        button->click();
}

void type(QWidget& window, const QString& name, const QString& value)
{
    auto* box = control<QLineEdit>(window, name);
    if (!box)
        return;
    box->setFocus();
    box->selectAll();
    // With an empty value no key would be typed and the selected text would remain, so Backspace
    // deletes the selection instead.
    if (value.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, value);
}

QString text(QWidget& window, const QString& name)
{
    auto* box = control<QLineEdit>(window, name);
    return box ? box->text() : QString();
}

void pick(QWidget& window, const QString& listName, const QString& entry)
{
    auto* list = control<DataList>(window, listName);
    if (!list)
        return;
    for (int i = 0; i < list->entryCount(); ++i) {
        if (list->entryText(i) == entry) {
            // The current index is set through the selection model with ClearAndSelect, as a click
            // does, so the list reacts as it does to a user.
            list->selectionModel()->setCurrentIndex(list->model()->index(i, 0),
                                                    QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    ADD_FAILURE() << "no entry " << entry.toStdString() << " in " << listName.toStdString();
}
