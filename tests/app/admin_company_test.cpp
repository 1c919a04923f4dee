/*
 * Checks the company administration dialogs against the AppTest fixture's database.
 * setCompanyLines must build AppState's name, address and telephone, e-mail, tax and NTN lines
 * from the businessinfo record, and CompanyInfo must save nine boxes to that record and refresh
 * those lines with it. LogoSetting must copy a chosen picture to mylogo.jpg in the current working
 * folder, or delete it. CurrencySettings must fill name and symbol from a chosen country's
 * Currencies row and save them to both the record and that row.
 */
#include "app/company_info.h"
#include "app/currency_settings.h"
#include "app/logo_setting.h"
#include "app_fixture.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AdminCompanyTest : public AppTest {
protected:
    QVariant company(const char* column)
    {
        // The column name is put into the SQL text, double-quoted as an identifier, so callers
        // pass fixed column names only.
        return scalar(QStringLiteral("SELECT \"%1\" FROM businessinfo").arg(QLatin1String(column)));
    }
};

// --- company lines ---------------------------------------------------------------------------

struct LinesCase {
    const char* telephones;
    const char* fax; // null: Null in the record
    const char* email;
    const char* gst;
    const char* ntn;
    const char* bizTel;
    const char* bizEMail;
    const char* bizGST;
    const char* bizNTN;
};

class CompanyLinesTest : public AdminCompanyTest,
                         public ::testing::WithParamInterface<LinesCase> {};

TEST_P(CompanyLinesTest, BuiltFromTheRecord)
{
    const LinesCase& c = GetParam();
    // A null pointer becomes an invalid QVariant, bound as NULL, so the record can hold NULL as
    // well as empty text.
    const auto value = [](const char* text) {
        return text ? QVariant(QString::fromUtf8(text)) : QVariant();
    };
    execute(QStringLiteral(
                "UPDATE businessinfo SET name = 'Firm', address = 'Street 1', telephones = ?, "
                "Fax = ?, Email = ?, GST = ?, NTN = ?"),
            {value(c.telephones), value(c.fax), value(c.email), value(c.gst), value(c.ntn)});
    // Reads the whole record with SELECT *, so setCompanyLines sees every column.
    setCompanyLines(Database::instance().query(QStringLiteral("SELECT * FROM businessinfo")));
    const AppState& s = AppState::instance();
    EXPECT_EQ(s.BizName, QStringLiteral("Firm"));
    EXPECT_EQ(s.BizAdd, QStringLiteral("Street 1"));
    EXPECT_EQ(s.BizTel, QString::fromUtf8(c.bizTel));
    EXPECT_EQ(s.BizEMail, QString::fromUtf8(c.bizEMail));
    EXPECT_EQ(s.BizGST, QString::fromUtf8(c.bizGST));
    EXPECT_EQ(s.BizNTN, QString::fromUtf8(c.bizNTN));
}

// All filled gives every prefixed line, with Fax joined after three spaces. An empty fax leaves
// "Tel: 111" alone, an empty e-mail keeps a bare "E-Mail: " prefix, and empty GST and NTN give
// empty lines. NULL in those columns acts like empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompanyLinesTest,
    ::testing::Values(LinesCase{"111", "222", "a@b.c", "G-1", "N-2", "Tel: 111   Fax: 222",
                                "E-Mail: a@b.c", "Sales Tax Regn. No.: G-1", "N.T.N.: N-2"},
                      LinesCase{"111", "", "", "", "", "Tel: 111", "E-Mail: ", "", ""},
                      LinesCase{"", nullptr, nullptr, nullptr, nullptr, "Tel: ", "E-Mail: ", "",
                                ""}));

// --- CompanyInfo -----------------------------------------------------------------------------

TEST_F(AdminCompanyTest, SaveWritesTheNineDetailsAndTheCompanyLinesAtOnce)
{
    // Read before saving, to show that Save leaves the columns it does not edit untouched.
    const QVariant openDate = company("OpenDate");
    const QVariant movement = company("StockMovement");
    CompanyInfo w;
    // The dialog opens on the stored name.
    EXPECT_EQ(w.Info[0]->text(), QStringLiteral("Your Company Name"));
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    // Column order matches the boxes Info[0] to Info[8].
    const char* const columns[9] = {"name",  "address", "telephones", "Fax",        "Website",
                                    "Email", "NTN",     "GST",        "description"};
    // The apostrophe and ampersand in the name check that the text is stored exactly as typed.
    const char* const values[9] = {"O'Neil & Sons", "1 Mall", "042-1", "042-2",   "www.x.pk",
                                   "info@x.pk",     "NT-7",   "ST-9",  "Hardware"};
    for (int i = 0; i < 9; ++i)
        w.Info[size_t(i)]->setText(QString::fromUtf8(values[i]));
    w.SaveBttn->click();

    EXPECT_EQ(w.result(), QDialog::Accepted);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(company(columns[i]).toString(), QString::fromUtf8(values[i])) << columns[i];
    EXPECT_EQ(company("OpenDate"), openDate);
    EXPECT_EQ(company("StockMovement"), movement);
    const AppState& s = AppState::instance();
    EXPECT_EQ(s.BizName, QStringLiteral("O'Neil & Sons"));
    // Fax is joined to the telephone line after three spaces.
    EXPECT_EQ(s.BizTel, QStringLiteral("Tel: 042-1   Fax: 042-2"));
    EXPECT_EQ(s.BizEMail, QStringLiteral("E-Mail: info@x.pk"));
    // BizGST comes from the GST column, stored from Info[7], and BizNTN from NTN, stored from
    // Info[6].
    EXPECT_EQ(s.BizGST, QStringLiteral("Sales Tax Regn. No.: ST-9"));
    EXPECT_EQ(s.BizNTN, QStringLiteral("N.T.N.: NT-7"));
}

