/*
 * Prints bin cards for many items at once, but first brings the stored running balances up to
 * date. The constructor builds the controls, and Form_Load fills the category list and hides the
 * options frame behind a wait message. Timer1 then fires once and runs recomputeRunningBalances;
 * Print is enabled only if that succeeds. The radio group's ids match the LedgerOpt indexes, so
 * LedgerOpt_Click gets 0 for all items, 1 for a category and 2 for a range, and enables only the
 * inputs for that option. PrintBttn_Click checks the chosen option's inputs, turns them into a
 * BinSelection through selection(), loads the cards into MultiBinQry and shows them through
 * StockBinRptMulti.
 */
#include "stock/print_bins.h"

#include "data/database.h"
#include "layouts/stock_bin_rpt_multi.h"
#include "report/report_runner.h"
#include "stock/item_range_lookup.h"
#include "stock/ledger_windows.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PrintBins::PrintBins(QWidget* parent) : QDialog(parent)
{
    // The controls must exist before Form_Load sets their data and enabled states.
    buildControls();
    Form_Load();
}

void PrintBins::buildControls()
{
    setWindowTitle(QStringLiteral("Print Inventory Ledgers"));
    Label1 = namedChild<QLabel>(this, "Label1", QStringLiteral("Print Inventory Ledgers"));
    QFont big = Label1->font();
    big.setPointSize(14);
    big.setBold(true);
    Label1->setFont(big);
    WaitLbl =
        namedChild<QLabel>(this, "WaitLbl", QStringLiteral("Updating Ledgers, Please Wait ......"));
    WaitLbl2 =
        namedChild<QLabel>(this, "WaitLbl2", QStringLiteral("(This may take a few minutes.)"));
    LFrame = namedChild<QFrame>(this, "LFrame");

    // The order of these labels sets each button's group id: 0 for all items, 1 for a category, 2
    // for a range. selection() and PrintBttn_Click test LedgerOpt[1] and LedgerOpt[2] by this
    // order.
    const QString options[] = {QStringLiteral("All Inventory Items"),
                               QStringLiteral("Inventory Category"), QStringLiteral("Range")};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[size_t(i)] = new QRadioButton(options[i], LFrame);
        LedgerOpt[size_t(i)]->setObjectName(QStringLiteral("LedgerOpt_%1").arg(i));
        group->addButton(LedgerOpt[size_t(i)], i);
    }
    MainList = namedChild<DataCombo>(LFrame, "MainList");
    SubTypeOpt = namedChild<QCheckBox>(LFrame, "SubTypeOpt", QStringLiteral("Sub Category"));
    SubList = namedChild<DataCombo>(LFrame, "SubList");
    // The range boxes belong to ItemRangeLookup; the four pointers below point at its members, so
    // the layout and the print checks can reach them directly.
    m_range = new ItemRangeLookup(LFrame, sharedItemListValidator());
    CodeFrom = m_range->CodeFrom;
    AccFrom = m_range->AccFrom;
    CodeTo = m_range->CodeTo;
    AccTo = m_range->AccTo;
    PeriodOpt = namedChild<QCheckBox>(LFrame, "PeriodOpt", QStringLiteral("For Period From"));
    for (int i = 0; i < 2; ++i)
        LedgerDt[size_t(i)] = datePicker(LFrame, QStringLiteral("LedgerDt_%1").arg(i));
    NewPageOpt = namedChild<QCheckBox>(
        LFrame, "NewPageOpt", QStringLiteral("Start Printing of Every Ledger on New Page"));
    PrintBttn = namedChild<QPushButton>(this, "PrintBttn", QStringLiteral("Print"));
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));
    // Form_Load enables it, and its Timer1_Timer slot does the recompute, so that work runs after
    // the constructor returns rather than inside it.
    Timer1 = new OneShotTimer(200, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto* grid = new QGridLayout(LFrame);
    grid->addWidget(LedgerOpt[0], 0, 0, 1, 2);
    grid->addWidget(LedgerOpt[1], 1, 0);
    grid->addWidget(MainList, 1, 1, 1, 2);
    grid->addWidget(SubTypeOpt, 2, 0);
    grid->addWidget(SubList, 2, 1, 1, 2);
    grid->addWidget(LedgerOpt[2], 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("From"), LFrame), 4, 0, Qt::AlignRight);
    grid->addWidget(CodeFrom, 4, 1);
    grid->addWidget(AccFrom, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("To"), LFrame), 5, 0, Qt::AlignRight);
    grid->addWidget(CodeTo, 5, 1);
    grid->addWidget(AccTo, 5, 2);
    grid->addWidget(PeriodOpt, 6, 0);
    grid->addWidget(LedgerDt[0], 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), LFrame), 7, 0, Qt::AlignRight);
    grid->addWidget(LedgerDt[1], 7, 1);
    grid->addWidget(NewPageOpt, 8, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label1);
    page->addWidget(WaitLbl);
    page->addWidget(WaitLbl2);
    page->addWidget(LFrame, 1);
    page->addWidget(PrintBttn, 0, Qt::AlignRight);

    connect(Timer1, &OneShotTimer::Timer, this, &PrintBins::Timer1_Timer);
    connect(group, &QButtonGroup::idClicked, this, &PrintBins::LedgerOpt_Click);
    connect(MainList, &QComboBox::currentTextChanged, this, &PrintBins::MainList_Change);
    connect(SubTypeOpt, &QCheckBox::clicked, this, &PrintBins::SubTypeOpt_Click);
    connect(PeriodOpt, &QCheckBox::clicked, this, &PrintBins::PeriodOpt_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &PrintBins::PrintBttn_Click);
}

