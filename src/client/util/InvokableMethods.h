#pragma once

#include "platform/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace client::util {

// The methods an object offers to be called by name from a server message, each with the
// number of values it declares. Only what is listed here can be called that way.
class InvokableMethods {
public:
    using Method = std::function<void(const std::vector<platform::ObjectPtr>& values)>;
    struct Entry {
        std::size_t arity;
        Method method;
    };

    void add(const std::string& name, std::size_t arity, Method method);
    const Entry* find(const std::string& name) const;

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
