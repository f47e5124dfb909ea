#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "comm/client/serialization/XMLSerialization/RecordSlab.h"
#include "comm/client/serialization/XMLSerialization/ValueText.h"
#include "platform/reflect/FieldConversion.h"
#include "platform/xml/Node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace client::serialization::xmlserialization {

// The pieces of the direct readers that recordgen.py writes per record description: readers
// that fill the typed members of a record from its element without the schema's entries, for
// documents of the usual shape. They give the records the schema-driven reader gives, and are
// used only after matchesShape has found the compiled schema to be the one they were made from.
// Where a document holds anything out of the ordinary (a namespace, text in a record element, an
// undeclared child), a direct reader answers false and the caller reads it with the schema, which
// also logs what it finds.
namespace direct {

// One attribute or child element as the description declares it.
struct ShapeEntry {
    std::string_view name;
    std::string_view classRef;
    bool list; // a repeated child element
    bool attribute;
    // A child of a class the registry lacks (an item without a record), which the schema-driven
    // reader skips, and so does the direct reader.
    bool skipped = false;
};

// What the description declares for one record type.
struct TypeShape {
    std::string_view type;
    std::string_view classRef;
    std::vector<ShapeEntry> attributes;
    std::vector<ShapeEntry> children;
};

// Whether the compiled schema reads every record type as the description declares it: the
// entry each type's name finds, and every entry below it, have exactly the type's attributes
// and children, in this order, each of its class, with every class known to the registry.
bool matchesShapes(const client::interfaces::serialization::IXSDShema& shema,
                   const std::vector<TypeShape>& shapes);

// How one record type of a description fares against a compiled schema.
struct TypeMatch {
    // The type's entry and every entry below it are as the description declares them, but for
    // the skipped children.
    bool matches = false;
    // The entries of the skipped children below the type. The schema-driven reader skips their
    // elements and reports each entry's missing class the first time it meets one, so the direct
    // reader waits until every one of them has been reported.
    std::vector<const client::interfaces::serialization::IXSDElement*> skipped;
};

TypeMatch matchShape(const client::interfaces::serialization::IXSDShema& shema, const TypeShape& shape,
                     const std::vector<TypeShape>& shapes);

// The direct reader of a whole description, made by recordgen.py: a read function per record
// type, chosen by the name of the element, and the description's shapes to check a compiled
// schema against, type by type.
class DescriptionReader {
public:
    // Fills a new record of one type from its element; nullopt where the schema-driven reader
    // must judge the element.
    using ReadFunction = std::optional<platform::ObjectPtr> (*)(platform::xml::NodeView element);

    // shapes and readers by type, in the same order.
    DescriptionReader(std::vector<TypeShape> shapes, std::vector<ReadFunction> readers);

    const std::vector<TypeShape>& shapes() const { return _shapes; }
    // The position of the type of that name in shapes(), or nullopt.
    std::optional<std::size_t> typeIndex(std::string_view type) const;
    std::optional<platform::ObjectPtr> read(std::size_t typeIndex, platform::xml::NodeView element) const {
        return _readers[typeIndex](element);
    }

private:
    std::vector<TypeShape> _shapes;
    std::vector<ReadFunction> _readers;
    // Type names with their positions, sorted by name.
    std::vector<std::pair<std::string_view, std::size_t>> _byName;
};

// A description reader applied to one compiled schema: each element is read directly when its
// type matches the schema, when no skipped child waits for its first report, and when neither
// the element nor anything in it is in a namespace; otherwise nullopt, and the schema-driven reader reads it.
// Each type is checked against the schema the first time an element of it comes.
class SchemaDirectReading {
public:
    SchemaDirectReading(const DescriptionReader& reader,
                        std::shared_ptr<const client::interfaces::serialization::IXSDShema> shema);

    bool serves(const client::interfaces::serialization::IXSDShema& shema) const {
        return _shema.get() == &shema;
    }
    std::optional<platform::ObjectPtr> read(const platform::xml::Node& element);

private:
    bool ready(std::size_t typeIndex);

    const DescriptionReader& _reader;
    std::shared_ptr<const client::interfaces::serialization::IXSDShema> _shema;
    std::vector<std::optional<TypeMatch>> _matches;
};

// The member set from a text as the schema-driven reader converts it; false where that reader
// would fail. The usual pairs of kind and member skip the untyped value.
template <typename M> bool readValue(platform::reflect::ValueKind kind, std::string_view text, M& member) {
    return platform::reflect::FieldConversion<M>::fromValue(ValueText::read(kind, text), member);
}

template <>
inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, std::string& member) {
    if (kind != platform::reflect::ValueKind::Text) {
        return platform::reflect::FieldConversion<std::string>::fromValue(ValueText::read(kind, text),
                                                                          member);
    }
    // Members are read once, into an empty text; appending skips the overlap checks of assign.
    member.clear();
    member.append(text);
    return true;
}

