#pragma once

#include "data/stock_rules.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>

class OneShotTimer;
class QWidget;

// The ten conversions of the trading chain: a saved document becomes the next document of
// its chain.
enum class Conversion {
    PurchaseOrderToGatePassIn,    // 92 -> 20
    PurchaseOrderToPurchaseBill,  // 92 -> 22
    GatePassInToPurchaseBill,     // 20 -> 22
    SaleOrderToSaleInvoice,       // 93 -> 32
    SaleOrderToDeliveryChallan,   // 93 -> 94
    DeliveryChallanToSaleInvoice, // 94 -> 32
    DeliveryChallanToGatePassOut, // 94 -> 30
    SaleInvoiceToDeliveryChallan, // 32 -> 94
    SaleInvoiceToGatePassOut,     // 32 -> 30
    GatePassOutToSaleInvoice,     // 30 -> 32
};

// Where the target's D1/D1Date or D2/D2Date come from.
enum class ReferenceRule {
    Empty,
    SourceD1,               // the source's D1 and D1Date as stored
    SourceD1WithSourceDate, // the source's D1, and its own date
    SourceNumberAndDate,    // the source's DocNo and its date
    SourceD2,               // the source's D2 and D2Date as stored
};

// What the target's text6, text7 and text8 (time of supply, vehicle, driver) hold.
enum class SupplyRule {
    Empty,
    CurrentTime,  // text6 the time of day of the conversion, text7 and text8 empty
    SourceSupply, // the source's own three
};

// Where the target's tramount, Balance and words come from.
enum class AmountRule {
    GrossTotal,        // the sum of the source lines' GrossAmt
    LineValues,        // the sum of the source lines' ItemValue
    NetTotalOverValues // tramount and words the source's net total, Balance its line values
};

// One row of the conversion table: how a conversion starts (window side) and what it writes.
struct ConversionSettings {
    Conversion id;
    // Source window
    int sourceType;
    const char* sourceWindow;
    const char* button;
    const char* caption;
    int right;           // the target's right to create a document
    int afterSaveAction; // the code the button sets before the save
    const char* timer;   // the one-shot timer that defers the conversion
    const char* cancelledRefusal;
    // Target
    int targetType;
    const char* targetWindow;
    QList<int> numberTypes; // the types sharing the target's numbering (duplicate test)
    quint8 StockFlags::*invledger;
    // Header columns
    bool sourceEmployee; // EmpID the source's, else 0
    ReferenceRule d1;
    ReferenceRule d2;
    SupplyRule supply;
    AmountRule amount;
    bool sourceLocation; // the header stands at the source's location, else at SLocation
    // Lines
    const char* quantityColumn; // StockIn or StockOut, in source and target alike
    bool copySerials;           // ProductSerials copied
    // The mark on the source
    const char* markColumn;
    const char* markText;
    bool markSetsD2; // D2 := the new number and D2Date := today as well
};

const QList<ConversionSettings>& ConversionTable();
const ConversionSettings& conversionSettings(Conversion conversion);
// The conversion a source window's save starts for its AfterSaveAction code, if any.
std::optional<Conversion> conversionFor(int sourceType, int afterSaveAction);

// The source's mark: "D.C. No. " and the number in plain digits.
QString ConversionMark(Conversion conversion, qint64 docNo);
// A time of day as the documents store a time of supply.
QString timeOfDayText(const QTime& time);
// A date looked up from another document, as the text columns D1Date and D2Date hold it.
QString referenceDateText(const QDate& date);

struct ConversionResult {
    qint64 tranNo = 0; // the target's TranNo; 0 when nothing was written
    qint64 docNo = 0;
    QString refusal; // why nothing was written, shown titled "Cannot Save"
    bool ok() const { return tranNo != 0; }
};

// Writes the target of the saved source document `sourceTranNo` from its stored rows: the
// header, its lines (Serial 1..n, at the target's location) and the mark on the source, in one
// transaction under the target's next number, checked unique inside it. A cancelled source is
// refused with its text; any failure writes nothing and gives its reason.
ConversionResult ConvertDocument(Conversion conversion, qint64 sourceTranNo);

// The click step of a Convert button before the save: the target's right, then the refusal of
// a ticked Cancel box (titled "Cannot Save"). True when the window may save and convert.
bool conversionMayStart(Conversion conversion, bool cancelTicked, QWidget* parent = nullptr);

// A source window's conversion after its save: start() captures the saved TranNo and defers
// the conversion by the timer; it then runs once, shows a failure titled "Cannot Save", and
// opens the target in its window when that window is registered. A second start() while one
// is pending or running is ignored. Closing the window during the wait runs the conversion
// first (the target is then not opened). The window hooks its busy state to started() and
// finished(), and starts a new document on a finished() whose result is ok().
class ConversionRunner : public QObject {
    Q_OBJECT
public:
    ConversionRunner(Conversion conversion, QWidget* window, int delayMs = 1000);
    ~ConversionRunner() override;

    Conversion conversion() const { return m_conversion; }
    const ConversionSettings& settings() const { return conversionSettings(m_conversion); }
    bool pending() const { return m_pendingTranNo != 0; }
    bool running() const { return m_running; }
    OneShotTimer* timer() const { return m_timer; }

    void start(qint64 sourceTranNo);
    // Runs a pending conversion now (the timer's tick); false when none was pending.
    bool runNow();
    // Runs a pending conversion now without opening the target (the window is closing or
    // about to show another document); false when none was pending.
    bool finishNow();

signals:
    void started();
    void finished(const ConversionResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool run(bool openTarget);

    Conversion m_conversion;
    QPointer<QWidget> m_window;
    OneShotTimer* m_timer;
    qint64 m_pendingTranNo = 0;
    bool m_running = false;
};
