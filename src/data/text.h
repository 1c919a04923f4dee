#pragma once

#include <QString>

// Text keys fold like SQLite's NOCASE: ASCII letters only, so the program and the database
// agree on what is a duplicate.
QString foldNoCase(const QString& text);
bool equalNoCase(const QString& a, const QString& b);
int compareNoCase(const QString& a, const QString& b);

// A LIKE pattern (with ESCAPE '\') that finds `text` anywhere, its own % and _ taken literally.
QString containsPattern(const QString& text);
