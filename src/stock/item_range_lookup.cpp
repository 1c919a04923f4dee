/*
 * Builds the range lookup's four boxes and a validator that answers from a window's own item list.
 * itemListValidator() reads the ItemCode and ItemName pairs once into a hash keyed by the
 * case-folded code, and the returned lambda keeps that copy. The ItemRangeLookup constructor
 * creates the boxes, caps the code boxes' length and registers each code box with its name box.
 */
#include "stock/item_range_lookup.h"

#include "data/text.h"

#include <QHash>
#include <QLineEdit>

namespace {

// The most characters either code box accepts.
constexpr int CodeLength = 25;

QLineEdit* box(QWidget* window, const char* name)
{
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

ItemValidator itemListValidator(const Recordset& items)
{
    QHash<QString, QString> names;
    // The rows as the caller sees them (a narrowed shared list stays narrowed).
    const int code = items.fieldIndex(QStringLiteral("ItemCode"));
    const int name = items.fieldIndex(QStringLiteral("ItemName"));
    // Codes equal after folding share one key; the later row's name replaces the earlier one.
    for (int row = 0; row < items.recordCount(); ++row)
        names.insert(foldNoCase(items.valueAt(row, code).toString()),
                     items.valueAt(row, name).toString());
    return [names](const QString& code) -> std::optional<QString> {
        // An empty list gives nullopt for every code.
        if (names.isEmpty())
            return std::nullopt;
        return names.value(foldNoCase(code));
    };
}

ItemRangeLookup::ItemRangeLookup(QWidget* window, ItemValidator validator)
    : ItemLookup(window, QStringLiteral("InvCodeList"), QStringLiteral("ICodeTxt"),
                 std::move(validator)),
      CodeFrom(box(window, "CodeFrom")), AccFrom(box(window, "AccFrom")),
      CodeTo(box(window, "CodeTo")), AccTo(box(window, "AccTo"))
{
    CodeFrom->setMaxLength(CodeLength);
    CodeTo->setMaxLength(CodeLength);
    // CodeFrom is registered first, so it is box 0, which RangeFromActive() tests for; this order
    // must stay.
    addBox(CodeFrom, AccFrom);
    addBox(CodeTo, AccTo);
}

void ItemRangeLookup::setBoxesEnabled(bool enabled)
{
    for (QLineEdit* edit : {CodeFrom, AccFrom, CodeTo, AccTo})
        edit->setEnabled(enabled);
}
