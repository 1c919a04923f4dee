/*
 * Copies a recordset tree into ReportRow values once. read sizes the levels from the member list.
 * readLevel walks every row of a cursor, copies its columns and recurses into the chosen child
 * recordset until the last level. Each level's folded-name-to-column map is filled from the first
 * recordset that reaches it. field and level answer lookups from those maps.
 */
#include "report/report_data.h"

#include <QtDebug>

namespace {

void readLevel(Recordset rs, int level, const QStringList& members, ReportData& data,
               ReportRow& parent)
{
    ReportLevel& info = data.levels[size_t(level)];
    // Only the first recordset to reach a level fills its column map; later child recordsets at
    // that level reuse it.
    if (info.fields.isEmpty()) {
        const QStringList names = rs.fieldNames();
        for (int i = 0; i < names.size(); ++i)
            info.fields.insert(names[i].toCaseFolded(), i);
    }
    const bool deeper = level + 1 < data.depth();
    const int columns = rs.fieldCount();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ReportRow row;
        row.values.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.values.push_back(rs.value(i));
        if (deeper) {
            QString member = members.value(level + 1);
            // An empty member picks the row's first child name, so with members {"", "", ""}
            // levels 1 and 2 both read child 0.
            if (member.isEmpty())
                member = rs.childNames().value(0);
            if (member.isEmpty()) {
                qWarning("Report source has no child level under level %d", level);
            } else {
                ReportLevel& next = data.levels[size_t(level + 1)];
                if (next.member.isEmpty())
                    next.member = member;
                // The new row gathers its children before it is moved into parent, so the
                // recursion fills row.children in place.
                readLevel(rs.child(member), level + 1, members, data, row);
            }
        }
        parent.children.push_back(std::move(row));
    }
}

} // namespace

ReportData ReportData::read(const Recordset& source, const QStringList& members)
{
    ReportData data;
    // There is always at least one level, even with no members, so levels.front() and field(0,
    // ...) always have a level to read.
    data.levels.resize(size_t(qMax(1, int(members.size()))));
    for (int i = 0; i < members.size(); ++i)
        data.levels[size_t(i)].member = members[i];
    if (source.isOpen())
        readLevel(source, 0, members, data, data.root); // a copy: its own cursor
    return data;
}

int ReportData::field(int level, const QString& name) const
{
    if (level < 0 || level >= depth())
        return -1;
    return levels[size_t(level)].fields.value(name.toCaseFolded(), -1);
}

int ReportData::level(const QString& member) const
{
    // Empty members are skipped, so level("") returns -1 instead of matching the source's own
    // level.
    for (int i = 0; i < depth(); ++i)
        if (!levels[size_t(i)].member.isEmpty() &&
            levels[size_t(i)].member.compare(member, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
