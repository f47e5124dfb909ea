/*
 * Splits a request target into a decoded path and an ordered list of query pairs. For example,
 * "/a%20b?x=1&y&z=%4" gives the path "/a b" and the pairs x="1" and y="", while z is dropped for
 * its broken escape.
 */
#include "devserver/net/RequestTarget.h"

namespace devserver::net {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::string> RequestTarget::decode(const std::string& text, bool plusIsSpace) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // An escape needs two more characters, so "%4" at the end of the text is refused.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // For "%41" this is 4 * 16 + 1 = 65, the letter A.
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (plusIsSpace && text[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

RequestTarget RequestTarget::parse(const std::string& target) {
    RequestTarget parsed;
    const auto question = target.find('?');
    // A plus sign stays a plus in the path. A broken escape leaves the path empty.
    parsed.path = decode(target.substr(0, question), false).value_or("");
    if (question == std::string::npos) {
        return parsed;
    }
    const std::string query = target.substr(question + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        // Pairs are cut before they are decoded, so an escaped "&" or "=" stays part of its key or
        // value. Without a further "&", end is the query's size and the next start ends the loop.
        const auto end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            auto key = decode(pair.substr(0, equals), true);
            auto value = equals == std::string::npos ? std::optional<std::string>("")
                                                     : decode(pair.substr(equals + 1), true);
            if (key && value) {
                parsed.query.emplace_back(*key, *value);
            }
        }
        start = end + 1;
    }
    return parsed;
}

// The first pair with this key wins. A missing key and an empty value both give an empty string.
std::string RequestTarget::value(const std::string& key) const {
    for (const auto& [name, value] : query) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

} // namespace devserver::net
