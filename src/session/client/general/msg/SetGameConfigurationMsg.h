#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

namespace client::general::msg {

// The server's answer to GetGameConfiguration: every section of the command is read in one
// pass into a SetGameConfigurationModel.
class SetGameConfigurationMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SGC_MESSAGE_TYPE = "SetGameConfiguration";
    static constexpr const char* SGC_BET_LIMIT = "BetLimit";
    static constexpr const char* SGC_CHIP_VALUES = "ChipValues";
    static constexpr const char* SGC_ADDITIONAL_BETS = "AdditionalBets";
    static constexpr const char* SGC_DENOMINATION = "Denomination";
    static constexpr const char* SGC_MESSAGE_CONTENT_RESTORE_DATA_TYPE = "ContentRestoreData";
    static constexpr const char* SGC_MESSAGE_CONTENT_RESTORE_ATT = "Restore";
    static constexpr const char* SGC_MESSAGE_CONTENT_RESTORE_REQUEST_TYPE = "Request";
    static constexpr const char* SGC_MESSAGE_CONTENT_RESTORE_RESPONSE_TYPE = "Response";
    static constexpr const char* SGC_ANNOUNCEMENT = "Announcement";
    static constexpr const char* SGC_GAME_DATA = "GameData";
    static constexpr const char* SGC_TABLE_STATS_SUMMARY_MSG = "TableStatsSummary";

    explicit SetGameConfigurationMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the configuration cannot be read, for example a stored exchange that is no
    // well-formed message.
    interfaces::general::model::SetGameConfigurationModelPtr getSetGameConfigurationModel() const;
    // The table statistics of a configuration; none when it has none.
    static interfaces::general::model::TableStatsSummaryModelPtr
    parseTableStats(const platform::xml::Node& command);
};

} // namespace client::general::msg
