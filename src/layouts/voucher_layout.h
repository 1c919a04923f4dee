#pragma once

#include "layouts/own_letterhead.h"
#include "report/report_layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

// How a value copied from the printing window prints.
enum class BoxFormat {
    Text,   // as the box shows it
    Date,   // a date box's date, or a text that reads as a date, as dd-mm-yyyy; other text as typed
    Amount, // a number as "#,##0.00; (#,##0.00)"; other text unchanged
    Figure, // a number as "#,##0.00"; other text unchanged
};

// A printed voucher: the lines of the main window's VoucherRst under a header copied from the
// still-open printing window, whose boxes it reads by objectName as it initialises (the window
// hands itself to the constructor). It closes VoucherRst when it ends.
//
// Initialising, in order: the company block — whichever of Logo, CoName, CoAdd, CoTel,
// CoEMail, CoGST and HeadLine the layout has — placed by the logo file and printed, or left
// off for the firm's own letterhead, as pageHead() says; DocNo and TranDate (the date of
// TrDate) where the layout has them; the copied boxes; the "CANCELLED" mark CLbl from the
// window's CancelOption; the captions that end in the currency symbol; PrintByLbl; the
// layout's own initialise(); then the lines.
class VoucherLayout : public ReportLayout {
public:
    VoucherLayout(QString caption, const QWidget* window);

    void DataReport_Initialize() final;
    void DataReport_Terminate() override;

    // The logo printed when the file exists; by default "mylogo.jpg" in the working folder.
    QString logoFile;

    // The text a control prints for a window box in a format.
    static QString boxValue(const QWidget* window, const QString& box, BoxFormat format);

protected:
    // How the page begins: by default with the company block. A layout whose print settings
    // offer the firm's own letterhead returns the mode and top margin stored there.
    struct PageHead {
        HeaderMode mode = HeaderMode::CompanyHeader;
        int margin = 0;
    };
    virtual PageHead pageHead() const { return {}; }
    // The layout's own steps, after the shared ones and before the lines are bound.
    virtual void initialise() {}

    // control := the window's box, as it initialises.
    void copyBox(const QString& control, const QString& box, BoxFormat format = BoxFormat::Text);
    // Each control := the text of the window's box paired with it.
    void copyBoxes(std::initializer_list<std::pair<const char*, const char*>> controlFromBox);
    // control := text followed by the currency symbol.
    void captionWithCurrency(const QString& control, const QString& text);
    // PrintByLbl := prefix followed by the user's name.
    void printedBy(const QString& prefix);

    const QWidget* window() const { return m_window; }
    // The text of the window's box.
    QString text(const QString& box) const;
    // Sets a control's caption when the layout has that control.
    void setText(const QString& control, const QString& text);

private:
    void placeCompany();

    struct Copy {
        QString control;
        QString box;
        BoxFormat format;
    };
    std::vector<Copy> m_copies;
    std::vector<std::pair<QString, QString>> m_currencyCaptions;
    QString m_printedByPrefix;
    bool m_printedBy = false;
    QPointer<const QWidget> m_window;
};
