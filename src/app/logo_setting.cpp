/*
 * Manages the logo file mylogo.jpg in the current directory. showLogo shows the picture, or a "No
 * Logo" label when the file is absent. NoLogoBttn_Click deletes the file, and NewBttn_Click
 * replaces it with a copy of a picture chosen through chooseFile. The file on disk is the only
 * state, and after each change the preview is shown again from it.
 */
#include "app/logo_setting.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"
#include "ui/twips.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

const QString LogoSetting::LogoFile = QStringLiteral("mylogo.jpg");

LogoSetting::LogoSetting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LogoSetting"));
    setWindowTitle(QStringLiteral("Logo Settings"));

    // Both the picture and the label get this same size of 3060 x 1500 twips converted to pixels,
    // so either one fills the space when the other is hidden.
    const QSize pictureSize = twipsToPixels(QSize(3060, 1500));
    LogoImg = makeLabel(QStringLiteral("LogoImg"), QString(), this);
    LogoImg->setFixedSize(pictureSize);
    // The picture is stretched to fill the fixed frame, whatever its own size.
    LogoImg->setScaledContents(true);
    Lbl = makeLabel(QStringLiteral("Lbl"), QStringLiteral("No Logo"), this);
    Lbl->setFixedSize(pictureSize);
    Lbl->setAlignment(Qt::AlignCenter);
    NewBttn = makeButton(QStringLiteral("Set New Logo"), QStringLiteral("NewBttn"), this);
    NoLogoBttn = makeButton(QStringLiteral("Do Not Show Logo"), QStringLiteral("NoLogoBttn"), this);

    QLabel* note =
        makeLabel(QStringLiteral("Label1"),
                  QStringLiteral("Note: Only .jpeg or .gif files can be set as logo."), this);
    QLabel* advice = makeLabel(
        QStringLiteral("Label2"),
        QStringLiteral(
            "Your selected logo will be printed on your documents, such as invoices etc. If "
            "you select not to show logo then no logo will be printed. Make sure that your "
            "logo size is displayed correctly here to print nicely."),
        this);
    advice->setWordWrap(true);

    auto* picture = new QHBoxLayout;
    picture->addWidget(LogoImg);
    picture->addWidget(Lbl);
    picture->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture);
    layout->addWidget(note);
    layout->addWidget(advice);
    layout->addLayout(makeButtonRow({NewBttn, NoLogoBttn}));

    connect(NewBttn, &QPushButton::clicked, this, &LogoSetting::NewBttn_Click);
    connect(NoLogoBttn, &QPushButton::clicked, this, &LogoSetting::NoLogoBttn_Click);

    Form_Load();
}

QString LogoSetting::logoPath()
{
    // The path is resolved against the process's current directory at the moment of the call, so
    // changing the directory changes which file is used.
    return QDir::current().absoluteFilePath(LogoFile);
}

void LogoSetting::Form_Load()
{
    showLogo();
}

// The picture when the file is there, "No Logo" otherwise.
void LogoSetting::showLogo()
{
    const QString path = logoPath();
    const bool present = QFileInfo::exists(path);
    LogoImg->setPixmap(present ? QPixmap(path) : QPixmap());
    LogoImg->setVisible(present);
    Lbl->setVisible(!present);
}

void LogoSetting::NoLogoBttn_Click()
{
    const QString path = logoPath();
    if (!QFileInfo::exists(path))
        return;
    // If the removal fails, showLogo still finds the file and keeps showing it.
    QFile::remove(path);
    showLogo();
}

QString LogoSetting::chooseFile()
{
    QFileDialog dialog(this, QStringLiteral("Select Logo (.jpg Pictures Only)"), QDir::homePath(),
                       QStringLiteral("Pictures (*.jpg *.gif)"));
    dialog.setObjectName(QStringLiteral("CD"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when nothing was selected, and NewBttn_Click treats that as a
    // cancel.
    return dialog.selectedFiles().value(0);
}

void LogoSetting::NewBttn_Click()
{
    const QString chosen = chooseFile();
    if (chosen.isEmpty())
        return;
    const QString path = logoPath();
    // Choosing the logo itself changes nothing.
    if (QFileInfo::exists(path) &&
        QFileInfo(chosen).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
        showLogo();
        return;
    }
    // Copy beside the logo first, so that a failed copy leaves the old logo in place.
    const QString fresh = path + QStringLiteral(".new");
    // A leftover .new file is removed first, because QFile::copy fails when its target already
    // exists.
    QFile::remove(fresh);
    QFile source(chosen);
    QString failure;
    if (!source.copy(fresh)) {
        failure = source.errorString();
    } else {
        // QFile::rename also refuses an existing target, so the old logo is removed just before
        // the rename.
        QFile::remove(path);
        QFile copy(fresh);
        if (!copy.rename(path))
            failure = copy.errorString();
    }
    if (!failure.isEmpty()) {
        QFile::remove(fresh);
        Messages::information(QStringLiteral("The logo could not be set: ") + failure,
                              QStringLiteral("Cannot Save"), this);
    }
    // This runs on success and on failure alike, so the preview always matches what is on disk.
    showLogo();
}
