/*
 * Gives computed figure boxes their look: line edits become read-only and right-aligned, and every
 * widget passed gets a light grey background.
 */
#include "production/production_header.h"


#include <QLineEdit>

void makeComputedBox(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    box->setStyleSheet(QStringLiteral("background-color: rgb(247, 247, 247);"));
}
