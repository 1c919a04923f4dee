#pragma once

#include "data/item_list.h"
#include "data/recordset.h"
#include "data/stock_rules.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

// The main window's shared state, reachable from every folder below app/ (windows read the
// company lines, the user, the flags and the hand-over values here). The main window (app/)
// fills it at login and registers its timers; nothing else owns a copy.
class AppState {
public:
    static AppState& instance();

    // Company lines and settings
    QString BizName, BizAdd, BizTel, BizEMail, BizGST, BizNTN;
    QDate OpenDate;
    int POType = 1, POTM = 0, DCType = 1, DCTM = 0, InvoiceType = 1, InvoiceTM = 0;
    QString CurrencyName, CurrencySymbol;
    int SLocation = 1;  // default stock location of new documents

    // The logged-in user
    int NOLMUser = 0;
    QString UName;
    bool NOLMWelcome = false;
    bool ExitOpt = false;

    // Stock-movement flags (InvIGP, InvPB, InvOGP, InvDC, InvSI)
    StockFlags flags;

    // The shared item list, reloaded by the main window's InvTimer
    ItemList InvListRst;

    int HelpID = 0;

    // Open-document request (OpenDocumentWindow) and ledger request (OpenItemLedger)
    bool LOpen = false;
    qint64 LedgerRef = 0;
    bool BOpen = false;
    QString BalCodeRef;

    // Print hand-over and report recordsets
    Recordset VoucherRst;
    int SaleOrPurchase = 0;
    Recordset DetailRepRst;

    // The main window's and the welcome panel's one-shot timers ("InvTimer", "CostTimer",
    // "TodayTimer"): the owner registers how to enable each; windows below app/ enable them
    // by name. Enabling an unregistered timer does nothing (no main window in a unit test).
    void registerTimer(const QString& name, std::function<void()> enable);
    void unregisterTimer(const QString& name);
    void enableTimer(const QString& name) const;

    // Back to the state before any login (tests).
    void reset();

private:
    AppState() = default;
    QHash<QString, std::function<void()>> m_timers;
};
