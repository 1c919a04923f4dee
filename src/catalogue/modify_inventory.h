#pragma once

#include <QDialog>
#include <QMap>
#include <QVector>
#include <optional>

class DataCombo;
class DataList;
class DataSource;
class DbError;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The catalogue editor "Chart of Inventory": categories, sub-categories and items side by
// side, each pane driving the next. Shown modally; closing it drops what was not saved and
// starts the timers that reload the item lists elsewhere.
class ModifyInventory : public QDialog {
    Q_OBJECT
public:
    explicit ModifyInventory(QWidget* parent = nullptr);
    ~ModifyInventory() override;

    // Moves the three panes to an item (the item finder's choice); codes match without
    // regard to case.
    void showItem(const QString& catId, const QString& subCatId, const QString& itemCode);

    bool CatAddMode = false;
    bool SubCatAddMode = false;
    bool ItemAddMode = false;

    // Data controls of the three panes and the brand list.
    DataSource* CatRst;
    DataSource* SubCatRst;
    DataSource* InvRst;
    DataSource* BrandRst;

    QLabel* Heading;
    // Categories
    QGroupBox* L1Frame;
    DataList* L1List;
    QLineEdit* CatCode;
    QLineEdit* CatCodeTxt;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    // Sub-categories
    QGroupBox* L2Frame;
    DataList* L2List;
    QLineEdit* SubCatCode;
    QLineEdit* SubCatCodeTxt;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    // Items
    QGroupBox* L3Frame;
    DataList* L3List;
    QMap<int, QLineEdit*> InvTxt; // 0-5, 7, 9-11
    DataCombo* BrandList;
    QVector<QRadioButton*> CostOpt; // 0 weighted average, 1 manual cost
    QCheckBox* VM;
    QCheckBox* StatusOpt;
    QLabel* ItemPic;
    QPushButton *NewPic, *RemPic;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QVector<QPushButton*> PrintBttn; // 0-7

public slots:
    void L1List_Click();
    void L2List_Click();
    void L3List_Click();
    void CatCode_Change();
    void SubCatCode_Change();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();
    void AddBttn2_Click();
    void SaveBttn2_Click();
    void CancelBttn2_Click();
    void DelBttn2_Click();
    void AddBttn3_Click();
    void SaveBttn3_Click();
    void CancelBttn3_Click();
    void DelBttn3_Click();
    void InvTxt_Change(int index);
    void VM_Click();
    void CostOpt_Click(int index);
    void NewPic_Click();
    void RemPic_Click();
    void FindBttn_Click();
    void PrintBttn_Click(int index);

    void EnableSubCategoryPane();
    void EnableItemPane();

public:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCategoryPane();
    void buildSubCategoryPane();
    void buildItemPane();
    void Form_Load();
    bool Form_KeyDown(int key, Qt::KeyboardModifiers shift);
    void Form_QueryUnload();
    void Form_Unload();

    void showPicture();
    // Re-reads a pane's source; the row whose `field` equals `code` becomes current again.
    static void requeryKeeping(DataSource* source, const QString& field, const QString& code);
    static std::optional<QString> lastCode(DataSource* source, const QString& field);
    static void moveTo(DataSource* source, const QString& field, const QString& code);
    void queryInventory();
    bool refuseSave(const QString& text, QWidget* focus);
    void refuseWrite(DataSource* source, bool adding, const DbError& error, QWidget* focus);
    void endCategoryAdding();
    void endSubCategoryAdding();
    void endItemAdding();
    bool saveItem();

    bool m_closing = false;
};
