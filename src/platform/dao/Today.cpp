/*
 * A function-local static holds the fixed day; its default, invalid QDate means the clock.
 */
#include "Today.h"

namespace dao {

namespace {
QDate &fixedDay()
{
    static QDate day;
    return day;
}
} // namespace

QDate today()
{
    return fixedDay().isValid() ? fixedDay() : QDate::currentDate();
}

void fixToday(const QDate &date)
{
    fixedDay() = date;
}

} // namespace dao
