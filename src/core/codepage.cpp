/*
 * Converts between Windows-1251 bytes and QString in both directions, one byte per UTF-16 unit.
 * Decoding looks each byte up in a 256-entry table built at compile time from three ranges.
 * Encoding reverses that: ASCII and the contiguous run are worked out by arithmetic, and the
 * 64-entry upper half is searched. encodeCp1251 writes '?' for a character the code page lacks.
 * encodeCp1251Exactly stops at the first such character and returns it with no bytes.
 */
#include "core/codepage.h"

#include <array>

namespace zel {
namespace {

// Unicode code points of the bytes 0x80..0xBF; 0xC0..0xFF are А..я in order.
// 0x98 has no character in the code page and maps to the C1 control U+0098.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Every byte value from 0 to 255 gets an entry, so indexing with any unsigned char stays in range.
constexpr std::array<char16_t, 256> kToUnicode = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (byte < 0x80) {
            table[byte] = static_cast<char16_t>(byte);
        } else if (byte < 0xC0) {
            table[byte] = kUpperHalf[byte - 0x80];
        } else {
            // Bytes from 0xC0 up map to one contiguous run: 0xC5 gives 0x0410 + 5 = 0x0415.
            table[byte] = static_cast<char16_t>(0x0410 + (byte - 0xC0));
        }
    }
    return table;
}();

// The byte of a character, or -1 when the code page has none.
int toByte(char16_t ch) {
    // Checks the cheap ranges before the linear search. 0x0415 gives 0xC0 + 5 = 0xC5. A surrogate
    // half, or any character absent from all three ranges, ends at -1.
    if (ch < 0x80) {
        return ch;
    }
    if (ch >= 0x0410 && ch <= 0x044F) {
        return 0xC0 + (ch - 0x0410);
    }
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == ch) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

QString decodeCp1251(const char* bytes, qsizetype size) {
    // The string is left uninitialised because the loop writes all `size` characters.
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        // The cast to unsigned char keeps bytes above 0x7F as indices 128 to 255 even where char
        // is signed.
        out[i] = QChar(kToUnicode[static_cast<unsigned char>(bytes[i])]);
    }
    return text;
}

QString decodeCp1251(const QByteArray& bytes) {
    return decodeCp1251(bytes.constData(), bytes.size());
}

QByteArray encodeCp1251(const QString& text) {
    QByteArray bytes;
    // One byte per UTF-16 unit, so a character outside the BMP becomes two '?'.
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const int byte = toByte(ch.unicode());
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

Cp1251Encoding encodeCp1251Exactly(const QString& text) {
    Cp1251Encoding result;
    result.bytes.resize(text.size());
    char* out = result.bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = toByte(text.at(i).unicode());
        if (byte < 0) {
            // A surrogate pair is refused whole, so the caller can show the full character. A lone
            // high surrogate at the end refuses just that one unit.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                              text.at(i + 1).isLowSurrogate();
            result.refused = text.mid(i, pair ? 2 : 1);
            // On refusal the partly filled bytes are dropped, so a result that is not ok() carries
            // no encoding.
            result.bytes.clear();
            return result;
        }
        out[i] = static_cast<char>(byte);
    }
    return result;
}

}  // namespace zel
