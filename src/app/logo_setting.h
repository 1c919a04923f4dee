#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// "Logo Settings": the company logo is the file "mylogo.jpg" in the working folder (the
// process's current folder); its presence is the whole setting.
class LogoSetting : public QDialog {
    Q_OBJECT
public:
    static const QString LogoFile; // "mylogo.jpg"

    explicit LogoSetting(QWidget* parent = nullptr);

    // The logo file in the working folder, as an absolute path.
    static QString logoPath();

    QLabel* LogoImg;
    QLabel* Lbl;
    QPushButton* NewBttn;
    QPushButton* NoLogoBttn;

public slots:
    void Form_Load();
    void NewBttn_Click();
    void NoLogoBttn_Click();

private:
    // The file picked in the open-file dialog, or an empty text when the user cancelled.
    QString chooseFile();
    void showLogo();
};
