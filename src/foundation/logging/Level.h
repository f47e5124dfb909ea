#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace logging {

// A named severity. Levels compare by value only; the nine below are the only ones there are.
class Level {
public:
    static const Level ALL;
    static const Level FINEST;
    static const Level FINER;
    static const Level FINE;
    static const Level CONFIG;
    static const Level INFO;
    static const Level WARNING;
    static const Level SEVERE;
    static const Level OFF;

    // The level with exactly this name; throws IllegalArgumentError for none, InvalidLevelError
    // for any other text.
    static const Level& forName(const std::optional<std::string>& name);

    std::string getName() const { return std::string(_name); }
    double valueOf() const { return _value; }
    std::string toString() const;

    friend bool operator==(const Level& a, const Level& b) { return a._value == b._value; }
    friend auto operator<=>(const Level& a, const Level& b) { return a._value <=> b._value; }

private:
    constexpr Level(std::string_view name, double value) : _name(name), _value(value) {}

    std::string_view _name;
    double _value;
};

} // namespace logging
