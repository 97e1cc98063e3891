#include "message_line.h"

namespace zelcalc {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 character at the start of text, or 0 when its bytes are
// broken: a stray continuation byte, a character cut short, an overlong form or a
// surrogate.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuationByte(text[i])) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string oneLine(std::string_view text, std::size_t limit) {
    bool cut = false;
    if (text.size() > limit) {
        std::size_t end = limit;
        // Never leave half of a character behind.
        while (end > 0 && isContinuationByte(text[end])) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    std::string line;
    line.reserve(text.size() + 3);
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        const auto first = static_cast<unsigned char>(text[0]);
        if (length == 0 || first < 0x20 || first == 0x7F) {
            line += '?';
            text.remove_prefix(1);
        } else {
            line += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    if (cut) {
        line += "…";
    }
    return line;
}

}  // namespace zelcalc
