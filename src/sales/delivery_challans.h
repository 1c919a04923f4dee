#pragma once

#include "documents/document_form.h"

class QLabel;
class QPlainTextEdit;

// Delivery challans (type 94): goods handed to a customer from one location. A challan moves
// stock unless the stock-movement settings leave that to another outward document: its
// invledger is the main window's InvDC at every save. The header carries the customer's
// purchase order (its date looked up from a sale order of that reference), the time of supply,
// the vehicle and the driver; the lines show item, description, quantity, unit and packing,
// priced unseen at the selling price, beside the stock panel of the item being picked.
class DeliveryChallans : public DocumentForm {
    Q_OBJECT
public:
    explicit DeliveryChallans(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* SupplyTime;
    QLineEdit* Vehicle;
    QLineEdit* Driver;
    QLineEdit* Terms; // hidden: the Nature a challan was loaded with goes back unchanged
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    // Hidden and always empty, as is the idle box "TInc" (the member TInc is the total, TExc).
    QLineEdit* PartyGST;
    QLineEdit* PartyNTN;
    QLineEdit* GST;
    QLineEdit* SED;
    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QLabel* ConvLbl2;
    QPushButton* ConvertBttn4; // "Convert Invoice"
    QPushButton* ConvertBttn5; // "Convert O.G.P."
    QPushButton* SetBttn;

public slots:
    void SetBttn_Click();
    // The date of the customer's order, from a sale order carrying the reference typed in D1.
    void D1_LostFocus();

protected:
    std::vector<SaveCheck> saveChecks() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
};
