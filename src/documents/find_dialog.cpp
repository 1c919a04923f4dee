#include "documents/find_dialog.h"

#include "ui/widget_helpers.h"

#include "data/database.h"
#include "documents/document_lines.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/rights.h"
#include "ui/message_service.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString AmountFormat = QStringLiteral("0.00;(0.00)");

GridColumn listColumn(FindColumn column)
{
    auto make = [](const char* field, const char* caption, int width, Qt::Alignment align,
                   const QString& format = {}) {
        GridColumn c = gridColumn(QString::fromLatin1(field), QString::fromLatin1(caption), width, align, format);
        c.locked = true;
        return c;
    };
    switch (column) {
    case FindColumn::SerialNo:
        return make("DocNo", "Serial No.", 1200, Qt::AlignHCenter);
    case FindColumn::Date:
        return make("DateShown", "Date", 1300, Qt::AlignHCenter);
    case FindColumn::Remarks:
        return make("Desc", "Remarks", 3600, Qt::AlignLeft);
    case FindColumn::Location:
        return make("LocationName", "Inventory Location", 2400, Qt::AlignLeft);
    case FindColumn::LocationFrom:
        return make("LocationName", "Transfer From Location", 2400, Qt::AlignLeft);
    case FindColumn::LocationTo:
        return make("LocationToName", "Transfer To Location", 2400, Qt::AlignLeft);
    case FindColumn::DateRequired:
        return make("D1Date", "Date Required", 1400, Qt::AlignHCenter);
    case FindColumn::Vendor:
        return make("text1", "Vendor", 3000, Qt::AlignLeft);
    case FindColumn::Terms:
        return make("Nature", "Terms of Payment", 2400, Qt::AlignLeft);
    case FindColumn::Amount:
        return make("tramount", "Amount", 1500, Qt::AlignRight, AmountFormat);
    case FindColumn::Status:
        return make("Status", "Status", 1200, Qt::AlignHCenter);
    case FindColumn::ReferenceNo:
        return make("D1", "Reference No.", 1800, Qt::AlignLeft);
    case FindColumn::OutsourceParty:
        return make("text4", "Outsource Party", 3000, Qt::AlignLeft);
    case FindColumn::ProductCode:
        return make("text1", "Product Code", 1500, Qt::AlignLeft);
    case FindColumn::ProductName:
        return make("text2", "Product Name", 3000, Qt::AlignLeft);
    }
    return {};
}

FindMember stockMember(const QString& name, const QString& caption, const QString& heading,
                       int tranType)
{
    FindMember m;
    m.name = name;
    m.caption = caption;
    m.heading = heading;
    m.tranType = tranType;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::Remarks,
                 FindColumn::Location, FindColumn::Amount, FindColumn::Status};
    m.browseRight = 144;
    return m;
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

FindMember FindAddAdjustments()
{
    return stockMember(QStringLiteral("FindAddAdjustments"),
                       QStringLiteral("Find Add Inventory Adjustments"),
                       QStringLiteral("Add Inventory Adjustments"), 45);
}

FindMember FindReduceAdjustments()
{
    return stockMember(QStringLiteral("FindReduceAdjustments"),
                       QStringLiteral("Find Reduce Inventory Adjustments"),
                       QStringLiteral("Reduce Inventory Adjustments"), 47);
}

FindMember FindPO()
{
    FindMember m;
    m.name = QStringLiteral("FindPO");
    m.caption = QStringLiteral("Find Purchase Orders");
    m.heading = QStringLiteral("Purchase Orders");
    m.tranType = 92;
    m.thirdCaption = QStringLiteral("Vendor Name");
    m.thirdField = QStringLiteral("Text1");
    m.thirdMessage = QStringLiteral("Give vendor name to find.");
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::DateRequired, FindColumn::Vendor,
                 FindColumn::Terms,    FindColumn::Amount, FindColumn::Status};
    m.browseRight = 54;
    return m;
}

FindMember FindTransfers()
{
    FindMember m = stockMember(QStringLiteral("FindTransfers"), QStringLiteral("Find Inventory Transfers"),
                               QStringLiteral("Inventory Transfers"), 43);
    m.columns = {FindColumn::SerialNo,   FindColumn::Date,   FindColumn::Remarks, FindColumn::LocationFrom,
                 FindColumn::LocationTo, FindColumn::Amount, FindColumn::Status};
    m.browseRight = 128;
    m.destinationLocation = true;
    return m;
}

