#pragma once

#include "slotcommon/games/slot/common/views/impl/SlotCommonReelSymbol.h"

#include <memory>
#include <string>

namespace games::slot::common::views::impl {

// A factory of symbol elements by class name; a game's subclass knows its symbols.
class SlotCommonSymbolsCreator {
public:
    virtual ~SlotCommonSymbolsCreator() = default;
    virtual std::shared_ptr<SlotCommonReelSymbol> getSymbolClass(const std::string& /*className*/) const {
        return nullptr;
    }
};

} // namespace games::slot::common::views::impl
