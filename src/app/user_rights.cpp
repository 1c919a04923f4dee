/*
 * An editor of the operators' rights: one data source lists the users with UserID above 1 for the
 * combo, and another holds the userrights table in batch mode behind a read-only grid. The grid
 * has one hidden status column per operator, and choosing a user shows only that user's column. A
 * double-click toggles the current cell in the batch, Save writes the batch with updateBatch,
 * Cancel re-reads the table, and done closes both sources.
 */
#include "app/user_rights.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"

#include "data/database.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/message_service.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Operator users have IDs 2 to 10, so user N maps to column FirstOperatorColumn + N - 2; user 2 is
// column 2 and user 10 is column 10.
constexpr int FirstOperatorColumn = 2;  // Operator1; Operator9 is column 10
constexpr int OperatorColumns = 9;

// Yes (and, failing closed, an empty value) reads "Not Allowed"; No reads nothing.
const QString StatusFormat = QStringLiteral("\"Not Allowed\";\"Not Allowed\";\"\";\"Not Allowed\"");

}  // namespace

UserRights::UserRights(QWidget* parent)
    : QDialog(parent), RightsRst(new DataSource(this)), m_logins(new DataSource(this))
{
    setObjectName(QStringLiteral("UserRights"));
    setWindowTitle(QStringLiteral("User Rights Settings"));
    RightsRst->setObjectName(QStringLiteral("RightsRst"));
    buildControls();
    Form_Load();
}

void UserRights::buildControls()
{
    QLabel* title = makeHeading(QStringLiteral("User Rights Settings"), QStringLiteral("Heading"), this);

    LoginList = new DataCombo(this);
    LoginList->setObjectName(QStringLiteral("LoginList"));
    LoginList->setEditable(false);
    UID = new QLineEdit(this);
    UID->setObjectName(QStringLiteral("UID"));
    UID->hide();

    RightsGrid = new DataGrid(this);
    RightsGrid->setObjectName(QStringLiteral("RightsGrid"));
    RightsGrid->setReadOnly(true);
    RightsGrid->setAllowDelete(false);
    std::vector<GridColumn> columns{gridColumn(QStringLiteral("RightID"), QStringLiteral("RightID"), 900),
                                    gridColumn(QStringLiteral("RightType"), QStringLiteral(" Right Type"), 4500)};
    for (int i = 1; i <= OperatorColumns; ++i) {
        columns.push_back(gridColumn(QStringLiteral("Operator%1").arg(i), QStringLiteral("   Right Allowed Status"),
                                     2400, Qt::AlignLeft, StatusFormat));
        columns.back().visible = false;
    }
    RightsGrid->setColumns(std::move(columns));
    RightsGrid->setFillColumn(1); // the right's name

    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(title, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Select User"), this), 1, 0);
    layout->addWidget(LoginList, 1, 1);
    layout->addWidget(RightsGrid, 2, 0, 1, 3);
    layout->addWidget(
        new QLabel(QStringLiteral("Double-click on selected right type to change right status."), this),
        3, 0, 1, 3);
    layout->addLayout(makeButtonRow({SaveBttn, CancelBttn}), 4, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    resize(720, 520);

    connect(LoginList, &QComboBox::currentIndexChanged, this, &UserRights::LoginList_Change);
    connect(RightsGrid, &DataGrid::DblClick, this, &UserRights::RightsGrid_DblClick);
    connect(SaveBttn, &QPushButton::clicked, this, &UserRights::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &UserRights::CancelBttn_Click);
}

void UserRights::Form_Load()
{
    try {
        m_logins->setRecordSource(
            QStringLiteral("SELECT UserID, UserName FROM Users WHERE UserID > 1 ORDER BY UserName"));
        m_logins->refresh();
        m_logins->bind(UID, QStringLiteral("UserID"));
        LoginList->setRowSource(m_logins, QStringLiteral("UserName"), QStringLiteral("UserID"));

        RightsRst->setRecordSource(QStringLiteral("SELECT * FROM userrights ORDER BY RightID"));
        // Batch mode keeps the toggled statuses in memory until SaveBttn_Click calls updateBatch.
        RightsRst->setLockMode(LockMode::Batch, QStringLiteral("userrights"));
        RightsRst->refresh();
        RightsGrid->setDataSource(RightsRst);
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
    // Selects the combo entry whose key matches UID, the UserID field of the login source's
    // current row, then sets the visible column for it directly.
    LoginList->setBoundText(UID->text());
    LoginList_Change();
}

int UserRights::selectedOperator() const
{
    if (LoginList->currentIndex() < 0)
        return 0;
    const int user = LoginList->boundValue().toInt();
    // Any other value, like a missing entry, gives 0, which the callers treat as no operator.
    return user >= 2 && user <= 10 ? user : 0;
}

void UserRights::LoginList_Change()
{
    const int user = selectedOperator();
    // With no operator selected the columns stay as they were.
    if (user == 0)
        return;
    for (int i = 1; i <= OperatorColumns; ++i)
        RightsGrid->setColumnVisible(FirstOperatorColumn + i - 1, i == user - 1);
}

void UserRights::RightsGrid_DblClick()
{
    const int user = selectedOperator();
    const int row = RightsGrid->row();
    // Rows from realRows() on are ignored, as is a click with no row or no operator.
    if (user == 0 || row < 0 || row >= RightsGrid->realRows())
        return;
    const int col = FirstOperatorColumn + user - 2;
    const QVariant status = RightsGrid->value(row, col);
    // A null status counts as refused; any non-zero status becomes 0 and 0 becomes 1, e.g. null to
    // 0, 0 to 1, -1 to 0.
    const bool refused = status.isNull() || status.toInt() != 0;
    RightsGrid->setCellValue(row, col, refused ? 0 : 1);
}

void UserRights::SaveBttn_Click()
{
    if (!RightsRst->isOpen())
        return;
    try {
        RightsRst->recordset().updateBatch();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
}

void UserRights::CancelBttn_Click()
{
    try {
        // Re-reading the table discards the toggles not yet saved.
        RightsRst->refresh();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
}

void UserRights::done(int result)
{
    // Runs for accept, reject and done alike, so both sources are closed however the dialog ends.
    m_logins->close();
    RightsRst->close();
    QDialog::done(result);
}
