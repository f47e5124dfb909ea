/*
 * Carries a snapshot of a live table's game cycle: state texts, flags, remaining times and up to
 * three cards, on top of the generic parameter list it inherits. Plain fields are public and
 * filled directly, while the cards go through setters, because storing one also changes the card
 * or a flag. A fresh model has empty texts, false flags, zero times and null pointers.
 */
#pragma once

#include "session/client/interfaces/card/model/CardModel.h"
#include "session/client/interfaces/general/model/GameValidationErrorModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The state of a live table's game cycle as the game configuration reports it.
class OMRestoreModel : public GenericParamsModel {
public:
    // These are character pointers: == against a std::string compares the text, but == between two
    // of them compares addresses.
    static constexpr const char* STATE_AVAILABLE = "LiveTableCycleStates.Available";
    static constexpr const char* STATE_OM_LOGIN = "LiveTableCycleStates.OMLogin";
    static constexpr const char* STATE_ACTIVE = "LiveTableCycleStates.Active";
    static constexpr const char* STATE_BET = "LiveTableCycleStates.Bet";
    static constexpr const char* STATE_PLAY = "LiveTableCycleStates.Play";
    static constexpr const char* STATE_PAUSED = "LiveTableCycleStates.Pause";
    static constexpr const char* STATE_GAME_FINISHED = "LiveTableCycleStates.GameFinished";
    static constexpr const char* STATE_TS_LOGIN = "LiveTableCycleStates.TSLogin";
    static constexpr const char* OM_ONLINE = "ONLINE";
    static constexpr const char* DECISION_STATE_ACTIVE = "ACTIVE";

    using CardModelPtr = card::model::CardModelPtr;

    std::string GameId;
    std::string GameResult;
    std::string GameState;
    bool LastGame = false;
    bool StartGameStatus = false;
    bool OmConfirmRequired = false;
    bool TsConfirmRequired = false;
    bool GameFinished = false;
    bool NonPlayPause = false;
    bool OmBlocked = false;
    bool GameVoided = false;
    bool DecisionPhase = false;
    // Zero is also the start value, so it does not tell a time that ran out from one never set.
    std::int32_t DecisionPhaseRemainingTime = 0;
    std::int32_t BettingTimerRemainingTime = 0;
    std::string ActivePosition;
    bool RepeatGame = false;
    bool IgnoreSysRecEvents = false;
    // The CardInDoubt and CardWithError setters leave these two flags alone, so a stored card does
    // not imply a true flag.
    bool IsCardInDoubt = false;
    bool IsCardWithError = false;
    std::string CardErrorType;
    // LastCard(nullptr) sets this too, so true does not promise that LastCard() returns a card.
    bool IsLastCard = false;
    std::string PauseType;
    // Null until an error is assigned.
    GameValidationErrorModelPtr GameValidationError;

    const CardModelPtr& CardInDoubt() const { return _cardInDoubt; }
    // Marks the card as one to be verified.
    void CardInDoubt(CardModelPtr card);
    const CardModelPtr& CardWithError() const { return _cardWithError; }
    // Marks the card as wrong.
    void CardWithError(CardModelPtr card);
    const CardModelPtr& LastCard() const { return _lastCard; }
    // Also sets IsLastCard.
    void LastCard(CardModelPtr card);

    std::string className() const override { return "OMRestoreModel"; }

private:
    CardModelPtr _cardInDoubt;
    CardModelPtr _cardWithError;
    CardModelPtr _lastCard;
};

using OMRestoreModelPtr = std::shared_ptr<OMRestoreModel>;

} // namespace client::interfaces::general::model
