/*
 * Every caption is set before AppState's DetailRepRst is bound as the data source. Terminating
 * closes that shared recordset and then binds an empty Recordset in its place.
 */
#include "layouts/shared_recordset_layout.h"

#include "layouts/list_page_footer.h"
#include "ui/app_state.h"

void SharedRecordsetLayout::DataReport_Initialize()
{
    control(QStringLiteral("CoName")).caption = AppState::instance().BizName;
    control(QStringLiteral("PrintByLbl")).caption = printedByCaption();
    initializeCaptions();
    setDataSource(AppState::instance().DetailRepRst);
}

void SharedRecordsetLayout::DataReport_Terminate()
{
    AppState::instance().DetailRepRst.close();
    setDataSource(Recordset());
}
