#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"

#include <cstdint>
#include <memory>

namespace common::logic {

// Runs one red/black gamble between the state logic, which starts and ends it, the gamble view,
// which shows it, and the betting and outcome logics, which speak to the server. A result is
// shown only once both the server's answer and the view's choice animation are in.
class BrivaneGambleLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr std::int32_t STATE_NORMAL = 0;
    static constexpr std::int32_t STATE_GAMBLE_OFFER = 1;
    static constexpr std::int32_t STATE_GAMBLE_WAIT_FOR_RESULT = 2;
    static constexpr std::int32_t STATE_GAMBLE_ANIMATE_RESULT = 3;
    static constexpr std::int32_t STATE_GAMBLE_WAIT_FOR_COLLECT = 4;
    static constexpr std::int32_t STATE_GAMBLE_ENDING = 5;

    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    std::int32_t state() const { return _state; }

private:
    void startGamble(const platform::ObjectPtr& model);
    void playRedBlack(const platform::ObjectPtr& model);
    void collect();
    void storeResult(const platform::ObjectPtr& model);
    void animationDone();
    void endGamble();
    void showResult();
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);

    std::int32_t _state = STATE_NORMAL;
    std::shared_ptr<models::GambleOfferModel> _offer;
    std::shared_ptr<models::GambleResultModel> _result;
    bool _resultPending = false;
    std::int32_t _chosenKey = 0;
};

} // namespace common::logic
