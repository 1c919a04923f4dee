/*
 * Valuation method settings on the shared item settings frame: lists code, name and ValuationType,
 * with the method column shown through a format whose zero section reads Manual Cost and whose
 * other sections read Weighted Average Cost. Cells cannot be typed into. The method changes by
 * double-clicking a row, which flips it between 0 and 1, or through the two buttons, which set
 * every listed row. Each change stays pending until Save.
 */
#include "catalogue/catalogue_widgets.h"
#include "catalogue/item_settings_window.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Third column, after code and name, since itemColumns(false, ...) adds no unit column.
constexpr int MethodColumn = 2;

} // namespace

InvValuation::InvValuation(QWidget* parent)
    : ItemSettingsWindow(
          {QStringLiteral("InvValuation"), QStringLiteral("Inventory Cost Valuation Method"),
           QStringLiteral("Inventory Cost Valuation Method"),
           QStringLiteral("itemcode, itemname, ValuationType"),
           itemColumns(
               false,
               {gridColumn(
                   QStringLiteral("ValuationType"), QStringLiteral("  Method of Cost Valuation"),
                   2600, Qt::AlignLeft,
                   QStringLiteral(
                       "\"Weighted Average Cost\";\"Weighted Average Cost\";\"Manual Cost\""),
                   true)})},
          parent)
{
    // No cell is typed into; the methods below change the column through setCellValue.
    Grid->setReadOnly(true);
    PPBttn = makeButton(QStringLiteral("Set Manual Cost on all Items."), QStringLiteral("PPBttn"),
                        extras());
    WABttn = makeButton(QStringLiteral("Set Weighted Average on all Items"),
                        QStringLiteral("WABttn"), extras());
    auto* box = new QVBoxLayout(extras());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(
        new QLabel(QStringLiteral("Double-click on selected item to change cost valuation method."),
                   extras()));
    auto* row = new QHBoxLayout;
    row->addWidget(PPBttn);
    row->addWidget(WABttn);
    row->addStretch();
    box->addLayout(row);

    connect(Grid, &DataGrid::DblClick, this, &InvValuation::Grid_DblClick);
    connect(PPBttn, &QPushButton::clicked, this, &InvValuation::PPBttn_Click);
    connect(WABttn, &QPushButton::clicked, this, &InvValuation::WABttn_Click);
}

void InvValuation::Grid_DblClick()
{
    ToggleValuationType();
}

void InvValuation::PPBttn_Click()
{
    // Manual cost is stored as 0 and weighted average as 1, matching the zero and positive
    // sections of the column's format.
    SetAllValuationType(false);
}

void InvValuation::WABttn_Click()
{
    SetAllValuationType(true);
}

void InvValuation::ToggleValuationType()
{
    const int row = Grid->row();
    // Without a current row among the listed ones, nothing changes.
    if (row < 0 || row >= Grid->realRows())
        return;
    const QVariant method = Grid->value(row, MethodColumn);
    if (method.isNull())
        return; // an empty method stays empty
    // Any non-zero value counts as weighted average and becomes 0, and zero becomes 1; for
    // example, 2 becomes 0, then 1 on the next double-click.
    Grid->setCellValue(row, MethodColumn, method.toDouble() != 0.0 ? 0 : 1);
}

void InvValuation::SetAllValuationType(bool weighted)
{
    forEachRow([&](int row) { Grid->setCellValue(row, MethodColumn, weighted ? 1 : 0); });
}
