#include "app/about.h"

#include <QLabel>
#include <QVBoxLayout>

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Tarvix"));
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setText(QStringLiteral("<p style=\"font-size:28pt; font-weight:bold\">Tarvix</p>"
                                    "<p>Inventory management</p>"));
    Picture->setMinimumSize(360, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture);
}
