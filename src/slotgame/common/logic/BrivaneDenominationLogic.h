#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "slotgame/common/models/Denomination.h"

#include <memory>
#include <string>

namespace common::logic {

// Holds the running game's denomination, the conversion between money and the points that
// every view shows.
class BrivaneDenominationLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    // The points text of an amount of money; "" for what is not a number, and before the game's
    // denomination is known.
    static std::string calculateDisplayValue(double money);

    // Replaced at every denomination the server sends; none before the first, and again at each
    // game start.
    static std::shared_ptr<const models::Denomination> denomination;
};

} // namespace common::logic
