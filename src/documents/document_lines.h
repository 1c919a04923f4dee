#pragma once

#include "ui/data_grid_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class DataGrid;

// The columns of a document's line grid, by position.
namespace LineColumn {
enum {
    ItemCode = 0,
    FlowId,
    Description,
    Quantity,
    Unit,
    Rate,
    Amount,
    DiscRate,
    Discount,
    ValueExcl,
    Tax1Type,
    GstRate,
    GstAmount,
    Tax2Type,
    SedRate,
    SedAmount,
    ValueIncl,
    Packing,
    Count
};
}


// The eighteen columns of a line grid; `quantityField` is bound to "Quantity", `shown` are the
// columns the user sees.
std::vector<GridColumn> standardLineColumns(const QString& quantityField, const QList<int>& shown);

// The values an item gives a line when it is chosen.
struct ChosenItem {
    QVariant code;
    QVariant name;
    QVariant unit;
    QVariant rate;  // the window's default rate field
};

// The item of the shared item list (InvListRst) whose code equals `code`, letter case aside,
// with `rateField` as its rate; false when the list holds no such item.
bool listedItem(const QString& code, const QString& rateField, ChosenItem& item);

// The editing rules, value checks, item fill and line recalculation of a document's line grid.
// It drives the grid's hooks; the window gives it the way to look an item code up and its
// UpdateTotals.
class DocumentLines : public QObject {
    Q_OBJECT
public:
    using ItemLookup = std::function<bool(const QString& code, ChosenItem& item)>;

    DocumentLines(DataGrid* grid, ItemLookup lookup, std::function<void()> updateTotals,
                  QObject* parent = nullptr);

    // Fills the current row with a chosen item, then RecalcLine.
    void fillLine(const ChosenItem& item);
    // Recomputes the current row's amount, discount and value, then the totals.
    void RecalcLine();
    // The sum of a field over every line (empty cells count nothing).
    double sum(const QString& field) const;

    static constexpr double CellLimit = 99999999.0;
    static constexpr int TextLimit = 250;

private:
    void Grid_BeforeColEdit(int col, int key, bool& cancel);
    void Grid_BeforeColUpdate(int col, const QVariant& oldValue, bool& cancel);
    void Grid_AfterColUpdate(int col);
    void Grid_KeyPress(int& key);
    void Grid_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    bool acceptValue(int col);
    void writeLineValues(int row, const ChosenItem& item, bool codePending);

    DataGrid* m_grid;
    ItemLookup m_lookup;
    std::function<void()> m_updateTotals;
};
