/*
 * Describes the supply-time, vehicle and driver header boxes and a hidden terms box for a window
 * to build, then fetches the built boxes back from the form. takeSupplyBoxes finds them by the
 * four names addSupplyTexts gives them, so the two must agree on those names.
 */
#include "documents/supply_boxes.h"

#include "documents/document_conversion.h"
#include "documents/document_form.h"
#include "ui/widget_helpers.h"

#include <QLineEdit>
#include <QTime>

void addSupplyTexts(std::vector<HeaderText>& texts, const QString& captionEnd)
{
    const std::pair<const char*, const char*> boxes[] = {{"SupplyTime", "Time of Supply"},
                                                         {"Vehicle", "Vehicle Description"},
                                                         {"Driver", "Driver Name"}};
    int column = 6;
    for (const auto& [name, caption] : boxes) {
        HeaderText text{QString::fromLatin1(name), QString::fromLatin1(caption) + captionEnd,
                        QStringLiteral("text%1").arg(column++)};
        text.maxLength = 250;
        text.side = HeaderSide::Right;  // under the party block
        // The arg call has already advanced column, so it reads 7 only on the first pass:
        // SupplyTime (text6) alone starts out holding the current time of day.
        if (column == 7)
            text.initial = [] { return timeOfDayText(QTime::currentTime()); };
        texts.push_back(std::move(text));
    }
    // Terms carries no caption and is hidden; its value lives in Nature.
    HeaderText terms{QStringLiteral("Terms"), {}, QStringLiteral("Nature")};
    terms.hidden = true;
    texts.push_back(std::move(terms));
}

void takeSupplyBoxes(const DocumentForm& form, QLineEdit*& supplyTime, QLineEdit*& vehicle,
                     QLineEdit*& driver, QLineEdit*& terms)
{
    terms = form.headerBox(QStringLiteral("Terms"));
    supplyTime = form.headerBox(QStringLiteral("SupplyTime"));
    vehicle = form.headerBox(QStringLiteral("Vehicle"));
    driver = form.headerBox(QStringLiteral("Driver"));
    for (QLineEdit* box : {supplyTime, vehicle, driver})
        selectAllOnFocus(box);
}
