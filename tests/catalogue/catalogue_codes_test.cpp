/*
 * Table-driven checks of the code generators. A sub-category code is its category followed by two
 * digits, and an item code is its sub-category followed by four digits. An empty result means the
 * parent is full. Picture paths lie under the working folder's Pics, and codes that could leave
 * that folder give no path.
 */
#include "catalogue/catalogue_codes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct CodeCase {
    const char* highest; // nullptr: the parent holds none yet
    const char* next;    // "" : the parent is full
};

TEST(CatalogueCodes, SubCategoryCodesRunFrom01To99)
{
    // FUR09 becomes FUR10, so the number stays zero-padded and carries past 9. FUR99 has no
    // successor.
    const CodeCase cases[] = {
        {nullptr, "FUR01"}, {"FUR01", "FUR02"}, {"FUR07", "FUR08"},
        {"FUR09", "FUR10"}, {"FUR98", "FUR99"}, {"FUR99", ""},
    };
    for (const CodeCase& c : cases) {
        const std::optional<QString> highest =
            c.highest ? std::optional<QString>(QString::fromLatin1(c.highest)) : std::nullopt;
        EXPECT_EQ(nextSubCategoryCode(QStringLiteral("FUR"), highest), QString::fromLatin1(c.next))
            << (c.highest ? c.highest : "none");
    }
}

TEST(CatalogueCodes, ItemCodesRunFrom0001To9999)
{
    const CodeCase cases[] = {
        {nullptr, "FUR010001"},     {"FUR010041", "FUR010042"}, {"FUR010999", "FUR011000"},
        {"FUR019998", "FUR019999"}, {"FUR019999", ""},
    };
    for (const CodeCase& c : cases) {
        const std::optional<QString> highest =
            c.highest ? std::optional<QString>(QString::fromLatin1(c.highest)) : std::nullopt;
        EXPECT_EQ(nextItemCode(QStringLiteral("FUR01"), highest), QString::fromLatin1(c.next))
            << (c.highest ? c.highest : "none");
    }
}

TEST(CatalogueCodes, PicturePathStaysInsidePics)
{
    const auto path = itemPicturePath(QStringLiteral("FUR010001"));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, QDir::current().filePath(QStringLiteral("Pics/FUR010001.jpg")));
    EXPECT_EQ(noPicturePath(), QDir::current().filePath(QStringLiteral("Pics/NoPic.jpg")));

    // Each code is refused: an empty code, a parent step, either kind of slash, or ".." anywhere
    // in it.
    for (const char* code : {"", "../x010001", "a/b010001", "a\\b010001", "..010001", "x..y0001"})
        EXPECT_FALSE(itemPicturePath(QString::fromLatin1(code)).has_value()) << code;
}

} // namespace
