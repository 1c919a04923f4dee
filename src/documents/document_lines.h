#pragma once

#include "ui/data_grid_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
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

// A further value an item gives a line when it is chosen: the item's column (of StockLevel3)
// written to the line's field (of StockFlow), shown in a grid column or not.
struct LineFill {
    QString itemColumn;
    QString lineField;
};

// The values an item gives a line when it is chosen.
struct ChosenItem {
    QVariant code;
    QVariant name;
    QVariant unit;
    QVariant rate;  // the window's default rate field
    // The window's further fills, in the order of its LineFill list: {line field, value}.
    std::vector<std::pair<QString, QVariant>> more;
};

// The item of the shared item list (InvListRst) whose code equals `code`, letter case aside,
// with `rateField` as its rate and the further `fills`; false when the list holds no such item.
// A list never read is read first; a read that fails says "Cannot Open" and finds nothing.
bool listedItem(const QString& code, const QString& rateField, ChosenItem& item,
                const std::vector<LineFill>& fills = {});

// The editing rules, value checks, item fill and line recalculation of a document's line grid.
// It drives the grid's hooks; the window gives it the way to look an item code up and its
// UpdateTotals, and may replace the rules and the recalculation (setRules) while keeping the
// standard ones at hand (standardEditRule, standardValueRule, standardRecalc).
class DocumentLines : public QObject {
    Q_OBJECT
public:
    using ItemLookup = std::function<bool(const QString& code, ChosenItem& item)>;

    // What a window replaces; an empty function keeps the standard one.
    struct Rules {
        // May the cell of `col` on the current row enter editing (a refusal shows its message).
        std::function<bool(int col)> edit;
        // Is the edited text of `col` (grid text(col)) accepted; a refusal follows the grid's
        // RefusedValue setting.
        std::function<bool(int col)> value;
        // Recomputes the computed cells of `row`; the totals follow.
        std::function<void(int row)> recalc;
        // After a chosen item was written to `row` (a pick or a typed code).
        std::function<void(int row, const ChosenItem& item)> filled;
    };

    DocumentLines(DataGrid* grid, ItemLookup lookup, std::function<void()> updateTotals,
                  QObject* parent = nullptr);

    void setRules(Rules rules) { m_rules = std::move(rules); }
    // Quantity and rate enter standardRecalc at the two decimals their cells show.
    void setOperandsAsShown(bool asShown) { m_operandsAsShown = asShown; }
    // A code the item column refuses silently, in any letter case (empty: none).
    void setRefusedCode(const QString& code) { m_refusedCode = code; }

    // Fills the current row with a chosen item, then RecalcLine.
    void fillLine(const ChosenItem& item);
    // Recomputes the current row's computed cells (the window's rule), then the totals.
    void RecalcLine();

    // The standard rules. The value rule of the code column looks the typed code up and
    // fills the line.
    bool standardEditRule(int col);
    bool standardValueRule(int col);
    // Amount = quantity × rate, to two decimals; Discount = Disc % of it when a rate is given; Value Excl. Tax
    // = Amount − Discount.
    void standardRecalc(int row);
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
    void writeLineValues(int row, const ChosenItem& item, bool codePending);

    DataGrid* m_grid;
    ItemLookup m_lookup;
    std::function<void()> m_updateTotals;
    Rules m_rules;
    bool m_operandsAsShown = false;
    QString m_refusedCode;
};
