#pragma once

#include <QDate>

namespace dao {

// The date of today, as every part of the program that shows or stores one
// asks it: the system's clock, unless a test has fixed the day.
QDate today();

// Fixes the day that today() answers; an invalid date gives it back to the
// clock.
void fixToday(const QDate &date);

} // namespace dao
