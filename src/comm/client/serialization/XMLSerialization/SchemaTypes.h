#pragma once

#include "comm/client/interfaces/serialization/IXSDShema.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace client::serialization::xmlserialization {

// Walks a type and its bases in a compiled schema.
class SchemaTypes {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;
    using IXSDElement = client::interfaces::serialization::IXSDElement;

    // Deeper chains of bases than this are cut off.
    static constexpr std::size_t MAX_DEPTH = 32;

    // Calls visit for each attribute entry of the entry's type in schema order, then for those
    // of its base's definition, and so on until a type has no base, its base names no
    // definition, or a base comes round again.
    template <typename Visit>
    static void forEachAttribute(const IXSDShema& shema, const IXSDElement& entry, Visit&& visit) {
        std::array<const void*, MAX_DEPTH> seen{};
        std::size_t depth = 0;
        const IXSDElement* type = &entry;
        while (type && depth < MAX_DEPTH) {
            const auto& children = type->Children();
            if (std::find(seen.begin(), seen.begin() + depth, &children) != seen.begin() + depth) {
                return;
            }
            seen[depth++] = &children;
            for (const IXSDElement* child : children) {
                if (child->IsAttribute()) {
                    visit(*child);
                }
            }
            type = type->Extends() ? shema.getElementByName(*type->Extends()) : nullptr;
        }
    }
};

} // namespace client::serialization::xmlserialization
