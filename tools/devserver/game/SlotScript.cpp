/*
 * Turns script text into the settings that a SlotScript hands out game by game. Loading reads the
 * whole file and passes it to parse, which cuts it into lines; each line is split into key=value
 * words, and fields it doesn't name stay unset. Input that can't be read throws while parsing, so
 * no partly read script comes out.
 */
#include "devserver/game/SlotScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace devserver::game {

namespace {

// The number must fill the whole text: "12x" stops early and fails the end check, while an empty
// field, a plus sign or a value too large for int sets the error.
int integer(const std::string& text, const std::string& line) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        throw SlotScriptError("script line \"" + line + "\": \"" + text + "\" is no number");
    }
    return value;
}

// Empty text gives an empty list and a trailing comma adds nothing, but a gap as in 3,,7 throws.
std::vector<int> integers(const std::string& text, const std::string& line) {
    std::vector<int> values;
    std::istringstream fields(text);
    for (std::string field; std::getline(fields, field, ',');) {
        values.push_back(integer(field, line));
    }
    return values;
}

// A key given twice keeps its last value.
SlotScriptLine parseLine(const std::string& line) {
    SlotScriptLine parsed;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            throw SlotScriptError("script line \"" + line + "\": \"" + word + "\" is no key=value");
        }
        const std::string key = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        if (key == "stops") {
            parsed.stops = integers(value, line);
        } else if (key == "double") {
            parsed.doubling = integer(value, line) != 0;
        } else if (key == "joker") {
            parsed.joker = integer(value, line);
        } else if (key == "wheels") {
            const auto stops = integers(value, line);
            if (stops.size() != 2) {
                throw SlotScriptError("script line \"" + line + "\": wheels takes two stops");
            }
            parsed.wheels = std::pair{stops[0], stops[1]};
        } else if (key == "award") {
            parsed.award = integer(value, line);
        } else if (key == "gamble" && (value == "RED" || value == "BLACK" || value == "SAFETY")) {
            parsed.gamble = value;
        } else {
            // A gamble value outside the three, as in gamble=GREEN, also ends up here.
            throw SlotScriptError("script line \"" + line + "\": unknown \"" + word + "\"");
        }
    }
    return parsed;
}

} // namespace

SlotScript SlotScript::parse(const std::string& text) {
    std::vector<SlotScriptLine> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The blank test comes first, so front() is never called on an empty line. A "#" after
        // leading spaces doesn't count as a comment and fails in parseLine.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') {
            continue;
        }
        lines.push_back(parseLine(line));
    }
    return SlotScript(std::move(lines));
}

SlotScript SlotScript::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw SlotScriptError("cannot read the script " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::optional<SlotScriptLine> SlotScript::next() {
    if (_next >= _lines.size()) {
        return std::nullopt;
    }
    return _lines[_next++];
}

} // namespace devserver::game
