/*
 * Drives a FindDialog through its own widgets and handlers, then reads the serials back from
 * column 0 of its result grid's real rows.
 */
#include "support/find_search.h"

#include "documents/find_dialog.h"
#include "ui/data_grid.h"

#include <QComboBox>
#include <QLineEdit>

void search(FindDialog& find, int criterion, const QString& value)
{
    find.ColList->setCurrentIndex(criterion);
    find.ColList_Click();
    find.ValueBox->setText(value);
    find.FindBttn_Click();
}

QStringList listedSerials(const FindDialog& find)
{
    QStringList serials;
    for (int r = 0; r < find.TranGrid->realRows(); ++r)
        serials << find.TranGrid->displayText(r, 0);
    return serials;
}
