/*
 * Reads one field of every record, from the first, as text formatted by `format`.
 */
#include "ledger_fixture.h"

#include "ui/formats.h"

QStringList LedgerFixture::column(Recordset rs, const QString& field, const QString& format)
{
    QStringList values;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << formatValue(rs.value(field), format);
    return values;
}
