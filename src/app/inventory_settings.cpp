/*
 * Lets the user pick one inward and one outward stock-moving document and stores the pair as a
 * two-digit code in businessinfo.StockMovement. optionGroup builds each radio group in its own
 * frame from a caption table. Form_Load reads the stored code into the hidden InvNum box and
 * checks the matching pair. SaveBttn_Click turns the checked pair back into a code, writes it, and
 * passes it to StockMovementFlags to set the shared AppState flags.
 */
#include "app/inventory_settings.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/stock_rules.h"
#include "ui/app_state.h"
#include "ui/message_service.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Index 0 of each caption table is empty and never shown, so a button's index is the same as its
// digit in the stored code: inward 1 or 2, outward 1 to 3.
const char* const InwardCaptions[] = {"", "Inwards Gate Passes", "Purchases"};
const char* const OutwardCaptions[] = {"", "Outwards Gate Passes", "Delivery Challans",
                                       "Sale Invoices"};

// The options of one group live in their own frame, so one of each may be chosen.
template <size_t N>
QGroupBox* optionGroup(const QString& name, const char* const (&captions)[N],
                       std::array<QRadioButton*, N>& options, QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(frame);
    // The loop starts at 1, so options[0] stays null. N equals the caption table's length, so
    // InvIn gets two buttons and InvOut gets three.
    for (size_t i = 1; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        // Each button is named after its group and index, for example InvIn_2 for Purchases or
        // InvOut_3 for Sale Invoices.
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        layout->addWidget(options[i]);
    }
    return frame;
}

} // namespace

InventorySettings::InventorySettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InventorySettings"));
    setWindowTitle(QStringLiteral("Inventory Movement Settings"));

    QGroupBox* inward = optionGroup(QStringLiteral("InvIn"), InwardCaptions, InvIn, this);
    QGroupBox* outward = optionGroup(QStringLiteral("InvOut"), OutwardCaptions, InvOut, this);
    InvNum = new QLineEdit(this);
    InvNum->setObjectName(QStringLiteral("InvNum"));
    InvNum->setVisible(false);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        makeHeading(QStringLiteral("Inventory Movement Settings"), QStringLiteral("Label2"), this));
    layout->addWidget(makeLabel(QStringLiteral("Label1"),
                                QStringLiteral("Inwards Inventory Movement Through"), this));
    layout->addWidget(inward);
    layout->addWidget(makeLabel(QStringLiteral("Label3"),
                                QStringLiteral("Outwards Inventory Movement Through"), this));
    layout->addWidget(outward);
    layout->addWidget(InvNum);
    layout->addLayout(makeButtonRow({SaveBttn, CancelBttn}));

    connect(SaveBttn, &QPushButton::clicked, this, &InventorySettings::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &InventorySettings::CancelBttn_Click);

    Form_Load();
}

void InventorySettings::Form_Load()
{
    // The query may return no row. The recordset is opened with optimistic locking on businessinfo
    // so that SaveBttn_Click can write the code through it.
    InvSet = Database::instance().open(
        QStringLiteral("SELECT rowid, Name, StockMovement FROM businessinfo"), {},
        LockMode::Optimistic, QStringLiteral("businessinfo"));
    InvNum->setText(InvSet.isEmpty() ? QString() : InvSet.text(QStringLiteral("StockMovement")));
    // Only the six codes select anything; any other value leaves both groups empty.
    for (int in = 1; in <= 2; ++in) {
        for (int out = 1; out <= 3; ++out) {
            // For example, the code 23 checks InvIn(2), Purchases, and InvOut(3), Sale Invoices.
            if (InvNum->text() == QString::number(10 * in + out)) {
                InvIn[size_t(in)]->setChecked(true);
                InvOut[size_t(out)]->setChecked(true);
            }
        }
    }
}

void InventorySettings::SaveBttn_Click()
{
    int code = 0;
    // The loops stop at the first checked pair. Each group's buttons are exclusive, so only one
    // pair can match; Inwards Gate Passes with Delivery Challans gives 10 x 1 + 2 = 12.
    for (int in = 1; in <= 2 && code == 0; ++in) {
        for (int out = 1; out <= 3 && code == 0; ++out) {
            if (InvIn[size_t(in)]->isChecked() && InvOut[size_t(out)]->isChecked())
                code = 10 * in + out;
        }
    }
    // An incomplete choice keeps the stored code and the flags: nothing to write.
    if (code != 0) {
        try {
            // If businessinfo has no row yet, a new one is added to hold the code.
            if (InvSet.isEmpty())
                InvSet.addNew();
            InvSet.updateField(QStringLiteral("StockMovement"), code);
        } catch (const DbError& error) {
            // When the write fails, the pending edit is dropped and the dialog stays open, so the
            // save can be tried again.
            InvSet.cancelUpdate();
            Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
            return;
        }
        // The hidden box and the shared flags are updated only after the write has succeeded.
        InvNum->setText(QString::number(code));
        StockMovementFlags(code, AppState::instance().flags);
    }
    accept();
}

void InventorySettings::CancelBttn_Click()
{
    reject();
}
