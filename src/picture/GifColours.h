#pragma once

// The picture as the GIF writer codes it: one colour-table index per pixel,
// row by row from the top, and the 256 colours of the table.
//
// An 8-bit indexed picture keeps its own indices and colours (a shorter
// colour table is filled up with black). Every other picture is mapped onto
// a cube of 125 colours: entry 25 × b + 5 × g + r, for r, g and b from 0 to
// 4, has the levels 0, 64, 128, 192 and 255 of red, green and blue, and each
// pixel takes the nearest level of each of its three colours (the lower one
// when it lies halfway). Entries 125 to 255 are black. Alpha plays no part:
// a pixel keeps its own colour, however transparent it is.

#include <QImage>
#include <QRgb>

#include <array>
#include <vector>

namespace picture::gif {

using ColourTable = std::array<QRgb, 256>;

class IndexedRows
{
public:
    explicit IndexedRows(const QImage &picture);

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    const ColourTable &colours() const { return m_colours; }
    // The indices of row y (0 is the top), width() of them; valid until the
    // next call.
    const uchar *row(int y);

private:
    QImage m_picture;
    bool m_indexed = false;
    ColourTable m_colours{};
    std::vector<uchar> m_row;
};

} // namespace picture::gif
