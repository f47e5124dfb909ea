#pragma once

#include "client/interfaces/serialization/IXSDShema.h"

#include <functional>

namespace client::serialization::xmlserialization {

// Walks a type and its bases in a compiled schema.
class SchemaTypes {
public:
    using IXSDShema = client::interfaces::serialization::IXSDShema;
    using IXSDElement = client::interfaces::serialization::IXSDElement;

    // Calls visit for each attribute entry of the entry's type in schema order, then for those
    // of its base's definition, and so on until a type has no base, its base names no
    // definition, or a base comes round again.
    static void forEachAttribute(const IXSDShema& shema, const IXSDElement& entry,
                                 const std::function<void(const IXSDElement&)>& visit);
};

} // namespace client::serialization::xmlserialization
