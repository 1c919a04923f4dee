/*
 * Turns a saved source document into the next document of its trading chain, each Conversion
 * driven by one row of ConversionTable. ConvertDocument reads the source and refuses a cancelled
 * or missing one. Inside one transaction it takes the target's next number, builds header and line
 * recordset from the row's rules, hands them to writeDocument and writes the mark on the source
 * from the afterLines callback before committing. conversionMayStart is the check at the button
 * click; ConversionRunner defers ConvertDocument after the save by a one-shot timer and runs it
 * early, without opening the target, when its window closes.
 */
#include "documents/document_conversion.h"

#include "data/database.h"
#include "data/number.h"
#include "documents/amount_in_words.h"
#include "documents/document_numbers.h"
#include "documents/document_writer.h"
#include "documents/open_document.h"
#include "ui/app_state.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"
#include "ui/rights.h"
#include "ui/window_registry.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QScopeGuard>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

namespace {

// The title of every refusal box here, at the click and after a failed conversion.
const QString CannotSave = QStringLiteral("Cannot Save");

// TranType codes of the source and target documents, as the table rows use them.
constexpr int PurchaseOrder = 92, GatePassIn = 20, PurchaseBill = 22, PurchaseBillTax = 21,
              SaleOrder = 93, SaleInvoice = 32, SaleInvoiceTax = 31, DeliveryChallan = 94,
              GatePassOut = 30;

// Each cancelled-source text serves twice: conversionMayStart shows it when the Cancel box is
// ticked, and ConvertDocument refuses with it when the stored source has Cancel set.
const char* const PurchaseOrderCancelled =
    "This purchase order is cancelled. A cancelled purchase order cannot be converted.";
// The inward gate pass's own refusal is the short one.
const char* const GatePassInCancelled = "This gate pass is cancelled.";
const char* const SaleOrderCancelled =
    "This sale order is cancelled. A cancelled sale order cannot be converted.";
const char* const ChallanCancelled =
    "This delivery challan is cancelled. A cancelled delivery challan cannot be converted.";
const char* const InvoiceCancelled =
    "This sale invoice is cancelled. A cancelled sale invoice cannot be converted.";
const char* const GatePassOutCancelled =
    "This gate pass is cancelled. A cancelled gate pass cannot be converted.";

// Prefixes of the mark written into the source's text9 or text10; ConversionMark appends the new
// document's number.
const char* const GatePassInMark = "I.G.P. No. ";
const char* const PurchaseMark = "Purchase (Non Tax) No. ";
const char* const InvoiceMark = "Invoice (Non Tax) No. ";
const char* const ChallanMark = "D.C. No. ";
const char* const GatePassOutMark = "O.G.P. No. ";

// Both bill types and both invoice types share one numbering, so a target's number is checked
// against the two together.
const QList<int> BillNumbers{PurchaseBill, PurchaseBillTax};
const QList<int> InvoiceNumbers{SaleInvoice, SaleInvoiceTax};

using R = ReferenceRule;
using S = SupplyRule;
using A = AmountRule;

// The source row as the conversion reads it.
struct Source {
    qint64 docNo = 0;
    QDate date;
    QVariant nature, desc, empId, d1, d1Date, d2, d2Date, text1, text2, text3, text6, text7, text8,
        location;
    // grossTotal and lineValues are sums over the source's StockFlow lines; netTotal is the
    // header's own tramount.
    double netTotal = 0, grossTotal = 0, lineValues = 0;
    bool cancelled = false;
};

Source readSource(Database& db, const ConversionSettings& row, qint64 tranNo)
{
    // Filtering on TranType as well as TranNo makes a TranNo of another document type count as not
    // found. Desc is quoted because DESC is an SQL keyword.
    const Recordset rs = db.query(
        QStringLiteral("SELECT DocNo, TranDate, Nature, EmpID, \"Desc\", D1, D1Date, D2, D2Date, "
                       "text1, text2, text3, text6, text7, text8, tramount, LocationTo, Cancel "
                       "FROM Transactions WHERE TranNo = ? AND TranType = ?"),
        {tranNo, row.sourceType});
    if (rs.isEmpty())
        throw SaveRefused(QStringLiteral(
            "The document to be converted was not found. It may have been deleted."));
    Source s;
    s.docNo = qint64(rs.number(QStringLiteral("DocNo")));
    s.date = fromDbDate(rs.value(QStringLiteral("TranDate")));
    s.nature = rs.value(QStringLiteral("Nature"));
    s.desc = rs.value(QStringLiteral("Desc"));
    s.empId = rs.value(QStringLiteral("EmpID"));
    s.d1 = rs.value(QStringLiteral("D1"));
    s.d1Date = rs.value(QStringLiteral("D1Date"));
    s.d2 = rs.value(QStringLiteral("D2"));
    s.d2Date = rs.value(QStringLiteral("D2Date"));
    s.text1 = rs.value(QStringLiteral("text1"));
    s.text2 = rs.value(QStringLiteral("text2"));
    s.text3 = rs.value(QStringLiteral("text3"));
    s.text6 = rs.value(QStringLiteral("text6"));
    s.text7 = rs.value(QStringLiteral("text7"));
    s.text8 = rs.value(QStringLiteral("text8"));
    s.location = rs.value(QStringLiteral("LocationTo"));
    s.netTotal = round2(rs.number(QStringLiteral("tramount")));
    s.cancelled = rs.number(QStringLiteral("Cancel")) != 0;
    // COALESCE turns a source without lines into totals of 0, and the SQL round2 rounds the sums
    // as netTotal is rounded above.
    const Recordset sums = db.query(
        QStringLiteral(
            "SELECT round2(COALESCE(SUM(GrossAmt), 0)) AS gross, "
            "round2(COALESCE(SUM(ItemValue), 0)) AS value FROM StockFlow WHERE TranNo = ?"),
        {tranNo});
    s.grossTotal = sums.number(QStringLiteral("gross"));
    s.lineValues = sums.number(QStringLiteral("value"));
    return s;
}

// A text column of the source, empty text for Null (the target's text columns are never Null).
QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

void setReference(HeaderRow& header, const char* column, const char* dateColumn, ReferenceRule rule,
                  const Source& s)
{
    // Every rule writes both columns, so Empty writes empty text into the reference and its date.
    QString reference, date;
    switch (rule) {
    case R::Empty:
        break;
    case R::SourceD1:
        reference = text(s.d1);
        date = text(s.d1Date);
        break;
    case R::SourceD1WithSourceDate:
        reference = text(s.d1);
        date = referenceDateText(s.date);
        break;
    // Example: a source numbered 57 gives reference "57" and its TranDate through
    // referenceDateText, the same form writeMark uses for D2Date.
    case R::SourceNumberAndDate:
        reference = QString::number(s.docNo);
        date = referenceDateText(s.date);
        break;
    case R::SourceD2:
        reference = text(s.d2);
        date = text(s.d2Date);
        break;
    }
    header.set(QString::fromLatin1(column), reference);
    header.set(QString::fromLatin1(dateColumn), date);
}

HeaderRow targetHeader(const ConversionSettings& row, const Source& s, qint64 docNo,
                       const QVariant& location)
{
    const AppState& state = AppState::instance();
    const QDateTime now = QDateTime::currentDateTime();
    HeaderRow header = HeaderRow::blank();
    header.set(QStringLiteral("DocNo"), docNo);
    // The target is dated the day of the conversion; the source's date reaches it only through a
    // reference rule.
    header.set(QStringLiteral("TranDate"), dbDate(now.date()));
    header.set(QStringLiteral("Nature"), text(s.nature));
    header.set(QStringLiteral("EmpID"), row.sourceEmployee ? s.empId.toInt() : 0);
    header.set(QStringLiteral("Desc"), text(s.desc));
    header.set(QStringLiteral("TranType"), row.targetType);
    setReference(header, "D1", "D1Date", row.d1, s);
    setReference(header, "D2", "D2Date", row.d2, s);
    header.set(QStringLiteral("text1"), text(s.text1));
    header.set(QStringLiteral("text2"), text(s.text2));
    header.set(QStringLiteral("text3"), text(s.text3));
    // CurrentTime writes only text6; SupplyRule::Empty writes none of the three, leaving what
    // HeaderRow::blank() holds.
    if (row.supply == S::CurrentTime) {
        header.set(QStringLiteral("text6"), timeOfDayText(now.time()));
    } else if (row.supply == S::SourceSupply) {
        header.set(QStringLiteral("text6"), text(s.text6));
        header.set(QStringLiteral("text7"), text(s.text7));
        header.set(QStringLiteral("text8"), text(s.text8));
    }
    // Example for NetTotalOverValues: net 1180 and line values 1000 give tramount 1180, Balance
    // 1000 and WordsAmt "one thousand, one hundred eighty and 00/100 only."
    double amount = s.grossTotal;
    double balance = s.grossTotal;
    if (row.amount == A::LineValues) {
        amount = balance = s.lineValues;
    } else if (row.amount == A::NetTotalOverValues) {
        amount = s.netTotal;
        balance = s.lineValues;
    }
    header.set(QStringLiteral("tramount"), amount);
    header.set(QStringLiteral("Balance"), balance);
    header.set(QStringLiteral("WordsAmt"), AmountInWords(amount) + QStringLiteral(" only."));
    // Header and lines stand at one location, so LocationFrom and LocationTo are the same.
    header.set(QStringLiteral("LocationFrom"), location);
    header.set(QStringLiteral("LocationTo"), location);
    // Added and Edited carry the same user and the same instant, taken once in now.
    header.set(QStringLiteral("UserAdded"), state.NOLMUser);
    header.set(QStringLiteral("TimeAdded"), dbDateTime(now));
    header.set(QStringLiteral("UserEdited"), state.NOLMUser);
    header.set(QStringLiteral("TimeEdited"), dbDateTime(now));
    header.set(QStringLiteral("Cancel"), 0);
    // invledger is read from the StockFlags member the row names, such as InvIGP for a gate pass
    // in, and stored as a number.
    header.set(QStringLiteral("invledger"), int(state.flags.*row.invledger));
    return header;
}

// The source's saved lines in Serial order with the columns a conversion copies; every other
// column of the target's lines stays empty.
Recordset sourceLines(Database& db, const ConversionSettings& row, qint64 tranNo)
{
    // Every column of lineColumns() is selected in its order; columns not copied come back as NULL
    // under their own names.
    const QString quantity = QString::fromLatin1(row.quantityColumn);
    QStringList select;
    for (const QString& column : lineColumns()) {
        const bool copied =
            column == QLatin1String("ItemCode") || column == QLatin1String("ItemName") ||
            column == QLatin1String("Packs") || column == QLatin1String("PackPcs") ||
            column == QLatin1String("Unit") || column == QLatin1String("Rate") ||
            column == QLatin1String("GrossAmt") || column == QLatin1String("DiscRate") ||
            column == QLatin1String("DiscAmt") || column == QLatin1String("ItemValue") ||
            column == quantity || (row.copySerials && column == QLatin1String("ProductSerials"));
        select << (copied ? column : QStringLiteral("NULL AS ") + column);
    }
    // FlowId is selected as NULL, so no row carries the id of a source line.
    return db.query(QStringLiteral("SELECT NULL AS FlowId, %1 FROM StockFlow WHERE TranNo = ? "
                                   "ORDER BY Serial, FlowId")
                        .arg(select.join(QStringLiteral(", "))),
                    {tranNo});
}

void writeMark(Database& db, const ConversionSettings& row, qint64 sourceTranNo, qint64 docNo)
{
    // The mark column comes from the table (text9 or text10), so it is pasted into the SQL rather
    // than bound.
    QString sql =
        QStringLiteral("UPDATE Transactions SET %1 = ?").arg(QString::fromLatin1(row.markColumn));
    // Example for SaleInvoiceToDeliveryChallan with new number 57: text9 "D.C. No. 57", D2 "57",
    // D2Date today's reference date text.
    QVariantList values{ConversionMark(row.id, docNo)};
    if (row.markSetsD2) {
        sql += QStringLiteral(", D2 = ?, D2Date = ?");
        values << QString::number(docNo) << referenceDateText(QDate::currentDate());
    }
    values << sourceTranNo;
    // Exactly one row must change; a source deleted since it was read throws here, before the
    // transaction is committed.
    if (db.execute(sql + QStringLiteral(" WHERE TranNo = ?"), values) != 1)
        throw SaveRefused(QStringLiteral(
            "The document to be converted was not found. It may have been deleted."));
}

} // namespace

