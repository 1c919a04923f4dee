/*
 * Lets tests replace QDialog::exec: exec hands the dialog to the installed handler when one is
 * set, and Scope installs a handler for its lifetime and restores the previous one.
 */
#include "ui/modal_runner.h"

#include <QDialog>

namespace {

ModalRunner::Handler& installedHandler()
{
    static ModalRunner::Handler handler;
    return handler;
}

} // namespace

int ModalRunner::exec(QDialog& dialog)
{
    if (const auto& handler = installedHandler())
        return handler(dialog);
    return dialog.exec();
}

ModalRunner::Handler ModalRunner::setHandler(Handler handler)
{
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

ModalRunner::Scope::Scope(Handler handler) : m_previous(setHandler(std::move(handler)))
{
}

ModalRunner::Scope::~Scope()
{
    setHandler(std::move(m_previous));
}
