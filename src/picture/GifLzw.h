#pragma once

// The image data of the GIF writer: 9-bit codes packed least significant bit
// first and cut into data sub-blocks, and the LZW coder that codes one row of
// colour-table indices at a time.
//
// Every row starts with the clear code and a new dictionary, and a
// dictionary is cleared again once it holds 253 entries, so no code reaches
// 512 and the reader never widens its codes past 9 bits.

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

namespace picture::gif {

constexpr unsigned ClearCode = 256;
constexpr unsigned EndCode = 257;
constexpr unsigned FirstEntry = 258;
constexpr int MaxEntries = 253;

// Packs codes into bytes and the bytes into sub-blocks of at most 255 bytes,
// each behind its length byte; the output goes to the device in large
// pieces. A sub-block is begun only when a byte no longer fits the one
// before it, so the last one holds from 1 to 255 bytes.
class CodeWriter
{
public:
    explicit CodeWriter(QIODevice &device);

    void write(unsigned code)
    {
        m_bits |= std::uint32_t(code) << m_bitCount;
        m_bitCount += 9;
        while (m_bitCount >= 8) {
            appendByte(uchar(m_bits));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    // Writes the last, partly filled byte and the last sub-block. False when
    // the device refused any of the output.
    bool finish();

private:
    void appendByte(uchar byte)
    {
        if (m_blockLength == 255)
            closeBlock();
        m_block[++m_blockLength] = byte;
    }
    void closeBlock();
    void flush();

    QIODevice &m_device;
    std::uint32_t m_bits = 0;
    int m_bitCount = 0;
    std::array<uchar, 256> m_block{};
    int m_blockLength = 0;
    std::vector<char> m_pending;
    bool m_failed = false;
};

// The dictionary of one run, keyed by the string it extends (named by that
// string's code) and the pixel that extends it; the code it gives is the
// code of the longer string.
class Dictionary
{
public:
    Dictionary();

    void clear();
    // The code of string + pixel, or -1 when it is not held.
    int find(unsigned string, uchar pixel) const
    {
        const std::uint32_t key = keyOf(string, pixel);
        for (std::uint32_t slot = hash(key);; slot = (slot + 1) & (SlotCount - 1)) {
            if (m_keys[slot] == key)
                return m_codes[slot];
            if (m_keys[slot] < m_generationBase)
                return -1;
        }
    }
    void add(unsigned string, uchar pixel, unsigned code);

private:
    static constexpr std::uint32_t SlotCount = 1024;
    // A key holds the dictionary's generation above its 17 bits of string
    // code and pixel, so that a new dictionary needs no clearing of the
    // slots: an older key counts as an empty slot.
    std::uint32_t keyOf(unsigned string, uchar pixel) const { return m_generationBase | (string << 8) | pixel; }
    static std::uint32_t hash(std::uint32_t key) { return ((key & 0x1FFFF) * 2654435761u) >> 22; }

    std::uint32_t m_generationBase = 0;
    std::vector<std::uint32_t> m_keys;
    std::vector<std::uint16_t> m_codes;
};

// Codes rows of colour-table indices into a code writer.
class RowCoder
{
public:
    explicit RowCoder(CodeWriter &writer)
        : m_writer(writer)
    {}

    // The clear code and a new dictionary, then the row's codes.
    void codeRow(const uchar *pixels, int width);

private:
    void newDictionary();

    CodeWriter &m_writer;
    Dictionary m_dictionary;
    int m_entries = 0;
};

} // namespace picture::gif
