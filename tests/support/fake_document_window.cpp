#include "support/fake_document_window.h"

#include "ui/app_state.h"

void FakeDocumentWindow::LoadDocument()
{
    shown = AppState::instance().LedgerRef;
}
