#pragma once

#include "platform/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client::util {

// The methods an object offers to be called by name from a server message, each with the types
// of the values it declares. Only what is listed here can be called that way, and only with
// values of those types.
class InvokableMethods {
public:
    // What a declared value accepts. A value that is missing (none, or a named parameter without
    // a value) fits every type: the method is told of it as none.
    enum class ParameterType { Any, Integer, Number, Text };
    using Method = std::function<void(const std::vector<platform::ObjectPtr>& values)>;
    struct Entry {
        std::vector<ParameterType> parameterTypes;
        Method method;
        std::size_t arity() const { return parameterTypes.size(); }
        // The position of the first value that does not fit its declared type; none when all fit.
        // values must have the declared number of entries.
        std::optional<std::size_t> firstMismatch(const std::vector<platform::ObjectPtr>& values) const;
    };

    void add(const std::string& name, std::vector<ParameterType> parameterTypes, Method method);
    const Entry* find(const std::string& name) const;

    // The type's name as the log lines give it.
    static std::string nameOf(ParameterType type);

private:
    std::map<std::string, Entry> _entries;
};

// An object whose methods a server message may name.
class IInvokable {
public:
    virtual ~IInvokable() = default;
    virtual const InvokableMethods& invokableMethods() const = 0;
};

} // namespace client::util
