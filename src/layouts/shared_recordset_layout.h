#pragma once

#include "report/report_layout.h"

// The kind of layout whose rows are the main window's shared report recordset
// (AppState::DetailRepRst), opened by the calling window just before it shows the layout.
// Initialising fills the company name (CoName) and the printed-by label (PrintByLbl), then the
// member's own captions (initializeCaptions), then takes the recordset as the data source;
// terminating closes the shared recordset. Members name those two labels so.
class SharedRecordsetLayout : public ReportLayout {
public:
    using ReportLayout::ReportLayout;

    void DataReport_Initialize() override;
    void DataReport_Terminate() override;

protected:
    // Titles, period lines and currency captions of the member.
    virtual void initializeCaptions() {}
};
