/*
 * Shows warnings in wrapped labels above a single button. After the user confirms, the handler
 * deletes every document header and writes a new opening document inside one database transaction.
 * It then enables the timer named "TodayTimer" and closes the dialog as accepted.
 */
#include "app/clear_transactions.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/shipped_rows.h"
#include "ui/app_state.h"
#include "ui/message_service.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns on word wrap and returns the same label, so the call can sit inside addWidget.
QLabel* wrapped(QLabel* label)
{
    label->setWordWrap(true);
    return label;
}

} // namespace

ClearTransactions::ClearTransactions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ClearTransactions"));
    setWindowTitle(QStringLiteral("Clear Transactions"));

    ClearBttn = makeButton(QStringLiteral("Clear Transactions"), QStringLiteral("ClearBttn"), this);
    ClearBttn->setToolTip(QStringLiteral("Add New Financial Year"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        makeHeading(QStringLiteral("Clear Transactions"), QStringLiteral("Label1"), this));
    layout->addWidget(wrapped(makeLabel(
        QStringLiteral("Label2"),
        QStringLiteral(
            "You can use this utility to clear all the transactions in your software. This "
            "will let you start you software from scratch."),
        this)));
    layout->addWidget(wrapped(makeLabel(
        QStringLiteral("Label3"),
        QStringLiteral("It is strongly advised that you take back-up of your latest data, to save "
                       "yourself from any mis-happenning."),
        this)));
    layout->addWidget(wrapped(makeLabel(
        QStringLiteral("Label4"),
        QStringLiteral(
            "To speed-up your database, this is recommended that you use \"Compact & Repair "
            "Data\" from your back-up utility."),
        this)));
    layout->addWidget(ClearBttn, 0, Qt::AlignHCenter);
    // The width is fixed at 480; the height comes from the layout's size hint, so the wrapped text
    // fits.
    resize(480, sizeHint().height());

    connect(ClearBttn, &QPushButton::clicked, this, &ClearTransactions::ClearBttn_Click);
}

void ClearTransactions::ClearBttn_Click()
{
    // Any answer but Yes leaves the data untouched and the dialog open.
    if (Messages::askYesNo(
            QStringLiteral(
                "Are you sure, you want to clear your transactions? This is an irreversible "
                "process and you would not be able to recover your transactions once cleared."),
            QStringLiteral("Confirmation"), this) != Messages::Yes)
        return;

    // Both steps or neither: a failure leaves every document where it was.
    const AppState& state = AppState::instance();
    try {
        Database& db = Database::instance();
        // commit is the last step inside the try, so an exception from either write leaves the
        // transaction uncommitted.
        Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM Transactions"));
        // Its TranNo comes after every header there ever was, so it takes over no lines left
        // behind; it belongs to no location, as the books' first document.
        writeOpeningDocument(db, state.OpenDate, 0, state.NOLMUser);
        transaction.commit();
    } catch (const DbError& error) {
        Messages::information(QStringLiteral("Your transactions have not been cleared. ") +
                                  error.message(),
                              QStringLiteral("Cannot Save"), this);
        return;
    }
    // Runs only after a successful commit. On failure the dialog stays open with the reason shown.
    state.enableTimer(QStringLiteral("TodayTimer"));
    accept();
}