// clang-format off
const QList<ConversionSettings>& ConversionTable()
{
    using C = Conversion;
    // Built once on first use. Each row's fields follow the order in the comment below; the pair
    // of source type and after-save code differs in every row, which conversionFor relies on to
    // pick one.
    static const QList<ConversionSettings> table{
        // id; source type, window, button, caption, right, code, timer, refusal;
        // target type, window, numbering, movement flag;
        // employee, D1, D2, supply, amount, source location; quantity, serials;
        // mark column, mark text, mark sets D2
        {C::PurchaseOrderToGatePassIn,
         PurchaseOrder, "PurchaseOrders", "ConvertBttn2", "Convert I.G.P.", 152, 4, "ConvertTimerIGP", PurchaseOrderCancelled,
         GatePassIn, "GatePassesIn", {GatePassIn}, &StockFlags::InvIGP,
         true, R::Empty, R::SourceNumberAndDate, S::CurrentTime, A::GrossTotal, false, "StockIn", false,
         "text9", GatePassInMark, false},
        {C::PurchaseOrderToPurchaseBill,
         PurchaseOrder, "PurchaseOrders", "ConvertBttn3", "Convert Purchase", 57, 2, "ConvertTimer2", PurchaseOrderCancelled,
         PurchaseBill, "PurchaseBillsSimple", BillNumbers, &StockFlags::InvPB,
         true, R::Empty, R::SourceNumberAndDate, S::Empty, A::GrossTotal, false, "StockIn", false,
         "text10", PurchaseMark, false},
        {C::GatePassInToPurchaseBill,
         GatePassIn, "GatePassesIn", "ConvertBttn4", "Convert Purchase", 57, 4, "ConvertTimerInvoice2", GatePassInCancelled,
         PurchaseBill, "PurchaseBillsSimple", BillNumbers, &StockFlags::InvPB,
         false, R::Empty, R::SourceD2, S::Empty, A::GrossTotal, true, "StockIn", true,
         "text9", PurchaseMark, false},
        {C::SaleOrderToSaleInvoice,
         SaleOrder, "SaleOrders", "ConvertBttn4", "Convert Invoice", 95, 2, "ConvertTimerInvoiceSimple", SaleOrderCancelled,
         SaleInvoice, "SaleInvoicesSimple", InvoiceNumbers, &StockFlags::InvSI,
         true, R::SourceD1WithSourceDate, R::Empty, S::Empty, A::GrossTotal, false, "StockOut", false,
         "text10", InvoiceMark, false},
        {C::SaleOrderToDeliveryChallan,
         SaleOrder, "SaleOrders", "ConvertBttn2", "Convert D.C.", 90, 4, "ConvertTimerDC", SaleOrderCancelled,
         DeliveryChallan, "DeliveryChallans", {DeliveryChallan}, &StockFlags::InvDC,
         false, R::SourceD1WithSourceDate, R::SourceNumberAndDate, S::CurrentTime, A::GrossTotal, false, "StockOut", false,
         "text9", ChallanMark, false},
        {C::DeliveryChallanToSaleInvoice,
         DeliveryChallan, "DeliveryChallans", "ConvertBttn4", "Convert Invoice", 95, 4, "ConvertTimerInvoice2", ChallanCancelled,
         SaleInvoice, "SaleInvoicesSimple", InvoiceNumbers, &StockFlags::InvSI,
         false, R::SourceD1, R::SourceNumberAndDate, S::Empty, A::GrossTotal, true, "StockOut", true,
         "text10", InvoiceMark, false},
        {C::DeliveryChallanToGatePassOut,
         DeliveryChallan, "DeliveryChallans", "ConvertBttn5", "Convert O.G.P.", 156, 5, "ConvertTimerOGP", ChallanCancelled,
         GatePassOut, "GatePassesOut", {GatePassOut}, &StockFlags::InvOGP,
         false, R::SourceD1, R::SourceNumberAndDate, S::SourceSupply, A::GrossTotal, true, "StockOut", true,
         "text9", GatePassOutMark, false},
        {C::SaleInvoiceToDeliveryChallan,
         SaleInvoice, "SaleInvoicesSimple", "ConvertBttn2", "Convert D.C.", 90, 4, "ConvertTimerDC", InvoiceCancelled,
         DeliveryChallan, "DeliveryChallans", {DeliveryChallan}, &StockFlags::InvDC,
         false, R::SourceD1, R::Empty, S::CurrentTime, A::NetTotalOverValues, true, "StockOut", true,
         "text9", ChallanMark, true},
        {C::SaleInvoiceToGatePassOut,
         SaleInvoice, "SaleInvoicesSimple", "ConvertBttn3", "Convert O.G.P.", 156, 5, "ConvertTimerOGP", InvoiceCancelled,
         GatePassOut, "GatePassesOut", {GatePassOut}, &StockFlags::InvOGP,
         false, R::SourceD1, R::SourceD2, S::CurrentTime, A::LineValues, true, "StockOut", true,
         "text10", GatePassOutMark, false},
        {C::GatePassOutToSaleInvoice,
         GatePassOut, "GatePassesOut", "ConvertBttn4", "Convert Invoice", 95, 4, "ConvertTimerInvoice2", GatePassOutCancelled,
         SaleInvoice, "SaleInvoicesSimple", InvoiceNumbers, &StockFlags::InvSI,
         false, R::SourceD1, R::SourceD2, S::Empty, A::GrossTotal, true, "StockOut", true,
         "text9", InvoiceMark, false},
    };
    return table;
}
// clang-format on

