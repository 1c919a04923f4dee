/*
 * Holds one process-wide state object with company settings, the logged-in user, stock flags and
 * hand-over values, plus a name-keyed table of callbacks that enable timers owned elsewhere; reset
 * returns each field listed in it to its default and drops every callback.
 */
#include "ui/app_state.h"

AppState& AppState::instance()
{
    // A function-local static is built on the first call and shared by every later one.
    static AppState state;
    return state;
}

void AppState::registerTimer(const QString& name, std::function<void()> enable)
{
    // insert replaces an earlier callback of the same name, so registering twice does not stack
    // two enables.
    m_timers.insert(name, std::move(enable));
}

void AppState::unregisterTimer(const QString& name)
{
    m_timers.remove(name);
}

void AppState::enableTimer(const QString& name) const
{
    const auto it = m_timers.constFind(name);
    // An unknown name or an empty std::function is skipped, so callers need no check of their own.
    if (it != m_timers.constEnd() && *it)
        (*it)();
}

void AppState::reset()
{
    AppState& s = *this;
    s.BizName.clear();
    s.BizAdd.clear();
    s.BizTel.clear();
    s.BizEMail.clear();
    s.BizGST.clear();
    s.BizNTN.clear();
    s.OpenDate = QDate();
    // These are the same defaults as the member initialisers in the class.
    s.POType = s.DCType = s.InvoiceType = 1;
    s.POTM = s.DCTM = s.InvoiceTM = 0;
    s.CurrencyName.clear();
    s.CurrencySymbol.clear();
    s.SLocation = 1;
    s.NOLMUser = 0;
    s.UName.clear();
    s.NOLMWelcome = s.ExitOpt = false;
    s.flags = StockFlags();
    s.InvListRst.close();
    s.HelpID = 0;
    s.LOpen = false;
    s.LedgerRef = 0;
    s.BOpen = false;
    s.BalCodeRef.clear();
    s.VoucherRst.close();
    s.SaleOrPurchase = 0;
    s.DetailRepRst.close();
    // Once the callbacks are cleared, enableTimer does nothing until an owner registers again.
    m_timers.clear();
}
