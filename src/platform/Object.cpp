/*
 * Names values by their runtime type and tells whole numbers from fractions.
 */
#include "platform/Object.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace platform {

std::string Object::className() const { return unqualifiedTypeName(typeid(*this)); }

// The finite check is needed for infinity, which equals its own truncation; 3.0 passes, 3.5 does
// not.
bool Number::isWhole() const { return std::isfinite(_value) && std::trunc(_value) == _value; }

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments before looking for the last scope, so "a::B<c::D>" gives "B".
    const auto angle = name.find('<');
    const std::string head = name.substr(0, angle);
    const auto scope = head.rfind("::");
    return scope == std::string::npos ? head : head.substr(scope + 2);
}

} // namespace platform
