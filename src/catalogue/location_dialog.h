#pragma once

#include <QDialog>

class DataList;
class DataSource;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The small list dialogs of the catalogue: a list of named rows, a name box, Add, Save and
// Cancel; rows are added and renamed, never deleted. InvLocations and InvBrands are two
// settings of it and keep the same control names.
class LocationDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Title;
    DataSource* Locations;
    DataList* LocList;
    QLineEdit* LocName;
    QPlainTextEdit* LocDesc = nullptr; // locations only
    QLineEdit* LID;                    // hidden: the row's number
    QPushButton *AddBttn, *SaveBttn, *CancelBttn;
    QPushButton* PrintBttn = nullptr; // brands only

public slots:
    void LocList_Click();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void LocName_Change();

public:
    void done(int result) override;

protected:
    struct Setting {
        QString name, caption, title, sql, table, listField, boundColumn, nameLabel;
        QString emptyNameMessage;
        bool locations;
    };
    LocationDialog(const Setting& setting, QWidget* parent);

private:
    void Form_Load();
    void Form_Unload();
    void startNew();
    // Runs a change of the data control's rows: the boxes it fills are no typing.
    template <class Fill> void filling(Fill&& fill);

    Setting m_setting;
    bool m_filling = false;
    bool m_closing = false;
};

// "Inventory Locations": the stock locations; a new location is numbered by the dialog.
class InvLocations : public LocationDialog {
    Q_OBJECT
public:
    explicit InvLocations(QWidget* parent = nullptr);
};

// "Inventory Brands": every brand but brand 1 (no particular brand), with a price list of the
// selected brand.
class InvBrands : public LocationDialog {
    Q_OBJECT
public:
    explicit InvBrands(QWidget* parent = nullptr);

public slots:
    void PrintBttn_Click();
};
