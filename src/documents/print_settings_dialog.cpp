/*
 * Edits the print settings of one document kind, which are kept in two columns of the businessinfo
 * row. The constructor builds the widgets, connects them and then calls Form_Load. Form_Load reads
 * the row into the hidden SIT, TM and ComName and sets the letterhead tick and, for the sale
 * invoice, the radio buttons. SaveBttn_Click checks the margin and works out the mode: a layout
 * code plus 10 for own letterhead, or 1 or 2. It writes both columns, copies them into the
 * AppState members the kind points to, and accepts. Every way of closing the dialog ends in done,
 * which closes the recordset.
 */
#include "documents/print_settings_dialog.h"

#include "data/database.h"
#include "layouts/own_letterhead.h"
#include "ui/formats.h"
#include "ui/key_filter.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Title of every message that refuses a save, whether the margin is refused or the database is.
const QString CannotSave = QStringLiteral("Cannot Save");

// One stored layout code with the InvSize index and the InvType index it stands for; a discount of
// 0 means the code holds for either discount choice.
struct LayoutChoice {
    int code;
    int size;     // InvSize
    int discount; // InvType
};

// The layout codes in the order the save tries them; the A5 sizes store no discount choice
// and show "Do Not Print DIscount Column".
const LayoutChoice Layouts[] = {{1, 1, 1}, {2, 1, 2}, {3, 3, 0}, {4, 4, 0}, {6, 2, 1}, {7, 2, 2}};

} // namespace

PrintSettingsKind PrintSettingsKind::purchaseOrder()
{
    return {QStringLiteral("POSettings"),
            QStringLiteral("Purchase Order Settings"),
            QStringLiteral("Purchase Order Settings"),
            QStringLiteral("POF"),
            QStringLiteral("POTM"),
            &AppState::POType,
            &AppState::POTM,
            false};
}

PrintSettingsKind PrintSettingsKind::deliveryChallan()
{
    return {QStringLiteral("DCSettings"),
            QStringLiteral("Delivery Challan Settings"),
            QStringLiteral("Delivery Challan Settings"),
            QStringLiteral("DCF"),
            QStringLiteral("DCTM"),
            &AppState::DCType,
            &AppState::DCTM,
            false};
}

PrintSettingsKind PrintSettingsKind::saleInvoice()
{
    return {QStringLiteral("InvoiceSettings"),
            QStringLiteral("Sale Invoice Settings"),
            QStringLiteral("Invoice Settings"),
            QStringLiteral("SIF"),
            QStringLiteral("SITM"),
            &AppState::InvoiceType,
            &AppState::InvoiceTM,
            true};
}

