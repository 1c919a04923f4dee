#pragma once

#include <functional>

class QDialog;

// Every modal window (dialogs and the print preview) is shown through here, so that tests
// can drive it: a test installs a handler that acts on the dialog and returns its result
// instead of entering a nested event loop.
class ModalRunner {
public:
    using Handler = std::function<int(QDialog&)>;

    // Shows the dialog modally (QDialog::exec) or hands it to the installed handler.
    static int exec(QDialog& dialog);
    // nullptr restores the real exec. Returns the previous handler.
    static Handler setHandler(Handler handler);

    // Installs a handler for its lifetime and then puts the previous one back.
    class Scope {
    public:
        explicit Scope(Handler handler);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Handler m_previous;
    };
};
