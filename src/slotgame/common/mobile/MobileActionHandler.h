#pragma once

#include "slotgame/common/mobile/IMobileAction.h"

#include <memory>
#include <optional>
#include <string>

namespace common::mobile {

// The one place where the shell registers its action and where a game finds it. The shell
// registers it once, before the first game starts, so it is kept across game starts.
class MobileActionHandler {
public:
    static MobileActionHandler& getInstance();

    // Replaces any action registered before.
    void setAction(std::shared_ptr<IMobileAction> mobileAction) { _mobileAction = std::move(mobileAction); }
    // Hands the type on unchanged; without a registered action it is logged and dropped.
    void doAction(const std::optional<std::string>& type);

private:
    MobileActionHandler() = default;
    std::shared_ptr<IMobileAction> _mobileAction;
};

} // namespace common::mobile
