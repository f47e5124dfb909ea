/*
 * Declares the outgoing "Init" command, its attribute names and its command group. An object is
 * complete once constructed, since the constructor writes everything from the model.
 */
#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/InitModel.h"

#include <memory>

namespace client::general::msg {

// The command that opens a session on a connection. A newer Init replaces a queued one.
class InitMsg : public GeneralServiceMsg {
public:
    static constexpr const char* INIT_MESSAGE_TYPE = "Init";
    static constexpr const char* INIT_MESSAGE_CONTENT_SESSION_ID = "ContentSessionId";
    static constexpr const char* INIT_MESSAGE_LOGIN_SESSION_ID = "LoginSessionId";
    static constexpr const char* INIT_MESSAGE_CONTENT_ID = "ContentId";
    static constexpr const char* INIT_MESSAGE_CONFIGURED_CONTENT_ID = "ConfiguredContentId";
    static constexpr const char* INIT_MESSAGE_GROUP_CONTENT_ID = "ContentGroupId";
    static constexpr const char* INIT_MESSAGE_PLAY_FOR_FUN = "PlayForFun";
    static constexpr const char* INIT_MESSAGE_EGM_ID = "EgmId";
    static constexpr const char* INIT_MESSAGE_TOURNAMENT_ID = "TournamentId";
    static constexpr const char* INIT_MESSAGE_POSITION_ID = "PositionId";
    // The shortened "ExtGameId" is what goes over the wire.
    static constexpr const char* INIT_MESSAGE_EXTERNAL_GAME_ID = "ExtGameId";
    static constexpr const char* INIT_MESSAGE_IS_RESTORE_REQUEST = "GameRestore";

    // Throws std::invalid_argument for a null model.
    explicit InitMsg(const std::shared_ptr<interfaces::general::model::InitModel>& model);

    // Replaces the default group 0. Virtual calls reach this override from InitMsg's own
    // constructor body on, but not while the base constructor is running.
    double getGroupId() const override { return MESSAGE_GROUP_ID_INIT; }
};

} // namespace client::general::msg
