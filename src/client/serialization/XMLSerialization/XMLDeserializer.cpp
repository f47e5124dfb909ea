/*
 * Walks an XML element and its compiled schema side by side and builds a reflected value from
 * them. deserialize looks up the root's entry by local name; readElement then makes an empty value
 * of the entry's class, fills the attributes, and recurses into each child element, whose value
 * storeChild puts into the parent's record. Input that does not fit the schema is logged and gives
 * none for that element, while a class or field that cannot take the data throws MappingError out
 * through all levels. The counter and the error flag are shared by the whole recursion and are not
 * reset between calls.
 */
#include "client/serialization/XMLSerialization/XMLDeserializer.h"

#include "client/serialization/XMLSerialization/MappingError.h"
#include "client/serialization/XMLSerialization/RecordClass.h"
#include "client/serialization/XMLSerialization/SchemaTypes.h"
#include "logging/Logger.h"

namespace client::serialization::xmlserialization {

using platform::reflect::Record;
using platform::reflect::Value;
using platform::xml::Node;

namespace {
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization.XMLDeserializer");
    return instance;
}
} // namespace

// The info level is asked once here, so a reader does not notice a level that changes during its
// life.
XMLDeserializer::XMLDeserializer(std::shared_ptr<const IXSDShema> shema)
    : _shema(std::move(shema)), _traced(logger()->isInfoEnabled()) {}

// A filled result can still come with error = true. If a grandchild's name is unknown, the child
// around it becomes none and is skipped, yet the root is returned with its other fields.
Value XMLDeserializer::deserialize(const Node& element) {
    Value result = readElement(_shema->getElementByName(element.localName()), element);
    if (logger()->isFineEnabled()) {
        logger()->fine(std::string("deserialization completed. error = ") + (_error ? "true" : "false"));
    }
    return result;
}

Value XMLDeserializer::readElement(const IXSDElement* entry, const Node& element) {
    const bool info = _traced;
    if (info) {
        logger()->info("write counter=" + std::to_string(_counter));
    }
    // Failed elements count too, since this runs before the checks.
    ++_counter;
    // Only the root can arrive without an entry, because the child loop tests its entry before it
    // recurses.
    if (!entry) {
        logger()->severe("currentElement is null :(. Cannot continue. ");
        return {};
    }
    if (!entry->ClassRef()) {
        logger()->severe("class ref is null!!. Cannot continue");
        return {};
    }
    if (info) {
        logger()->info(":) currentElement is:" + *entry->ClassRef());
    }
    const RecordClass* recordClass = entry->createClassRef();
    // Giving none here makes the parent skip this whole subtree and go on with the next sibling.
    if (!recordClass) {
        logger()->fine("Class not present in library, will skip it and continue parsing");
        return {};
    }
    Value result = recordClass->createEmpty();
    if (recordClass->isRecord()) {
        // The cast shares the object that result holds, so filling record fills result.
        auto record = std::dynamic_pointer_cast<Record>(std::get<platform::ObjectPtr>(result));
        if (!record) {
            throw MappingError("the class " + recordClass->name() + " is no record");
        }
        readAttributes(entry, element, *record);
    }

    // An element without children keeps the value from createEmpty, with its attributes if it is a
    // record.
    for (const Node& child : element.children()) {
        if (child.isText()) {
            // The first text child decides the whole value: it replaces result and later children
            // are not read. A class that cannot be made from text answers nullopt.
            std::optional<Value> value = recordClass->fromText(child.text());
            if (!value) {
                throw MappingError("the record element " + element.localName() + " holds text");
            }
            return *value;
        }
        const std::string childName = child.localName();
        const IXSDElement* childEntry = entry->getChildByName(childName);
        // One unknown child gives up the whole element, including the children already stored in
        // result.
        if (!childEntry) {
            logger()->warning("XML does not match with the shema. Parent = " + entry->toString() +
                              ", Child = _" + childName + ": does not exists!");
            _error = true;
            return {};
        }
        if (info) {
            logger()->info("childElement=_" + childEntry->Name());
        }
        Value value = readElement(childEntry, child);
        // Only the unreadable child is lost. Of three items in a list whose second fails, the
        // first and third are appended.
        if (platform::reflect::isNone(value)) {
            logger()->warning("element will not be added because it could not be parsed: _" +
                              childEntry->Name());
            continue;
        }
        storeChild(*childEntry, std::move(value), result);
    }
    return result;
}

void XMLDeserializer::readAttributes(const IXSDElement* entry, const Node& element, Record& record) {
    // An element in no namespace has plain attributes, found by name; otherwise its attributes
    // are resolved once and looked up in its own namespace.
    const std::string ns = element.namespaceUri();
    std::vector<platform::xml::Attribute> qualified;
    if (!ns.empty()) {
        qualified = element.attributes();
    }
    auto attributeText = [&](const std::string& name) -> std::optional<std::string> {
        if (ns.empty()) {
            return element.attribute(name);
        }
        for (auto& attribute : qualified) {
            // Both name and namespace must match, so an attribute from another namespace counts as
            // absent.
            if (attribute.localName == name && attribute.namespaceUri == ns) {
                return attribute.value;
            }
        }
        return std::nullopt;
    };
    // The schema's attributes drive the loop, so one that only the document has is passed over
    // without a log line.
    SchemaTypes::forEachAttribute(*_shema, *entry, [&](const IXSDElement& attributeEntry) {
        const RecordClass* attributeClass = attributeEntry.createClassRef();
        if (!attributeClass) {
            throw MappingError("the attribute " + attributeEntry.Name() + " has no known class");
        }
        std::optional<std::string> text = attributeText(attributeEntry.Name());
        const bool present = text.has_value();
        // An absent attribute is converted too, from an empty text, so its field is set in either
        // case.
        std::optional<Value> value = attributeClass->fromText(present ? std::move(*text) : std::string());
        if (!value) {
            throw MappingError("the attribute " + attributeEntry.Name() + " is of a record class");
        }
        const platform::reflect::Field* field = attributeEntry.fieldOf(record);
        if (!field || !field->set(record, std::move(*value))) {
            throw MappingError("the record " + record.className() + " has no field " + attributeEntry.Name() +
                               " for its value");
        }
        // The flag field is what tells an absent attribute from one that is present but empty.
        if (const platform::reflect::Field* flag = field->presenceFlag()) {
            flag->set(record, present);
        }
    });
}

void XMLDeserializer::storeChild(const IXSDElement& childEntry, Value value, Value& result) {
    auto object = std::get_if<platform::ObjectPtr>(&result);
    auto record = object ? std::dynamic_pointer_cast<Record>(*object) : nullptr;
    // A null field covers three cases: result holds no object, the object is no record, or the
    // record lacks the field.
    const platform::reflect::Field* field = record ? childEntry.fieldOf(*record) : nullptr;
    if (!field) {
        throw MappingError("no field " + childEntry.Name() + " to hold a child element");
    }
    // An entry that may occur once is set, so a repeated child replaces the earlier value; with
    // any other limit, such as "unbounded", each child is appended.
    bool stored = childEntry.MaxOccurs() == 1 ? field->set(*record, std::move(value))
                                              : field->append(*record, std::move(value));
    if (!stored) {
        throw MappingError("the field " + childEntry.Name() + " of " + record->className() +
                           " cannot hold its child element");
    }
}

} // namespace client::serialization::xmlserialization
