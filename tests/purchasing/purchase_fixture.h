#pragma once

#include "data/database.h"
#include "purchasing/purchase_bills_simple.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A firm with two items, two locations and an employee, and the purchase window under test.
class PurchaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        s.CurrencySymbol = QStringLiteral("$");
        s.UName = QStringLiteral("Admin");
        s.BizName = QStringLiteral("Tarvix Traders");
        m_db.addItem(QStringLiteral("TST0001"));
        m_db.addItem(QStringLiteral("TST0002"));
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', PurchasePrice = 12.5 "
                                    "WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box', PurchasePrice = 10 "
                                    "WHERE ItemCode = 'TST0002'"));
        db().execute(QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)"));
        s.InvListRst.load();
    }
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }

    template <class W> W& open()
    {
        m_window = std::make_unique<W>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return static_cast<W&>(*m_window);
    }

    Database& db() { return m_db.db(); }
    PurchaseBillsSimple& w() { return *m_window; }

    bool typeCell(int row, int col, const QString& text)
    {
        w().Grid->setFocus();
        w().Grid->setCurrentCell(row, col);
        QTest::keyClicks(w().Grid, text);
        return w().Grid->isEditing() && w().Grid->commitEdit();
    }
    // A line of `code` with its quantity and, when given, a discount rate.
    void line(int row, const QString& code, const QString& quantity, const QString& discRate = {})
    {
        ASSERT_TRUE(typeCell(row, 0, code));
        ASSERT_TRUE(typeCell(row, 3, quantity));
        if (!discRate.isEmpty()) {
            ASSERT_TRUE(typeCell(row, 7, discRate));
        }
    }
    // The header boxes every save needs.
    void header(const QString& invoice = QStringLiteral("INV-7"))
    {
        w().D1->setText(invoice);
        w().PartyNameTxt->setText(QStringLiteral("City Traders"));
    }
    double number(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toDouble();
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    QString saved() const { return m_messages.texts().join(QLatin1Char('|')); }

    TempDatabase m_db;
    MessageDouble m_messages;
    std::unique_ptr<PurchaseBillsSimple> m_window;
};
