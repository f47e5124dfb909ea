#pragma once

#include <memory>

#include "reels/slot/spin/IReelSymbolMapper.h"

namespace slot::spin {

// A reel mapper that can copy itself, reusing an earlier copy of the same kind.
class ICloneableReelSymbolMapper : public IReelSymbolMapper {
public:
    virtual std::shared_ptr<ICloneableReelSymbolMapper>
    clone(std::shared_ptr<ICloneableReelSymbolMapper> expiringObject = nullptr) const = 0;
};

} // namespace slot::spin