void PrintBins::Form_Load()
{
    // Categories show CatName and are bound to CatID, so boundText() later gives the CatID. The
    // 'Service' category is left out.
    MainList->setRowSource(Database::instance().query(QStringLiteral(
                               "SELECT CatID AS catid, CatName AS catname FROM StockLevel1 "
                               "WHERE CatID <> 'Service' ORDER BY CatName")),
                           QStringLiteral("catname"), QStringLiteral("catid"));
    MainList->setText(QString());
    SubList->setText(QString());
    LedgerOpt[0]->setChecked(true);
    MainList->setEnabled(false);
    SubTypeOpt->setEnabled(false);
    SubList->setEnabled(false);
    m_range->setBoxesEnabled(false);
    // The period starts at the books' opening date, or at today when OpenDate is not set.
    LedgerDt[0]->setDate(AppState::instance().OpenDate.isValid() ? AppState::instance().OpenDate
                                                                 : QDate::currentDate());
    LedgerDt[1]->setDate(QDate::currentDate());
    // PeriodOpt starts unchecked, so this call disables both date pickers to match it.
    PeriodOpt_Click();
    // The frame stays hidden and Print stays disabled until Timer1_Timer finishes, so no print can
    // start before the recompute has run.
    LFrame->hide();
    PrintBttn->setEnabled(false);
    Timer1->setEnabled(true);
}

void PrintBins::Timer1_Timer()
{
    // It is turned off at once, so the recompute runs a single time each time the dialog opens.
    Timer1->setEnabled(false);
    bool current = true;
    try {
        recomputeRunningBalances();
    } catch (const DbError& error) {
        current = false;
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
    WaitLbl->hide();
    WaitLbl2->hide();
    LFrame->show();
    // Cards printed from balances that were not brought up to date would mislead.
    PrintBttn->setEnabled(current);
}

void PrintBins::LedgerOpt_Click(int index)
{
    // Only index 1 enables the category list and the sub-category box. The sub-category list
    // itself stays disabled until SubTypeOpt is checked.
    MainList->setEnabled(index == 1);
    SubTypeOpt->setEnabled(index == 1);
    SubList->setEnabled(false);
    m_range->setBoxesEnabled(index == 2);
    // Leaving the category option clears its choices, so coming back to it starts with nothing
    // matched and SubTypeOpt unchecked.
    if (index != 1) {
        MainList->setText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setText(QString());
    }
}

void PrintBins::MainList_Change()
{
    // SubList is refilled from the new main category each time MainList's text changes.
    fillSubCategories(SubList, MainList);
}

void PrintBins::SubTypeOpt_Click()
{
    SubList->setEnabled(SubTypeOpt->isChecked());
}

void PrintBins::PeriodOpt_Click()
{
    for (QDateEdit* picker : LedgerDt)
        picker->setEnabled(PeriodOpt->isChecked());
}

BinSelection PrintBins::selection() const
{
    // When option 0 (all items) is checked, this stays default-constructed; only the category and
    // range cases fill in fields.
    BinSelection chosen;
    if (LedgerOpt[1]->isChecked()) {
        chosen.kind = SubTypeOpt->isChecked() ? BinSelection::SubCategory : BinSelection::Category;
        // When the sub-category box is checked, the sub-category's bound value is used in place of
        // the main category's.
        chosen.value = SubTypeOpt->isChecked() ? SubList->boundText() : MainList->boundText();
    } else if (LedgerOpt[2]->isChecked()) {
        chosen.kind = BinSelection::Range;
        chosen.codeFrom = CodeFrom->text();
        // Only the code boxes are passed on; AccFrom and AccTo are checked in PrintBttn_Click but
        // never sent.
        chosen.codeTo = CodeTo->text();
    }
    return chosen;
}

void PrintBins::PrintBttn_Click()
{
    const QString category = QStringLiteral("Select Category");
    const QString itemCode = QStringLiteral("Select Item Code");
    // Each check tests only the option that is checked. A category needs an entry that matches its
    // list, and a range needs both AccFrom and AccTo filled. When a check fails, a message is
    // shown and nothing is loaded.
    if (LedgerOpt[1]->isChecked() && !SubTypeOpt->isChecked() && !MainList->matchedEntry()) {
        Messages::information(
            QStringLiteral("Select correct main inventory category to print ledgers."), category,
            this);
        return;
    }
    if (LedgerOpt[1]->isChecked() && SubTypeOpt->isChecked() && !SubList->matchedEntry()) {
        Messages::information(
            QStringLiteral("Select correct sub inventory category to print ledgers."), category,
            this);
        return;
    }
    if (LedgerOpt[2]->isChecked() && AccFrom->text().isEmpty()) {
        Messages::information(QStringLiteral("Select item code to start from."), itemCode, this);
        CodeFrom->setFocus();
        return;
    }
    if (LedgerOpt[2]->isChecked() && AccTo->text().isEmpty()) {
        Messages::information(QStringLiteral("Select item code to end at."), itemCode, this);
        CodeTo->setFocus();
        return;
    }

    StockBinMultiHeader header;
    // The dates are always read; the period flag passed with them decides whether they limit the
    // cards.
    header.period = PeriodOpt->isChecked();
    header.from = LedgerDt[0]->date();
    header.to = LedgerDt[1]->date();
    header.newPage = NewPageOpt->isChecked();
    // The recordset from the previous print is closed before it is replaced.
    MultiBinQry.close();
    MultiBinQry = loadBinCards(selection(), header.period, header.from, header.to);
    // The header carries the period and new-page choices to the layout together with the loaded
    // cards.
    StockBinRptMulti layout(header, MultiBinQry);
    ReportRunner::show(layout, this);
}
