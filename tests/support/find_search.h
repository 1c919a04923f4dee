#pragma once

#include <QString>
#include <QStringList>

class FindDialog;

// One search of a find dialog as a user makes it: the criterion chosen from the list, the value
// typed, Find pressed.
void search(FindDialog& find, int criterion, const QString& value);

// The serial numbers of the documents the dialog lists, top to bottom.
QStringList listedSerials(const FindDialog& find);
