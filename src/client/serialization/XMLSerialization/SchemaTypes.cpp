/*
 * Visits attribute entries from the given type up through its bases, looking each base up by name
 * in the schema. An attribute declared at two levels is visited twice, the derived one first.
 */
#include "client/serialization/XMLSerialization/SchemaTypes.h"

#include <algorithm>
#include <vector>

namespace client::serialization::xmlserialization {

void SchemaTypes::forEachAttribute(const IXSDShema& shema, const IXSDElement& entry,
                                   const std::function<void(const IXSDElement&)>& visit) {
    std::vector<const std::vector<const IXSDElement*>*> seen;
    const IXSDElement* type = &entry;
    while (type) {
        const auto& children = type->Children();
        // Child lists are recognised by address, so A extending B extending A visits each once and
        // then stops instead of looping.
        if (std::find(seen.begin(), seen.end(), &children) != seen.end()) {
            return;
        }
        seen.push_back(&children);
        for (const IXSDElement* child : children) {
            if (child->IsAttribute()) {
                visit(*child);
            }
        }
        type = type->Extends() ? shema.getElementByName(*type->Extends()) : nullptr;
    }
}

} // namespace client::serialization::xmlserialization
