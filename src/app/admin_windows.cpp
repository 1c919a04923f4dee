/*
 * Keeps a table from names to factories for the administration dialogs, builds and runs the one
 * asked for, and supplies two layout helpers the dialogs share. If a dialog's constructor throws a
 * DbError, the reason is shown as a message and no window appears.
 */
#include "app/admin_windows.h"

#include "app/clear_transactions.h"
#include "app/company_info.h"
#include "app/currency_settings.h"
#include "app/employees.h"
#include "app/inventory_settings.h"
#include "app/logo_setting.h"
#include "app/password_form.h"
#include "app/user_logins.h"
#include "data/database.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

using Factory = std::function<std::unique_ptr<QDialog>(QWidget*)>;

// Each entry pairs the name with a lambda that constructs Window under the given parent and hands
// ownership back as a unique_ptr.
template <class Window> std::pair<QString, Factory> entry(const char* name)
{
    return {QString::fromLatin1(name),
            [](QWidget* parent) { return std::unique_ptr<QDialog>(new Window(parent)); }};
}

const std::vector<std::pair<QString, Factory>>& factories()
{
    // The table is built once, on the first call, and both lookups share it. Its order is the
    // order adminWindowNames returns.
    static const std::vector<std::pair<QString, Factory>> list{
        entry<UserLogins>("UserLogins"),
        entry<Password>("Password"),
        entry<Employees>("Employees"),
        entry<CompanyInfo>("CompanyInfo"),
        entry<LogoSetting>("LogoSetting"),
        entry<CurrencySettings>("CurrencySettings"),
        entry<InventorySettings>("InventorySettings"),
        entry<ClearTransactions>("ClearTransactions"),
    };
    return list;
}

} // namespace

QStringList adminWindowNames()
{
    QStringList names;
    for (const auto& [name, factory] : factories())
        names << name;
    return names;
}

int showAdminWindow(const QString& name, QWidget* parent)
{
    for (const auto& [windowName, factory] : factories()) {
        if (windowName != name)
            continue;
        std::unique_ptr<QDialog> window;
        // Constructors read their data, so a DbError can arise here. The window is then never
        // shown and the caller gets Rejected.
        try {
            window = factory(parent);
        } catch (const DbError& error) {
            Messages::information(error.message(), QStringLiteral("Cannot Open"), parent);
            return QDialog::Rejected;
        }
        // The dialog lives until the modal run ends; the unique_ptr destroys it when this function
        // returns.
        return ModalRunner::exec(*window);
    }
    // Reached only when no entry in the table matched the name.
    throw std::invalid_argument("no administration window is called " + name.toStdString());
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QHBoxLayout* makeButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch placed before the buttons pushes them to the right edge.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}
