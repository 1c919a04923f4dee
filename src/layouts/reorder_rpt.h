#pragma once

#include "layouts/shared_recordset_layout.h"

// Items below their re-order level, by category (InvBelowReorderRep): the categories of
// DetailRepRst with their listed items as the child "level3".
class InvBelowReorderRep : public SharedRecordsetLayout {
public:
    InvBelowReorderRep();
};
