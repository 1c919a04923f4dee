/*
 * Edits the businessinfo row in nine line edits, driven by a table of column, label and length. It
 * also turns a businessinfo row into the company lines kept in AppState. Loading fills the boxes
 * from the current row, or clears them when there is none. Saving adds a row if the table is
 * empty, writes all nine columns and updates. It then rebuilds the AppState lines from the saved
 * record before accepting.
 */
#include "app/company_info.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/message_service.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One box: the column it reads and writes, the label shown beside it and its maximum length.
struct Detail {
    const char* column;
    const char* label;
    int maxLength;
};

// By box index.
const Detail Details[9] = {
    {"name", "Business Name", 100},   {"address", "Address", 150},
    {"telephones", "Phone(s)", 100},  {"Fax", "Fax", 100},
    {"Website", "Website", 100},      {"Email", "E-Mail", 100},
    {"NTN", "N.T.N.", 100},           {"GST", "S.T. Regn. No.", 100},
    {"description", "Deals In", 200},
};

// The order in which Save writes the boxes.
const int SaveOrder[9] = {0, 1, 2, 3, 4, 5, 7, 6, 8};

} // namespace

void setCompanyLines(const Recordset& businessInfo)
{
    // A closed recordset, or one at bof or eof, counts as no row, and every column then reads as
    // empty.
    const bool onRow = businessInfo.isOpen() && !businessInfo.bof() && !businessInfo.eof();
    const auto text = [&](const char* column) {
        return onRow ? businessInfo.text(QString::fromLatin1(column)) : QString();
    };
    AppState& state = AppState::instance();
    state.BizName = text("name");
    state.BizAdd = text("address");
    // The Tel prefix is always present, but Fax is appended only when it has text. With telephones
    // 123 and Fax 456 the line is "Tel: 123   Fax: 456"; with no Fax it is "Tel: 123".
    state.BizTel = QStringLiteral("Tel: ") + text("telephones");
    if (!text("Fax").isEmpty())
        state.BizTel += QStringLiteral("   Fax: ") + text("Fax");
    state.BizEMail = QStringLiteral("E-Mail: ") + text("Email");
    const QString gst = text("GST");
    // When the column is empty, the GST and NTN lines are empty strings rather than a bare prefix,
    // while the E-Mail line keeps its prefix regardless.
    state.BizGST = gst.isEmpty() ? QString() : QStringLiteral("Sales Tax Regn. No.: ") + gst;
    const QString ntn = text("NTN");
    state.BizNTN = ntn.isEmpty() ? QString() : QStringLiteral("N.T.N.: ") + ntn;
}

CompanyInfo::CompanyInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompanyInfo"));
    setWindowTitle(QStringLiteral("Company Setup"));

    auto* fields = new QGridLayout;
    for (int i = 0; i < int(Info.size()); ++i) {
        // Box i takes its name suffix, length limit and label from Details[i], so the array index
        // and the grid row always agree.
        Info[size_t(i)] = makeBox(QStringLiteral("Info_%1").arg(i), Details[i].maxLength, this);
        fields->addWidget(new QLabel(QString::fromLatin1(Details[i].label), this), i, 0);
        fields->addWidget(Info[size_t(i)], i, 1);
    }
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("My Company"), QStringLiteral("Heading"), this));
    layout->addLayout(fields);
    layout->addLayout(makeButtonRow({SaveBttn, CancelBttn}));
    resize(600, sizeHint().height());

    connect(SaveBttn, &QPushButton::clicked, this, &CompanyInfo::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &CompanyInfo::CancelBttn_Click);

    Form_Load();
}

void CompanyInfo::Form_Load()
{
    // Places the dialog at the origin each time it loads.
    move(0, 0);
    // Opened with optimistic locking on businessinfo. Only the row the recordset stands on is
    // shown and saved.
    CoInfo = Database::instance().open(QStringLiteral("SELECT rowid, * FROM businessinfo"), {},
                                       LockMode::Optimistic, QStringLiteral("businessinfo"));
    const bool onRow = !CoInfo.isEmpty();
    for (int i = 0; i < int(Info.size()); ++i)
        Info[size_t(i)]->setText(onRow ? CoInfo.text(QString::fromLatin1(Details[i].column))
                                       : QString());
}

void CompanyInfo::SaveBttn_Click()
{
    try {
        // An empty table gets its first row here, so saving also works on a fresh database.
        if (CoInfo.isEmpty())
            CoInfo.addNew();
        for (int i : SaveOrder)
            CoInfo.setValue(QString::fromLatin1(Details[i].column), Info[size_t(i)]->text());
        CoInfo.update();
    } catch (const DbError& error) {
        // Drops the pending edit so the recordset is not left half written; the dialog stays open
        // for another try.
        CoInfo.cancelUpdate();
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    // The recordset still stands on the saved row, so the company lines change without reopening
    // the table.
    setCompanyLines(CoInfo);
    accept();
}

void CompanyInfo::CancelBttn_Click()
{
    reject();
}
