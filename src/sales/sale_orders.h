#pragma once

#include "documents/document_form.h"

class QLabel;
class QPlainTextEdit;

// Sale orders (type 93): what a customer ordered, under the customer's own order reference,
// at the items' selling prices. Written with invledger 1 at the default location, so that no
// stock reader counts it. The customer is the party block; the header carries the delivery
// date as typed and the terms of payment. A saved order converts into a sale invoice or a
// delivery challan; the marks of the documents made from it are shown under "Converted To:".
class SaleOrders : public DocumentForm {
    Q_OBJECT
public:
    explicit SaleOrders(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* Terms;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    // Hidden and always empty, as is the idle box "TInc" (the member TInc is the total, TExc).
    QLineEdit* GST;
    QLineEdit* SED;
    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QLabel* ConvLbl2;
    QPushButton* ConvertBttn2; // "Convert D.C."
    QPushButton* ConvertBttn4; // "Convert Invoice"

protected:
    std::vector<SaveCheck> saveChecks() override;
};
