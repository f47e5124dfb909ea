/*
 * Converts markup into text with formatted runs and back again. parse goes through the input once,
 * gathers plain characters in pending and keeps a stack of open tags whose top entry holds the
 * format in force. Before a tag changes that stack, the pending text goes to Builder, which joins
 * neighbouring runs that look alike. write goes the other way and wraps each run in a complete set
 * of tags of its own.
 */
#include "platform/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>

namespace platform::display {

namespace {

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
};

std::string lower(std::string text) {
    // The unsigned char matters: tolower is undefined for the negative values that bytes above 127
    // can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reads what stands between the angle brackets. From font size='14' bold it makes the name font,
// size with the value 14 and bold with an empty value. Names are lowered for later comparison,
// values stay as written, and a repeated attribute keeps its last value.
Tag readTag(const std::string& body) {
    Tag tag;
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) {
            ++i;
        }
    };
    skipSpace();
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    // Stopping at the slash makes br/ read as br.
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') {
        ++i;
    }
    tag.name = lower(body.substr(nameStart, i - nameStart));
    while (i < body.size()) {
        skipSpace();
        const std::size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) {
            ++i;
        }
        const std::string key = lower(body.substr(keyStart, i - keyStart));
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '\'' || body[i] == '"')) {
                const char quote = body[i++];
                const std::size_t end = body.find(quote, i);
                // A quote that is never closed takes the rest of the tag as its value.
                value = body.substr(i, end == std::string::npos ? std::string::npos : end - i);
                i = end == std::string::npos ? body.size() : end + 1;
            } else {
                const std::size_t start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) {
                    ++i;
                }
                value = body.substr(start, i - start);
            }
        }
        if (!key.empty() && key != "/") {
            tag.attributes[key] = value;
        }
        if (keyStart == i) {
            ++i;
        }
    }
    return tag;
}

// Accepts exactly a # and six hex digits in either case. from_chars stops at the first character
// it can't use, so the pointer check is what refuses #12345G. Callers keep the inherited colour
// when nothing comes back.
std::optional<std::uint32_t> parseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto result = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// An absolute size, or one relative to the size in force ("+2", "-1").
std::optional<double> parseSize(const std::string& text, double current) {
    if (text.empty()) {
        return std::nullopt;
    }
    const bool relative = text[0] == '+' || text[0] == '-';
    double value = 0;
    // from_chars reads a minus sign but refuses a plus, so only the plus is stepped over. The
    // value then carries its own sign: with 12 in force, +2 gives 14 and -1 gives 11.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return relative ? current + value : value;
}

const std::map<std::string, std::string>& entities() {
    static const std::map<std::string, std::string> table{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    return table;
}

// Text runs keep their line breaks as <br>; attributes have none to keep.
std::string escapeRun(const std::string& text) {
    std::string result;
    // The text is escaped before the breaks go in; in the other order the brackets of the break
    // would be escaped too.
    for (const char c : HtmlText::escape(text)) {
        if (c == '\n') {
            result += "<br>";
        } else {
            result += c;
        }
    }
    return result;
}

// Collects text and the byte ranges of its runs, end exclusive. Runs follow one another without
// gaps, are never empty, and grow when format and link match the last one: ab then c in one format
// make a single run from 0 to 3.
struct Builder {
    StyledText result;

    void append(const std::string& text, const TextFormat& format, const std::string& url) {
        if (text.empty()) {
            return;
        }
        const std::size_t begin = result.text.size();
        result.text += text;
        if (!result.runs.empty() && result.runs.back().format == format && result.runs.back().url == url) {
            result.runs.back().end = result.text.size();
            return;
        }
        result.runs.push_back({begin, result.text.size(), format, url});
    }
};

// What holds inside one open tag. Each entry is a full copy of the format, so closing a tag only
// means dropping entries.
struct State {
    std::string tag;
    TextFormat format;
    std::string url;
};

} // namespace

