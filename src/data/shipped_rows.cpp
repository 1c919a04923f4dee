/*
 * Supplies and writes the rows that a newly made database starts with. insertShippedRows() fills
 * the document types, user rights, numbered help topics and a currency list built from Qt's locale
 * data. It then writes one business-info row using the currency of the computer's own country, a
 * default location, brand, administrator and service item, and an opening-balance document dated 1
 * January of the given year. These fixed rows are tied together by shared ids: location 1, user 1
 * and brand 1. localeCurrencies() makes one row for each two-letter territory, sorted by country
 * name, and shippedRights() exposes the same rights vector that gets inserted.
 */
#include "data/shipped_rows.h"

#include "data/database.h"
#include "data/password.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// code is the TranType key stored on documents; writeOpeningDocument() uses 11, the "Inventory
// Opening Balances" row.
struct TypeRow {
    int code;
    const char* name;
    const char* shortName;
};

// Names as the windows that write the documents are called; the short forms are what lists
// print before a document number.
const TypeRow DocumentTypes[] = {
    {11, "Inventory Opening Balances", "O.B."},
    {18, "Purchase Requisitions", "P.R."},
    {20, "Inwards Gate Passes", "I.G.P."},
    {21, "Purchases (Tax)", "Purchase (Tax)"},
    {22, "Purchases", "Purchase (Non Tax)"},
    {25, "Purchase Returns", "P.Ret."},
    {30, "Outwards Gate Passes", "O.G.P."},
    {31, "Sales Tax Invoices", "Invoice (Tax)"},
    {32, "Sale Invoices (Non Tax)", "Invoice (Non Tax)"},
    {35, "Sale Returns", "S.Ret."},
    {42, "Production Notes", "P.N."},
    {43, "Inventory Transfers", "Transfer"},
    {45, "Add Inventory Adjustments", "Add Adj."},
    {47, "Reduce Inventory Adjustments", "Red. Adj."},
    {54, "Material Issue Notes", "M.I.N."},
    {56, "Material Return Notes", "M.R.N."},
    {92, "Purchase Orders", "P.O."},
    {93, "Sale Orders", "S.O."},
    {94, "Delivery Challans", "D.C."},
    {95, "Bill of Materials", "B.O.M."},
    {99, "Production & Assembly", "Production"},
};

// matter is HTML text, stored as it is in helpindex.Matter.
struct HelpTopic {
    const char* heading;
    const char* matter;
};

// The IDs come from array order, 1 to 6, so reordering the entries renumbers the topics.
const HelpTopic HelpTopics[] = {
    {"How can I change the date format being displayed in the software?",
     "<p>Tarvix shows dates in fixed formats of its own: document windows show the day, the "
     "month and the year, and each printed report uses the format of its layout. The formats "
     "do not depend on the regional settings of your computer, so there is nothing to change "
     "there.</p>"
     "<p>Dates are stored apart from the way they are shown, so a report or a document shows the "
     "same date on every computer.</p>"},
    {"What are the steps to be followed to start working in this software?",
     "<ol>"
     "<li>Administration, My Company: enter your company's name, address and telephones; "
     "My Logo: choose the logo printed on your documents.</li>"
     "<li>Administration, Currency: choose your country and check the currency symbol.</li>"
     "<li>Administration, User Logins and User Rights: give each operator a login and decide "
     "what each may do. Set a password for the administrator under Passwords.</li>"
     "<li>Maintain: enter your Inventory Locations and Inventory Brands, then build the Chart of "
     "Inventory: categories, sub-categories and items.</li>"
     "<li>Maintain, Inventory Movement Settings: choose which inward and outward documents move "
     "your stock.</li>"
     "<li>Maintain, Inventory Opening Balances: enter the opening date of your books and the "
     "stock on hand at each location on that date.</li>"
     "<li>You can now record purchases, sales, transfers and the other documents.</li>"
     "</ol>"},
    {"How to move focus within controls of a form?",
     "<p>Press Tab to move to the next box or button and Shift+Tab to move back. In the lines of "
     "a document, Enter moves to the next cell and, from the last cell of a line, to the first "
     "cell of the next line; Tab leaves the grid for the next control.</p>"
     "<p>In a drop-down list of items or parties use the arrow keys to choose and Enter to "
     "take the entry.</p>"},
    {"When I try to print some report, it displays the message \"Report width is larger than "
     "the paper width.\" What should I do to correct this issue?",
     "<p>The report is wider than the printable width of the chosen paper. In the print dialog "
     "choose a larger paper size, or landscape orientation for wide reports, and check that "
     "the printer's margins are not larger than usual.</p>"
     "<p>If the report still does not fit, print it to PDF on A4 landscape and print the PDF "
     "scaled to your paper.</p>"},
    {"When I try to save a transaction, it displays the message \"Transaction date cannot be "
     "before starting date of financial year.\" or \"Transaction date cannot be after ending "
     "date of financial year.\"",
     "<p>Tarvix keeps no financial-year limits and shows neither message: a document may be "
     "dated in any year, earlier or later, and is saved with the date its date box shows.</p>"
     "<p>Balances and reports count every document from the opening date of your books, which "
     "you set in Maintain, Inventory Opening Balances; documents dated before it are still "
     "saved and counted.</p>"},
    {"How and when should I take back-up of my data?",
     "<p>All your data is kept in one database file. Take a back-up at the end of every working "
     "day, and always before clearing transactions. When you close Tarvix it asks whether to "
     "save a back-up of your data: answer Yes to start the back-up program, which copies the "
     "database file. Administration, Back-Up Utility starts it too.</p>"
     "<p>Keep the copies on another disk or computer, and keep several days of copies.</p>"},
};

