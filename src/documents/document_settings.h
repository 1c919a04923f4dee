#pragma once

#include "documents/document_layout.h"
#include "documents/document_lines.h"
#include "documents/document_party_lookup.h"
#include "documents/find_dialog.h"
#include "documents/stock_panel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class ReportLayout;

// A location box of a document header: a data combo of the locations.
struct LocationBox {
    QString name;     // objectName ("LocationList", "LocationList1")
    QString label;    // caption beside it
    QString message;  // the save's refusal when its text names no listed location
};

// A header box written to one Transactions column ("Vendor Invoice No." in D1): blank on a new
// document, filled from the column when a document is shown, written back at every save (or
// only at the first one when keptOnUpdate). By kind:
//  Text    a text box; its text
//  Amount  a text box taking digits, one point, the minus when allowMinus, below upperLimit
//          (AmountKeyFilter); its number (0 when blank), shown in `format`
//  Date    a date picker, today on a new document; the text it shows (`format`), as the free-text
//          date columns hold dates
struct HeaderText {
    enum Kind { Text, Amount, Date };

    QString name;    // the box's objectName ("D1")
    QString label;   // caption beside it
    QString column;  // Transactions column
    int maxLength = 250;
    bool keptOnUpdate = false;
    Kind kind = Text;
    bool allowMinus = false;
    double upperLimit = 9999999.0;
    QString format = {};  // Amount: "0.00" when empty; Date: "dd-MM-yyyy" when empty
    bool hidden = false;  // kept with the document, never shown
    std::function<QString()> initial = {};  // Text: what a new document starts with
    HeaderSide side = HeaderSide::Auto;
    // Amount: the box takes part in the totals (they follow its every change, and it selects
    // its whole text on focus); once left it shows its number in `formatOnLeave` when set.
    bool inTotals = false;
    QString formatOnLeave = {};
};

// A further line grid of a window over lines of its own, told apart from the main grid's by
// `lineCondition` (a production run's finished product beside its components). It shares the
// window's item list: a taken entry fills the grid that last had the focus.
struct LineGrid {
    QString gridName;  // objectName
    QString quantityField = QStringLiteral("StockIn");
    QString lineCondition;
    int lineRows = 1;
    bool allowDelete = true;
    int listAboveFromRow = 7;  // as DocumentSettings::listAboveFromRow
    GridFrame frame = {};
    bool aboveMain = false;  // stands above the main grid
};

// What tells one document window from another. A window is a DocumentForm given these values;
// what settings cannot say it says by overriding DocumentForm's hooks.
struct DocumentSettings {
    // Identity
    QString windowName;  // the window's objectName and its name in the window registry
    QString caption;     // window caption
    QString title;       // the title label Label2
    int tranType = 0;
    // The types that share one numbering for the duplicate test (empty: the window's type).
    QList<int> docNoTypes;

    // Rights: Previous and Next (also the find dialog's and drill-downs'); "New Item".
    int browseRight = 0;
    int newItemRight = 22;

    // Header: the location boxes, in order. The first is the document's source location
    // (LocationFrom and every line's LocationID), the last its destination (LocationTo), and a
    // single box is both; without boxes the default location SLocation stands for them.
    std::vector<LocationBox> locations;
    // The header column a single location box shows when a document is loaded.
    QString loadedLocationColumn = QStringLiteral("LocationTo");
    // Header boxes after the locations, before the employee.
    std::vector<HeaderText> headerTexts;
    // The party block (name with the drop-down of earlier parties, address, telephone) after
    // the header boxes; none when not set.
    std::optional<PartyBlock> party;
    // The employee reference box (EmpID); without it EmpID is written 0.
    bool employee = true;
    // The caption beside the remarks box Desc, and the box's height in lines.
    QString remarksLabel = QStringLiteral("Remarks");
    int remarksLines = 1;
    // The caption of the cancel box CancelOption.
    QString cancelCaption = QStringLiteral("Cancel ");
    // The number in DocNo is dark blue (else the style's colour).
    bool darkBlueDocNo = false;
    // The conversion marks text9 and text10 keep their first value when a document is saved
    // again (a window may opt out).
    bool keepConversionMarks = true;
    bool printButton = true;
    // invledger of the header: the main window's stock-movement flag of the kind (none: 0,
    // the document moves stock).
    std::function<int()> invledger;

