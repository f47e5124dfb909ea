#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace common::logic {

// Runs one red/black gamble between the state logic, which starts and ends it, the gamble view,
// which shows it, and the betting and outcome logics, which speak to the server. A result is
// shown only once both the server's answer and the view's choice animation are in. In a restored
// round, an offer whose answer the game service holds stored is played back with the choice that
// answer was given to: the stored colour, the collect, or, when the stored request does not tell
// the colour, the step shown from its answer with no colour lit. The player chooses only at the
// offers after the stored ones.
class BrivaneGambleLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr std::int32_t STATE_NORMAL = 0;
    static constexpr std::int32_t STATE_GAMBLE_OFFER = 1;
    static constexpr std::int32_t STATE_GAMBLE_WAIT_FOR_RESULT = 2;
    static constexpr std::int32_t STATE_GAMBLE_ANIMATE_RESULT = 3;
    static constexpr std::int32_t STATE_GAMBLE_WAIT_FOR_COLLECT = 4;
    static constexpr std::int32_t STATE_GAMBLE_ENDING = 5;
    // How long a played-back offer stands before its stored choice is shown.
    static constexpr double STORED_CHOICE_DELAY_MS = 1000;

    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGameServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    std::int32_t state() const { return _state; }
    // The offer shown waits to play back the stored choice of a restored round.
    bool playsBackStoredChoice() const { return _storedChoice.has_value(); }

private:
    // A choice at an offer: a colour (GambleKey::NONE for a stored step whose colour is not
    // known), or none for a collect.
    struct Choice {
        std::optional<std::int32_t> colour;
    };

    void startGamble(const platform::ObjectPtr& model);
    // The choices of the view; refused while a stored choice is played back.
    void playRedBlack(const platform::ObjectPtr& model);
    void collect();
    void play(const Choice& choice);
    void playStoredChoice();
    // The choice whose answer the game service holds stored for the next request of the round.
    std::optional<Choice> storedChoice();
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
    std::optional<Choice> _storedChoice;
    std::shared_ptr<bool> _storedChoiceTurn;
};

} // namespace common::logic
