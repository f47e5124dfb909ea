/*
 * Stores the entries of one compiled schema and finds them again by name or by class name.
 * newElement makes and owns entries, the add methods index plain pointers in two tables, and
 * flattenAttributes follows once the types are complete. The tables own nothing, so a registered
 * entry must outlive the lookups that use it.
 */
#include "comm/client/serialization/XMLSerialization/XSDShema.h"

#include "comm/client/serialization/XMLSerialization/SchemaTypes.h"

namespace client::serialization::xmlserialization {

XSDShema::XSDShema(std::shared_ptr<const RecordRegistry> registry)
    : _classes(std::make_shared<SchemaClasses>(SchemaClasses{std::move(registry), {}})) {}

const XSDShema::IXSDNamespace* XSDShema::TargetNamespace() const {
    for (const auto& ns : _namespaces) {
        if (ns->IsTarget()) {
            return ns.get();
        }
    }
    return nullptr;
}

const XSDShema::IXSDElement* XSDShema::getElementByName(std::string_view typeName) const {
    auto it = _allElementsDictionarry.find(typeName);
    return it == _allElementsDictionarry.end() ? nullptr : it->second;
}

const XSDShema::IXSDElement* XSDShema::getElementByClassName(std::string_view className) const {
    auto it = _allElementsClassNamesDictionarry.find(className);
    return it == _allElementsClassNamesDictionarry.end() ? nullptr : it->second;
}

void XSDShema::addDisconnectedElement(const IXSDElement* element) {
    if (!element) {
        return;
    }
    addElementByName(element);
    if (element->ClassRef()) {
        _allElementsClassNamesDictionarry.try_emplace(*element->ClassRef(), element);
    }
}

void XSDShema::addElementByName(const IXSDElement* element) {
    if (element) {
        // The first entry under a name wins and later duplicates are ignored. The key is a copy,
        // so set the name before registering.
        _allElementsDictionarry.try_emplace(element->Name(), element);
    }
}

XSDElement* XSDShema::newElement() {
    // Entries are held by pointer, so addresses already handed out stay valid when the vector
    // grows.
    _entries.push_back(std::make_unique<XSDElement>(_classes));
    return _entries.back().get();
}

void XSDShema::flattenAttributes() {
    // newElement must not run during this walk, since growing the vector would invalidate the
    // iteration.
    for (const auto& entry : _entries) {
        XSDElement::ChildList attributes;
        SchemaTypes::forEachAttribute(
            *this, *entry, [&](const IXSDElement& attribute) { attributes.push_back(&attribute); });
        entry->setAttributes(std::move(attributes));
    }
}

} // namespace client::serialization::xmlserialization
