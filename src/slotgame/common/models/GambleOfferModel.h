#pragma once

#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "platform/Object.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace common::models {

// A red/black gamble on offer: what a win pays, what is kept on a safety, and the stake the
// player's colour is sent with. Made only from a choice that isPlayable accepts.
class GambleOfferModel : public platform::Object {
    struct Key {};

public:
    static constexpr const char* GAMBLE_TYPE = "RedBlackGamble";
    static constexpr const char* GAMBLE_SAVE = "gambleSave";
    static constexpr const char* GAMBLE_INPUT = "gambleInput";

    // Whether the choice holds a red/black gamble whose safety amount reads as a money amount: an
    // offer without one could be neither shown nor collected, so it is declined before it is shown.
    static bool isPlayable(const client::interfaces::game::model::SecondaryGameChoiceModel& choice);
    // None for a choice that isPlayable refuses. Why is logged at WARNING: a missing gamble each
    // time, a missing or refused safety amount once an offer, however often it is asked.
    static std::shared_ptr<GambleOfferModel>
    create(const client::interfaces::game::model::SecondaryGameChoiceModel& choice);

    GambleOfferModel(Key, std::string gameId, client::interfaces::game::model::SecondaryGameInfoPtr gameInfo);

    const std::string& gameId() const { return _gameId; }
    const client::interfaces::game::model::SecondaryGameInfo& gameInfo() const { return *_gameInfo; }
    // Read from the game info at each access, in currency units; not a number once the info
    // has lost its "gambleSave".
    double safetyAmount() const;
    double possibleWinAmount() const { return _gameInfo->possibleWinAmount(); }
    // The offer of a restored round whose stored choice is played back: it takes no input.
    bool replayed() const { return _replayed; }
    void replayed(bool value) { _replayed = value; }

    // The stake of the whole offer on the colour: "gambleInput" is "RED" for RED, "BLACK" for
    // BLACK; none for NONE, a stored step played back, whose stored answer stands in for it.
    std::shared_ptr<client::interfaces::game::model::SecondaryWagerModel>
    createSecodaryWagerModel(std::int32_t gambleKey) const;
    std::shared_ptr<games::common::mvc::models::CommonGamePresentationEndedModel>
    createGamePresentationEndedModel() const;

    std::string className() const override { return "GambleOfferModel"; }

private:
    std::string _gameId;
    client::interfaces::game::model::SecondaryGameInfoPtr _gameInfo;
    bool _replayed = false;
};

} // namespace common::models