// The ids are written exactly as given, gaps included, and shippedRights() returns this same
// vector.
const std::vector<ShippedRight> Rights = {
    {2, "Welcome Screen"},
    {4, "Edit Company Notice Board"},
    {22, "Chart of Inventory"},
    {24, "Inventory Opening Balances"},
    {25, "Inventory Brands"},
    {26, "Inventory Locations"},
    {28, "Items Price Settings"},
    {32, "Items Re-Order Levels"},
    {34, "Items Cost Valuation Method"},
    {38, "Inventory Movement Settings"},
    {43, "Employees"},
    {48, "Purchase Requisitions"},
    {50, "Saved Purchase Requisitions"},
    {52, "Purchase Orders"},
    {54, "Saved Purchase Orders"},
    {57, "Purchases"},
    {58, "Browse Saved Purchases"},
    {59, "Open Saved Purchases"},
    {60, "Purchase Returns"},
    {62, "Saved Purchase Returns"},
    {86, "Sale Orders"},
    {88, "Saved Sale Orders"},
    {90, "Delivery Challans"},
    {92, "Saved Delivery Challans"},
    {95, "Sale Invoices"},
    {97, "Saved Sale Invoices"},
    {98, "Sale Returns"},
    {100, "Saved Sale Returns"},
    {126, "Inventory Transfers"},
    {128, "Saved Inventory Transfers"},
    {129, "Bill of Materials"},
    {130, "Material Issue and Return Notes"},
    {131, "Saved Material Issue and Return Notes"},
    {132, "Production Notes and Production"},
    {134, "Saved Production Notes and Production"},
    {142, "Inventory Adjustments"},
    {144, "Saved Inventory Adjustments"},
    {152, "Inwards Gate Passes"},
    {154, "Saved Inwards Gate Passes"},
    {156, "Outwards Gate Passes"},
    {158, "Saved Outwards Gate Passes"},
    {186, "Product Serials Tracking"},
    {188, "Items Below Re-Order Level"},
    {190, "Purchase Orders Tracking"},
    {192, "Purchase Report"},
    {194, "Items Purchase Analysis"},
    {200, "Sale Orders Tracking"},
    {202, "Sale Report"},
    {204, "Items Sale Analysis"},
    {232, "Inventory Ledgers"},
    {236, "Inventory Balances"},
};

// Ordered so that the locale most likely to name the territory's currency comes first.
QList<QLocale> territoryLocales(QLocale::Territory territory)
{
    // English locales come first, then Qt's likely locale for the territory, then every match
    // again. Duplicates do no harm because the caller stops at the first locale that has an ISO
    // currency code.
    QList<QLocale> locales;
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, territory);
    for (const QLocale& locale : all)
        if (locale.language() == QLocale::English)
            locales.append(locale);
    const QLocale likely(QLocale::AnyLanguage, QLocale::AnyScript, territory);
    // QLocale falls back to another territory when it has no data for the one asked for, so the
    // likely locale is only kept when it really belongs to this territory.
    if (likely.territory() == territory)
        locales.append(likely);
    locales.append(all);
    return locales;
}

