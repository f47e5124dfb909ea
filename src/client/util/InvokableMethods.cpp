/*
 * Keeps methods by name: adding a name again replaces its entry, and looking up an unknown one
 * gives null.
 */
#include "client/util/InvokableMethods.h"

namespace client::util {

void InvokableMethods::add(const std::string& name, std::size_t arity, Method method) {
    _entries[name] = Entry{arity, std::move(method)};
}

const InvokableMethods::Entry* InvokableMethods::find(const std::string& name) const {
    auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace client::util
