#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace slot::spin {

// The tuning values of a spin as a game view writes them: named parts ("delay", "launch",
// "move", "swing") of named numbers, and for a set a list of per-reel records under "reels".
// A key is missing, present with the null value, or present with a value, and the spin
// function factory tells these apart. Records are shared: values the factory writes back stay
// in the caller's objects.
class SpinParameters {
public:
    using Ptr = std::shared_ptr<SpinParameters>;
    using List = std::vector<Ptr>;
    using Null = std::monostate;
    using Value = std::variant<Null, double, Ptr, List>;
    using Entry = std::pair<const std::string, Value>;

    SpinParameters() = default;
    SpinParameters(std::initializer_list<Entry> entries);
    static Ptr make(std::initializer_list<Entry> entries = {});

    SpinParameters& set(const std::string& key, Value value);

    // True when the key exists, whatever its value.
    bool has(std::string_view key) const;
    // The number under the key; nothing when the key is missing, null or not a number.
    std::optional<double> number(std::string_view key) const;
    // The record under the key; none when the key is missing, null or not a record.
    Ptr part(std::string_view key) const;
    // The list under the key; none when the key is missing, null or not a list.
    const List* list(std::string_view key) const;

private:
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace slot::spin
