#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver::game {

class SlotScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one dealt game takes from a script instead of the random source. Anything a line leaves
// out is drawn as usual.
struct SlotScriptLine {
    std::optional<std::vector<int>> stops;
    std::optional<bool> doubling;
    // Steps of the joker round, 0 for none.
    std::optional<int> joker;
    std::optional<std::pair<int, int>> wheels;
    std::optional<int> award;
    // "RED", "BLACK" or "SAFETY": how the gamble after this game comes out.
    std::optional<std::string> gamble;
};

// The lines of a script file, one dealt game (base or free) each, taken in order:
//   stops=3,7,12 double=1 joker=5 wheels=2,7 award=10 gamble=RED
// Empty lines and lines starting with "#" are skipped.
class SlotScript {
public:
    SlotScript() = default;
    explicit SlotScript(std::vector<SlotScriptLine> lines) : _lines(std::move(lines)) {}

    // Throws SlotScriptError naming the line that cannot be read.
    static SlotScript parse(const std::string& text);
    static SlotScript load(const std::filesystem::path& file);

    // The next line, or nothing once the script is used up.
    std::optional<SlotScriptLine> next();

private:
    std::vector<SlotScriptLine> _lines;
    std::size_t _next = 0;
};

} // namespace devserver::game