const ConversionSettings& conversionSettings(Conversion conversion)
{
    // Linear search; each of the ten enumerators has a row, so the throw is reached only by a
    // value outside them.
    for (const ConversionSettings& row : ConversionTable()) {
        if (row.id == conversion)
            return row;
    }
    throw std::invalid_argument("conversion without a table row");
}

std::optional<Conversion> conversionFor(int sourceType, int afterSaveAction)
{
    // nullopt means the save's code starts no conversion for that source type.
    for (const ConversionSettings& row : ConversionTable()) {
        if (row.sourceType == sourceType && row.afterSaveAction == afterSaveAction)
            return row.id;
    }
    return std::nullopt;
}

QString ConversionMark(Conversion conversion, qint64 docNo)
{
    return QString::fromLatin1(conversionSettings(conversion).markText) + QString::number(docNo);
}

QString timeOfDayText(const QTime& time)
{
    // The time is paired with today's date only so the "Long Time" format of formatDateTime can be
    // applied.
    return formatDateTime(QDateTime(QDate::currentDate(), time), QStringLiteral("Long Time"));
}

QString referenceDateText(const QDate& date)
{
    // setReference and writeMark both go through this, so D1Date and D2Date texts written either
    // way share one form.
    return formatDate(date, QStringLiteral("dd-mm-yyyy"));
}

