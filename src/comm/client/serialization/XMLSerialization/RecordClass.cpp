/*
 * Turns schema class names' targets into values: a value kind goes through ValueText, while record
 * and enumeration classes call their factory for a new object each time.
 */
#include "comm/client/serialization/XMLSerialization/RecordClass.h"

#include "comm/client/serialization/XMLSerialization/ValueText.h"
#include "platform/reflect/Record.h"

namespace client::serialization::xmlserialization {

using platform::reflect::Value;

RecordClass::RecordClass(std::string name, platform::reflect::ValueKind kind)
    : _name(std::move(name)), _sort(Sort::Value), _kind(kind) {}

// Leaves _kind at its default Text, which means nothing for these sorts; test isValue before using
// kind.
RecordClass::RecordClass(std::string name, Sort sort, Factory factory)
    : _name(std::move(name)), _sort(sort), _factory(std::move(factory)) {}

Value RecordClass::createEmpty() const {
    if (!isValue()) {
        return _factory();
    }
    return ValueText::read(_kind, "");
}

std::optional<Value> RecordClass::fromText(std::string_view text) const {
    switch (_sort) {
    case Sort::Value:
        return ValueText::read(_kind, text);
    case Sort::Enumeration: {
        auto record = std::dynamic_pointer_cast<platform::reflect::EnumerationRecord>(_factory());
        // The cast gives null when the factory's object is no EnumerationRecord, and the text then
        // has no value.
        if (!record) {
            return std::nullopt;
        }
        record->setFromText(std::string(text));
        return Value(platform::ObjectPtr(record));
    }
    case Sort::Record:
        break;
    }
    return std::nullopt;
}

} // namespace client::serialization::xmlserialization
