#pragma once

#include "support/message_double.h"
#include "support/qt_printers.h"
#include "support/temp_database.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

class Database;

// A fresh database as the working folder (pictures go to its Pics folder), the message double,
// and the timers the catalogue editor starts, counted.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest();
    ~CatalogueTest() override;

    Database& db() { return temp.db(); }
    QString folder() const { return temp.folder(); }

    void addCategory(const QString& catId, const QString& name = {});
    void addSubCategory(const QString& subCatId, const QString& catId, const QString& name = {});
    // An item under its sub-category (whose first characters name the category, as generated).
    void addItem(const QString& itemCode, const QString& name, const QString& subCatId,
                 int brandId = 1, const QString& catId = {});
    int addBrand(const QString& name);
    QVariant field(const QString& itemCode, const QString& column);
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {});

    TempDatabase temp;
    MessageDouble messages;
    int invTimer = 0;
    int todayTimer = 0;

private:
    QString m_previousFolder;
};

class DataList;
class QWidget;

// Controls by objectName, driven as the user does.
QWidget* control(QWidget& window, const QString& name);
template <class T> T* control(QWidget& window, const QString& name)
{
    return qobject_cast<T*>(control(window, name));
}
// Clicks a button (nothing happens while it is disabled).
void click(QWidget& window, const QString& name);
// Replaces a text box's text by typing (an empty text clears it).
void type(QWidget& window, const QString& name, const QString& text);
QString text(QWidget& window, const QString& name);
// Picks the entry of a data list showing `entry`, as a mouse click does.
void pick(QWidget& window, const QString& listName, const QString& entry);