PrintSettingsDialog::PrintSettingsDialog(PrintSettingsKind kind, QWidget* parent)
    : QDialog(parent), m_kind(std::move(kind))
{
    setObjectName(m_kind.name);
    setWindowTitle(m_kind.caption);

    auto* layout = new QVBoxLayout(this);
    setStyleSheet(
        QStringLiteral("PrintSettingsDialog { background: #F5F5F5; }"
                       "#Label2 { color: #404040; background: #C0C0C0; font-style: italic; }"
                       "#HeadCheck, #MarginLbl { color: #C00000; font-style: italic; }"));
    Label2 = makeHeading(m_kind.heading, QStringLiteral("Label2"), this);
    layout->addWidget(Label2);

    // The radio groups exist only for a kind with layout options, so InvSize and InvType stay null
    // otherwise. showLayout and chosenLayout are only reached under the same flag.
    if (m_kind.layoutOptions) {
        auto* sizes = named(new QGroupBox(this), QStringLiteral("Picture2"));
        auto* sizeList = new QVBoxLayout(sizes);
        // Each caption is keyed by its InvSize index, so the array slot matches the size number in
        // Layouts, although the boxes are listed A4, A5 landscape, A5 portrait, then 80 mm.
        const std::pair<int, const char*> sizeCaptions[] = {
            {1, "A4 Size Print"},
            {3, "A5 SIze Print (Half of A4 Size) Landscape"},
            {4, "A5 SIze Print (Half of A4 Size) Portrait"},
            {2, "Point of Sale Invoice (80mm)"}};
        for (const auto& [index, text] : sizeCaptions) {
            InvSize[size_t(index)] = named(new QRadioButton(QString::fromLatin1(text), sizes),
                                           QStringLiteral("InvSize_%1").arg(index));
            sizeList->addWidget(InvSize[size_t(index)]);
        }
        auto* types = named(new QGroupBox(this), QStringLiteral("Picture1"));
        auto* typeList = new QVBoxLayout(types);
        // Slot 0 is an empty caption so that typeCaptions is indexed by the InvType number, 1 or
        // 2.
        const char* typeCaptions[] = {"", "Print Discount Column", "Do Not Print DIscount Column"};
        for (int index = 1; index <= 2; ++index) {
            InvType[size_t(index)] =
                named(new QRadioButton(QString::fromLatin1(typeCaptions[index]), types),
                      QStringLiteral("InvType_%1").arg(index));
            typeList->addWidget(InvType[size_t(index)]);
        }
        layout->addWidget(sizes);
        layout->addWidget(types);
    }

    HeadCheck = named(new QCheckBox(QStringLiteral("Do not show headers. I want to print on my own "
                                                   "letterhead."),
                                    this),
                      QStringLiteral("HeadCheck"));
    layout->addWidget(HeadCheck);
    auto* marginRow = new QHBoxLayout;
    MarginLbl = named(new QLabel(QStringLiteral("Top Margin (Value between 300 and 4000)"), this),
                      QStringLiteral("MarginLbl"));
    MarginLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TM = named(new QLineEdit(this), QStringLiteral("TM"));
    TM->setAlignment(Qt::AlignCenter);
    // A longer stored margin still shows whole, so that its range check can refuse it.
    TM->setValidator(new TypedLength(4, TM));
    (new DigitsFilter(5, TM))->installOn(TM);
    selectAllOnFocus(TM);
    marginRow->addWidget(MarginLbl);
    marginRow->addWidget(TM);
    layout->addLayout(marginRow);
    // The margin row starts hidden; HeadCheck_Click shows it once own letterhead is ticked.
    MarginLbl->setVisible(false);
    TM->setVisible(false);

    // Hidden holders: SIT keeps the stored mode as text for Form_Load and showLayout, and is
    // refreshed after a save.
    SIT = named(new QLineEdit(this), QStringLiteral("SIT"));
    ComName = named(new QLineEdit(this), QStringLiteral("ComName"));
    SIT->setVisible(false);
    ComName->setVisible(false);

    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    layout->addLayout(buttons);
    setTabOrder(HeadCheck, TM);
    setTabOrder(TM, SaveBttn);
    setTabOrder(SaveBttn, CancelBttn);

    connect(HeadCheck, &QCheckBox::toggled, this, &PrintSettingsDialog::HeadCheck_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &PrintSettingsDialog::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &PrintSettingsDialog::CancelBttn_Click);

    // Runs after the connects, so a loaded own-letterhead mode toggles HeadCheck and
    // HeadCheck_Click shows the margin row.
    Form_Load();
}

// The dialog lives on the stack for the modal run; whichever button closes it goes through done,
// so the recordset is closed before it is destroyed.
int PrintSettingsDialog::run(const PrintSettingsKind& kind, QWidget* parent)
{
    PrintSettingsDialog dialog(kind, parent);
    return ModalRunner::exec(dialog);
}

void PrintSettingsDialog::openRow()
{
    // The columns are the kind's own names, never typed text.
    InvoiceSet =
        Database::instance().open(QStringLiteral("SELECT rowid, Name, %1, %2 FROM businessinfo")
                                      .arg(m_kind.modeColumn, m_kind.marginColumn),
                                  {}, LockMode::Optimistic, QStringLiteral("businessinfo"));
    // The table is read whole and its first row is the one edited; an empty table leaves the set
    // empty for the save to add a row.
    if (!InvoiceSet.isEmpty())
        InvoiceSet.moveFirst();
}

void PrintSettingsDialog::Form_Load()
{
    try {
        openRow();
    } catch (const DbError& error) {
        // On a read error the fields stay blank and InvoiceSet is left unread, so SaveBttn_Click
        // tries to open it again.
        Messages::information(error.message(), m_kind.caption, this);
        return;
    }
    if (InvoiceSet.isEmpty())
        return;
    SIT->setText(valueText(InvoiceSet.value(m_kind.modeColumn)));
    TM->setText(valueText(InvoiceSet.value(m_kind.marginColumn)));
    ComName->setText(InvoiceSet.text(QStringLiteral("Name")));
    if (m_kind.layoutOptions) {
        // The sale invoice's mode is a layout code, decoded by showLayout instead of the 1 and 2
        // below.
        showLayout(SIT->text());
        return;
    }
    // Only the two modes are known; anything else opens as designed.
    bool whole = false;
    const int mode = SIT->text().toInt(&whole);
    // Mode 2 is own letterhead and 1 the company header; for example "2" ticks HeadCheck, which
    // shows the margin row.
    if (whole && mode == 2)
        HeadCheck->setChecked(true);
    else if (whole && mode == 1)
        HeadCheck->setChecked(false);
}

