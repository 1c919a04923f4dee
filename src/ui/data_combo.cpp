/*
 * Shows the list field of a RowSource in an editable QComboBox; fillItems rebuilds the items from
 * the copied entries while keeping the text on show, and the bound-value methods map between that
 * text and the bound column through the entries' case-insensitive lookups.
 */
#include "ui/data_combo.h"

#include "data/recordset.h"
#include "data/text.h"
#include "ui/formats.h"

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // NoInsert keeps typed text out of the items, so item indexes stay equal to entry indexes.
    setInsertPolicy(QComboBox::NoInsert);
}

void DataCombo::setRowSource(const Recordset& rows, const QString& listField,
                             const QString& boundColumn)
{
    m_rows.setRows(rows, listField, boundColumn);
    fillItems();
}

void DataCombo::setRowSource(DataSource* source, const QString& listField,
                             const QString& boundColumn)
{
    // The combo is the connection context, so Qt drops the refill connection when the combo is
    // destroyed.
    m_rows.setSource(source, listField, boundColumn, this, [this] { refill(); });
    // setSource reads no rows, so the first fill happens here.
    refill();
}

void DataCombo::refill()
{
    // Without a control (a copied recordset), reload is false and the items are left as they are.
    if (m_rows.reload())
        fillItems();
}

void DataCombo::fillItems()
{
    // Keep what the box shows: a refill must not change the user's choice.
    const QString shown = currentText();
    // Signals are blocked so clearing and re-adding items raises no index or text changes to code
    // listening for the user's choice.
    const bool blocked = blockSignals(true);
    clear();
    QStringList texts;
    texts.reserve(entries().size());
    for (const QString& t : entries().texts())
        texts << t;
    addItems(texts);
    const int index = entries().findText(shown);
    // An index of -1 clears the selection when the old text matches no entry.
    setCurrentIndex(index);
    // An editable box puts the text back, so a refill never erases what the user typed.
    if (isEditable() && index < 0)
        setEditText(shown);
    blockSignals(blocked);
}

void DataCombo::setText(const QString& text)
{
    // Unlike matchedIndex, this lookup is exact and case-sensitive; a text differing only in case
    // is shown as typed text.
    const int index = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    if (index < 0 && isEditable())
        setEditText(text);
}

int DataCombo::matchedIndex() const
{
    const QString shown = currentText();
    const int current = currentIndex();
    // The current index is kept while its text still fits, so of duplicate texts the one chosen
    // stays chosen instead of the first.
    if (current >= 0 && equalNoCase(entries().text(current), shown))
        return current;
    // Otherwise the first entry whose text equals the shown text, case aside.
    return entries().findText(shown);
}

QString DataCombo::boundText() const
{
    return valueText(boundValue());
}

void DataCombo::setBoundValue(const QVariant& value)
{
    const int index = entries().findBound(value);
    setCurrentIndex(index);
    // An unknown value leaves empty text, so boundValue afterwards is null.
    if (index < 0 && isEditable())
        setEditText(QString());
}