ConversionResult ConvertDocument(Conversion conversion, qint64 sourceTranNo)
{
    const ConversionSettings& row = conversionSettings(conversion);
    ConversionResult result;
    try {
        Database& db = Database::instance();
        // Everything from the read to the mark runs in tx; any throw skips commit(), and the
        // catches below turn it into a refusal.
        Transaction tx(db);
        const Source source = readSource(db, row, sourceTranNo);
        if (source.cancelled)
            throw SaveRefused(QString::fromLatin1(row.cancelledRefusal));
        const QVariant location =
            row.sourceLocation ? source.location : QVariant(AppState::instance().SLocation);
        // The number is taken inside the transaction that writes it.
        const qint64 docNo = NextDocNo(row.targetType);
        const Recordset lines = sourceLines(db, row, sourceTranNo);
        DocumentWrite write;
        write.header = targetHeader(row, source, docNo, location);
        write.docNoTypes = row.numberTypes;
        write.docNoText = QString::number(docNo);
        // lines is a local and afterLines captures by reference; both stay valid because
        // writeDocument returns before this scope ends.
        write.lines = &lines;
        write.lineLocation = location;
        // Writing the mark from afterLines keeps it in the same transaction, after the target's
        // lines.
        write.afterLines = [&](qint64) { writeMark(db, row, sourceTranNo, docNo); };
        const qint64 tranNo = writeDocument(write);
        tx.commit();
        // tranNo and docNo are set only after commit, so ok() is false for every refusal.
        result.tranNo = tranNo;
        result.docNo = docNo;
    } catch (const SaveRefused& e) {
        result.refusal = e.message();
    } catch (const DbError& e) {
        result.refusal = e.message();
    } catch (const std::exception& e) {
        // Exceptions not derived from std::exception are not caught and leave this function.
        result.refusal = QString::fromStdString(e.what());
    }
    return result;
}

