/*
 * Builds the about box as a dialog holding one centred label. The label's pixmap is painted at run
 * time by a helper, so no image file is needed.
 */
#include "app/about.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The program's picture, drawn rather than shipped: the name on a shaded panel.
QPixmap aboutPicture()
{
    // The panel is 360 by 200 pixels, and the gradient runs from top to bottom over its full
    // height.
    QPixmap picture(360, 200);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, picture.height());
    shade.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    shade.setColorAt(1, QColor(0x5b, 0x9b, 0xd5));
    painter.fillRect(picture.rect(), shade);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 30, QFont::Bold);
    painter.setFont(title);
    // The title's rectangle loses 50 pixels at the bottom, so its centre sits 25 pixels above the
    // panel's middle. The subtitle's rectangle loses 90 at the top, so it centres 45 pixels below.
    painter.drawText(picture.rect().adjusted(0, 0, 0, -50), Qt::AlignCenter, QStringLiteral("Tarvix"));
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    painter.drawText(picture.rect().adjusted(0, 90, 0, 0), Qt::AlignCenter,
                     QStringLiteral("Inventory management"));
    return picture;
}

}  // namespace

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Tarvix"));
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setPixmap(aboutPicture());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture);
}
