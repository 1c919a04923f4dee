#pragma once

#include <QString>

class Database;

// The layout version kept in PRAGMA user_version. 0 means an empty file that has yet to be
// made into a Tarvix database.
constexpr int TarvixSchemaVersion = 7;

// Opens the database file of the installation. A new (empty) file is given every table and
// the rows that ship with the program, in one transaction; a file of an older version is
// brought up to this one, in one transaction. Throws DbError naming the path
// when the file is no database, is another program's database or was written by a newer
// version of Tarvix; the file is then left exactly as it was and the connection closed.
void openTarvixDatabase(const QString& path);

// Creates every table, index and trigger on the open, empty database (no transaction of its
// own). openTarvixDatabase() calls it; exposed for the benchmark's generator.
void createTarvixSchema(Database& db);
