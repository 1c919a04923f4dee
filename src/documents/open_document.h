#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The open-document request: after the browse right (none when browseRight is 0, as for a
// conversion), LedgerRef := tranNo and LOpen := True, the window is brought up by name and
// its LoadDocument shows the document (a window created by the request has shown it already).
// Returns the window, or nullptr when the right was refused or no window has that name.
QWidget* OpenDocumentWindow(const QString& windowName, qint64 tranNo, int browseRight);
