#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A throwaway database with a small catalogue: categories and their items.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void addCategory(const QString& id, const QString& name);
    void addSubCategory(const QString& id, const QString& name, const QString& category);
    void addItem(const QString& code, const QString& name, const QString& category, double qty,
                 const QString& added = QStringLiteral("2024-03-05"),
                 const QString& subCategory = {});
    // Categories with their items as the child level "Items", both in code order.
    Recordset categoriesWithItems();
    // Categories, their sub-categories as "level2" and their items as "level3".
    Recordset threeLevels();
    Recordset items();

    QTemporaryDir m_dir;
};

// A grouped list: categories, their items, the group's and the report's sums and counts,
// and numbered pages.
class CatalogueLayout : public ReportLayout {
public:
    CatalogueLayout();

    static constexpr int DetailHeight = 300;
    static constexpr int FooterHeight = 400;
};
