#include "comm/client/serialization/XMLSerialization/XSDElement.h"

#include "foundation/logging/Logger.h"

namespace client::serialization::xmlserialization {

namespace {
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization.XSDElement");
    return instance;
}
} // namespace

XSDElement::XSDElement(std::shared_ptr<SchemaClasses> classes) : _classes(std::move(classes)) {}

const XSDElement::IXSDElement* XSDElement::getChildByName(std::string_view name) const {
    if (_lastChild && _lastChild->Name() == name) {
        return _lastChild;
    }
    for (const IXSDElement* child : childList()) {
        if (child->Name() == name) {
            _lastChild = child;
            return child;
        }
    }
    return nullptr;
}

const XSDElement::IXSDElement* XSDElement::FirstChild() const {
    const ChildList& children = childList();
    return children.empty() ? nullptr : children.front();
}

XSDElement::ChildList& XSDElement::childList() const {
    if (!_children) {
        _ownChildren = std::make_unique<ChildList>();
        _children = _ownChildren.get();
    }
    return *_children;
}

void XSDElement::setAttributes(ChildList attributes) {
    _attributes = std::move(attributes);
    std::unordered_set<std::string_view> names;
    _attributeNamesUnique = true;
    for (const IXSDElement* attribute : _attributes) {
        _attributeNamesUnique = names.insert(attribute->Name()).second && _attributeNamesUnique;
    }
}

void XSDElement::setClassRef(std::optional<std::string> classRef) {
    _classRef = std::move(classRef);
    _lookedUp = false;
    _resolvedClass = nullptr;
}

const RecordClass* XSDElement::createClassRef() const {
    if (_lookedUp || !_classRef) {
        return _resolvedClass;
    }
    _lookedUp = true;
    const auto& registry = _classes->registry;
    _resolvedClass = registry ? registry->lookUp(*_classRef) : RecordRegistry::valueKind(*_classRef);
    if (!_resolvedClass && _classes->missing.insert(*_classRef).second) {
        logger()->warning("Could not find class: " + *_classRef);
    }
    return _resolvedClass;
}

const platform::reflect::Field* XSDElement::fieldOf(const platform::reflect::Record& record) const {
    const platform::reflect::FieldTable& table = record.fields();
    if (&table != _fieldTable) {
        _fieldTable = &table;
        _field = table.find(_name);
    }
    return _field;
}

std::string XSDElement::toString() const {
    return "XSDElement(" + _name + ", " + _classRef.value_or("null") + ")";
}

} // namespace client::serialization::xmlserialization