void insertCurrencies(Database& db)
{
    // One prepared statement is reused for every row; the four placeholder values are replaced on
    // each pass.
    Statement insert(db,
                     QStringLiteral("INSERT INTO Currencies (Serial, Country, Curency, CCode) "
                                    "VALUES (?, ?, ?, ?)"),
                     QVariantList(4));  // bound again for each row
    int serial = 0;
    for (const CurrencyRow& row : localeCurrencies()) {
        // The statement is reset before rebinding so it can be stepped again. Serial runs 1, 2, 3
        // and so on in the sorted country order that localeCurrencies() returns.
        insert.reset();
        insert.bindAll({++serial, row.country, row.currency, row.symbol});
        insert.step();
    }
}

// The currency of the computer's own country, when Qt knows it.
CurrencyRow systemCurrency()
{
    // row.country also comes from territoryToString(), so the two names compare equal for the same
    // territory.
    const QString country = QLocale::territoryToString(QLocale::system().territory());
    for (const CurrencyRow& row : localeCurrencies())
        if (row.country == country)
            return row;
    // With no match, businessinfo starts with an empty country, currency name and symbol.
    return {};
}

}  // namespace

const std::vector<ShippedRight>& shippedRights()
{
    return Rights;
}

std::vector<CurrencyRow> localeCurrencies()
{
    // English names (and short symbols) of currencies, from every English locale.
    QHash<QString, QString> englishName;
    QHash<QString, QString> englishSymbol;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // The tables are keyed by ISO code. The first English locale that names a code wins, so
        // later locales never overwrite it.
        const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
        if (code.isEmpty())
            continue;
        const QString name = locale.currencySymbol(QLocale::CurrencyDisplayName);
        if (!name.isEmpty() && !englishName.contains(code))
            englishName.insert(code, name);
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        // Symbols longer than three characters are left out here, just as they are for the row
        // symbol below.
        if (!symbol.isEmpty() && symbol.size() <= 3 && !englishSymbol.contains(code))
            englishSymbol.insert(code, symbol);
    }

    std::vector<CurrencyRow> rows;
    // The loop starts at 1 to skip AnyTerritory (0) and goes through every territory value Qt
    // defines.
    for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
        const auto territory = QLocale::Territory(t);
        // Regions such as "World" or "Europe" have numeric codes; only countries are listed.
        if (QLocale::territoryToCode(territory).size() != 2)
            continue;
        // Only the first locale that has a currency code gives the row (see the break), so each
        // country appears at most once.
        for (const QLocale& locale : territoryLocales(territory)) {
            const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
            if (code.isEmpty())
                continue;
            CurrencyRow row;
            row.country = QLocale::territoryToString(territory);
            // The currency name falls back in order: the English name, then the locale's own
            // display name, then the bare ISO code.
            row.currency =
                englishName.value(code, locale.currencySymbol(QLocale::CurrencyDisplayName));
            if (row.currency.isEmpty())
                row.currency = code;
            row.symbol = locale.currencySymbol(QLocale::CurrencySymbol);
            // A symbol that is missing or longer than three characters is replaced by the English
            // symbol, or failing that by the ISO code itself.
            if (row.symbol.isEmpty() || row.symbol.size() > 3)
                row.symbol = englishSymbol.value(code, code);
            rows.push_back(row);
            break;
        }
    }
    // The sort ignores case, and the serials in insertCurrencies() follow this order.
    std::sort(rows.begin(), rows.end(), [](const CurrencyRow& a, const CurrencyRow& b) {
        return QString::compare(a.country, b.country, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

// Writes only the header row of an opening-balance document (DocNo 1, TranType 11, description
// "Opening Balance") and returns the new row's id.
qint64 writeOpeningDocument(Database& db, const QDate& openDate, int location, int user,
                            const QDateTime& now)
{
    // The 41 columns in the order every header writer uses.
    QVariantList values{1, dbDate(openDate), QString(), 0, QStringLiteral("Opening Balance"), 11};
    // The values are 6 leading ones, 16 text fields, 10 numbers and 9 trailing ones, 41 in all,
    // which must match the column list position by position.
    for (int i = 0; i < 16; ++i)  // D1, D1Date, D2, D2Date, text1 ... text12
        values << QString();
    for (int i = 0; i < 10; ++i)  // Numeric1 ... Balance
        values << 0.0;
    // WordsAmt is empty. Both locations are the same, and the added and edited user and time are
    // equal. Cancel and invledger are 0.
    values << QString() << location << location << user << dbDateTime(now) << user
           << dbDateTime(now) << 0 << 0;
    db.execute(
        QStringLiteral(
            "INSERT INTO Transactions (DocNo, TranDate, Nature, EmpID, \"Desc\", TranType, D1, "
            "D1Date, D2, D2Date, text1, text2, text3, text4, text5, text6, text7, text8, text9, "
            "text10, text11, text12, Numeric1, Numeric2, Discount, Tax1, Tax2, AdditionalTax, "
            "carriage, tramount, Received, Balance, WordsAmt, LocationFrom, LocationTo, "
            "UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, invledger) VALUES (?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    return db.lastInsertId();
}

void insertShippedRows(Database& db, const QDate& today)
{
    // The books open on 1 January of the given day's year; a day in June gives 1 January of that
    // same year.
    const QDate openDate(today.year(), 1, 1);
    // The given date is joined with the clock's current time of day.
    const QDateTime now(today, QTime::currentTime());

    for (const TypeRow& type : DocumentTypes)
        db.execute(QStringLiteral("INSERT INTO TranType (TranType, Name, short) VALUES (?, ?, ?)"),
                   {type.code, QString::fromUtf8(type.name), QString::fromUtf8(type.shortName)});

    for (const ShippedRight& right : Rights)
        db.execute(QStringLiteral("INSERT INTO userrights (RightID, RightType) VALUES (?, ?)"),
                   {right.id, QString::fromUtf8(right.name)});

    int topic = 0;
    for (const HelpTopic& help : HelpTopics)
        db.execute(QStringLiteral("INSERT INTO helpindex (ID, Heading, Matter) VALUES (?, ?, ?)"),
                   {++topic, QString::fromUtf8(help.heading), QString::fromUtf8(help.matter)});

    insertCurrencies(db);

    const CurrencyRow currency = systemCurrency();
    // The business info starts with user 1 and stock location 1, which match the administrator and
    // "Main Store" rows written below. Its OpenDate equals the opening document's date.
    db.execute(
        QStringLiteral(
            "INSERT INTO businessinfo (name, address, telephones, Fax, Email, Website, GST, NTN, "
            "description, country, currencyname, ccode, userid, OpenDate, stocklocationid, POF, "
            "DCF, sif, POTM, DCTM, sitm, termspo, StockMovement, CoMemo) VALUES (?, '', '', '', "
            "'', '', '', '', '', ?, ?, ?, 1, ?, 1, 1, 1, 1, 1440, 1440, 1440, '', 23, '')"),
        {QStringLiteral("Your Company Name"), currency.country, currency.currency, currency.symbol,
         dbDate(openDate)});

    // Location 1 is the id used by businessinfo.stocklocationid and by the opening document's
    // locations.
    db.execute(
        QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName, Description) "
                       "VALUES (1, 'Main Store', '')"));
    db.execute(QStringLiteral("INSERT INTO Brands (BrandID, BrandName) VALUES (1, 'None')"));
    // User 1 matches businessinfo.userid and the user that writeOpeningDocument() records as adder
    // and editor.
    db.execute(QStringLiteral(
                   "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (1, ?, ?, '')"),
               {QStringLiteral("Administrator"), passwordDigest(QString())});

    // The category 'Service' holds the sub-category 'Service01', which holds the item 'Service' of
    // brand 1 ('None'), so each row's key must exist for the next one.
    db.execute(
        QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('Service', 'Services')"));
    db.execute(
        QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) "
                       "VALUES ('Service01', 'Services', 'Service')"));
    db.execute(QStringLiteral(
        "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, BrandID, Supplier, Rack, "
        "PurchasePrice, SellingPrice, SellingPrice2, SellingPrice3, PackPcs, Unit, ReorderLevel, "
        "ValuationCost1, ValuationCost2, ValuationType, Status, CatID, SubCatID) VALUES "
        "('Service', "
        "'Service', 'Services charged on documents', 1, '', '', 0, 0, 0, 0, 1, '', 0, 0, 0, 0, 0, "
        "'Service', 'Service01')"));

    // The opening document is written at location 1 by user 1, dated to match
    // businessinfo.OpenDate; the id it returns is not used here.
    writeOpeningDocument(db, openDate, 1, 1, now);
}
