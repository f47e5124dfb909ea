/*
 * Holds the picture mapping inside the transform that derived graphics can reach, with one
 * identity mapper, shared by all instances, standing in when none is given.
 */
#include "reels/slot/spin/ReelGraphicBase.h"

#include "reels/slot/spin/IdentityReelSymbolMapper.h"

namespace slot::spin {

namespace {
const std::shared_ptr<const IReelSymbolMapper>& identity() {
    static const std::shared_ptr<const IReelSymbolMapper> mapper =
        std::make_shared<IdentityReelSymbolMapper>();
    return mapper;
}
} // namespace

ReelGraphicBase::ReelGraphicBase() {
    _transform.graphicMapper = identity();
}

const std::shared_ptr<const IReelSymbolMapper>& ReelGraphicBase::graphicSymbolMapper() const {
    return _transform.graphicMapper;
}

void ReelGraphicBase::setGraphicSymbolMapper(std::shared_ptr<const IReelSymbolMapper> mapper) {
    // Null is replaced here, so users of the mapper need no null check.
    _transform.graphicMapper = mapper ? std::move(mapper) : identity();
}

} // namespace slot::spin
