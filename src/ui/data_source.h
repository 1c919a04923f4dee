#pragma once

#include "data/recordset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class QWidget;

// A data control: runs its record source on the one connection into a recordset, keeps the
// current row, and shows that row in the widgets bound to it. Bound widgets write their
// changes back into the row (update(): at once when optimistic, held for the batch when
// batch) when the record is saved (updateRecord) and before every move; refresh() reads the
// rows again and drops changes not written.
//
// Moves made on recordset() directly are not seen: call notifyMoved() afterwards (or
// notifyRowsChanged() after adding or deleting rows) so the bound widgets and grids follow.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    void setRecordSource(const QString& sql, const QVariantList& params = {});
    QString recordSource() const { return m_sql; }
    QVariantList parameters() const { return m_params; }
    // Read-only by default; the write modes name the table written to.
    void setLockMode(LockMode mode, const QString& table = {});
    LockMode lockMode() const { return m_mode; }
    QString table() const { return m_table; }

    // Runs the record source (throws DbError); the first row becomes current.
    void refresh();
    // Takes a recordset opened elsewhere (a list opened on the shared connection).
    void setRecordset(Recordset recordset);
    void close();
    bool isOpen() const { return m_rs.isOpen(); }
    Recordset& recordset() { return m_rs; }
    const Recordset& recordset() const { return m_rs; }

    int recordCount() const { return m_rs.isOpen() ? m_rs.recordCount() : 0; }
    bool bof() const { return !m_rs.isOpen() || m_rs.bof(); }
    bool eof() const { return !m_rs.isOpen() || m_rs.eof(); }
    bool onRow() const { return !bof() && !eof(); }
    int absolutePosition() const { return m_rs.isOpen() ? m_rs.absolutePosition() : -1; }

    // Moves write the bound widgets' changes first (unless setWriteOnMove(false)).
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    void setAbsolutePosition(int position);
    void setBookmark(Recordset::Bookmark bookmark);
    bool find(const Recordset::Predicate& match, bool forward = true);
    bool findFirst(const Recordset::Predicate& match);
    // Appends an empty row and makes it current (the bound widgets empty).
    void addNew();
    void setWriteOnMove(bool write) { m_writeOnMove = write; }

    // Binds a QLineEdit, QPlainTextEdit, QLabel, QCheckBox, QComboBox (a DataCombo by its
    // bound value), or QDateEdit to a field of the current row; a QLineEdit or QLabel may
    // show the value in a number format. Throws std::invalid_argument for another widget.
    void bind(QWidget* widget, const QString& field, const QString& format = {});
    void unbind(QWidget* widget);
    // Writes the changed bound values into the current row and updates it. True when a value
    // was written. Nothing happens off a row or on a read-only set.
    bool updateRecord();
    // Shows the current row again in every bound widget, dropping their changes.
    void updateControls();
    // True when a bound widget holds a value the current row does not.
    bool dataChanged() const;
    // The same for one bound widget: its value is no longer the one the row put in it.
    bool widgetChanged(const QWidget* widget) const;

    void notifyMoved();
    void notifyRowsChanged();

signals:
    void refreshed();      // new rows: refresh, setRecordset, close
    void currentChanged(); // another row is current (the old Reposition)
    void rowsChanged();    // rows were added or deleted

private:
    struct Binding;
    template <class Move> void move(Move&& step);
    void reposition();

    QString m_sql;
    QVariantList m_params;
    LockMode m_mode = LockMode::ReadOnly;
    QString m_table;
    Recordset m_rs;
    bool m_writeOnMove = true;
    std::vector<std::unique_ptr<Binding>> m_bindings;
};

// The free form of DataSource::bind.
inline void bindWidget(DataSource& source, QWidget* widget, const QString& field,
                       const QString& format = {})
{
    source.bind(widget, field, format);
}
