#pragma once

#include "data/database.h"
#include "documents/document_form.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/lookup_list.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A sale window over a fresh database: two items at their selling prices (Bolt 12.50 a pcs,
// Nut 100 a box), one employee, and the main window's state as a login leaves it.
template <class Window> class SaleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.UName = QStringLiteral("Admin");
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        s.CurrencySymbol = QStringLiteral("$");
        s.BizName = QStringLiteral("Acme Traders");
        m_db.addItem(QStringLiteral("TST0001"));
        m_db.addItem(QStringLiteral("TST0002"));
        db().execute(QStringLiteral(
            "UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', SellingPrice = 12.5, "
            "Description = 'Steel bolt' WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box', "
                                    "SellingPrice = 100 WHERE ItemCode = 'TST0002'"));
        db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)"));
        s.InvListRst.load();
        open();
    }
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }
    void open()
    {
        m_window = std::make_unique<Window>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
    }
    Database& db() { return m_db.db(); }
    Window& w() { return *m_window; }

    // Types into a cell and commits it; false when the cell refused the text or never
    // entered editing.
    bool typeCell(int row, int col, const QString& text)
    {
        w().Grid->setFocus();
        w().Grid->setCurrentCell(row, col);
        QTest::keyClicks(w().Grid, text);
        return w().Grid->isEditing() && w().Grid->commitEdit();
    }
    void line(int row, const QString& code, const QString& quantity)
    {
        ASSERT_TRUE(typeCell(row, 0, code));
        ASSERT_TRUE(typeCell(row, 3, quantity));
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    // A sale order under the customer's reference `reference`.
    void addSaleOrder(const char* reference, const QDate& date, bool cancelled)
    {
        const qint64 tranNo = m_db.addDocument(93, date, {}, cancelled, true);
        db().execute(QStringLiteral("UPDATE Transactions SET D1 = ? WHERE TranNo = ?"),
                     {QString::fromLatin1(reference), tranNo});
    }
    // The caption of the label that names a box.
    QString captionOf(const QWidget* box) const
    {
        for (const QLabel* label : m_window->template findChildren<QLabel*>()) {
            if (label->buddy() == box)
                return label->text();
        }
        return {};
    }
    QString messagesShown() const { return m_messages.texts().join(QLatin1Char('|')); }

    // An active item whose sub-category is gone, the window opened again to know it.
    void addItemOutsideCategories(const QString& code)
    {
        db().execute(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Status, CatID, "
                                    "SubCatID, SellingPrice) VALUES (?, 'Loose', 0, 'TST', 'GONE01', 3)"),
                     {code});
        AppState::instance().InvListRst.load();
        m_window.reset();
        open();
    }
    // The item codes the list offers while `typed` stands in the code cell of `row`.
    QStringList offeredCodes(int row, const QString& typed)
    {
        w().Grid->setFocus();
        w().Grid->setCurrentCell(row, 0);
        QTest::keyClicks(w().Grid, typed);
        const Recordset& rows = w().ItemCodeList->source();
        QStringList codes;
        for (int pos = 0; pos < rows.recordCount(); ++pos)
            codes << rows.valueAt(pos, rows.fieldIndex(QStringLiteral("ItemCode"))).toString();
        w().Grid->cancelEdit();
        return codes;
    }

    TempDatabase m_db;
    MessageDouble m_messages;
    std::unique_ptr<Window> m_window;
};
