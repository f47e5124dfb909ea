#pragma once

#include <memory>

#include "reels/slot/spin/TransformReelSymbolMapper.h"

namespace slot::spin {

// Keeps the graphic mapper, from symbol id to picture index, of a reel graphic.
class ReelGraphicBase {
public:
    ReelGraphicBase();
    virtual ~ReelGraphicBase() = default;

    const std::shared_ptr<const IReelSymbolMapper>& graphicSymbolMapper() const;
    // None puts the identity mapping back.
    void setGraphicSymbolMapper(std::shared_ptr<const IReelSymbolMapper> mapper);

protected:
    TransformReelSymbolMapper _transform;
};

} // namespace slot::spin
