#pragma once

#include "data/database.h"
#include "data/recordset.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Types into a grid cell and accepts it; false when the value was refused (or never edited).
inline bool typeCell(DataGrid* grid, int row, int col, const QString& text)
{
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClicks(grid, text);
    return grid->isEditing() && grid->commitEdit();
}

// An issue or return note window over a small store: locations "Main Store" (1) and "Yard"
// (2), the employees Ali (active) and Zed (left), the user Clerk (2), the items TST0001 "Bolt"
// (pcs, valuation cost 2.5), TST0002 "Nut" (box, 100) and the inactive TST0003. Every
// message is recorded; questions answer Yes.
template <class Window> class MaterialNoteTest : public ::testing::Test {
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
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        db().execute(QStringLiteral(
            "INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0), ('Zed', 1)"));
        db().execute(QStringLiteral(
            "INSERT INTO Users (UserID, UserName, Password) VALUES (2, 'Clerk', '')"));
        m_db.addItem(QStringLiteral("TST0001"), true, QStringLiteral("TST"), 2.5);
        m_db.addItem(QStringLiteral("TST0002"), true, QStringLiteral("TST"), 100);
        m_db.addItem(QStringLiteral("TST0003"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs' WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box' WHERE ItemCode = 'TST0002'"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Old', Status = 1 WHERE ItemCode = 'TST0003'"));
        s.InvListRst.load();
    }

    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }

    Database& db() { return m_db.db(); }

    Window& open()
    {
        m_window = std::make_unique<Window>();
        m_window->show();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return *m_window;
    }
    Window& w() { return *m_window; }

    bool type(int row, int col, const QString& text)
    {
        return typeCell(m_window->Grid, row, col, text);
    }
    void line(int row, const QString& code, const QString& quantity)
    {
        ASSERT_TRUE(type(row, 0, code)) << code.toStdString();
        ASSERT_TRUE(type(row, 3, quantity)) << quantity.toStdString();
    }
    // Shows a saved note as Find or a drill-down would.
    void show(qint64 tranNo)
    {
        AppState::instance().LedgerRef = tranNo;
        AppState::instance().LOpen = true;
        m_window->LoadDocument();
    }

    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    Recordset header(qint64 tranNo)
    {
        Recordset h =
            db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
        h.moveFirst();
        return h;
    }
    QString lastMessage() const { return m_messages.empty() ? QString() : m_messages.last().text; }
    QString messages() const { return m_messages.texts().join(QLatin1Char('|')); }

    TempDatabase m_db;
    MessageDouble m_messages;
    int m_costTimer = 0;
    int m_todayTimer = 0;
    std::unique_ptr<Window> m_window;
};
