/*
 * Copies AppState's LedgerRef into shown on each LoadDocument call, and at construction when LOpen
 * is set.
 */
#include "support/fake_document_window.h"

#include "ui/app_state.h"

FakeDocumentWindow::FakeDocumentWindow(QWidget* parent) : QWidget(parent)
{
    if (AppState::instance().LOpen)
        LoadDocument();
}

void FakeDocumentWindow::LoadDocument()
{
    shown = AppState::instance().LedgerRef;
}
