#pragma once

#include "data/recordset.h"
#include "documents/order_tracking_query.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class DataCombo;
class DataGrid;
class DataSource;
class ItemLookup;
class QCheckBox;
class QLineEdit;
class QPushButton;

// What one tracking window is made of beyond the query: its texts, the delivering kinds a
// click may open (each through the document-types table with its browse right) and the
// layout its Print shows.
struct OrderTrackingSettings {
    OrderTrackingKind kind;
    QString caption;         // the window's caption and heading
    QString orderOptCaption; // the order check box ("&&" shows one ampersand)
    QString orderMessage;    // no valid order chosen
    QString orderTitle;
    QString viewTip;         // the buttons' tool tips; empty: none
    QString printTip;
    QList<int> openTypes;
    // Shows the printed list of the rows just built (modal); the rows stay with the window.
    std::function<void(Recordset& rows, QWidget* window)> printList;
};

// An order tracking list: per order line the quantity ordered, supplied and the balance, for
// every order or one, every item or one; under it the delivering lines of the current row,
// a click on which opens that document in its own window.
class OrderTracking : public QWidget {
    Q_OBJECT
public:
    explicit OrderTracking(OrderTrackingSettings settings, QWidget* parent = nullptr);
    ~OrderTracking() override;

    // The list as last built by Display or Print (the printed layout's rows).
    Recordset& trackingList();
    const Recordset& trackingDetail() const;
    const Recordset& orderList() const { return m_orders; }
    ItemLookup* itemLookup() const { return m_lookup; }
    const OrderTrackingSettings& settings() const { return m_settings; }

    std::map<int, QCheckBox*> POOpt; // 1: one order, 2: one item
    DataCombo* OrderList;
    QLineEdit* ICode;
    QLineEdit* IName;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    DataGrid* OrderGrid;
    DataGrid* DetailGrid;
    QLineEdit* POTxt;
    QLineEdit* ItemCodeTxt;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;

public slots:
    void LoadOrderTracking();
    void LoadTrackingDetail();
    void POOpt_Click(int index);
    void OrderList_Change();
    void ViewBttn_Click();
    void PrintBttn_Click();
    void DetailGrid_Click();

private:
    void buildControls();
    void Form_Load();
    bool choicesValid();
    bool buildList();

    OrderTrackingSettings m_settings;
    ItemLookup* m_lookup;
    DataSource* m_list;
    DataSource* m_detail;
    Recordset m_orders;
};
