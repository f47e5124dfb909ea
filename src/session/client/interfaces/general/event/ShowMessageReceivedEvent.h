/*
 * Brings a server message to listeners as an event of type "showMessageReceived" with its model
 * attached. The event does not look at the model's key, so picking a text, and coping with a key
 * that is not listed, falls to the listener.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/ShowMessageModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The server asks for a message box.
class ShowMessageReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SHOW_MESSAGE_RECEIVED = "showMessageReceived";
    // The keys the server sends in "Key" to select the client's own texts.
    static constexpr const char* PLACE_BET_OR_DISCONNECT = "PLACE_BET_OR_DISCONNECT";
    // Each key's text equals its constant's name. Comparing std::string values is case sensitive,
    // so "banned" would not match BANNED.
    static constexpr const char* TECHNICAL_PROBLEMS = "TECHNICAL_PROBLEMS";
    static constexpr const char* BANNED = "BANNED";
    static constexpr const char* RESULT_BEFORE_NO_MORE_BETS = "RESULT_BEFORE_NO_MORE_BETS";
    static constexpr const char* GENERAL_EXCEPTION = "GENERAL_EXCEPTION";
    static constexpr const char* SESSION_EXPIRED = "SESSION_EXPIRED";
    static constexpr const char* DATABASE_DOWN = "DATABASE_DOWN";
    // This key, the two below and BANNED share the prefix BAN, so compare whole texts; a prefix
    // test would take all four for the same key.
    static constexpr const char* BAN_USER_FROM_TABLE = "BAN_USER_FROM_TABLE";
    static constexpr const char* BAN_USER_FROM_CONTENT = "BAN_USER_FROM_CONTENT";
    static constexpr const char* BAN_USER_FROM_LIVE = "BAN_USER_FROM_LIVE";
    static constexpr const char* USERNAME_EXISTS = "USERNAME_EXISTS";
    static constexpr const char* CANCEL_DECISION_AFTER_OVERRIDE = "CANCEL_DECISION_AFTER_OVERRIDE";
    static constexpr const char* MANUALLY_ENTER_ROULETTE_RESULT = "MANUALLY_ENTER_ROULETTE_RESULT";
    static constexpr const char* NOT_ENOUGH_MONEY = "NOT_ENOUGH_MONEY";

    explicit ShowMessageReceivedEvent(std::shared_ptr<model::ShowMessageModel> showMessageModel)
        : BaseEvent(SHOW_MESSAGE_RECEIVED), _showMessageModel(std::move(showMessageModel)) {}

    const std::shared_ptr<model::ShowMessageModel>& showMessageModel() const { return _showMessageModel; }

    std::string className() const override { return "ShowMessageReceivedEvent"; }

private:
    std::shared_ptr<model::ShowMessageModel> _showMessageModel;
};

} // namespace client::interfaces::general::event