StyledText HtmlText::parse(const std::string& html, const TextFormat& base) {
    Builder builder;
    // The bottom entry carries the base format and is never removed, so stack.back() always
    // exists.
    std::vector<State> stack{{"", base, ""}};
    std::string pending;
    const auto flush = [&] {
        builder.append(pending, stack.back().format, stack.back().url);
        pending.clear();
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            const std::size_t semicolon = html.find(';', i);
            // The longest known names have four letters, which puts the semicolon 5 bytes after
            // the ampersand, within this limit. Without a match the ampersand is kept as ordinary
            // text.
            if (semicolon != std::string::npos && semicolon - i <= 6) {
                const auto entity = entities().find(lower(html.substr(i + 1, semicolon - i - 1)));
                if (entity != entities().end()) {
                    pending += entity->second;
                    i = semicolon + 1;
                    continue;
                }
            }
            pending += c;
            ++i;
            continue;
        }
        // An opening bracket with no closing one after it is plain text. The first closing bracket
        // ends the tag even inside a quoted value, which is why escape replaces that character.
        const std::size_t close = c == '<' ? html.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            pending += c;
            ++i;
            continue;
        }
        const Tag tag = readTag(html.substr(i + 1, close - i - 1));
        i = close + 1;
        // Text before the tag must get the format that held before it.
        flush();
        // Handled ahead of the closing check and never put on the stack, as a break encloses
        // nothing.
        if (tag.name == "br") {
            builder.append("\n", stack.back().format, stack.back().url);
            continue;
        }
        if (tag.closing) {
            // Close up to the innermost open tag of that name; a stray closing tag does nothing.
            for (std::size_t depth = stack.size(); depth-- > 1;) {
                if (stack[depth].tag == tag.name) {
                    // Also drops tags opened inside and left unclosed: closing b while i is open
                    // within it ends both.
                    stack.resize(depth);
                    // A paragraph that ends the input adds no line break, so no empty last line
                    // appears. The break takes the format outside the paragraph.
                    if (tag.name == "p" && i < html.size()) {
                        builder.append("\n", stack.back().format, stack.back().url);
                    }
                    break;
                }
            }
            continue;
        }
        State next{tag.name, stack.back().format, stack.back().url};
        const auto attribute = [&](const std::string& name) -> const std::string* {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? nullptr : &found->second;
        };
        if (tag.name == "b") {
            next.format.bold = true;
        } else if (tag.name == "i") {
            next.format.italic = true;
        } else if (tag.name == "u") {
            next.format.underline = true;
        } else if (tag.name == "font") {
            if (const auto* face = attribute("face")) {
                next.format.font = *face;
            }
            if (const auto* size = attribute("size")) {
                // A relative size builds on the enclosing one, or on 12 if none is set. Unreadable
                // sizes leave the inherited one.
                if (const auto value = parseSize(*size, next.format.size.value_or(12))) {
                    next.format.size = value;
                }
            }
            if (const auto* color = attribute("color")) {
                if (const auto value = parseColor(*color)) {
                    next.format.color = value;
                }
            }
        } else if (tag.name == "a") {
            if (const auto* href = attribute("href")) {
                next.url = *href;
            }
        } else if (tag.name == "p") {
            if (const auto* align = attribute("align")) {
                next.format.align = lower(*align);
            }
        } else {
            // An unknown tag is not stacked, so its closing tag later finds no match and is
            // ignored as well.
            continue;
        }
        stack.push_back(std::move(next));
    }
    // Text after the last tag is still pending here. Tags left open need no closing.
    flush();
    return builder.result;
}

// Works in one pass over the input, so the ampersands it adds are not escaped again.
std::string HtmlText::escape(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// Only text covered by a run is written. A run must begin within the text, as substr throws
// otherwise.
std::string HtmlText::write(const StyledText& styled) {
    std::string html;
    for (const auto& run : styled.runs) {
        const TextFormat& f = run.format;
        std::string open = "<font";
        if (f.font) {
            open += " face=\"" + escape(*f.font) + "\"";
        }
        if (f.size) {
            char size[32];
            std::snprintf(size, sizeof size, "%g", *f.size);
            open += std::string(" size=\"") + size + "\"";
        }
        if (f.color) {
            char color[16];
            // The mask and the padding always give six digits, the only length parseColor takes:
            // 0xFF becomes #0000FF.
            std::snprintf(color, sizeof color, "#%06X", *f.color & 0xFFFFFF);
            open += std::string(" color=\"") + color + "\"";
        }
        std::string close = "</font>";
        open += ">";
        // Adds opening tags at the end and closing tags at the front, so they nest: font, b, i is
        // closed as i, b, font.
        const auto wrap = [&](bool on, const std::string& name) {
            if (on) {
                open += "<" + name + ">";
                close = "</" + name + ">" + close;
            }
        };
        wrap(f.bold.value_or(false), "b");
        wrap(f.italic.value_or(false), "i");
        wrap(f.underline.value_or(false), "u");
        if (!run.url.empty()) {
            open += "<a href=\"" + escape(run.url) + "\">";
            close = "</a>" + close;
        }
        html += open + escapeRun(styled.text.substr(run.begin, run.end - run.begin)) + close;
    }
    return html;
}

} // namespace platform::display
