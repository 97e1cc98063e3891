#include "message_line.h"

namespace zelcalc {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string oneLine(std::string_view text, std::size_t limit) {
    bool cut = false;
    if (text.size() > limit) {
        std::size_t end = limit;
        // Never leave half of a UTF-8 character behind.
        while (end > 0 && isContinuationByte(text[end])) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    std::string line(text);
    for (char& c : line) {
        if (isControl(c)) {
            c = '?';
        }
    }
    if (cut) {
        line += "…";
    }
    return line;
}

}  // namespace zelcalc
