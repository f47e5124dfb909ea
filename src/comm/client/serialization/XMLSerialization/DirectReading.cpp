/*
 * Decides whether an element can be read by a ready-made function instead of through the schema's
 * entries. The expected shapes are compared with the compiled schema recursively, from the entry
 * each type's name finds. SchemaDirectReading then picks a type by element name, has its shape
 * compared on first use, keeps that result, and calls the read function at the same position.
 * Every refusal is a nullopt, which leaves the element to the schema-driven reader.
 */
#include "comm/client/serialization/XMLSerialization/DirectReading.h"

#include <algorithm>
#include <map>

namespace client::serialization::xmlserialization::direct {

using client::interfaces::serialization::IXSDElement;

namespace {

using ShapesByClass = std::map<std::string_view, const TypeShape*>;

ShapesByClass byClass(const std::vector<TypeShape>& shapes) {
    ShapesByClass found;
    for (const TypeShape& shape : shapes) {
        // Points into the caller's vector, so the map must not outlive it. Of two shapes with one
        // classRef, emplace keeps the first.
        found.emplace(shape.classRef, &shape);
    }
    return found;
}

// A skipped entry's class is not looked up here: the schema-driven reader reports a missing
// class when it first meets an element of it, and the look-up would report it now.
bool sameEntry(const IXSDElement* compiled, const ShapeEntry& expected, TypeMatch& match) {
    // Any MaxOccurs other than 1 counts as a list. Passing this test also proves ClassRef
    // non-null, which matchesTree relies on.
    if (!compiled || compiled->IsAttribute() != expected.attribute || compiled->Name() != expected.name ||
        !compiled->ClassRef() || *compiled->ClassRef() != expected.classRef ||
        (compiled->MaxOccurs() != 1) != expected.list) {
        return false;
    }
    if (expected.skipped) {
        match.skipped.push_back(compiled);
        return true;
    }
    return compiled->createClassRef() != nullptr;
}

bool sameEntries(const std::vector<const IXSDElement*>& compiled, const std::vector<ShapeEntry>& expected,
                 TypeMatch& match) {
    if (compiled.size() != expected.size()) {
        return false;
    }
    for (std::size_t index = 0; index < expected.size(); ++index) {
        if (!sameEntry(compiled[index], expected[index], match)) {
            return false;
        }
    }
    return true;
}

// The entry and, through its children of record types, every entry the reader may come to.
bool matchesTree(const IXSDElement& entry, const TypeShape& shape, const ShapesByClass& shapes,
                 TypeMatch& match) {
    // Must come before the loop below, which dereferences each child's ClassRef without a test.
    if (!sameEntries(entry.Attributes(), shape.attributes, match) ||
        !sameEntries(entry.Children(), shape.children, match)) {
        return false;
    }
    for (const IXSDElement* child : entry.Children()) {
        const auto found = shapes.find(*child->ClassRef());
        // A child whose class has no shape, such as a plain value, is a leaf and ends the descent.
        if (found != shapes.end() && !matchesTree(*child, *found->second, shapes, match)) {
            return false;
        }
    }
    return true;
}

TypeMatch matchShape(const client::interfaces::serialization::IXSDShema& shema, const TypeShape& shape,
                     const ShapesByClass& shapes) {
    TypeMatch match;
    const IXSDElement* entry = shema.getElementByName(shape.type);
    match.matches = entry && entry->ClassRef() && *entry->ClassRef() == shape.classRef &&
                    matchesTree(*entry, shape, shapes, match);
    if (!match.matches) {
        // A failed comparison may have collected some skipped entries before it stopped; a partial
        // list must not be waited on.
        match.skipped.clear();
    }
    return match;
}

} // namespace

bool matchesShapes(const client::interfaces::serialization::IXSDShema& shema,
                   const std::vector<TypeShape>& shapes) {
    const ShapesByClass classes = byClass(shapes);
    for (const TypeShape& shape : shapes) {
        const TypeMatch match = matchShape(shema, shape, classes);
        // Stricter than SchemaDirectReading: a single skipped child is enough for false, as this
        // answer leaves no way to wait for its report.
        if (!match.matches || !match.skipped.empty()) {
            return false;
        }
    }
    return true;
}

TypeMatch matchShape(const client::interfaces::serialization::IXSDShema& shema, const TypeShape& shape,
                     const std::vector<TypeShape>& shapes) {
    return matchShape(shema, shape, byClass(shapes));
}

DescriptionReader::DescriptionReader(std::vector<TypeShape> shapes, std::vector<ReadFunction> readers)
    : _shapes(std::move(shapes)), _readers(std::move(readers)) {
    for (std::size_t index = 0; index < _shapes.size(); ++index) {
        _byName.emplace_back(_shapes[index].type, index);
    }
    // Sorted for the binary search in typeIndex; the stored index still gives the position in
    // _shapes and _readers, whose order stays as passed in.
    std::sort(_byName.begin(), _byName.end());
}

std::optional<std::size_t> DescriptionReader::typeIndex(std::string_view type) const {
    const auto found =
        std::lower_bound(_byName.begin(), _byName.end(), type,
                         [](const auto& entry, std::string_view name) { return entry.first < name; });
    // lower_bound gives the first name not less than the wanted one: with "A" and "C" known, "B"
    // lands on "C" and is refused here.
    if (found == _byName.end() || found->first != type) {
        return std::nullopt;
    }
    return found->second;
}

// Keeps a reference to the reader, which must outlive this object, but shares ownership of the
// schema. Each type starts with an empty slot in _matches, meaning not yet compared.
SchemaDirectReading::SchemaDirectReading(
    const DescriptionReader& reader,
    std::shared_ptr<const client::interfaces::serialization::IXSDShema> shema)
    : _reader(reader), _shema(std::move(shema)), _matches(reader.shapes().size()) {}

std::optional<platform::ObjectPtr> SchemaDirectReading::read(const platform::xml::Node& element) {
    const std::optional<std::size_t> type = _reader.typeIndex(element.localNameView());
    // The type must be known before ready may index _matches with it.
    if (!type || !ready(*type) || !element.namespaceUri().empty()) {
        return std::nullopt;
    }
    const platform::xml::NodeView view = element.view();
    if (view.declaresNamespaceWithin()) {
        return std::nullopt;
    }
    return _reader.read(*type, view);
}

bool SchemaDirectReading::ready(std::size_t typeIndex) {
    std::optional<TypeMatch>& match = _matches[typeIndex];
    if (!match) {
        match = matchShape(*_shema, _reader.shapes()[typeIndex], _reader.shapes());
    }
    if (!match->matches) {
        return false;
    }
    auto& waiting = match->skipped;
    // Checked again on each call, since look-ups fail only as the schema-driven reader meets the
    // entries. With two skipped entries and one reported, one remains and the answer is false;
    // once the second is reported the list is empty and stays so.
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [](const IXSDElement* entry) { return entry->classLookUpFailed(); }),
                  waiting.end());
    return waiting.empty();
}

} // namespace client::serialization::xmlserialization::direct
