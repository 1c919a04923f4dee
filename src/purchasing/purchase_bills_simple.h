#pragma once

#include "documents/trading_document_form.h"

class QPlainTextEdit;

// Purchase bills (type 22): what a vendor delivered and invoiced. The lines take the items'
// purchase price and their quantities stand in StockIn; the bill moves stock when the firm's
// stock-movement setting makes bills the moving document (invledger from InvPB). The header
// names the vendor's invoice (D1, D1Dt) and the purchase order (D2, whose date D2Dt is looked
// up when D2 is left); the totals panel takes the additional discount, carriage and the
// amount paid.
class PurchaseBillsSimple : public TradingDocumentForm {
    Q_OBJECT
public:
    explicit PurchaseBillsSimple(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
    static TotalsPanelSettings totalsSettings();

    QLineEdit* Terms;
    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;  // a text box here; the return's is a date picker
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;

public slots:
    // Leaving D2: the open purchase order of that number gives D2Dt its date.
    virtual void D2_LostFocus();

protected:
    // A window built on the bill's form with its own settings (the purchase return).
    PurchaseBillsSimple(DocumentSettings settings, const TotalsPanelSettings& totals,
                        QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<SaveCheck> saveChecks() override;

    SaveCheck vendorInvoiceCheck();
};
