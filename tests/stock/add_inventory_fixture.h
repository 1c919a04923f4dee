#pragma once

#include "data/database.h"
#include "stock/add_inventory.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"

#include <gtest/gtest.h>

#include <memory>

// A stock-added window over a small catalogue: locations "Main Store" (1) and "Yard" (2), the
// employees Ali (active) and Zed (left), the items TST0001 (rate 2.5, "pcs"), TST0002
// (rate 100) and the inactive TST0003. Every message is recorded; questions answer Yes.
class AddInventoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Database& db() { return m_db.db(); }
    AddInventory& window() { return *m_window; }
    // Creates the window (as the registry would) and shows it.
    AddInventory& openWindow();
    void closeWindow();

    // Types into a cell and accepts it; false when the value was refused (or never edited).
    bool typeCell(int row, int col, const QString& text);
    // A line with an item and a quantity, through the grid.
    void typeLine(int row, const QString& code, const QString& quantity, const QString& rate = {});
    QString cell(int row, int col) const;

    int count(const QString& sql, const QVariantList& params = {});
    // A saved document through the window; returns its TranNo.
    qint64 saveDocument(const QString& code, const QString& quantity, const QString& remarks = {});

    TempDatabase m_db;
    MessageDouble m_messages;
    int m_costTimer = 0;
    int m_todayTimer = 0;
    std::unique_ptr<AddInventory> m_window;
};
