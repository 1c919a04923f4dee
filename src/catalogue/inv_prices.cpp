/*
 * Price settings on the shared item settings frame: lists code, name, unit, purchase price and
 * selling price, and lets only the two price columns be edited. It adds a profit margin box with
 * an Update button. Update rewrites every listed selling price from its purchase price as pending
 * changes, which Save then writes in one batch.
 */
#include "catalogue/catalogue_widgets.h"
#include "catalogue/item_settings_window.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column positions after code, name and unit, which itemColumns(true, ...) puts first.
constexpr int PurchaseColumn = 3;
constexpr int SellingColumn = 4;

} // namespace

InvPrices::InvPrices(QWidget* parent)
    : ItemSettingsWindow(
          {QStringLiteral("InvPrices"), QStringLiteral("Inventory Price Settings"),
           QStringLiteral("Inventory Price Settings"),
           QStringLiteral("itemcode, itemname, unit, purchaseprice, sellingprice"),
           itemColumns(
               true,
               {gridColumn(QStringLiteral("purchaseprice"), QStringLiteral("  Purchase Price"),
                           1600, Qt::AlignRight, QStringLiteral("0.00;(0.00)")),
                gridColumn(QStringLiteral("sellingprice"), QStringLiteral("  Selling Price"), 1600,
                           Qt::AlignRight, QStringLiteral("0.00;(0.00)"))})},
          parent)
{
    makeNumberColumns({PurchaseColumn, SellingColumn});

    ProfitTxt = makeBox(QStringLiteral("ProfitTxt"), 0, extras());
    ProfitTxt->setFixedWidth(70);
    UpdateBttn = makeButton(QStringLiteral("Update"), QStringLiteral("UpdateBttn"), extras());
    // The box stands in the gap of the label's text.
    auto* row = new QHBoxLayout(extras());
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Set"), extras()));
    row->addWidget(ProfitTxt);
    row->addWidget(
        new QLabel(QStringLiteral("% Profit Margin on Purchase Price of all Items."), extras()));
    row->addWidget(UpdateBttn);
    row->addStretch();
    connect(UpdateBttn, &QPushButton::clicked, this, &InvPrices::UpdateBttn_Click);
}

void InvPrices::UpdateBttn_Click()
{
    SetProfitMargin();
}

void InvPrices::SetProfitMargin()
{
    const auto margin = parseNumber(ProfitTxt->text());
    // Text that does not parse as a number leaves all prices untouched and returns focus to the
    // box.
    if (!margin) {
        Messages::information(QStringLiteral("Enter profit margin in numeric."),
                              QStringLiteral("Cannot Update"), this);
        ProfitTxt->setFocus();
        return;
    }
    // For example, a margin of 25 gives a factor of 1.25, so a purchase price of 80 becomes a
    // selling price of 100; a negative margin lowers prices.
    const double factor = *margin / 100.0 + 1.0;
    // Every listed item, the purchase price as the list holds it (typed or not); no rounding
    // here, the column keeps what it is given.
    forEachRow([&](int row) {
        const QVariant purchase = Grid->value(row, PurchaseColumn);
        // An empty purchase price leaves the selling price empty too.
        Grid->setCellValue(row, SellingColumn,
                           purchase.isNull() ? QVariant() : QVariant(purchase.toDouble() * factor));
    });
}
