#include "GifLzw.h"

#include <QIODevice>

#include <algorithm>

namespace picture::gif {

namespace {

// The output is handed to the device once this much of it is ready.
constexpr size_t PendingLimit = 64 * 1024;

} // namespace

CodeWriter::CodeWriter(QIODevice &device)
    : m_device(device)
{
    m_pending.reserve(PendingLimit + 256);
}

void CodeWriter::closeBlock()
{
    m_block[0] = uchar(m_blockLength);
    const auto *bytes = reinterpret_cast<const char *>(m_block.data());
    m_pending.insert(m_pending.end(), bytes, bytes + m_blockLength + 1);
    m_blockLength = 0;
    if (m_pending.size() >= PendingLimit)
        flush();
}

void CodeWriter::flush()
{
    if (m_pending.empty())
        return;
    if (!m_failed && m_device.write(m_pending.data(), qint64(m_pending.size())) != qint64(m_pending.size()))
        m_failed = true;
    m_pending.clear();
}

bool CodeWriter::finish()
{
    if (m_bitCount > 0)
        appendByte(uchar(m_bits));
    m_bits = 0;
    m_bitCount = 0;
    if (m_blockLength > 0)
        closeBlock();
    flush();
    return !m_failed;
}

Dictionary::Dictionary()
    : m_keys(SlotCount, 0)
    , m_codes(SlotCount, 0)
{
    clear();
}

void Dictionary::clear()
{
    // Generations count in the bits above the 17 of a key; when they run
    // out the slots are emptied for real and counting starts again.
    m_generationBase += 1u << 17;
    if (m_generationBase == 0) {
        std::fill(m_keys.begin(), m_keys.end(), 0);
        m_generationBase = 1u << 17;
    }
}

void Dictionary::add(unsigned string, uchar pixel, unsigned code)
{
    const std::uint32_t key = keyOf(string, pixel);
    std::uint32_t slot = hash(key);
    while (m_keys[slot] >= m_generationBase)
        slot = (slot + 1) & (SlotCount - 1);
    m_keys[slot] = key;
    m_codes[slot] = std::uint16_t(code);
}

void RowCoder::newDictionary()
{
    m_dictionary.clear();
    m_entries = 0;
}

void RowCoder::codeRow(const uchar *pixels, int width)
{
    newDictionary();
    m_writer.write(ClearCode);

    unsigned prefix = pixels[0];
    // At the row's start the prefix string is still empty: the first
    // candidate is the second pixel alone, which is never found. It takes
    // the first code of the dictionary, so that from the next code on the
    // codes name the strings that the reader's dictionary holds; nothing can
    // look it up.
    bool prefixEmpty = true;
    for (int x = 1; x < width; ++x) {
        const uchar pixel = pixels[x];
        if (!prefixEmpty) {
            const int code = m_dictionary.find(prefix, pixel);
            if (code >= 0) {
                prefix = unsigned(code);
                continue;
            }
        }
        m_writer.write(prefix);
        if (m_entries == MaxEntries) {
            m_writer.write(ClearCode);
            newDictionary();
        } else {
            if (!prefixEmpty)
                m_dictionary.add(prefix, pixel, FirstEntry + unsigned(m_entries));
            ++m_entries;
        }
        prefixEmpty = false;
        prefix = pixel;
    }
    m_writer.write(prefix);
}

} // namespace picture::gif
