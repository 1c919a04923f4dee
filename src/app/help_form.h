#pragma once

#include <QDialog>

class DataSource;
class QLabel;
class QLineEdit;
class QTextBrowser;

// The troubleshooting window: the heading and text of the topic the welcome panel chose
// (AppState::HelpID).
class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* parent = nullptr);

    DataSource* HelpIndex;
    QLabel* HeadingLbl;
    QTextBrowser* RichTextBox1;
    QLineEdit* IDTxt;

protected:
    void done(int result) override;

private:
    void Form_Load();
    void showTopic();
};
