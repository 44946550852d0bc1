#include "GifColours.h"

#include <cstdlib>

namespace picture::gif {

namespace {

constexpr int Levels[5] = {0, 64, 128, 192, 255};

// The level (0 to 4) nearest to a value 0 to 255 of one colour.
int cubeLevel(int value)
{
    int best = 0;
    for (int level = 1; level < 5; ++level)
        if (std::abs(value - Levels[level]) < std::abs(value - Levels[best]))
            best = level;
    return best;
}

// The colour of cube entry 25 × b + 5 × g + r.
QRgb cubeColour(int r, int g, int b)
{
    return qRgb(Levels[r], Levels[g], Levels[b]);
}

// Per colour value, its level already weighed by the colour's place in the
// cube's index: red 1, green 5, blue 25.
struct CubeIndex
{
    uchar red[256];
    uchar green[256];
    uchar blue[256];

    CubeIndex()
    {
        for (int v = 0; v < 256; ++v) {
            const int level = cubeLevel(v);
            red[v] = uchar(level);
            green[v] = uchar(5 * level);
            blue[v] = uchar(25 * level);
        }
    }

    uchar of(int r, int g, int b) const { return uchar(red[r] + green[g] + blue[b]); }
};

const CubeIndex &cubeIndex()
{
    static const CubeIndex index;
    return index;
}

ColourTable cubeTable()
{
    ColourTable table;
    table.fill(qRgb(0, 0, 0));
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            for (int r = 0; r < 5; ++r)
                table[25 * b + 5 * g + r] = cubeColour(r, g, b);
    return table;
}

// The formats whose pixels are read as they stand; any other is converted
// to 32-bit ARGB first (which also takes the colours of a premultiplied
// picture back to their own values).
bool readDirectly(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_RGB888;
}

} // namespace

IndexedRows::IndexedRows(const QImage &picture)
    : m_picture(picture)
{
    if (m_picture.format() == QImage::Format_Indexed8) {
        m_indexed = true;
        m_colours.fill(qRgb(0, 0, 0));
        const QList<QRgb> table = m_picture.colorTable();
        for (qsizetype i = 0; i < table.size() && i < qsizetype(m_colours.size()); ++i)
            m_colours[i] = table[i] | 0xFF000000u;
        return;
    }
    if (!readDirectly(m_picture.format()))
        m_picture.convertTo(QImage::Format_ARGB32);
    m_colours = cubeTable();
    m_row.resize(size_t(m_picture.width()));
}

const uchar *IndexedRows::row(int y)
{
    const uchar *line = m_picture.constScanLine(y);
    if (m_indexed)
        return line;
    const CubeIndex &cube = cubeIndex();
    const int width = m_picture.width();
    uchar *out = m_row.data();
    if (m_picture.format() == QImage::Format_RGB888) {
        for (int x = 0; x < width; ++x, line += 3)
            out[x] = cube.of(line[0], line[1], line[2]);
    } else {
        const auto *pixels = reinterpret_cast<const QRgb *>(line);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            out[x] = cube.of(qRed(pixel), qGreen(pixel), qBlue(pixel));
        }
    }
    return out;
}

} // namespace picture::gif