TEST_F(AdminCompanyTest, BoxesTakeTheirMaximumLengths)
{
    CompanyInfo w;
    // Address takes 150 and description 200; the other seven boxes take 100.
    const int lengths[9] = {100, 150, 100, 100, 100, 100, 100, 100, 200};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.Info[size_t(i)]->maxLength(), lengths[i]) << i;
}

TEST_F(AdminCompanyTest, CancelWritesNothing)
{
    AppState::instance().BizName = QStringLiteral("Before");
    CompanyInfo w;
    w.Info[0]->setText(QStringLiteral("After"));
    // Cancel rejects, and neither the record nor the shared state is written.
    w.CancelBttn->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(company("name").toString(), QStringLiteral("Your Company Name"));
    EXPECT_EQ(AppState::instance().BizName, QStringLiteral("Before"));
}

// --- LogoSetting -----------------------------------------------------------------------------

// Runs in a working folder of its own; the file dialog answers with `chosen` (empty: cancel).
class LogoTest : public AdminCompanyTest {
protected:
    // Switches into an empty folder of its own, since the logo is written to the current working
    // folder; the ASSERTs end the test here when a folder could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(pictures.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(work.path());
    }
    // Restores the folder that was current before the test.
    void TearDown() override { QDir::setCurrent(previous); }

    QString picture(const QString& name, Qt::GlobalColor color)
    {
        // Pictures go into a second folder, so the working folder holds only what LogoSetting
        // writes.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(color);
        const QString path = QDir(pictures.path()).filePath(name);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    // Qt writes no GIF: a 1 x 1 picture by hand.
    QString gif(const QString& name)
    {
        static const char bytes[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!"
                                    "\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                                    "\x00\x02\x02"
                                    "D\x01\x00;";
        const QString path = QDir(pictures.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // sizeof counts the literal's closing NUL; writing one byte fewer stores only the
        // picture's bytes.
        file.write(bytes, sizeof bytes - 1);
        return path;
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString logo() const { return QDir(work.path()).filePath(QStringLiteral("mylogo.jpg")); }
    ModalRunner::Scope choose(const QString& chosen)
    {
        // Captures chosen by value because the scope answers during a later click; callers keep
        // the returned scope alive across that click.
        return ModalRunner::Scope([this, chosen](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            EXPECT_NE(files, nullptr);
            // Any other dialog is rejected after the failed expectation.
            if (!files)
                return int(QDialog::Rejected);
            // The title is recorded before answering, on cancel too.
            dialogTitle = files->windowTitle();
            if (chosen.isEmpty())
                return int(QDialog::Rejected);
            files->selectFile(chosen);
            return int(QDialog::Accepted);
        });
    }
    static bool showsPicture(const LogoSetting& w)
    {
        // A picture is shown when the image is visible and the No Logo label hidden; showsNoLogo
        // checks the reverse.
        return !w.LogoImg->isHidden() && w.Lbl->isHidden();
    }
    static bool showsNoLogo(const LogoSetting& w)
    {
        return w.LogoImg->isHidden() && !w.Lbl->isHidden();
    }

    // work is the current folder during each test; pictures holds the files offered to the dialog.
    QTemporaryDir work;
    QTemporaryDir pictures;
    QString previous;
    QString dialogTitle;
};

TEST_F(LogoTest, SettingALogoCopiesItAsMyLogoInTheWorkingFolder)
{
    const QString chosen = picture(QStringLiteral("firm.jpg"), Qt::red);
    LogoSetting w;
    EXPECT_TRUE(showsNoLogo(w));
    EXPECT_EQ(w.Lbl->text(), QStringLiteral("No Logo"));
    {
        auto scope = choose(chosen);
        // The scope ends at the brace, so its answer applies to this click only.
        w.NewBttn->click();
    }
    EXPECT_EQ(dialogTitle, QStringLiteral("Select Logo (.jpg Pictures Only)"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(contents(logo()), contents(chosen));
    // The file is copied, not moved: the chosen one remains.
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_TRUE(showsPicture(w));
    EXPECT_FALSE(w.LogoImg->pixmap().isNull());
    // The current folder is still the work folder, compared as a canonical path.
    EXPECT_EQ(QDir::currentPath(), QDir(work.path()).canonicalPath());
    // Nothing but mylogo.jpg is written into the working folder.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("mylogo.jpg")});
}

TEST_F(LogoTest, ANewLogoReplacesTheOldAndAGifIsTakenToo)
{
    const QString first = picture(QStringLiteral("a.jpg"), Qt::red);
    const QString second = gif(QStringLiteral("b.gif"));
    // A logo is in place before the dialog is made, so it opens on the picture.
    QFile::copy(first, logo());
    LogoSetting w;
    EXPECT_TRUE(showsPicture(w));
    {
        auto scope = choose(second);
        w.NewBttn->click();
    }
    EXPECT_TRUE(messages.empty());
    // The GIF's bytes are stored unchanged under the .jpg name and still load as a picture.
    EXPECT_EQ(contents(logo()), contents(second));
    EXPECT_TRUE(showsPicture(w));
    EXPECT_FALSE(w.LogoImg->pixmap().isNull());
}

TEST_F(LogoTest, CancellingTheFileDialogOrChoosingTheLogoItselfChangesNothing)
{
    const QString first = picture(QStringLiteral("a.jpg"), Qt::red);
    QFile::copy(first, logo());
    LogoSetting w;
    // An empty choice cancels the file dialog; choosing mylogo.jpg itself must leave it as it was.
    for (const QString& chosen : {QString(), logo()}) {
        auto scope = choose(chosen);
        w.NewBttn->click();
        EXPECT_EQ(contents(logo()), contents(first));
        EXPECT_TRUE(showsPicture(w));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(LogoTest, AFailedCopyKeepsTheOldLogoAndSaysSo)
{
    const QString first = picture(QStringLiteral("a.jpg"), Qt::red);
    QFile::copy(first, logo());
    LogoSetting w;
    {
        // The chosen file does not exist, so the copy fails: one message, and the old logo stays
        // both on disk and on screen.
        auto scope = choose(QDir(pictures.path()).filePath(QStringLiteral("gone.jpg")));
        w.NewBttn->click();
    }
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(contents(logo()), contents(first));
    EXPECT_TRUE(showsPicture(w));
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("mylogo.jpg")});
}

TEST_F(LogoTest, DoNotShowLogoDeletesOnlyTheLogo)
{
    QFile::copy(picture(QStringLiteral("a.jpg"), Qt::red), logo());
    // An empty other.jpg beside the logo shows that only mylogo.jpg is removed.
    QFile other(QDir(work.path()).filePath(QStringLiteral("other.jpg")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    LogoSetting w;
    w.NoLogoBttn->click();
    EXPECT_FALSE(QFileInfo::exists(logo()));
    EXPECT_TRUE(other.exists());
    EXPECT_TRUE(showsNoLogo(w));

    w.NoLogoBttn->click(); // without a logo: nothing happens
    EXPECT_TRUE(showsNoLogo(w));
    EXPECT_TRUE(other.exists());
    EXPECT_TRUE(messages.empty());
}

// --- CurrencySettings ------------------------------------------------------------------------

class CurrencyTest : public AdminCompanyTest {
protected:
    void SetUp() override
    {
        // The table is replaced by three known rows; the record's name Yen and symbol Y differ
        // from the Japan row's, so what the dialog shows on opening must come from the record.
        execute(QStringLiteral("DELETE FROM Currencies"));
        execute(QStringLiteral("INSERT INTO Currencies (Serial, Country, Curency, CCode) VALUES "
                               "(1, 'Pakistan', 'Pakistani Rupee', 'Rs'), "
                               "(2, 'Japan', 'Japanese Yen', 'JPY'), "
                               "(3, 'Germany', 'Euro', 'EUR')"));
        execute(QStringLiteral("UPDATE businessinfo SET country = 'Japan', currencyname = 'Yen', "
                               "ccode = 'Y'"));
    }
    // Sets the index and emits activated by hand, so that the dialog reacts as it would to a
    // user's pick; ASSERT_GE returns from this helper only.
    static void choose(CurrencySettings& w, const QString& country)
    {
        const int index = w.CountryList->findText(country);
        ASSERT_GE(index, 0);
        w.CountryList->setCurrentIndex(index);
        emit w.CountryList->activated(index);
    }
    QString currencies()
    {
        // One text of Serial:Curency:CCode per row, in Serial order and joined by |, so a single
        // comparison covers every row.
        return scalar(QStringLiteral(
                          "SELECT group_concat(Serial || ':' || Curency || ':' || CCode, '|') "
                          "FROM (SELECT * FROM Currencies ORDER BY Serial)"))
            .toString();
    }
};

TEST_F(CurrencyTest, OpensOnTheStoredCountryNameAndSymbol)
{
    CurrencySettings w;
    EXPECT_EQ(w.CountryList->currentText(), QStringLiteral("Japan"));
    EXPECT_EQ(w.CName->text(), QStringLiteral("Yen"));
    EXPECT_EQ(w.CSymbol->text(), QStringLiteral("Y"));
    // The list is ordered by country, putting Germany first.
    EXPECT_EQ(w.CountryList->entryText(0), QStringLiteral("Germany")); // by country
    EXPECT_EQ(w.CSymbol->maxLength(), 3);
    EXPECT_EQ(w.CName->maxLength(), 100);
}

TEST_F(CurrencyTest, ChoosingACountryReplacesWhatWasTyped)
{
    CurrencySettings w;
    w.CName->setText(QStringLiteral("typed"));
    w.CSymbol->setText(QStringLiteral("t"));
    // Choosing a country overwrites both typed boxes with that country's row.
    choose(w, QStringLiteral("Pakistan"));
    EXPECT_EQ(w.CName->text(), QStringLiteral("Pakistani Rupee"));
    EXPECT_EQ(w.CSymbol->text(), QStringLiteral("Rs"));
}

TEST_F(CurrencyTest, SaveStoresTheRecordCorrectsTheCountryRowAndSetsTheSharedState)
{
    {
        CurrencySettings w;
        choose(w, QStringLiteral("Pakistan"));
        w.CName->setText(QStringLiteral("Rupee's"));
        // maxLength 3 cuts PKRX to PKR before Save reads it.
        w.CSymbol->setText(QStringLiteral("PKRX")); // at most 3 characters
        w.SaveBttn->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(company("country").toString(), QStringLiteral("Pakistan"));
    EXPECT_EQ(company("currencyname").toString(), QStringLiteral("Rupee's"));
    EXPECT_EQ(company("ccode").toString(), QStringLiteral("PKR"));
    // Only the Pakistan row changes; its currency name and code become the saved ones.
    EXPECT_EQ(currencies(), QStringLiteral("1:Rupee's:PKR|2:Japanese Yen:JPY|3:Euro:EUR"));
    EXPECT_EQ(AppState::instance().CurrencyName, QStringLiteral("Rupee's"));
    EXPECT_EQ(AppState::instance().CurrencySymbol, QStringLiteral("PKR"));

    // The corrected symbol is what the country offers next time.
    CurrencySettings again;
    // Choosing another country and back reloads the boxes from the Pakistan row, which now holds
    // PKR.
    choose(again, QStringLiteral("Japan"));
    choose(again, QStringLiteral("Pakistan"));
    EXPECT_EQ(again.CSymbol->text(), QStringLiteral("PKR"));
}

// The record's country is always what the list shows, also when the list shows none.
TEST_F(CurrencyTest, SaveWritesTheCountryAsTheListShowsIt)
{
    // Atlantis has no Currencies row, so the list opens with no country shown.
    execute(QStringLiteral("UPDATE businessinfo SET country = 'Atlantis'"));
    CurrencySettings w;
    EXPECT_EQ(w.CountryList->currentText(), QString());
    w.CName->setText(QStringLiteral("Shell"));
    w.SaveBttn->click();
    EXPECT_EQ(company("country").toString(), QString());
    EXPECT_EQ(company("currencyname").toString(), QStringLiteral("Shell"));
    // With no country chosen, no Currencies row changes.
    EXPECT_EQ(currencies(),
              QStringLiteral("1:Pakistani Rupee:Rs|2:Japanese Yen:JPY|3:Euro:EUR"));
}

TEST_F(CurrencyTest, CancelOrCloseChangesNothing)
{
    const QString before = currencies();
    AppState::instance().CurrencyName = QStringLiteral("Yen");
    // Runs once with Cancel and once by closing the window; both must end Rejected.
    for (bool cancel : {true, false}) {
        CurrencySettings w;
        choose(w, QStringLiteral("Germany"));
        w.CName->setText(QStringLiteral("Mark"));
        if (cancel)
            w.CancelBttn->click();
        else
            w.close();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(company("country").toString(), QStringLiteral("Japan"));
    EXPECT_EQ(company("currencyname").toString(), QStringLiteral("Yen"));
    EXPECT_EQ(currencies(), before);
    // AppState keeps the name it had before the dialog.
    EXPECT_EQ(AppState::instance().CurrencyName, QStringLiteral("Yen"));
}

} // namespace
