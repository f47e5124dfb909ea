/*
 * Keeps a table from method name to declared types and callable, and checks given values against
 * those types. A call by name takes find, a comparison of the value count with arity,
 * firstMismatch and then the method itself. No step performs another, so the caller has to keep
 * that order.
 */
#include "foundation/client/util/InvokableMethods.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"

namespace client::util {

namespace {

// A named parameter is judged by its value.
platform::ObjectPtr valueOf(const platform::ObjectPtr& value) {
    const auto named = std::dynamic_pointer_cast<interfaces::util::model::NamedParameter>(value);
    return named ? named->value() : value;
}

bool fits(InvokableMethods::ParameterType type, const platform::ObjectPtr& given) {
    using Type = InvokableMethods::ParameterType;
    const auto value = valueOf(given);
    // This comes before the type tests because a missing value would fail their casts.
    if (!value || type == Type::Any) {
        return true;
    }
    const auto number = std::dynamic_pointer_cast<platform::Number>(value);
    switch (type) {
    case Type::Integer:
        // A number of 3 fits both Integer and Number, while 3.5 fits only Number.
        return number && number->isWhole();
    case Type::Number:
        return number != nullptr;
    case Type::Text:
        return std::dynamic_pointer_cast<platform::Text>(value) != nullptr;
    case Type::Any:
        break;
    }
    return true;
}

} // namespace

std::optional<std::size_t>
InvokableMethods::Entry::firstMismatch(const std::vector<platform::ObjectPtr>& values) const {
    // Stops at the shorter of the two lists, so a wrong number of values is not reported as a
    // mismatch.
    for (std::size_t at = 0; at < parameterTypes.size() && at < values.size(); ++at) {
        if (!fits(parameterTypes[at], values[at])) {
            return at;
        }
    }
    return std::nullopt;
}

void InvokableMethods::add(const std::string& name, std::vector<ParameterType> parameterTypes,
                           Method method) {
    // Adding a name again replaces its earlier entry.
    _entries[name] = Entry{std::move(parameterTypes), std::move(method)};
}

const InvokableMethods::Entry* InvokableMethods::find(const std::string& name) const {
    auto found = _entries.find(name);
    // The pointer stays valid while other names are added, since map entries do not move.
    return found == _entries.end() ? nullptr : &found->second;
}

std::string InvokableMethods::nameOf(ParameterType type) {
    switch (type) {
    case ParameterType::Integer:
        return "an integer";
    case ParameterType::Number:
        return "a number";
    case ParameterType::Text:
        return "a text";
    case ParameterType::Any:
        break;
    }
    return "any value";
}

} // namespace client::util
