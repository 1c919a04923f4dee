/*
 * Searches document lines for a serial number and lists every match with its document's reference,
 * date, item and party details. findProductSerials builds the query. ProductSerial shows the rows
 * in a read-only grid through a DataSource, which also binds the current row's TranType and TranNo
 * into two hidden line edits. A change of TranNo refreshes the days-passed label, and a double
 * click opens the current row's document from those hidden values.
 */
#include "stock/product_serial.h"

#include "data/database.h"
#include "data/text.h"
#include "documents/document_types.h"
#include "stock/ledger_windows.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Recordset findProductSerials(const QString& text)
{
    // The text becomes a contains pattern matched with LIKE, with backslash as the escape
    // character. Ordering by TranNo breaks ties between documents of the same date.
    return Database::instance().query(
        QStringLiteral(
            "SELECT t.TranNo AS TranNo, t.DocNo AS DocNo, t.TranDate AS TranDate, "
            "tt.short || ' ' || t.DocNo AS TranRefShort, t.TranType AS TranType, t.text1 AS Text1, "
            "t.text2 AS Text2, t.text3 AS Text3, f.ItemCode AS ItemCode, f.ItemName AS ItemName, "
            "f.ProductSerials AS ProductSerials "
            "FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo "
            "JOIN TranType tt ON tt.TranType = t.TranType "
            "WHERE f.ProductSerials LIKE ? ESCAPE '\\' ORDER BY t.TranDate, t.TranNo"),
        {containsPattern(text)});
}

ProductSerial::ProductSerial(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Product Serial Tracking"));
    auto* title = new QLabel(QStringLiteral("Product Serial Tracking"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setPointSize(14);
    big.setBold(true);
    title->setFont(big);

    SerialTxt = namedChild<QLineEdit>(this, "SerialTxt");
    TrackBttn = namedChild<QPushButton>(this, "TrackBttn", QStringLiteral("Search"));
    DetailGrid = namedChild<DataGrid>(this, "DetailGrid");
    TranNo = namedChild<QLineEdit>(this, "TranNo");
    TranType = namedChild<QLineEdit>(this, "TranType");
    // These hidden edits only carry the current row's values for TranNo_Change and
    // DetailGrid_DblClick.
    TranNo->hide();
    TranType->hide();
    // TranLbl holds only labels 5 and 6; reading any other key through operator[] would insert a
    // null pointer.
    for (int index : {5, 6})
        TranLbl[index] = namedChild<QLabel>(
            this, QStringLiteral("TranLbl_%1").arg(index).toLatin1().constData());

    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Serial No."), this), 0, 0);
    search->addWidget(SerialTxt, 0, 1);
    search->addWidget(TrackBttn, 0, 2);
    search->addWidget(TranLbl[5], 1, 1);
    search->addWidget(TranLbl[6], 1, 2);
    search->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(search);
    page->addWidget(DetailGrid, 1);

    m_results = new DataSource(this);
    DetailGrid->setReadOnly(true);
    DetailGrid->setColumns({
        {"TranRefShort", "    Tran. No.", 1500, Qt::AlignCenter, {}},
        {"TranDate", "      Date", 1000, Qt::AlignCenter, "dd-MM-yy"},
        {"ItemCode", "   Item Code", 1300, Qt::AlignCenter, {}},
        {"ItemName", "Item Name", 2500, Qt::AlignLeft, {}},
        {"Text1", "Party Name", 2500, Qt::AlignLeft, {}},
        {"Text2", "Address", 2500, Qt::AlignLeft, {}},
        {"Text3", "Telephone", 1500, Qt::AlignLeft, {}},
    });
    DetailGrid->setFillColumn(3); // the item's name
    DetailGrid->setDataSource(m_results);
    m_results->bind(TranType, QStringLiteral("TranType"));
    m_results->bind(TranNo, QStringLiteral("TranNo"));

    connect(TrackBttn, &QPushButton::clicked, this, &ProductSerial::TrackBttn_Click);
    connect(TranNo, &QLineEdit::textChanged, this, &ProductSerial::TranNo_Change);
    connect(DetailGrid, &DataGrid::DblClick, this, &ProductSerial::DetailGrid_DblClick);
    placeAtTopLeft(this);
}

const Recordset& ProductSerial::results() const
{
    return m_results->recordset();
}

void ProductSerial::TrackBttn_Click()
{
    // An empty box leaves the previous results and labels as they were.
    if (SerialTxt->text().isEmpty())
        return;
    m_results->setRecordset(findProductSerials(SerialTxt->text()));
    TranLbl[5]->setText(QString::number(m_results->recordCount()) +
                        QStringLiteral(" Records Found."));
    // Refreshes the days label for the new set's current row at once. If no rows were found,
    // TranNo_Change returns early and the label keeps its old text.
    TranNo_Change();
}

// Days from the current line's document date to today; future documents give a negative number.
void ProductSerial::TranNo_Change()
{
    // It needs both a bound TranNo and a current row, otherwise the label is left unchanged. For
    // example, a document dated three days before today shows 3.
    if (TranNo->text().isEmpty() || !m_results->onRow())
        return;
    const QDate date = fromDbDate(m_results->recordset().value(QStringLiteral("TranDate")));
    TranLbl[6]->setText(QStringLiteral("No of days Passed ") +
                        QString::number(date.daysTo(QDate::currentDate())));
}

void ProductSerial::DetailGrid_DblClick()
{
    // It uses the hidden bound values, so it opens the document of the row that is current at the
    // double click.
    OpenDocumentFromList(TranNo->text(), TranType->text());
}
