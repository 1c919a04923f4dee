#pragma once

#include <QString>

class QWidget;

// How the menus and the welcome panel bring windows up, by their registered names. A name
// that no folder has registered yet opens nothing.
//
// A child window comes up through the window registry (created on first use, otherwise brought
// to the front unchanged).
void openChildWindow(const QString& name);
// A modal window is created, shown through the modal runner and deleted when it closes;
// returns its result (0 when nothing was shown).
int showModalWindow(const QString& name, QWidget* owner = nullptr);
// A modeless window is shown as a window of its own over `owner` (closed with it), not as a
// child; one instance per name.
void showModelessWindow(const QString& name, QWidget* owner);