template <>
inline bool readValue(platform::reflect::ValueKind kind, std::string_view text,
                      std::optional<std::string>& member) {
    if (kind != platform::reflect::ValueKind::Text) {
        return platform::reflect::FieldConversion<std::optional<std::string>>::fromValue(
            ValueText::read(kind, text), member);
    }
    member.emplace(text);
    return true;
}

template <>
inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, std::int32_t& member) {
    if (kind != platform::reflect::ValueKind::Integer) {
        return platform::reflect::FieldConversion<std::int32_t>::fromValue(ValueText::read(kind, text),
                                                                           member);
    }
    member = ValueText::readInteger(text);
    return true;
}

template <> inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, double& member) {
    if (kind != platform::reflect::ValueKind::Real) {
        return platform::reflect::FieldConversion<double>::fromValue(ValueText::read(kind, text), member);
    }
    member = ValueText::readReal(text);
    return true;
}

template <> inline bool readValue(platform::reflect::ValueKind kind, std::string_view text, bool& member) {
    if (kind != platform::reflect::ValueKind::Boolean) {
        return platform::reflect::FieldConversion<bool>::fromValue(ValueText::read(kind, text), member);
    }
    member = ValueText::readBoolean(text);
    return true;
}

// Lists of values mostly hold a few items: room for them at once saves the growth steps.
constexpr std::size_t FIRST_LIST_CAPACITY = 4;

// The member set from an attribute's value. Numbers and flags are read from the value as the
// document holds it, without measuring it first.
template <typename M>
bool readAttribute(platform::reflect::ValueKind kind, platform::xml::AttributeView attribute, M& member) {
    return readValue(kind, attribute.value(), member);
}

template <>
inline bool readAttribute(platform::reflect::ValueKind kind, platform::xml::AttributeView attribute,
                          std::int32_t& member) {
    if (kind != platform::reflect::ValueKind::Integer) {
        return readValue(kind, attribute.value(), member);
    }
    member = ValueText::readInteger(attribute.valueText());
    return true;
}

template <>
inline bool readAttribute(platform::reflect::ValueKind kind, platform::xml::AttributeView attribute,
                          double& member) {
    if (kind != platform::reflect::ValueKind::Real) {
        return readValue(kind, attribute.value(), member);
    }
    member = ValueText::readReal(attribute.valueText());
    return true;
}

template <>
inline bool readAttribute(platform::reflect::ValueKind kind, platform::xml::AttributeView attribute,
                          bool& member) {
    if (kind != platform::reflect::ValueKind::Boolean) {
        return readValue(kind, attribute.value(), member);
    }
    member = platform::xml::steps::sameName(attribute.valueText(), "true");
    return true;
}

template <typename Item>
bool appendValue(platform::reflect::ValueKind kind, std::string_view text,
                 std::optional<std::vector<Item>>& list) {
    Item item{};
    if (!readValue(kind, text, item)) {
        return false;
    }
    if (!list) {
        list.emplace().reserve(FIRST_LIST_CAPACITY);
    }
    list->push_back(std::move(item));
    return true;
}

// The text a value element stands for: its first child's text, "" without children; nullopt
// for an element whose first child is an element, which the schema-driven reader reports.
inline std::optional<std::string_view> valueElementText(platform::xml::NodeView element) {
    const platform::xml::NodeView child = element.firstChild();
    if (!child) {
        return std::string_view{};
    }
    if (!child.isText()) {
        return std::nullopt;
    }
    return child.text();
}

// The element of a list's first item and those of its name after it, which its list will hold.
inline std::size_t itemsFrom(platform::xml::NodeView first) {
    std::size_t count = 0;
    for (platform::xml::NodeView sibling = first; sibling; sibling = sibling.nextSibling()) {
        count += sibling.sameNameAs(first) ? 1 : 0;
    }
    return count;
}

// The records of one list member as a reader makes them: when the first item comes, its list
// gets room for all of them, and the records of a long list share one slab. A short list's few
// records gain nothing from a slab: the heap serves them from its per-size caches.
template <typename Item> class ListItems {
public:
    static constexpr std::size_t SLAB_FROM_ITEMS = 8;

    ListItems() = default;
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;
    ~ListItems() {
        if (_slab) {
            _slab->close();
        }
    }

    // A new record for the item of that element.
    std::shared_ptr<Item> make(platform::xml::NodeView element) {
        if (_expected == 0) {
            _expected = itemsFrom(element);
            if (_expected >= SLAB_FROM_ITEMS) {
                _slab = RecordSlab::open(_expected, RecordSlab::roomFor<Item>());
            }
        }
        if (_slab) {
            return std::allocate_shared<Item>(RecordSlabAllocator<Item>(*_slab));
        }
        return std::make_shared<Item>();
    }

    void append(std::shared_ptr<Item> item, std::optional<std::vector<std::shared_ptr<Item>>>& list) const {
        if (!list) {
            list.emplace().reserve(_expected);
        }
        list->push_back(std::move(item));
    }

private:
    std::size_t _expected = 0;
    RecordSlab* _slab = nullptr;
};

} // namespace direct
} // namespace client::serialization::xmlserialization
