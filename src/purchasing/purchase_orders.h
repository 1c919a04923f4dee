#pragma once

#include "documents/document_form.h"

class QLabel;
class QPlainTextEdit;

// Purchase orders (type 92): a commitment to buy, written with invledger 1 so that no stock
// reader counts it. The vendor is the party block; the lines take the items' purchase price;
// the header carries the terms of payment, the date to be delivered and the terms and
// conditions, whose company default a button stores and every new order starts with.
class PurchaseOrders : public DocumentForm {
    Q_OBJECT
public:
    explicit PurchaseOrders(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* Terms;
    QLineEdit* D1Dt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QPlainTextEdit* Conditions;
    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QLabel* ConvLbl2;
    QPushButton* SetBttn;
    QPushButton* TermsDef;
    QPushButton* ConvertBttn2; // "Convert I.G.P."
    QPushButton* ConvertBttn3; // "Convert Purchase"

public slots:
    void SetBttn_Click();
    void TermsDef_Click();

protected:
    void clearHeader() override;
    void showHeader(const Recordset& header) override;
    void fillHeader(HeaderRow& row) override;
    std::vector<SaveCheck> saveChecks() override;

private:
};
