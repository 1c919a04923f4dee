#pragma once

#include "ui/data_source.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class DataGrid;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// A column of a find dialog's list.
enum class FindColumn {
    SerialNo,      // "Serial No." DocNo
    Date,          // "Date" TranDate
    Remarks,       // "Remarks" Desc
    Location,      // "Inventory Location": LocationFrom's name
    LocationFrom,  // "Transfer From Location"
    LocationTo,    // "Transfer To Location"
    DateRequired,  // "Date Required" D1Date
    Vendor,        // "Vendor" text1
    Terms,         // "Terms of Payment" Nature
    Amount,        // "Amount" tramount
    Status,        // "Status": "Cancelled" or empty
    RequisitionNo, // "Requisition No." D1
    ReferenceNo,   // "Reference No." D1
    CustomerRef,   // "Customer Order Ref. No." D1
    DeliveryDate,  // "Date To Be Delivered" D1Date
    Customer,      // "Customer" text1
    PONo,          // "P.O. No." D1
    PODate,        // "P.O. Date" D1Date
    Vehicle,       // "Vehicle" text7
    Driver,        // "Driver" text8
    VendorInvoiceNo,    // "Vendor Invoice No." D1
    VendorInvoiceDate,  // "Invoice Date" D1Date
    OrderNo,            // "P. O. No." D2
    OrderDate,          // "P. O. Date" D2Date
    PurchaseDate,       // "Purchase Date" D2Date
    ChallanNo,          // "D. C. No." D2
    ChallanDate,        // "D. C. Date" D2Date
    InvoiceNo,          // "Invoice No." D1
    InvoiceDate,        // "Invoice Date" D1Date
    OutsourceParty,     // "Outsource Party" text4
    ProductCode,        // "Product Code" text1: the list sorts on it
    ProductName         // "Product Name" text2: the list sorts on it
};

// One entry of a find dialog's criterion list and what it searches.
struct FindCriterion {
    enum Kind {
        Number,    // the value read as a number equals `field`; refused when it is none
        Date,      // the date picker's date equals `field` (the picker replaces the value box)
        Matches,   // `field` LIKE the value (its wildcards kept); refused when empty
        Contains,  // `field` contains the value; refused when empty
        Amount     // the value read as a number equals `field` at two decimals; refused when none
    };
    QString caption;
    Kind kind = Contains;
    QString field;    // Transactions column
    QString message;  // "Cannot Find" when the value is refused
};

// What tells one find dialog from another.
struct FindMember {
    QString name;     // the dialog's objectName
    QString caption;  // window caption
    QString heading;  // Label2
    int tranType = 0;
    // The third criterion: its caption in ColList, the header column it searches and the
    // message for an empty value.
    QString thirdCaption = QStringLiteral("Remarks");
    QString thirdField = QStringLiteral("Desc");
    QString thirdMessage = QStringLiteral("Give remarks to find.");
    std::vector<FindColumn> columns;
    int browseRight = 0;
    // A transfer names a destination location that must exist as well.
    bool destinationLocation = false;
    // A document is listed only when its location exists.
    bool locationRequired = true;
    // The criteria in list order; empty: "Serial No.", "Date", the third one and "Amount".
    std::vector<FindCriterion> criteria;
    // The member's own captions, widths (twips) and display formats of list columns.
    std::vector<std::pair<FindColumn, QString>> captions;
    std::vector<std::pair<FindColumn, int>> widths;
    std::vector<std::pair<FindColumn, QString>> formats;
    // Label3: how the list sorts.
    QString hint = QStringLiteral("Click on column header to sort by serial or date.");

    std::vector<FindCriterion> criteriaList() const;
};

FindMember FindAddAdjustments();
FindMember FindReduceAdjustments();
FindMember FindTransfers();
FindMember FindPO();
FindMember FindSO();
FindMember FindDC();
FindMember FindPurchasesSimple();
FindMember FindPReturns();
FindMember FindSalesSimple();
FindMember FindSReturns();
FindMember FindIGP();
FindMember FindProductionNotes();
FindMember FindProduction();
FindMember FindBillMaterial();

// The modal search window of a document kind: lists every saved document of the type, narrows
// the list by one criterion, sorts it by number or date (or product), shows who added and last edited the
// current document, and opens the chosen one (after the browse right) through `loadDocument`
// of the window beneath it, with LedgerRef and LOpen set as the open-document request.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(FindMember member, std::function<void()> loadDocument, QWidget* parent = nullptr);

    const FindMember& member() const { return m_member; }

    QComboBox* ColList;
    QLineEdit* ValueBox;
    QDateEdit* TrDate;
    QPushButton* FindBttn;
    QPushButton* RefBttn;
    DataGrid* TranGrid;
    DataSource* TranRst;
    QLineEdit* TranNo;
    QLineEdit* ChqBank;
    QLineEdit* Text2;
    QLineEdit* Text1;
    QLineEdit* Text3;
    QLabel* Label2;
    QLabel* Label3;

public slots:
    void ColList_Click();
    void FindBttn_Click();
    void RefBttn_Click();
    void TranGrid_HeadClick(int colIndex);
    void TranGrid_DblClick();

protected:
    void done(int result) override;

private:
    void FindLoad();
    void fetch(const QString& condition, const QVariantList& params);
    void OpenFoundDocument();
    void refuse(const QString& message);
    QString baseQuery(const QString& condition) const;

    FindMember m_member;
    std::function<void()> m_loadDocument;
};