FindMember FindProductionNotes()
{
    FindMember m;
    m.name = QStringLiteral("FindProductionNotes");
    m.caption = QStringLiteral("Find Production Notes");
    m.heading = QStringLiteral("Production Notes");
    m.tranType = 42;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::ReferenceNo, FindColumn::Remarks,
                 FindColumn::Location, FindColumn::Amount, FindColumn::Status};
    m.headings = {QStringLiteral("Serial No."),         QStringLiteral("      Date"),
                  QStringLiteral("Reference No."),      QStringLiteral("Remarks"),
                  QStringLiteral("     Inventory Location"), QStringLiteral("        Amount"),
                  QStringLiteral("         Status")};
    m.browseRight = 134;
    return m;
}

FindMember FindProduction()
{
    FindMember m;
    m.name = QStringLiteral("FindProduction");
    m.caption = QStringLiteral("Find Production & Assembly");
    m.heading = QStringLiteral("Production & Assembly");
    m.tranType = 99;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::OutsourceParty, FindColumn::Location,
                 FindColumn::Remarks,  FindColumn::Amount, FindColumn::Status};
    m.headings = {QStringLiteral("Serial No."),      QStringLiteral("      Date"),
                  QStringLiteral("Outsource Party"), QStringLiteral("Inventory Location"),
                  QStringLiteral("Remarks"),         QStringLiteral("        Amount"),
                  QStringLiteral("         Status")};
    m.criteria = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), FindCriterion::Number,
         QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), FindCriterion::Date, {}},
        {QStringLiteral("Outsource Party"), QStringLiteral("text4"), FindCriterion::Contains,
         QStringLiteral("Give outsource party to find.")},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), FindCriterion::Contains,
         QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), QStringLiteral("tramount"), FindCriterion::Number,
         QStringLiteral("Give amount to find.")}};
    m.browseRight = 134;
    return m;
}

FindMember FindBillMaterial()
{
    FindMember m;
    m.name = QStringLiteral("FindBillMaterial");
    m.caption = QStringLiteral("Find Bill of Material");
    m.heading = QStringLiteral("Bill of Materials");
    m.tranType = 95;
    m.columns = {FindColumn::SerialNo, FindColumn::ProductCode, FindColumn::ProductName, FindColumn::Remarks,
                 FindColumn::Amount};
    m.headings = {QStringLiteral("Combination No."), QStringLiteral(" Product Code"),
                  QStringLiteral("Product Name"), QStringLiteral("Remarks"), QStringLiteral("        Amount")};
    m.criteria = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), FindCriterion::Number,
         QStringLiteral("Give combination no. to find.")},
        {QStringLiteral("Product Code"), QStringLiteral("text1"), FindCriterion::Contains,
         QStringLiteral("Give product code to find.")},
        {QStringLiteral("Product Name"), QStringLiteral("text2"), FindCriterion::Contains,
         QStringLiteral("Give product name to find.")},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), FindCriterion::Contains,
         QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), QStringLiteral("tramount"), FindCriterion::Number,
         QStringLiteral("Give amount to find.")}};
    m.hint = QStringLiteral("Click on column header to sort by serial or product");
    m.locationJoin = false;
    m.browseRight = 129;
    return m;
}

std::vector<FindCriterion> FindDialog::criteria() const
{
    if (!m_member.criteria.empty())
        return m_member.criteria;
    return {{QStringLiteral("Serial No."), QStringLiteral("DocNo"), FindCriterion::Number,
             QStringLiteral("Give serial no. to find.")},
            {QStringLiteral("Date"), QStringLiteral("TranDate"), FindCriterion::Date, {}},
            {m_member.thirdCaption, m_member.thirdField, FindCriterion::Contains, m_member.thirdMessage},
            {QStringLiteral("Amount"), QStringLiteral("tramount"), FindCriterion::Number,
             QStringLiteral("Give amount to find.")}};
}

