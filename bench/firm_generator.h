#pragma once

#include <QDate>
#include <QString>

// A large firm's books for the benchmarks: 10,000 items in 100 sub-categories, 5 locations and
// about 1,000,000 lines in about 100,000 documents of every kind over three years, some
// cancelled and some written with invledger Yes.
struct FirmSize {
    int items = 10000;
    int subCategories = 100;
    int locations = 5;
    int lines = 1000000;
};

// The day after the generated documents.
QDate firmToday();

// Writes the firm into a new database file at `path` (one transaction).
void generateFirm(const QString& path, const FirmSize& size = {});

// The number of lines of the benchmarks' firm: TARVIX_BENCH_LINES, 1,000,000 when not set.
int benchLines();

// The firm generated once into the benchmarks' cache folder (TARVIX_BENCH_CACHE) and kept
// there between runs; copy it before writing to it.
QString cachedFirm();
