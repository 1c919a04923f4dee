#include "report/code39.h"
#include "report/report_engine.h"

#include <gtest/gtest.h>

TEST(Code39, EncodesTheCodeWithoutItsStartAndStopMarksAndInUpperCase)
{
    const Code39Symbol plain = encodeCode39("ABC-123");
    ASSERT_TRUE(plain.isValid()) << plain.error.toStdString();
    EXPECT_GT(plain.bars.size(), 20u);
    for (const QString& same : {QStringLiteral("*ABC-123*"), QStringLiteral("abc-123")}) {
        SCOPED_TRACE(same.toStdString());
        const Code39Symbol other = encodeCode39(same);
        ASSERT_TRUE(other.isValid());
        EXPECT_EQ(other.bars, plain.bars);
    }
    EXPECT_NE(encodeCode39("ABC-124").bars, plain.bars);
}

TEST(Code39, RefusesCharactersOutsideTheSet)
{
    for (const char* code : {"AB_12", "A*B", "12#4", ""}) {
        SCOPED_TRACE(code);
        const Code39Symbol symbol = encodeCode39(code);
        EXPECT_FALSE(symbol.isValid());
        EXPECT_TRUE(symbol.bars.empty());
    }
}

TEST(Code39, BarcodeControlDrawsBarsInItsBoxOrTheTextWhenTheCodeCannotBeEncoded)
{
    ReportLayout layout;
    layout.leftMargin = 1000;
    layout.topMargin = 500;
    ReportControl& bars = layout.reportHeader().addBarcode("ItemBarCode", {0, 0, 3165, 420}, {});
    layout.reportHeader().height = 420;

    bars.caption = "*ABC-123*";
    PageModel model = layOutReport(layout);
    const PageItem* item = model.pages.at(0).find("ItemBarCode");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, PageItem::Bars);
    ASSERT_FALSE(item->bars.empty());
    const QRectF box(1000, 500, 3165, 420);
    for (const QRectF& bar : item->bars)
        EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bar));
    EXPECT_TRUE(model.texts().isEmpty()) << "zint's own text is off";

    bars.caption = "*AB_123*";
    model = layOutReport(layout);
    item = model.pages.at(0).find("ItemBarCode");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, PageItem::Text);
    EXPECT_EQ(item->text, "AB_123");
    EXPECT_TRUE(item->bars.empty());
}
