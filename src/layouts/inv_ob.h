#pragma once

#include "layouts/form_recordset_layout.h"

class QWidget;

// The printed opening balances of one location (InvOB): the opening lines grouped by
// category in a box each, with quantity, cost and amount, a total per category and the total
// value of the opening inventory. Its rows are the opening-balances window's IOB (categories
// with their lines under "level3"); the location's name is the text of that window's
// LocationList.
class InvOB : public FormRecordsetLayout {
public:
    InvOB(Recordset& iob, const QWidget* window);

protected:
    void initializeCaptions() override;

private:
    const QWidget* m_window;
};
