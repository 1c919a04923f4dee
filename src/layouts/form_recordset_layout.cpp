/*
 * Ties the layout's rows to a recordset it holds by reference.
 */
#include "layouts/form_recordset_layout.h"

FormRecordsetLayout::FormRecordsetLayout(QString caption, Recordset& source)
    : ReportLayout(std::move(caption)), m_source(source)
{
}

void FormRecordsetLayout::DataReport_Initialize()
{
    initializeCaptions();
    setDataSource(m_source);
}

void FormRecordsetLayout::DataReport_Terminate()
{
    m_source.close();
    // Assigning through the reference resets the window's own recordset object.
    m_source = Recordset();
}