bool conversionMayStart(Conversion conversion, bool cancelTicked, QWidget* parent)
{
    const ConversionSettings& row = conversionSettings(conversion);
    // The right is tested before the Cancel box, so a user without the right gets no cancelled
    // message.
    if (!CheckUserRight(row.right))
        return false;
    if (cancelTicked) {
        Messages::information(QString::fromLatin1(row.cancelledRefusal), CannotSave, parent);
        return false;
    }
    return true;
}

ConversionRunner::ConversionRunner(Conversion conversion, QWidget* window, int delayMs)
    : QObject(window), m_conversion(conversion), m_window(window),
      m_timer(new OneShotTimer(delayMs, this))
{
    m_timer->setObjectName(QString::fromLatin1(settings().timer));
    m_timer->setCallback([this] { runNow(); });
    if (window)
        window->installEventFilter(this);
}

ConversionRunner::~ConversionRunner() = default;

void ConversionRunner::start(qint64 sourceTranNo)
{
    // 0 is the no-pending marker, so a source TranNo of 0 cannot be started.
    if (pending() || m_running || sourceTranNo == 0)
        return;
    m_pendingTranNo = sourceTranNo;
    // started() comes before the timer is enabled, so the window is busy before any tick.
    emit started();
    m_timer->setEnabled(true);
}

