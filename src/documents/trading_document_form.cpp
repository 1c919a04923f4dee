/*
 * Makes the trading document window from DocumentForm: the base is built with its total column
 * moved to the net amount, the grid takes the trading headings, and a TotalsPanel is made over the
 * window's total frame and box. The five header hooks shown here are each handed to that panel,
 * and its changed() signal triggers UpdateTotals.
 */
#include "documents/trading_document_form.h"

#include "documents/document_lines.h"
#include "documents/document_party_lookup.h"
#include "documents/trading_columns.h"
#include "ui/column_totals.h"
#include "ui/widget_helpers.h"

#include <QLineEdit>

namespace {

// The document total is the lines' net amounts: its box stands under that column.
DocumentSettings underNetAmount(DocumentSettings settings)
{
    settings.totalColumn = LineColumn::ValueExcl;
    return settings;
}

}  // namespace

TradingDocumentForm::TradingDocumentForm(DocumentSettings settings, const TotalsPanelSettings& totals,
                                         QWidget* parent)
    : DocumentForm(underNetAmount(std::move(settings)), parent)
{
    showTradingColumns(Grid);
    // Frame1 and TInc become the panel's total frame and its TExc box, so GrTot and Disc join the
    // window's total in Frame1.
    m_totals = new TotalsPanel(totals, this, Frame1, TInc);
    setTotalsBlock(m_totals);
    connect(m_totals, &TotalsPanel::changed, this, &DocumentForm::UpdateTotals);
}

void TradingDocumentForm::takeReferenceHeader(QLineEdit*& terms, QLineEdit*& d1, QLineEdit*& d1Dt,
                                              QLineEdit*& d2, QLineEdit*& d2Dt, QLineEdit*& partyName,
                                              QPlainTextEdit*& partyAddress, QLineEdit*& partyTel)
{
    terms = headerBox(QStringLiteral("Terms"));
    d1 = headerBox(QStringLiteral("D1"));
    d1Dt = headerBox(QStringLiteral("D1Dt"));
    d2 = headerBox(QStringLiteral("D2"));
    d2Dt = headerBox(QStringLiteral("D2Dt"));
    partyName = party()->PartyNameTxt;
    partyAddress = party()->PartyAddress;
    partyTel = party()->PartyTel;
    // A return's date picker is no text box and is left out.
    for (QLineEdit* box : {terms, d1, d1Dt, d2, d2Dt, partyTel}) {
        if (box)
            selectAllOnFocus(box);
    }
}

void TradingDocumentForm::clearHeader()
{
    m_totals->clear();
}

void TradingDocumentForm::showHeader(const Recordset& header)
{
    m_totals->show(header);
}

void TradingDocumentForm::fillHeader(HeaderRow& row)
{
    m_totals->fill(row);
}

QString TradingDocumentForm::headerRefusal(const Recordset& header) const
{
    // The base refusal is checked first; the panel's check runs only when the base finds nothing
    // wrong.
    const QString refusal = DocumentForm::headerRefusal(header);
    return refusal.isEmpty() ? m_totals->refusal(header) : refusal;
}

double TradingDocumentForm::computeTotals()
{
    // The lines' GrossAmt, DiscAmt and ItemValue sums become the panel's gross, line discount and
    // net.
    return m_totals->compute(lines()->sum(QStringLiteral("GrossAmt")), lines()->sum(QStringLiteral("DiscAmt")),
                             lines()->sum(QStringLiteral("ItemValue")));
}
