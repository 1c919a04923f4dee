/*
 * Shows one troubleshooting topic, picked by AppState::HelpID. The constructor builds the widgets
 * and binds the heading and a hidden ID box to the HelpIndex data source, then loads it. Whenever
 * the source's current row changes, showTopic copies the Matter field into the rich-text browser.
 * Ending the dialog closes the source.
 */
#include "app/help_form.h"

#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_source.h"
#include "ui/message_service.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpForm::HelpForm(QWidget* parent) : QDialog(parent), HelpIndex(new DataSource(this))
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Troubleshooting"));
    HelpIndex->setObjectName(QStringLiteral("HelpIndex"));

    HeadingLbl = new QLabel(this);
    HeadingLbl->setObjectName(QStringLiteral("HeadingLbl"));
    HeadingLbl->setWordWrap(true);
    QFont bold = HeadingLbl->font();
    bold.setBold(true);
    HeadingLbl->setFont(bold);
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Links inside the topic text are not followed, so clicking one leaves the shown topic in
    // place.
    RichTextBox1->setOpenLinks(false);
    IDTxt = new QLineEdit(this);
    IDTxt->setObjectName(QStringLiteral("IDTxt"));
    IDTxt->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeadingLbl);
    layout->addWidget(RichTextBox1, 1);
    resize(560, 420);

    HelpIndex->bind(HeadingLbl, QStringLiteral("Heading"));
    HelpIndex->bind(IDTxt, QStringLiteral("ID"));
    connect(HelpIndex, &DataSource::currentChanged, this, &HelpForm::showTopic);
    Form_Load();
}

void HelpForm::Form_Load()
{
    // The topic ID goes in as a query parameter, not as part of the SQL text.
    HelpIndex->setRecordSource(QStringLiteral("SELECT * FROM helpindex WHERE ID = ?"),
                               {AppState::instance().HelpID});
    try {
        HelpIndex->refresh();
    } catch (const DbError& error) {
        // If the open fails, the message is shown and the dialog still opens with an empty heading
        // and text.
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
}

// The topic's text is rich text, which a bound box cannot show.
void HelpForm::showTopic()
{
    // When the source is on no row, for example because no topic has that ID, the browser is
    // cleared.
    RichTextBox1->setHtml(HelpIndex->onRow() ? HelpIndex->recordset().text(QStringLiteral("Matter"))
                                             : QString());
}

void HelpForm::done(int result)
{
    // The source is closed before the dialog finishes, whether it was accepted or rejected.
    HelpIndex->close();
    QDialog::done(result);
}
