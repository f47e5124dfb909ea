#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace games::slot::common::views::impl {

// The spin animation of one reel. The base does nothing; a game's subclass moves the reel and
// calls the stop callback once, when the reel stands still with the stop symbols shown.
class SlotCommonSpinAnim : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    using SymbolNames = std::vector<std::string>;

    // The whole tape as symbol names, and the reel mediator's symbol map.
    virtual void configureSpinning(const std::shared_ptr<SymbolNames>& /*reel*/,
                                   const std::shared_ptr<platform::List>& /*symbolMap*/) {}
    virtual void startSpinning() {}
    virtual void stopSpinning(std::int32_t /*stopPosition*/,
                              const std::shared_ptr<SymbolNames>& /*stopSymbols*/,
                              const std::shared_ptr<platform::List>& /*endTapeSymbols*/ = nullptr,
                              std::function<void()> /*stopCallback*/ = nullptr,
                              std::int32_t /*numExtendedFrames*/ = 0) {}

    std::string className() const override { return "SlotCommonSpinAnim"; }
};

} // namespace games::slot::common::views::impl
