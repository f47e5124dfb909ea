#include "foundation/client/util/MaskedMessageText.h"

#include <cctype>
#include <functional>
#include <string_view>

namespace client::util {

namespace {

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.' || c == '-';
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The name of the element whose tag opens at '<' (at tagStart).
std::string_view elementName(const std::string& xml, std::size_t tagStart) {
    std::size_t end = tagStart + 1;
    while (end < xml.size() && isNameCharacter(xml[end])) {
        ++end;
    }
    return std::string_view(xml.data() + tagStart + 1, end - tagStart - 1);
}

// The login answer's "Id" is the player's login session id, a bearer secret like the others.
bool isLoginSessionId(std::string_view element, std::string_view name) {
    return element == "LoginData" && name == "Id";
}

// Copies the text, writing "***" for the value of every name="value" whose element and name the test
// accepts. Each `="` is looked at once and the walk back over its name stops at the first character
// that cannot be in a name; the search for the tag an attribute stands in only moves forward. So no
// character is visited more than a few times.
std::string maskAttributes(const std::string& xml,
                           const std::function<bool(std::string_view, std::string_view)>& hides) {
    std::string result;
    result.reserve(xml.size());
    std::size_t copied = 0;
    std::string_view element;
    std::size_t nextTag = xml.find('<');
    for (std::size_t at = xml.find("=\""); at != std::string::npos; at = xml.find("=\"", at + 2)) {
        std::size_t tagStart = std::string::npos;
        while (nextTag != std::string::npos && nextTag < at) {
            tagStart = nextTag;
            nextTag = xml.find('<', nextTag + 1);
        }
        if (tagStart != std::string::npos) {
            element = elementName(xml, tagStart);
        }
        std::size_t nameStart = at;
        while (nameStart > copied && isNameCharacter(xml[nameStart - 1])) {
            --nameStart;
        }
        const std::string_view name(xml.data() + nameStart, at - nameStart);
        const std::size_t valueEnd = xml.find('"', at + 2);
        if (name.empty() || valueEnd == std::string::npos || !hides(element, name)) {
            continue;
        }
        result.append(xml, copied, at + 2 - copied);
        result += "***";
        copied = valueEnd;
        at = valueEnd - 1;
    }
    result.append(xml, copied, std::string::npos);
    return result;
}

} // namespace

std::string MaskedMessageText::of(const std::string& xml) {
    return maskAttributes(xml, [](std::string_view, std::string_view name) {
        return endsWith(name, "Id") || endsWith(name, "Guid") ||
               name.find("Session") != std::string_view::npos;
    });
}

std::string MaskedMessageText::withoutSessionIds(const std::string& xml) {
    return maskAttributes(xml, [](std::string_view element, std::string_view name) {
        return endsWith(name, "SessionId") || isLoginSessionId(element, name);
    });
}

} // namespace client::util
