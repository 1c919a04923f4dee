#pragma once

#include <QString>
#include <optional>

// Generated codes: a sub-category is its category's code and two digits (01-99), an item its
// sub-category's code and four digits (0001-9999). The next code follows the highest code
// present; numbers freed below it are not reused. An empty result means the parent is full.
QString nextSubCategoryCode(const QString& catCode, const std::optional<QString>& highest);
QString nextItemCode(const QString& subCatCode, const std::optional<QString>& highest);

// Item pictures live in "Pics" under the working folder (the current folder).
QString picturesFolder();
// The picture file of an item, "Pics/<code>.jpg"; nothing for a code that is empty or holds a
// path separator or "..", so that no code reaches a file outside the pictures folder.
std::optional<QString> itemPicturePath(const QString& itemCode);
// The picture shown for an item without one.
QString noPicturePath();
