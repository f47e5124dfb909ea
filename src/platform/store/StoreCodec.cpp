/*
 * Turns a map of entries into text and back. Escaping leaves no raw tab or line break inside a key
 * or value, so decode() can split on those characters first and unescape each part afterwards;
 * encode() and decode() must agree on the header and on the escapes.
 */
#include "platform/store/StoreCodec.h"

#include "platform/store/StoreError.h"

namespace platform::store {

namespace {

constexpr const char* HEADER = "velbrook-store 1";

// A key of a, tab, b with the value 1 becomes the line a\tb, a real tab, then 1.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps on to the character after the backslash; a lone backslash at the end has none.
        if (++i == text.size()) {
            throw StoreError("Store entry ends inside an escape");
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            throw StoreError("Store entry holds an unknown escape");
        }
    }
    return out;
}

} // namespace

std::string StoreCodec::encode(const Entries& entries) {
    std::string text = std::string(HEADER) + "\n";
    for (const auto& [key, value] : entries) {
        text += escape(key) + "\t" + escape(value) + "\n";
    }
    return text;
}

StoreCodec::Entries StoreCodec::decode(const std::string& text) {
    const std::string header = std::string(HEADER) + "\n";
    // Text shorter than the header, empty text included, compares unequal and is refused too.
    if (text.compare(0, header.size(), header) != 0) {
        throw StoreError("Not a store file");
    }
    Entries entries;
    std::size_t start = header.size();
    while (start < text.size()) {
        // encode() ends the last line with a line break too, so a missing one means the text was
        // cut.
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            throw StoreError("Store file is cut off");
        }
        const std::string line = text.substr(start, end - start);
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            throw StoreError("Store entry without a value");
        }
        // A key that occurs twice keeps its last value.
        entries[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
        start = end + 1;
    }
    return entries;
}

} // namespace platform::store
