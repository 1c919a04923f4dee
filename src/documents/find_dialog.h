#pragma once

#include "ui/data_source.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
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
    ReferenceNo,   // "Reference No." D1
    OutsourceParty,  // "Outsource Party" text4
    ProductCode,   // "Product Code" text1
    ProductName    // "Product Name" text2
};

// A criterion of a find dialog's ColList: a number the column equals, the picked date, or a
// text the column contains.
struct FindCriterion {
    enum Kind { Number, Date, Contains };
    QString caption;
    QString field;  // Transactions column
    Kind kind = Contains;
    QString message;  // the refusal of an empty value (or, for a number, of one that is none)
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
    // The list's headings where a kind words them its own way, in the order of the columns.
    QStringList headings;
    // The criteria in their order; none: "Serial No.", "Date", the third one and "Amount".
    std::vector<FindCriterion> criteria;
    QString hint = QStringLiteral("Click on column header to sort by serial or date.");
    // Lists only documents whose location exists (a kind without a location lists them all).
    bool locationJoin = true;
    int browseRight = 0;
    // A transfer names a destination location that must exist as well.
    bool destinationLocation = false;
};

FindMember FindAddAdjustments();
FindMember FindReduceAdjustments();
FindMember FindTransfers();
FindMember FindPO();
FindMember FindProductionNotes();
FindMember FindProduction();
FindMember FindBillMaterial();

// The modal search window of a document kind: lists every saved document of the type, narrows
// the list by one criterion, sorts it by number or date, shows who added and last edited the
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
    std::vector<FindCriterion> criteria() const;

    FindMember m_member;
    std::function<void()> m_loadDocument;
};