bool ConversionRunner::runNow()
{
    return run(true);
}

bool ConversionRunner::finishNow()
{
    return run(false);
}

bool ConversionRunner::run(bool openTarget)
{
    if (!pending() || m_running)
        return false;
    m_running = true;
    // A target window that fails to open must not leave every later conversion ignored.
    const auto done = qScopeGuard([this] { m_running = false; });
    // The timer is stopped and the pending TranNo cleared before converting, so neither a tick nor
    // a close can start the same source a second time.
    m_timer->setEnabled(false);
    const qint64 source = m_pendingTranNo;
    m_pendingTranNo = 0;
    const ConversionResult result = ConvertDocument(m_conversion, source);
    if (!result.ok())
        Messages::information(result.refusal, CannotSave, m_window);
    emit finished(result);
    const QString target = QString::fromLatin1(settings().targetWindow);
    if (openTarget && result.ok() && WindowRegistry::instance().isRegistered(target))
        OpenDocumentWindow(target, result.tranNo, 0); // a conversion opens its target unasked
    // True means a conversion was attempted, whether it succeeded or was refused.
    return true;
}

bool ConversionRunner::eventFilter(QObject* watched, QEvent* event)
{
    // A pending conversion is never lost with its window: it runs before the window goes.
    if (watched == m_window && event->type() == QEvent::Close)
        run(false);
    return QObject::eventFilter(watched, event);
}
