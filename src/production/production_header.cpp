#include "production/production_header.h"

#include "data/text.h"
#include "documents/document_lines.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it

#include <QLineEdit>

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
