#pragma once

#include "documents/trading_document_form.h"

class QLabel;
class QPlainTextEdit;

// Sale invoices (type 32, numbered apart from the sales-tax invoices of type 31 but never
// sharing a number with them): what was sold to a customer at the items' selling prices, with
// line discounts, the totals panel (additional discount, carriage, amount received) and the
// stock panel beside the item list. The lines take stock out (StockOut) when the firm's
// stock-movement setting makes invoices the moving document (invledger from InvSI). The
// header quotes the customer's order (D1, its date looked up from a sale order) and the
// delivery challan (D2); Print uses the layout the invoice print settings chose. A saved
// invoice converts into a delivery challan (whose number and date then stand in D2 and its
// date) or an outward gate pass.
class SaleInvoicesSimple : public TradingDocumentForm {
    Q_OBJECT
public:
    explicit SaleInvoicesSimple(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();
    static TotalsPanelSettings totalsSettings();

    QLineEdit* Terms;
    QLineEdit* D1;
    QLineEdit* D1Dt = nullptr;  // a text box here; the sale return's is a date picker
    QLineEdit* D2 = nullptr;
    QLineEdit* D2Dt = nullptr;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLabel* ConvLbl = nullptr;
    QLabel* ConvLbl1 = nullptr;
    QLabel* ConvLbl2 = nullptr;
    QPushButton* ConvertBttn2 = nullptr; // "Convert D.C."
    QPushButton* ConvertBttn3 = nullptr; // "Convert O.G.P."
    QPushButton* SetBttn = nullptr;

public slots:
    // Leaving D1: the date of the customer's order, from a sale order of that reference.
    virtual void D1_LostFocus();
    void SetBttn_Click();

protected:
    // A window on the invoice's form with its own settings (the sale return); it has neither
    // the conversions and their marks nor the print settings.
    SaleInvoicesSimple(DocumentSettings settings, const TotalsPanelSettings& totals, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<SaveCheck> saveChecks() override;

    // The duplicate test with the invoice's message over types 31 and 32.
    SaveCheck invoiceNumberCheck();
};