// Tries each table code bare and plus 10. For example "13" matches code 3 with 10: InvType 2 (code
// 3 stores no discount), InvSize 3 (A5 landscape) and HeadCheck ticked. A code that matches
// nothing leaves every choice as it is.
void PrintSettingsDialog::showLayout(const QString& code)
{
    for (const LayoutChoice& choice : Layouts) {
        for (int letterhead : {0, 10}) {
            if (code != QString::number(choice.code + letterhead))
                continue;
            InvType[size_t(choice.discount == 0 ? 2 : choice.discount)]->setChecked(true);
            InvSize[size_t(choice.size)]->setChecked(true);
            HeadCheck->setChecked(letterhead != 0);
        }
    }
}

// Connected to toggled, so it follows both a click and Form_Load's setChecked.
void PrintSettingsDialog::HeadCheck_Click()
{
    const bool letterhead = HeadCheck->isChecked();
    MarginLbl->setVisible(letterhead);
    TM->setVisible(letterhead);
}

int PrintSettingsDialog::chosenLayout() const
{
    // The first match in table order wins. For example, 80 mm with "Do Not Print" gives 7, and an
    // A5 size gives 3 or 4 whatever InvType shows. A4 or 80 mm with neither discount button
    // checked gives 0.
    for (const LayoutChoice& choice : Layouts) {
        if (InvSize[size_t(choice.size)]->isChecked() &&
            (choice.discount == 0 || InvType[size_t(choice.discount)]->isChecked()))
            return choice.code;
    }
    return 0;
}

void PrintSettingsDialog::SaveBttn_Click()
{
    // The margin is checked in either mode: a stored margin out of range blocks every save
    // until own letterhead is ticked and the margin mended.
    const std::optional<double> typed = parseNumber(TM->text());
    if (!typed) {
        Messages::information(QStringLiteral("Please enter a numeric value between 300 and 4000"),
                              CannotSave, this);
        return;
    }
    if (*typed < MinLetterheadMargin || *typed > MaxLetterheadMargin) {
        Messages::information(QStringLiteral("Please enter a value between 300 and 4000"),
                              CannotSave, this);
        return;
    }
    // The checked number is rounded to whole twips, so "350.6" is stored as 351.
    const int margin = int(std::lround(*typed));
    const bool letterhead = HeadCheck->isChecked();
    int mode = 0; // 0: the stored mode stays
    if (m_kind.layoutOptions) {
        // Nothing chosen gives 0, which keeps the stored code; for example 80 mm, without the
        // discount column, on own letterhead gives 7 + 10 = 17.
        if (const int layout = chosenLayout())
            mode = layout + (letterhead ? 10 : 0);
    } else {
        mode = letterhead ? 2 : 1;
    }

    // A row that could not be read when the dialog opened is read now; what cannot be stored
    // changes nothing and keeps the dialog open.
    try {
        if (!InvoiceSet.isOpen())
            openRow();
        // An empty businessinfo table gets a new row, which holds only the columns set below.
        if (InvoiceSet.isEmpty())
            InvoiceSet.addNew();
        if (mode != 0)
            InvoiceSet.setValue(m_kind.modeColumn, mode);
        InvoiceSet.setValue(m_kind.marginColumn, margin);
        InvoiceSet.update();
    } catch (const DbError& error) {
        // Undoes the half-made edit so that the set is left as it was read; the dialog stays open.
        if (InvoiceSet.isOpen())
            InvoiceSet.cancelUpdate();
        Messages::information(error.message(), CannotSave, this);
        return;
    }
    // The members follow the row once it is stored; unticked, the margin member keeps its
    // value until the next login although the column holds the margin typed.
    AppState& state = AppState::instance();
    // Written through the kind's pointers to members, so one dialog serves POType, DCType or
    // InvoiceType and their margins.
    if (letterhead)
        state.*m_kind.margin = margin;
    if (mode != 0) {
        SIT->setText(QString::number(mode));
        state.*m_kind.mode = mode;
    }
    accept();
}

void PrintSettingsDialog::CancelBttn_Click()
{
    reject();
}

// Reject, accept and closing the window all end here, so the recordset is closed on every path.
void PrintSettingsDialog::done(int result)
{
    InvoiceSet.close();
    QDialog::done(result);
}
