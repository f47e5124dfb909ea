/*
 * Maps class names to RecordClass objects for one package. Look-ups try the six shared value kinds
 * first, then the package's own classes.
 */
#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"

#include <array>

namespace client::serialization::xmlserialization {

using platform::reflect::ValueKind;

RecordRegistry::RecordRegistry(std::string package) : _package(std::move(package)) {}

void RecordRegistry::addValueKind(const std::string& typeName, ValueKind kind) {
    // With package "p", the type name "long" is stored as "p.long" and found only by that full
    // name.
    add(RecordClass(qualify(typeName), kind));
}

void RecordRegistry::add(RecordClass recordClass) {
    // Copied first because recordClass is moved from in the next statement. A name registered
    // twice keeps the later class.
    std::string name = recordClass.name();
    _classes.insert_or_assign(std::move(name), std::move(recordClass));
}

const RecordClass* RecordRegistry::lookUp(std::string_view className) const {
    if (const RecordClass* kind = valueKind(className)) {
        return kind;
    }
    auto it = _classes.find(className);
    return it == _classes.end() ? nullptr : &it->second;
}

const RecordClass* RecordRegistry::valueKind(std::string_view name) {
    // Static, so the returned pointers stay valid beyond any single registry.
    static const std::array<RecordClass, 6> kinds = {
        RecordClass(TEXT, ValueKind::Text),
        RecordClass(INTEGER, ValueKind::Integer),
        RecordClass(UNSIGNED_INTEGER, ValueKind::UnsignedInteger),
        RecordClass(REAL, ValueKind::Real),
        RecordClass(BOOLEAN, ValueKind::Boolean),
        RecordClass(DATE_TIME, ValueKind::DateTime),
    };
    for (const RecordClass& kind : kinds) {
        if (kind.name() == name) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace client::serialization::xmlserialization
