#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

// The large firm of firm_generator, generated once into the benchmarks' cache (the same file
// stock_bench uses) and opened as a throwaway copy for one run.
class FirmCopy {
public:
    FirmCopy();
    ~FirmCopy();
    bool isOpen() const { return m_open; }

private:
    QTemporaryDir m_dir;
    bool m_open = false;
};

// The query plan of a statement, under a title.
void printPlan(const char* title, const QString& sql, const QVariantList& params = {});

// An item code of the generated firm (0 to 9,999).
QString firmItemCode(int n);
