#pragma once

#include "data/recordset.h"
#include "ui/app_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What one document kind's print settings are: the dialog's caption, the two columns of the
// businessinfo row it keeps and the main window's members it sets at once, so that the next
// print while the program runs follows them (the login reads the columns again).
struct PrintSettingsKind {
    QString name;         // the dialog's objectName
    QString caption;      // window caption
    QString heading;      // the heading Label2
    QString modeColumn;   // the stored mode (1 company header, 2 own letterhead) or layout code
    QString marginColumn; // the own-letterhead top margin in twips
    int AppState::*mode = nullptr;
    int AppState::*margin = nullptr;
    // The sale invoice's: the paper and layout and the discount column, stored together with
    // the letterhead choice as one layout code (1-4, 6, 7; plus 10 on own letterhead).
    bool layoutOptions = false;

    static PrintSettingsKind purchaseOrder();   // POSettings: POF, POTM -> POType, POTM
    static PrintSettingsKind deliveryChallan(); // DCSettings: DCF, DCTM -> DCType, DCTM
    static PrintSettingsKind saleInvoice(); // InvoiceSettings: SIF, SITM -> InvoiceType, InvoiceTM
};

// The print settings of one document kind: own letterhead or the company header, the top
// margin for the letterhead (300 to 4000 twips, checked at every save, also while it is
// hidden), and for the sale invoice the layout. Save stores the row and sets the members;
// Cancel or closing the window keeps everything as it was.
class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSettingsDialog(PrintSettingsKind kind, QWidget* parent = nullptr);

    // Shows the dialog of a kind modally (through the ModalRunner): a window's SetBttn.
    static int run(const PrintSettingsKind& kind, QWidget* parent = nullptr);

    QLabel* Label2;
    // With layout options only: InvSize(1) A4, (2) the 80 mm receipt, (3) A5 landscape,
    // (4) A5 portrait; InvType(1) with, (2) without the discount column. Index 0 unused.
    std::array<QRadioButton*, 5> InvSize{};
    std::array<QRadioButton*, 3> InvType{};
    QCheckBox* HeadCheck;
    QLabel* MarginLbl;
    QLineEdit* TM;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QLineEdit* SIT;     // hidden: the stored mode or code as text
    QLineEdit* ComName; // hidden: the company's name

public slots:
    void Form_Load();
    void HeadCheck_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();

protected:
    void done(int result) override;

private:
    // The layout code the options choose, before the letterhead's 10; 0 when they choose none.
    int chosenLayout() const;
    void showLayout(const QString& code);
    void openRow(); // throws DbError

    PrintSettingsKind m_kind;
    Recordset InvoiceSet;
};
