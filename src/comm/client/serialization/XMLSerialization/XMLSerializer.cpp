#include "comm/client/serialization/XMLSerialization/XMLSerializer.h"

#include "comm/client/serialization/XMLSerialization/MappingError.h"
#include "comm/client/serialization/XMLSerialization/ValueText.h"
#include "platform/xml/XmlParser.h"

namespace client::serialization::xmlserialization {

using platform::reflect::Field;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

constexpr const char* DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

void appendEscaped(std::string& out, const std::string& text, bool inAttribute) {
    const char* special = inAttribute ? "&<>\"" : "&<>";
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(special); at != std::string::npos;
         at = text.find_first_of(special, start)) {
        out.append(text, start, at - start);
        switch (text[at]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += "&quot;";
        }
        start = at + 1;
    }
    out.append(text, start, std::string::npos);
}

const Field& fieldOf(const Record& record, const client::interfaces::serialization::IXSDElement& entry) {
    const Field* field = entry.fieldOf(record);
    if (!field) {
        throw MappingError("the record " + record.className() + " has no field " + entry.Name());
    }
    return *field;
}

} // namespace

XMLSerializer::XMLSerializer(std::shared_ptr<const IXSDShema> shema) : _shema(std::move(shema)) {
    if (const auto* target = _shema->TargetNamespace()) {
        _prefix = target->NamespaceFlag() + ":";
    }
}

std::string XMLSerializer::serializeToText(const Record& record) {
    const IXSDElement* entry = _shema->getElementByName(record.className());
    if (!entry) {
        throw MappingError("the schema has no definition for the record class " + record.className());
    }
    std::string out;
    out.reserve(1024);
    out += DECLARATION;
    writeElement(&record, Value{}, *entry, out);
    return out;
}

std::optional<platform::xml::Node> XMLSerializer::serialize(const Record& record) {
    return platform::xml::XmlParser::parse(serializeToText(record));
}

void XMLSerializer::writeValue(const Value& value, const IXSDElement& entry, std::string& out) const {
    auto object = std::get_if<platform::ObjectPtr>(&value);
    writeElement(object ? dynamic_cast<const Record*>(object->get()) : nullptr, value, entry, out);
}

void XMLSerializer::writeElement(const Record* record, const Value& value, const IXSDElement& entry,
                                 std::string& out) const {
    out += '<';
    out += _prefix;
    out += entry.Name();
    if (record) {
        writeAttributes(*record, entry, out);
    }
    out += '>';
    if (record) {
        writeChildren(*record, entry, out);
    } else if (entry.Children().empty()) {
        std::optional<std::string> text = ValueText::write(value);
        if (!text) {
            throw MappingError("the value of " + entry.Name() + " has no text form");
        }
        appendEscaped(out, *text, false);
    }
    out += "</";
    out += _prefix;
    out += entry.Name();
    out += '>';
}

void XMLSerializer::writeAttributes(const Record& record, const IXSDElement& entry, std::string& out) const {
    for (const IXSDElement* each : entry.Attributes()) {
        const IXSDElement& attribute = *each;
        const Field& field = fieldOf(record, attribute);
        Value value = field.get(record);
        if (!attribute.IsRequired()) {
            if (platform::reflect::isNumberOrBoolean(value)) {
                const Field* flag = field.presenceFlag();
                if (flag && !std::get<bool>(flag->get(record))) {
                    continue;
                }
            } else if (platform::reflect::isNone(value)) {
                continue;
            }
        }
        std::optional<std::string> text = platform::reflect::isNone(value) ? "null" : ValueText::write(value);
        if (!text) {
            throw MappingError("the attribute " + attribute.Name() + " of " + record.className() +
                               " has no text form");
        }
        out += ' ';
        out += _prefix;
        out += attribute.Name();
        out += "=\"";
        appendEscaped(out, *text, true);
        out += '"';
    }
}

void XMLSerializer::writeChildren(const Record& record, const IXSDElement& entry, std::string& out) const {
    for (const IXSDElement* child : entry.Children()) {
        if (child->IsAttribute()) {
            continue;
        }
        const Field& field = fieldOf(record, *child);
        if (field.isList()) {
            if (auto items = field.items(record)) {
                for (const Value& item : *items) {
                    writeValue(item, *child, out);
                }
            }
        } else {
            Value value = field.get(record);
            if (!platform::reflect::isNone(value)) {
                writeValue(value, *child, out);
            }
        }
    }
}

} // namespace client::serialization::xmlserialization
