#include "comm/client/serialization/XMLSerialization/XMLDeserializer.h"

#include "comm/client/serialization/XMLSerialization/MappingError.h"
#include "comm/client/serialization/XMLSerialization/RecordClass.h"
#include "foundation/logging/Logger.h"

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

XMLDeserializer::XMLDeserializer(std::shared_ptr<const IXSDShema> shema)
    : _shema(std::move(shema)), _traced(logger()->isInfoEnabled()) {}

bool XMLDeserializer::logsEachRead() {
    return logger()->isInfoEnabled();
}

Value XMLDeserializer::deserialize(const Node& element) {
    Value result =
        readElement(_shema->getElementByName(element.localNameView()), element, element.namespaceUri());
    if (logger()->isFineEnabled()) {
        logger()->fine(std::string("deserialization completed. error = ") + (_error ? "true" : "false"));
    }
    return result;
}

Value XMLDeserializer::readElement(const IXSDElement* entry, const Node& element,
                                   const std::string& parentNamespaceUri) {
    const bool info = _traced;
    if (info) {
        logger()->info("write counter=" + std::to_string(_counter));
    }
    ++_counter;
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
    if (!recordClass) {
        logger()->fine("Class not present in library, will skip it and continue parsing");
        return {};
    }
    const bool ownNamespace = element.mayChangeNamespace();
    const std::string ownNamespaceUri = ownNamespace ? element.namespaceUri() : std::string();
    const std::string& namespaceUri = ownNamespace ? ownNamespaceUri : parentNamespaceUri;
    Value result = recordClass->createEmpty();
    Record* record = nullptr;
    if (recordClass->isRecord()) {
        record = dynamic_cast<Record*>(std::get<platform::ObjectPtr>(result).get());
        if (!record) {
            throw MappingError("the class " + recordClass->name() + " is no record");
        }
        readAttributes(entry, element, namespaceUri, *record);
    }

    for (auto child = element.firstChild(); child; child = child->nextSibling()) {
        if (child->isText()) {
            std::optional<Value> value = recordClass->fromText(child->textView());
            if (!value) {
                throw MappingError("the record element " + element.localName() + " holds text");
            }
            return *value;
        }
        const std::string_view childName = child->localNameView();
        const IXSDElement* childEntry = entry->getChildByName(childName);
        if (!childEntry) {
            logger()->warning("XML does not match with the shema. Parent = " + entry->toString() +
                              ", Child = _" + std::string(childName) + ": does not exists!");
            _error = true;
            return {};
        }
        if (info) {
            logger()->info("childElement=_" + childEntry->Name());
        }
        // An element skipped for a class the registry lacks was reported with that class, once.
        const bool reported = childEntry->classLookUpFailed();
        Value value = readElement(childEntry, *child, namespaceUri);
        if (platform::reflect::isNone(value)) {
            if (!reported) {
                logger()->warning("element will not be added because it could not be parsed: _" +
                                  childEntry->Name());
            }
            continue;
        }
        storeChild(*childEntry, std::move(value), record);
    }
    return result;
}

void XMLDeserializer::readAttributes(const IXSDElement* entry, const Node& element,
                                     const std::string& namespaceUri, Record& record) {
    const auto& entries = entry->Attributes();
    findAttributeTexts(*entry, element, namespaceUri);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const IXSDElement& attributeEntry = *entries[index];
        const RecordClass* attributeClass = attributeEntry.createClassRef();
        if (!attributeClass) {
            throw MappingError("the attribute " + attributeEntry.Name() + " has no known class");
        }
        const std::optional<std::string_view>& text = _texts[index];
        std::optional<Value> value = attributeClass->fromText(text.value_or(std::string_view{}));
        if (!value) {
            throw MappingError("the attribute " + attributeEntry.Name() + " is of a record class");
        }
        const platform::reflect::Field* field = attributeEntry.fieldOf(record);
        if (!field || !field->set(record, std::move(*value))) {
            throw MappingError("the record " + record.className() + " has no field " + attributeEntry.Name() +
                               " for its value");
        }
        if (const platform::reflect::Field* flag = field->presenceFlag()) {
            flag->set(record, text.has_value());
        }
    }
}

void XMLDeserializer::findAttributeTexts(const IXSDElement& entry, const Node& element,
                                         const std::string& namespaceUri) {
    const auto& entries = entry.Attributes();
    const std::size_t count = entries.size();
    _texts.assign(count, std::nullopt);
    // Attributes mostly come in the order of their entries, so the search for an attribute's
    // entry starts behind the entry the previous one matched. With names that repeat among the
    // entries, every entry of the name takes the text. Of two attributes of one name, the first
    // in the document counts.
    const bool unique = entry.AttributeNamesUnique();
    std::size_t start = 0;
    auto offer = [&](std::string_view name, std::string_view value) {
        for (std::size_t step = 0, index = start; step < count;
             ++step, index = index + 1 == count ? 0 : index + 1) {
            if (entries[index]->Name() != name) {
                continue;
            }
            if (!_texts[index]) {
                _texts[index] = value;
            }
            if (unique) {
                start = index + 1 == count ? 0 : index + 1;
                return;
            }
        }
    };
    // An element in no namespace has plain attributes, found by their name as written; in a
    // namespace, an attribute counts when its prefix resolves to the element's namespace.
    if (namespaceUri.empty()) {
        for (auto attribute = element.firstAttribute(); attribute; attribute = attribute.next()) {
            offer(attribute.name(), attribute.value());
        }
        return;
    }
    _qualified = element.attributes();
    for (const auto& attribute : _qualified) {
        if (attribute.namespaceUri == namespaceUri) {
            offer(attribute.localName, attribute.value);
        }
    }
}

void XMLDeserializer::storeChild(const IXSDElement& childEntry, Value value, Record* record) {
    const platform::reflect::Field* field = record ? childEntry.fieldOf(*record) : nullptr;
    if (!field) {
        throw MappingError("no field " + childEntry.Name() + " to hold a child element");
    }
    bool stored = childEntry.MaxOccurs() == 1 ? field->set(*record, std::move(value))
                                              : field->append(*record, std::move(value));
    if (!stored) {
        throw MappingError("the field " + childEntry.Name() + " of " + record->className() +
                           " cannot hold its child element");
    }
}

} // namespace client::serialization::xmlserialization
