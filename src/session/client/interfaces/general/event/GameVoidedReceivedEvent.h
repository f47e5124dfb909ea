/*
 * Reports a voided live game as an event of type "gameVoided" that shares ownership of its model.
 * It also lists reason texts, but the constructor does not look at the reason, so a text outside
 * the list passes through unchanged.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/GameVoidedModel.h"

#include <memory>

namespace client::interfaces::general::event {

// A live game was voided.
class GameVoidedReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_VOIDED_RECEIVED = "gameVoided";
    // The void reasons the server sends.
    static constexpr const char* SYSREC_OFFLINE = "SYSREC_OFFLINE";
    // ShowMessageReceivedEvent has a message key with this same text, so the text alone does not
    // tell a void reason from a message key.
    static constexpr const char* DATABASE_DOWN = "DATABASE_DOWN";
    static constexpr const char* OM_DOWN = "OM_DOWN";
    static constexpr const char* TS_DOWN = "TS_DOWN";
    static constexpr const char* OM_DECISION = "OM_DECISION";
    static constexpr const char* TS_DECISION = "TS_DECISION";

    explicit GameVoidedReceivedEvent(std::shared_ptr<model::GameVoidedModel> gameVoidedModel)
        : BaseEvent(GAME_VOIDED_RECEIVED), _gameVoidedModel(std::move(gameVoidedModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::GameVoidedModel>& gameVoidedModel() const { return _gameVoidedModel; }

    std::string className() const override { return "GameVoidedReceivedEvent"; }

private:
    std::shared_ptr<model::GameVoidedModel> _gameVoidedModel;
};

} // namespace client::interfaces::general::event
