#pragma once

#include "add_inventory_fixture.h"
#include "data/stock_rules.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Types into a grid cell and accepts it; false when the value was refused (or never edited).
inline bool typeGridCell(DataGrid* grid, int row, int col, const QString& text)
{
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClicks(grid, text);
    if (!grid->isEditing())
        return false;
    return grid->commitEdit();
}

// Another stock window over the stock-added window's catalogue (AddInventoryTest): locations
// "Main Store" (1) and "Yard" (2), items TST0001 "Bolt" (rate 2.5), TST0002 "Nut" (rate 100)
// and the inactive TST0003.
template <class Window>
class StockWindowTest : public AddInventoryTest {
protected:
    void TearDown() override
    {
        m_doc.reset();
        AddInventoryTest::TearDown();
    }

    Window& openDoc()
    {
        m_doc = std::make_unique<Window>();
        m_doc->show();
        m_doc->activateWindow();
        QApplication::setActiveWindow(m_doc.get());
        return *m_doc;
    }

    bool type(int row, int col, const QString& text) { return typeGridCell(m_doc->Grid, row, col, text); }
    void line(int row, const QString& code, const QString& quantity)
    {
        ASSERT_TRUE(type(row, 0, code)) << code.toStdString();
        ASSERT_TRUE(type(row, 3, quantity)) << quantity.toStdString();
    }
    double balance(const QString& code, int location = 0)
    {
        return ItemBalance(code, StockScope{location, DateLimit::None, {}}).toDouble();
    }
    QString lastMessage() const { return m_messages.empty() ? QString() : m_messages.last().text; }

    std::unique_ptr<Window> m_doc;
};
