#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class LookupList;
class QLabel;

// What a window's stock panel shows besides the balance, the category and the description.
struct StockPanelSettings {
    // A price line at the top ("Selling Price Rs:" with the item's SellingPrice); none while
    // the caption is empty.
    QString priceCaption;
    QString priceColumn = QStringLiteral("SellingPrice");
    QString priceFormat = QStringLiteral("#,##0.00;(#,##0.00)");
};

// The stock panel (StockBox) beside a document grid's item list: for the list's current
// item the quantity in hand over every location and date ("25 Pcs"), its category ("Category
// (Sub-category)") and its description. It shows, moves and hides with the list it follows,
// and keeps the balance it last showed (StockBal), with which a typed quantity is compared:
// a larger one is warned about ("Short Item Balance") and still taken.
class StockPanel : public QFrame {
    Q_OBJECT
public:
    StockPanel(StockPanelSettings settings, QWidget* window);

    // Stands beside `list` (its top, right of it) while the list is shown, and shows the
    // list's current item each time that may have changed.
    void follow(LookupList* list);

    // Shows the item of `code` (an empty or unknown code: "0 " and no unit) and keeps its
    // balance in StockBal.
    void ShowItemBalance(const QString& code);
    double StockBal() const { return m_stockBal; }

    // The warning on a committed quantity: when its number (as the cell reads it; for a text
    // the cell refuses, the number it begins with) is above StockBal and the line's code is
    // not "SERVICE" (any case), "You do not have required balance of this item in hand."
    // titled "Short Item Balance". Returns whether it warned.
    bool warnIfShort(const QString& quantityText, const QString& lineCode);

    QLabel* StockBalance;
    QLabel* CatLbl;
    QLabel* Label12;  // the description
    QLabel* ItemUnit; // hidden: the unit of the balance
    QLabel* PriceLbl = nullptr;
    QLabel* PriceTxt = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBeside();

    StockPanelSettings m_settings;
    QPointer<QWidget> m_list; // a widget to the last: it is watched while it is destroyed
    double m_stockBal = 0.0;
};
