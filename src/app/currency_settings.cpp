/*
 * Lets the user pick the firm's country from Currencies and set the currency name and symbol. The
 * combo lists CY's rows in order, so a list index is used directly as CY's position. Picking a
 * country copies that row's currency into the boxes. Saving writes the country, name and symbol
 * into the businessinfo row, and, when CY stands on a row, the name and symbol into that
 * Currencies row too. Both writes share one transaction, and AppState is updated afterwards.
 */
#include "app/currency_settings.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/message_service.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CurrencySettings::CurrencySettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CurrencySettings"));
    setWindowTitle(QStringLiteral("Currency Settings"));

    CountryList = new DataCombo(this);
    CountryList->setObjectName(QStringLiteral("CountryList"));
    CountryList->setEditable(false);
    CName = makeBox(QStringLiteral("CName"), 100, this);
    // The limit of 3 matches the note shown beside the box.
    CSymbol = makeBox(QStringLiteral("CSymbol"), 3, this);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);

    QLabel* instruction = makeLabel(
        QStringLiteral("Label4"),
        QStringLiteral(
            "(Select country of your business from the list to display currency details.)"),
        this);
    instruction->setWordWrap(true);
    auto* symbol = new QHBoxLayout;
    symbol->addWidget(CSymbol);
    symbol->addWidget(
        makeLabel(QStringLiteral("Label5"), QStringLiteral("(Maximum 3 characters)"), this));
    symbol->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Country Name"), CountryList);
    form->addRow(QStringLiteral("Currency Name"), CName);
    form->addRow(QStringLiteral("Currency Symbol"), symbol);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        makeHeading(QStringLiteral("Currency Settings"), QStringLiteral("Heading"), this));
    layout->addWidget(instruction);
    layout->addLayout(form);
    layout->addLayout(makeButtonRow({SaveBttn, CancelBttn}));

    Form_Load();

    connect(CountryList, &QComboBox::activated, this, &CurrencySettings::CountryList_Change);
    connect(SaveBttn, &QPushButton::clicked, this, &CurrencySettings::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &CurrencySettings::CancelBttn_Click);
}

void CurrencySettings::Form_Load()
{
    Database& db = Database::instance();
    // Sorted by country ignoring case, then by Serial. The combo shows the rows in this same
    // order, which keeps its index and CY's position in step.
    CY = db.query(QStringLiteral("SELECT Serial, CCode, Curency, Country FROM Currencies ORDER BY "
                                 "Country COLLATE NOCASE, Serial"));
    CoInfo = db.open(
        QStringLiteral("SELECT rowid, name, country, currencyname, ccode FROM businessinfo"), {},
        LockMode::Optimistic, QStringLiteral("businessinfo"));
    CountryList->setRowSource(CY, QStringLiteral("Country"), QStringLiteral("Serial"));
    const bool onRow = !CoInfo.isEmpty();
    const QString country = onRow ? CoInfo.text(QStringLiteral("country")) : QString();
    // With MatchFixedString the comparison ignores case. A stored country missing from the list
    // gives -1, which clears the selection.
    const int index = CountryList->findText(country, Qt::MatchFixedString); // case aside
    CountryList->setCurrentIndex(index);
    // CY's position follows the list's index. With no match, CY goes to position recordCount,
    // beyond every row the list shows.
    CY.setAbsolutePosition(index >= 0 ? index : CY.recordCount());
    // Until a country is picked, the boxes show what the company record holds, not the values in
    // Currencies.
    CName->setText(onRow ? CoInfo.text(QStringLiteral("currencyname")) : QString());
    CSymbol->setText(onRow ? CoInfo.text(QStringLiteral("ccode")) : QString());
}

bool CurrencySettings::countryChosen() const
{
    // True only while CY stands on a row, that is, when a country matched at load or was picked
    // since.
    return CY.isOpen() && !CY.bof() && !CY.eof();
}

// The list shows CY's rows in order, so an entry's index is its row.
void CurrencySettings::CountryList_Change(int index)
{
    // Ignores -1 and any index past CY's last row.
    if (index < 0 || index >= CY.recordCount())
        return;
    CY.setAbsolutePosition(index);
    CName->setText(CY.text(QStringLiteral("Curency")));
    CSymbol->setText(CY.text(QStringLiteral("CCode")));
}

void CurrencySettings::SaveBttn_Click()
{
    // Read before the try so that the database writes and AppState use the same texts.
    const QString name = CName->text();
    const QString symbol = CSymbol->text();
    try {
        Transaction transaction;
        if (CoInfo.isEmpty())
            CoInfo.addNew();
        // The combo's visible text is stored, so the company record keeps the country by name, not
        // by Serial.
        CoInfo.setValue(QStringLiteral("country"), CountryList->currentText());
        CoInfo.setValue(QStringLiteral("currencyname"), name);
        CoInfo.setValue(QStringLiteral("ccode"), symbol);
        CoInfo.update();
        // When no country is matched or picked, only the company record changes.
        if (countryChosen())
            Database::instance().execute(
                QStringLiteral("UPDATE Currencies SET CCode = ?, Curency = ? WHERE Serial = ?"),
                {symbol, name, CY.value(QStringLiteral("Serial"))});
        transaction.commit();
    } catch (const DbError& error) {
        CoInfo.cancelUpdate();
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    // AppState changes only after the commit succeeds; a failure returns earlier with the old
    // values kept.
    AppState& state = AppState::instance();
    state.CurrencyName = name;
    state.CurrencySymbol = symbol;
    accept();
}

void CurrencySettings::CancelBttn_Click()
{
    reject();
}
