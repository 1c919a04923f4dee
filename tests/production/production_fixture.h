#pragma once

#include "data/database.h"
#include "data/stock_rules.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The manufacturing windows over a small catalogue: locations "Main Store" (1) and "Yard" (2),
// the employee Ali, the user Clerk (2), the product P0001 "Widget" (pcs), the components
// A0001 "Steel" (kg, valuation cost 10) and B0001 "Paint" (ltr, 5), the inactive X0001 and the
// service item. Every message is recorded; questions answer Yes.
class ProductionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.UName = QStringLiteral("Administrator");
        s.CurrencyName = QStringLiteral("Dollars");
        s.CurrencySymbol = QStringLiteral("Rs");
        s.SLocation = 1;
        s.registerTimer(QStringLiteral("CostTimer"), [this] { ++m_costTimer; });
        s.registerTimer(QStringLiteral("TodayTimer"), [this] { ++m_todayTimer; });
        exec("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')");
        exec("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)");
        exec("INSERT INTO Users (UserID, UserName, Password) VALUES (2, 'Clerk', '')");
        item("P0001", "Widget", "pcs", 0);
        item("A0001", "Steel", "kg", 10);
        item("B0001", "Paint", "ltr", 5);
        item("X0001", "Old", "pcs", 1);
        exec("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'X0001'");
        s.InvListRst.load();
    }
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }

    void exec(const char* sql, const QVariantList& params = {})
    {
        db().execute(QString::fromUtf8(sql), params);
    }
    void item(const char* code, const char* name, const char* unit, double cost)
    {
        m_db.addItem(QString::fromLatin1(code), true, QStringLiteral("TST"), cost);
        exec("UPDATE StockLevel3 SET ItemName = ?, Unit = ? WHERE ItemCode = ?",
             {QString::fromLatin1(name), QString::fromLatin1(unit), QString::fromLatin1(code)});
    }
    Database& db() { return m_db.db(); }
    // Refuses every right to the user Clerk (2) and logs Clerk in.
    void logInClerkWithoutRights()
    {
        exec("UPDATE userrights SET Operator1 = 1");
        AppState::instance().NOLMUser = 2;
    }
    int count(const char* sql, const QVariantList& params = {})
    {
        return db().scalar(QString::fromUtf8(sql), params).toInt();
    }
    double balance(const char* code, int location = 0)
    {
        return ItemBalance(QString::fromLatin1(code), StockScope{location, DateLimit::None, {}}).toDouble();
    }
    double cost(const char* code)
    {
        return db().scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?"),
                           {QString::fromLatin1(code)})
            .toDouble();
    }

    template <class Window> Window& open()
    {
        m_window = std::make_unique<Window>();
        m_window->show();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return *static_cast<Window*>(m_window.get());
    }

    // Types into a cell and accepts it; false when the value was refused (or never edited).
    static bool type(DataGrid* grid, int row, int col, const QString& text)
    {
        grid->setFocus();
        grid->setCurrentCell(row, col);
        QTest::keyClicks(grid, text);
        return grid->isEditing() && grid->commitEdit();
    }
    static void line(DataGrid* grid, int row, const char* code, const char* quantity, const char* rate = nullptr)
    {
        ASSERT_TRUE(type(grid, row, 0, QString::fromLatin1(code))) << code;
        ASSERT_TRUE(type(grid, row, 3, QString::fromLatin1(quantity))) << quantity;
        if (rate) {
            ASSERT_TRUE(type(grid, row, 5, QString::fromLatin1(rate))) << rate;
        }
    }
    QString joined() const { return m_messages.texts().join(QLatin1Char('|')); }

    TempDatabase m_db;
    MessageDouble m_messages;
    int m_costTimer = 0;
    int m_todayTimer = 0;
    std::unique_ptr<QWidget> m_window;
};
