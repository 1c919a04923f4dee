#pragma once

#include "ui/app_state.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <optional>

class DataSource;
class Database;
class Navigation;
class OneShotTimer;
class QAction;
class QCheckBox;
class QLineEdit;
class QMdiArea;
class QMenu;
struct MenuEntry;

// The main window: holds every other window as its child, carries the menus, the one-shot
// timers and the shared state through which the windows talk. The shared members below are
// the fields of AppState under their own names, so code below app/ reaches the same values
// through AppState::instance().
class Parent : public QMainWindow {
    Q_OBJECT
public:
    explicit Parent(QWidget* parent = nullptr);
    ~Parent() override;

    // The one main window while it exists, else nullptr.
    static Parent* instance();

    // The screen width that the start-up compares with the minimum; none: the real screen.
    static void setScreenWidthOverride(std::optional<int> pixels);

    // Shared state.
    Database* NOLMconn = nullptr;
    Database* NOLMconnShape = nullptr;
    QString& BizName = AppState::instance().BizName;
    QString& BizAdd = AppState::instance().BizAdd;
    QString& BizTel = AppState::instance().BizTel;
    QString& BizEMail = AppState::instance().BizEMail;
    QString& BizGST = AppState::instance().BizGST;
    QString& BizNTN = AppState::instance().BizNTN;
    QDate& OpenDate = AppState::instance().OpenDate;
    int& POType = AppState::instance().POType;
    int& POTM = AppState::instance().POTM;
    int& DCType = AppState::instance().DCType;
    int& DCTM = AppState::instance().DCTM;
    int& InvoiceType = AppState::instance().InvoiceType;
    int& InvoiceTM = AppState::instance().InvoiceTM;
    QString& CurrencyName = AppState::instance().CurrencyName;
    QString& CurrencySymbol = AppState::instance().CurrencySymbol;
    int& SLocation = AppState::instance().SLocation;
    QString& UName = AppState::instance().UName;
    int& NOLMUser = AppState::instance().NOLMUser;
    bool& NOLMWelcome = AppState::instance().NOLMWelcome;
    bool& ExitOpt = AppState::instance().ExitOpt;
    quint8& InvIGP = AppState::instance().flags.InvIGP;
    quint8& InvPB = AppState::instance().flags.InvPB;
    quint8& InvOGP = AppState::instance().flags.InvOGP;
    quint8& InvDC = AppState::instance().flags.InvDC;
    quint8& InvSI = AppState::instance().flags.InvSI;
    ItemList& InvListRst = AppState::instance().InvListRst;
    int& HelpID = AppState::instance().HelpID;
    bool& LOpen = AppState::instance().LOpen;
    qint64& LedgerRef = AppState::instance().LedgerRef;
    bool& BOpen = AppState::instance().BOpen;
    QString& BalCodeRef = AppState::instance().BalCodeRef;
    Recordset& VoucherRst = AppState::instance().VoucherRst;
    int& SaleOrPurchase = AppState::instance().SaleOrPurchase;
    Recordset& DetailRepRst = AppState::instance().DetailRepRst;

    // Controls other windows use.
    OneShotTimer* InvTimer;
    OneShotTimer* CostTimer;
    DataSource* RightRst;
    QCheckBox* RightOpt;
    QLineEdit* RightType;
    QMdiArea* MDIArea;

    // Menus and their entries, by index.
    QMenu* General;
    QMenu* Main;
    QMenu* PurchaseMod;
    QMenu* SaleMod;
    QMenu* AdjustmentMod;
    QMenu* Report;
    QMenu* Help;
    QMap<int, QAction*> Gen;
    QMap<int, QAction*> Maintain;
    QMap<int, QAction*> PurchMod;
    QMap<int, QAction*> SalMod;
    QMap<int, QAction*> AdjMod;
    QMap<int, QAction*> Reports;
    QMap<int, QAction*> Hlp;

    // Start-up after the login has filled the shared state.
    void MDIForm_Load();
    // Asked before closing: true when the main window may close.
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();

    // The welcome panel's refresh, 2 s from now; loads the panel again when it was closed.
    void enableTodayTimer();

public slots:
    void InvTimer_Timer();
    void CostTimer_Timer();
    void Gen_Click(int index);
    void Maintain_Click(int index);
    void PurchMod_Click(int index);
    void SalMod_Click(int index);
    void AdjMod_Click(int index);
    void Reports_Click(int index);
    void Hlp_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRightControls();
    void buildMenus();
    void runEntry(const MenuEntry* entry);
    void runMenu(const QString& entries, int index);
    Navigation* loadNavigation();
    void showWelcomeScreen();
    bool startBackupProgram();
    bool closeChildWindows();
    void checkScreenWidth();

    QPointer<Navigation> m_navigation;
    bool m_unloaded = false;
    bool m_closing = false;
};
