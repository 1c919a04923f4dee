#pragma once

#include "data/recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A copy of the rows a layout prints, taken once before the first page: laying out twice
// (for "%P") and looking ahead for page breaks then never touch the caller's cursors.
struct ReportRow {
    std::vector<QVariant> values;
    std::vector<ReportRow> children; // rows of the next level
};

struct ReportLevel {
    QString member; // the child name that reached this level (empty for the source itself)
    QHash<QString, int> fields; // folded name -> column
};

struct ReportData {
    ReportRow root; // its children are the source's rows
    std::vector<ReportLevel> levels;

    // Reads `source` and, below each row, the child named members[i] (empty: the first
    // child) down to members.size() - 1 levels.
    static ReportData read(const Recordset& source, const QStringList& members);

    int depth() const { return int(levels.size()); }
    int field(int level, const QString& name) const; // -1 when the level lacks it
    int level(const QString& member) const;          // -1 when no level has that name
    bool hasColumns() const { return !levels.front().fields.isEmpty(); }
};
