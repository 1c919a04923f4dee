#pragma once

#include <QMap>
#include <QRect>
#include <QWidget>

class DataSource;
class OneShotTimer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The welcome panel: the company and today's date, the notice board, the user's notes, the
// count of items at or below their re-order level, the item search box and links to the most
// used windows and the troubleshooting topics. Its refresh (TodayTimer) also reloads the shared
// item list.
class Navigation : public QWidget {
    Q_OBJECT
public:
    explicit Navigation(QWidget* parent = nullptr);
    ~Navigation() override;

    QLabel* TitleLbl;
    QLineEdit* CoTxt;
    QLabel* DtLbl;
    QPlainTextEdit* MemoTxt;
    QPushButton* SaveBttn2;
    QPushButton* CancelBttn2;
    QPlainTextEdit* NotesTxt;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QLabel* BelowLbl;
    QPushButton* ReorderBttn;
    QLineEdit* SearchBox;
    QMap<int, QLabel*> RecordNew;
    QMap<int, QLabel*> ViewRep;
    QMap<int, QLabel*> Trouble;
    OneShotTimer* TodayTimer;

    // The count of items at or below their re-order level, then the shared item list again.
    void RefreshReorderCount();

public slots:
    void TodayTimer_Timer();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void SaveBttn2_Click();
    void CancelBttn2_Click();
    void SearchBox_KeyDown(int keyCode);
    void RecordNew_Click(int index);
    void ViewRep_Click(int index);
    void ReorderBttn_Click();
    void Trouble_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCompany();
    QWidget* buildBoards();
    QWidget* buildLinks();
    QLabel* addLink(QMap<int, QLabel*>& links, const QString& name, int index, const QString& caption,
                    void (Navigation::*click)(int));
    void Form_Load();
    void Form_Unload();
    void saveBoard(DataSource* source);
    void reloadBoard(DataSource* source);
    void fitToArea();

    DataSource* m_memo;
    DataSource* m_notes;
    bool m_placed = false;
    QRect m_fitted; // where the panel was last fitted to the window area
};
