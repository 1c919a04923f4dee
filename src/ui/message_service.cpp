/*
 * Routes every information box and question through one function. An installed handler receives
 * kind, text and title, and its answer is returned unchanged. Otherwise a modal QMessageBox is
 * built and the clicked button is mapped to an Answer. The handler lives in a function-local
 * static, so it exists before first use and setHandler swaps it in place.
 */
#include "ui/message_service.h"

#include <QMessageBox>

namespace {

Messages::Handler& installedHandler()
{
    static Messages::Handler handler;
    return handler;
}

Messages::Answer show(Messages::Kind kind, const QString& text, const QString& title,
                      QWidget* parent)
{
    // An empty std::function tests false, so after setHandler(nullptr) the real box is shown
    // again; the parent widget never reaches a handler.
    if (const auto& handler = installedHandler())
        return handler(kind, text, title);

    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (kind) {
    case Messages::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Messages::Ok;
    case Messages::YesNo:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Messages::YesNoCancel:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Both questions default to Yes, so Enter answers Yes; Information has already returned above.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Messages::Yes;
    case QMessageBox::No:
        return Messages::No;
    // Cancel, which is also the escape button of YesNoCancel, lands here.
    default:
        return Messages::Cancel;
    }
}

} // namespace

void Messages::information(const QString& text, const QString& title, QWidget* parent)
{
    show(Information, text, title, parent);
}

Messages::Answer Messages::askYesNo(const QString& text, const QString& title, QWidget* parent)
{
    return show(YesNo, text, title, parent);
}

Messages::Answer Messages::askYesNoCancel(const QString& text, const QString& title,
                                          QWidget* parent)
{
    return show(YesNoCancel, text, title, parent);
}

Messages::Handler Messages::setHandler(Handler handler)
{
    // The old handler is moved out before the new one moves in, so the caller gets it back to
    // restore later.
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}
