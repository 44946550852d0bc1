#pragma once

// The five stars beside the rating box: their picture, and how many of them
// a rating shows.

#include <QPixmap>
#include <QString>

namespace edit {

inline constexpr int StarCount = 5;

// A yellow five-pointed star of size × size pixels on a transparent ground.
QPixmap starPicture(int size);

// The stars of a rating chosen from the list: the text read as a number the
// way the locale writes one, to the nearest whole number (a half to the
// even one), 0 to 5; none for a text that is no number.
int starsOfChosenRating(const QString &text);

// The stars of a stored rating that the opener copies into the window: the
// text read as a number, less one, to the nearest whole number k (a half to
// the even one); the stars 0 to k, so 0 to 5 of them; none for a text that
// is no number. With a decimal comma both 2,5 and 3,5 show three.
int starsOfStoredRating(const QString &text);

} // namespace edit
