#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

// The kind of layout whose rows are a public recordset of the window that asked for the
// print, opened by that window just before it shows the layout. Initialising fills the
// member's own captions (initializeCaptions) and then takes the recordset as the data source;
// terminating closes the recordset and clears it, so the window opens it anew next time.
class FormRecordsetLayout : public ReportLayout {
public:
    FormRecordsetLayout(QString caption, Recordset& source);

    void DataReport_Initialize() override;
    void DataReport_Terminate() override;

protected:
    virtual void initializeCaptions() {}

private:
    Recordset& m_source;
};
