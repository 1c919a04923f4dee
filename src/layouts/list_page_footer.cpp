/*
 * Builds the footer shared by list pages and the "Printed By:" caption text. The footer's rule
 * runs across the full width. Its date, page-number and printed-by labels sit 60 below the rule,
 * in three equal columns.
 */
#include "layouts/list_page_footer.h"

#include "report/report_layout.h"
#include "ui/app_state.h"

void addListPageFooter(ReportSection& footer, int width, const QString& ruleName,
                       const QColor& ruleColor)
{
    constexpr int Row = 60;
    constexpr int Height = 250;
    footer.height = 400;
    footer.addLine(ruleName, {0, 0, width, 0}).lineColor = ruleColor;
    // Integer division sends any remainder to the right column. For example, width 10000 gives
    // columns of 3333, 3333 and 3334.
    const int third = width / 3;
    footer.addPageLabel(QStringLiteral("PrintDateLbl"), {0, Row, third, Height},
                        QStringLiteral("Date %d"));
    footer
        .addPageLabel(QStringLiteral("PageNoLbl"), {third, Row, third, Height},
                  QStringLiteral("Page  %p  of  %P"))
        .align(TextAlign::Center);
    // The label is created without text and is given a caption separately.
    footer.addLabel(QStringLiteral("PrintByLbl"), {2 * third, Row, width - 2 * third, Height})
        .align(TextAlign::Right);
}

QString printedByCaption()
{
    return QStringLiteral("Printed By: ") + AppState::instance().UName;
}
