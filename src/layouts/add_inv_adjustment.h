#pragma once

#include "layouts/voucher_layout.h"

#include <QDate>
#include <QString>
#include <QWidget>

// The header of a printed voucher, as the printing window's boxes show it.
struct VoucherHeader {
    QString docNo;
    QDate date;
    QString location;    // the (first) location's name as its box shows it
    QString locationTo;  // a transfer's destination
    QString remarks;
    QString amountWords;  // the window's words caption: currency, words, " only."
    bool cancelled = false;

    // Reads the window's boxes by objectName: DocNo, TrDate, the location box(es), Desc,
    // AmtWords and CancelOption.
    static VoucherHeader fromWindow(const QWidget* window,
                                    const QString& locationBox = QStringLiteral("LocationList"),
                                    const QString& locationToBox = {});
};

// The voucher of a stock document: the company block, title, number, date, location(s) and
// cancelled mark on every page; one band per saved line (serial, description, quantity with
// unit, rate, amount); the total, its words, the remarks and three signatures at the end. Its
// lines are the main window's VoucherRst, which it closes when it ends.
class StockVoucher : public VoucherLayout {
public:
    struct Kind {
        QString caption;        // the preview's title
        QString title;          // the heading printed on the page
        QString quantityField;  // "stockin" or "stockout"
        bool transfer = false;  // "Transfer From" and "Transfer To" instead of "Location"
    };

    // Reads the window's header boxes when it initialises.
    StockVoucher(Kind kind, const QWidget* window);
    StockVoucher(Kind kind, VoucherHeader header);

    void DataReport_Initialize() override;

private:
    void build();

    Kind m_kind;
    VoucherHeader m_header;
};

// The voucher of a stock-added document (AddInventory).
class AddInvAdjustment : public StockVoucher {
public:
    static Kind kind();
    explicit AddInvAdjustment(const QWidget* window) : StockVoucher(kind(), window) {}
    explicit AddInvAdjustment(VoucherHeader header) : StockVoucher(kind(), std::move(header)) {}
};