FindDialog::FindDialog(FindMember member, std::function<void()> loadDocument, QWidget* parent)
    : QDialog(parent), m_member(std::move(member)), m_loadDocument(std::move(loadDocument))
{
    setObjectName(m_member.name);
    setWindowTitle(m_member.caption);

    Label2 = new QLabel(m_member.heading, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont headingFont = Label2->font();
    headingFont.setBold(true);
    headingFont.setPointSize(12);
    Label2->setFont(headingFont);

    ColList = new QComboBox(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    for (const FindCriterion& criterion : criteria())
        ColList->addItem(criterion.caption);
    ValueBox = new QLineEdit(this);
    ValueBox->setObjectName(QStringLiteral("ValueBox"));
    ValueBox->setMaxLength(250);
    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TrDate->setCalendarPopup(true);
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    TrDate->hide();
    FindBttn = new QPushButton(QStringLiteral("FInd"), this);
    FindBttn->setObjectName(QStringLiteral("FindBttn"));
    RefBttn = new QPushButton(QStringLiteral("Refresh"), this);
    RefBttn->setObjectName(QStringLiteral("RefBttn"));

    TranRst = new DataSource(this);
    TranRst->setObjectName(QStringLiteral("TranRst"));
    TranGrid = new DataGrid(this);
    TranGrid->setObjectName(QStringLiteral("TranGrid"));
    TranGrid->setReadOnly(true);
    TranGrid->setAllowDelete(false);
    std::vector<GridColumn> columns;
    for (size_t i = 0; i < m_member.columns.size(); ++i) {
        columns.push_back(listColumn(m_member.columns[i]));
        if (qsizetype(i) < m_member.headings.size())
            columns.back().caption = m_member.headings[qsizetype(i)];
    }
    TranGrid->setColumns(std::move(columns));
    TranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

    TranNo = readOnlyBox(this, QStringLiteral("TranNo"));
    ChqBank = readOnlyBox(this, QStringLiteral("ChqBank"));
    Text2 = readOnlyBox(this, QStringLiteral("Text2"));
    Text1 = readOnlyBox(this, QStringLiteral("Text1"));
    Text3 = readOnlyBox(this, QStringLiteral("Text3"));
    Label3 = new QLabel(m_member.hint, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Find"), this));
    criteria->addWidget(ColList);
    criteria->addWidget(new QLabel(QStringLiteral("Value"), this));
    criteria->addWidget(ValueBox, 1);
    criteria->addWidget(TrDate, 1);
    criteria->addWidget(FindBttn);
    criteria->addWidget(RefBttn);

    auto* users = new QGridLayout;
    users->addWidget(new QLabel(QStringLiteral("Added By User"), this), 0, 0);
    users->addWidget(ChqBank, 0, 1);
    auto* onAdded = new QLabel(QStringLiteral("On "), this);
    onAdded->setObjectName(QStringLiteral("TrLbl_0"));
    users->addWidget(onAdded, 0, 2);
    users->addWidget(Text2, 0, 3);
    users->addWidget(new QLabel(QStringLiteral("Edited By User"), this), 1, 0);
    users->addWidget(Text1, 1, 1);
    auto* onEdited = new QLabel(QStringLiteral("On "), this);
    onEdited->setObjectName(QStringLiteral("TrLbl_1"));
    users->addWidget(onEdited, 1, 2);
    users->addWidget(Text3, 1, 3);
    users->addWidget(TranNo, 0, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(criteria);
    layout->addWidget(TranGrid, 1);
    layout->addWidget(Label3);
    layout->addLayout(users);
    resize(900, 520);

    connect(ColList, qOverload<int>(&QComboBox::activated), this, &FindDialog::ColList_Click);
    connect(FindBttn, &QPushButton::clicked, this, &FindDialog::FindBttn_Click);
    connect(RefBttn, &QPushButton::clicked, this, &FindDialog::RefBttn_Click);
    connect(TranGrid, &DataGrid::HeadClick, this, &FindDialog::TranGrid_HeadClick);
    connect(TranGrid, &DataGrid::DblClick, this, &FindDialog::TranGrid_DblClick);
    connect(TranGrid, &DataGrid::KeyPress, this, [this](int& key) {
        if (key == 13) {
            key = 0;
            OpenFoundDocument();
        }
    });

    FindLoad();
}

QString FindDialog::baseQuery(const QString& condition) const
{
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.DocNo, t.TranDate, strftime('%d-%m-%Y', t.TranDate) AS DateShown, "
        "t.\"Desc\", t.tramount, t.Cancel, "
        "CASE WHEN t.Cancel <> 0 THEN 'Cancelled' ELSE '' END AS Status, "
        "t.Nature, t.TranType, t.D1, t.D1Date, t.D2, t.D2Date, t.text1, t.text2, t.text3, t.text4, "
        "t.Received, t.Balance, e.EmpName, lf.LocationName AS LocationName, %1"
        "ua.UserName AS AddedBy, t.TimeAdded, ue.UserName AS EditedBy, t.TimeEdited "
        "FROM Transactions t "
        "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
        "%4JOIN StockLocation lf ON lf.LocationID = t.LocationFrom %2"
        "JOIN Users ua ON ua.UserID = t.UserAdded "
        "JOIN Users ue ON ue.UserID = t.UserEdited "
        "WHERE t.TranType = ?%3 ORDER BY t.DocNo, t.TranNo");
    const bool to = m_member.destinationLocation;
    return sql.arg(to ? QStringLiteral("lt.LocationName AS LocationToName, ") : QString(),
                   to ? QStringLiteral("JOIN StockLocation lt ON lt.LocationID = t.LocationTo ") : QString(),
                   condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition,
                   m_member.locationJoin ? QString() : QStringLiteral("LEFT "));
}

void FindDialog::fetch(const QString& condition, const QVariantList& params)
{
    TranRst->setRecordSource(baseQuery(condition), QVariantList{m_member.tranType} + params);
    TranRst->refresh();
    if (!TranRst->isOpen() || TranRst->recordCount() == 0)
        TranNo->clear();
}

void FindDialog::FindLoad()
{
    TranRst->bind(TranNo, QStringLiteral("TranNo"));
    TranRst->bind(ChqBank, QStringLiteral("AddedBy"));
    TranRst->bind(Text2, QStringLiteral("TimeAdded"));
    TranRst->bind(Text1, QStringLiteral("EditedBy"));
    TranRst->bind(Text3, QStringLiteral("TimeEdited"));
    TranGrid->setDataSource(TranRst);
    fetch({}, {});
    ColList->setCurrentIndex(0);
    ValueBox->clear();
    TrDate->setDate(QDate::currentDate());
}

void FindDialog::ColList_Click()
{
    const int index = ColList->currentIndex();
    if (index < 0)
        return;
    const std::vector<FindCriterion> all = criteria();
    const bool date = index < int(all.size()) && all[size_t(index)].kind == FindCriterion::Date;
    ValueBox->setVisible(!date);
    TrDate->setVisible(date);
}

void FindDialog::refuse(const QString& message)
{
    Messages::information(message, QStringLiteral("Cannot Find"), this);
    ValueBox->setFocus();
}

void FindDialog::FindBttn_Click()
{
    const std::vector<FindCriterion> all = criteria();
    const int index = ColList->currentIndex();
    if (index < 0 || index >= int(all.size()))
        return;
    const FindCriterion& criterion = all[size_t(index)];
    const QString value = ValueBox->text();
    QString condition;
    QVariantList params;
    switch (criterion.kind) {
    case FindCriterion::Number: {
        const std::optional<double> number = parseNumber(value);
        if (!number)
            return refuse(criterion.message);
        condition = criterion.field.compare(QLatin1String("DocNo"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("t.DocNo = ?")
                        : QStringLiteral("round2(t.\"%1\") = round2(?)").arg(criterion.field);
        params << *number;
        break;
    }
    case FindCriterion::Date:
        condition = QStringLiteral("t.\"%1\" = ?").arg(criterion.field);
        params << dbDate(TrDate->date());
        break;
    case FindCriterion::Contains:
        if (value.isEmpty())
            return refuse(criterion.message);
        condition = QStringLiteral("t.\"%1\" LIKE '%' || ? || '%'").arg(criterion.field);
        params << value;
        break;
    }
    fetch(condition, params);
}

void FindDialog::RefBttn_Click()
{
    fetch({}, {});
}

void FindDialog::TranGrid_HeadClick(int colIndex)
{
    if (colIndex < 0 || colIndex >= int(m_member.columns.size()) || !TranRst->isOpen())
        return;
    const FindColumn column = m_member.columns[size_t(colIndex)];
    QString sort;
    if (column == FindColumn::SerialNo)
        sort = QStringLiteral("DocNo asc, TranNo asc");
    else if (column == FindColumn::Date)
        sort = QStringLiteral("TranDate asc, DocNo asc");
    else if (column == FindColumn::ProductCode)
        sort = QStringLiteral("text1 asc, DocNo asc");
    else if (column == FindColumn::ProductName)
        sort = QStringLiteral("text2 asc, DocNo asc");
    else
        return;
    TranRst->recordset().setSort(sort);
    TranRst->notifyRowsChanged();
    TranRst->moveFirst();
}

void FindDialog::TranGrid_DblClick()
{
    OpenFoundDocument();
}

void FindDialog::OpenFoundDocument()
{
    if (!TranRst->onRow())
        return;
    const qint64 tranNo = TranRst->recordset().value(QStringLiteral("TranNo")).toLongLong();
    if (m_member.browseRight > 0 && !CheckUserRight(m_member.browseRight))
        return;
    AppState& state = AppState::instance();
    state.LedgerRef = tranNo;
    state.LOpen = true;
    if (m_loadDocument)
        m_loadDocument();
    accept();
}

void FindDialog::done(int result)
{
    TranGrid->setDataSource(nullptr);
    TranRst->close();
    QDialog::done(result);
}