    // Lines
    QString gridName = QStringLiteral("Grid");  // the line grid's objectName
    GridFrame gridFrame;                        // the frame around it (none without a name)
    QString quantityField = QStringLiteral("StockIn");
    QString defaultRateField = QStringLiteral("ValuationCost2");  // column of StockLevel3
    // Further item columns a chosen item (picked or typed) gives its line.
    std::vector<LineFill> lineFill;
    QList<int> shownColumns = {0, 2, 3, 4, 5, 6};
    bool serialsButton = true;  // the Description cell's button to the product serials
    // The button opens the serials of a line that has an item code (else of a line whose
    // description is not empty).
    bool serialsOnItemCode = false;
    // The item list offers only the items whose sub-category and category exist.
    bool itemsInCategories = false;
    // From the moment the window opens the item list offers the active items only (else every
    // item, inactive ones included, until the first key is released in the code column).
    bool initialListActiveOnly = false;
    // Starting to edit a code cell opens the item list (and its stock panel) even while the list
    // holds no entry, the last filter having matched nothing (else both stay as they were).
    bool emptyListShown = false;
    // Leaving the code column while the grid or the list has the focus gives the item list every
    // active item again (else it keeps its filter until the next key in the column).
    bool listResetOnLeave = false;
    int listAboveFromRow = 7;     // first shown row from which the item list opens above the cell
    int listAboveCellTwips = 3200;  // how far above the row's top it opens there
    int listWidthTwips = 7800;
    int listHeightTwips = 3210;
    QString lineCondition;     // further condition on the lines a saved document shows
    int lineRows = 500;
    // After the empty rows the grid's new-row line adds further lines.
    bool newRowLine = false;
    // A code every line grid of the window refuses silently, in any letter case (the shipped
    // non-stock item "Service" is no component or product of a run or a bill).
    QString refusedCode;
    // Ctrl+P prints, as Ctrl+S saves.
    bool printKey = false;
    // Quantity and rate enter a line's amount at the two decimals their cells show (else as
    // stored; the amount is rounded to two decimals either way).
    bool operandsAsShown = false;
    // A value a cell rule refuses stays typed in its cell, in editing (else the old one returns).
    bool keepRefusedText = false;
    // The stock panel beside the item list, and the short-stock warning on the quantity.
    std::optional<StockPanelSettings> stockPanel;
    // Further line grids after the main one.
    std::vector<LineGrid> moreGrids;

    // Totals: the objectName of the total box ("TInc", or "TExc" where the total is before tax).
    QString totalBoxName = QStringLiteral("TInc");
    // The grid column the total box stands under (the lines' amounts it adds up).
    int totalColumn = LineColumn::Amount;
    // Whether the total and its words are shown; they are computed and written either way.
    bool totalsShown = true;
    // Hidden boxes the window carries by name that nothing fills, reads or stores (the tax
    // boxes of a sale order), each empty whatever the document.
    QStringList idleBoxes;

    // Find dialog, printed voucher, timers
    FindMember find;
    // Creates the voucher layout; it reads the window's header boxes by objectName.
    std::function<std::unique_ptr<ReportLayout>(QWidget* window)> voucher;
    QStringList timersOnLoad;   // named timers of AppState enabled when the window loads
    QStringList timersOnClose;  // and when it closes

    QList<int> duplicateTypes() const { return docNoTypes.isEmpty() ? QList<int>{tranType} : docNoTypes; }
};

// The one location box of the stock documents ("Inventory Location").
inline LocationBox inventoryLocationBox()
{
    return {QStringLiteral("LocationList"), QStringLiteral("Inventory Location"),
            QStringLiteral("Select a correct location of inventory.")};
}
