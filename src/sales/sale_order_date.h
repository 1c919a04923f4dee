#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The date of the customer's order `reference`: the first sale order, not cancelled, whose
// reference (D1) matches it as the user's LIKE pattern (bound, never query text). Nothing when
// the reference is empty, no order matches or the database cannot be read.
std::optional<QDate> saleOrderDate(const QString& reference);
