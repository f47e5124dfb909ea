/*
 * Decides whether a compiled schema agrees with a declared set of record shapes, comparing entry
 * by entry and stopping at the first difference. matchesShapes looks up each shape's definition by
 * type name and hands it to matchesTree, which checks the entry's own lists and then descends into
 * children that are declared records themselves.
 */
#include "client/serialization/XMLSerialization/DirectReading.h"

#include <map>

namespace client::serialization::xmlserialization::direct {

using client::interfaces::serialization::IXSDElement;

namespace {

using ShapesByClass = std::map<std::string_view, const TypeShape*>;

// A compiled MaxOccurs of anything but 1 counts as a list. The null tests come first because later
// operands dereference what they check.
bool sameEntry(const IXSDElement* compiled, const ShapeEntry& expected) {
    return compiled && compiled->IsAttribute() == expected.attribute && compiled->Name() == expected.name &&
           compiled->ClassRef() && *compiled->ClassRef() == expected.classRef &&
           compiled->createClassRef() != nullptr && (compiled->MaxOccurs() != 1) == expected.list;
}

bool sameEntries(const std::vector<const IXSDElement*>& compiled, const std::vector<ShapeEntry>& expected) {
    if (compiled.size() != expected.size()) {
        return false;
    }
    for (std::size_t index = 0; index < expected.size(); ++index) {
        if (!sameEntry(compiled[index], expected[index])) {
            return false;
        }
    }
    return true;
}

// The entry and, through its children of record types, every entry the reader may come to.
bool matchesTree(const IXSDElement& entry, const TypeShape& shape, const ShapesByClass& shapes) {
    if (!sameEntries(entry.Attributes(), shape.attributes) ||
        !sameEntries(entry.Children(), shape.children)) {
        return false;
    }
    for (const IXSDElement* child : entry.Children()) {
        // sameEntries has already established that each child has a ClassRef. A class not in the
        // map is no declared record, so the descent ends at that child.
        const auto found = shapes.find(*child->ClassRef());
        if (found != shapes.end() && !matchesTree(*child, *found->second, shapes)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool matchesShapes(const client::interfaces::serialization::IXSDShema& shema,
                   const std::vector<TypeShape>& shapes) {
    ShapesByClass byClass;
    for (const TypeShape& shape : shapes) {
        // The map points into shapes and must not outlive it; emplace keeps the first shape for a
        // repeated classRef.
        byClass.emplace(shape.classRef, &shape);
    }
    for (const TypeShape& shape : shapes) {
        const IXSDElement* entry = shema.getElementByName(shape.type);
        if (!entry || !entry->ClassRef() || *entry->ClassRef() != shape.classRef ||
            !matchesTree(*entry, shape, byClass)) {
            return false;
        }
    }
    return true;
}

} // namespace client::serialization::xmlserialization::direct
