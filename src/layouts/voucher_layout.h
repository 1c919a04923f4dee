#pragma once

#include "layouts/voucher_parts.h"
#include "report/report_layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// How a value copied from the printing window prints.
enum class BoxFormat {
    Text,   // as the box shows it
    Date,   // a date box's date, or a text that reads as a date, as dd-mm-yyyy; other text as typed
    Amount, // a number as "#,##0.00; (#,##0.00)"; other text unchanged
    Figure, // a number as "#,##0.00"; other text unchanged
};

// A printed document of one saved voucher. Its lines are the main window's VoucherRst, which
// it closes when it ends; its header values are copied, as it initialises, from the boxes of
// the window that prints it (found by objectName), which still shows the saved document.
//
// Initialising: the company block (the logo and four lines when the layout has Logo, else the
// company name alone), the copied boxes, the "CANCELLED" mark CLbl from the window's
// CancelOption, the captions that end in the currency symbol, PrintByLbl, then the lines.
class VoucherLayout : public ReportLayout {
public:
    VoucherLayout(QString caption, const QWidget* window);

    void DataReport_Initialize() override;
    void DataReport_Terminate() override;

    // The logo printed when the file exists; by default "mylogo.jpg" in the working folder.
    QString logoFile;

    // The text a control prints for a window box in a format.
    static QString boxValue(const QWidget* window, const QString& box, BoxFormat format);

protected:
    // control := the window's box, as it initialises.
    void copyBox(const QString& control, const QString& box, BoxFormat format = BoxFormat::Text);
    // control := text followed by the currency symbol.
    void captionWithCurrency(const QString& control, const QString& text);
    // PrintByLbl := prefix followed by the user's name.
    void printedBy(const QString& prefix);

    const QWidget* window() const { return m_window; }

private:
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
