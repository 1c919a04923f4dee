#include "production/production_header.h"

#include "data/text.h"
#include "documents/document_lines.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLabel* rowCaption(QGridLayout* header, QWidget* box)
{
    for (int row = 0; row < header->rowCount(); ++row) {
        for (int col = 1; col < header->columnCount(); ++col) {
            QLayoutItem* item = header->itemAtPosition(row, col);
            if (!item)
                continue;
            const bool holds = item->widget() == box || (item->layout() && item->layout()->indexOf(box) >= 0);
            if (!holds)
                continue;
            QLayoutItem* caption = header->itemAtPosition(row, 0);
            return caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
        }
    }
    return nullptr;
}

void hideHeaderRow(QGridLayout* header, QWidget* box)
{
    if (QLabel* caption = rowCaption(header, box))
        caption->hide();
    box->hide();
}

void makeComputedBox(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    box->setStyleSheet(QStringLiteral("background-color: rgb(247, 247, 247);"));
}

bool refusesServiceCode(const DataGrid* grid, int col)
{
    return col == LineColumn::ItemCode && equalNoCase(grid->text(col), QStringLiteral("Service"));
}
