#pragma once

#include <QDialog>

class DataGrid;
class DataSource;

// "Search Item": every item whose code, name, category, sub-category or brand contains the
// text of the welcome panel's search box, with its selling price and its stock over all
// locations. It only shows.
class SearchItem : public QDialog {
    Q_OBJECT
public:
    // Searches the text of the welcome panel's search box.
    explicit SearchItem(QWidget* parent = nullptr);
    SearchItem(const QString& searchText, QWidget* parent);

    DataSource* InvRst;
    DataGrid* ItemGrid;

    // The text of the search box "SearchBox" of the welcome panel "Navigation"; empty when
    // the panel is not there.
    static QString navigationSearchText();

public:
    void done(int result) override;

private:
    void Form_Load(const QString& searchText);
};
