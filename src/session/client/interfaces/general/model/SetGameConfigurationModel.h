#pragma once

#include "session/client/interfaces/betting/model/BetLimitModel.h"
#include "session/client/interfaces/general/model/AnnouncementModel.h"
#include "session/client/interfaces/general/model/ConfiguredStreamModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"
#include "session/client/interfaces/general/model/OMRestoreModel.h"
#include "session/client/interfaces/general/model/PaytableItemModel.h"
#include "session/client/interfaces/general/model/PlayerModel.h"
#include "session/client/interfaces/general/model/PositionTypesModel.h"
#include "session/client/interfaces/general/model/RestoreRequestResponseModel.h"
#include "session/client/interfaces/general/model/TableStatsSummaryModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::general::model {

// Everything the server decides about a game before its first round. A list that could not be
// read on its own is none while the rest is read.
class SetGameConfigurationModel : public GenericParamsModel {
public:
    // The default when the server sends no denomination: one currency unit per point.
    static constexpr double DEFAULT_DENOMINATION = 100000;

    std::shared_ptr<betting::model::BetLimitModel> betLimits;
    // Never filled: the currency of a game travels in its bet limits.
    std::optional<std::string> currency;
    std::optional<std::vector<PlayerModelPtr>> gamePlayers;
    std::string DealerName;
    std::string DealerUserName;
    std::string TableName;
    std::string SysRecStatus;
    std::string OMStatus;
    std::string TSStatus;
    std::optional<std::vector<PositionTypesModelPtr>> PositionTypes;
    std::optional<std::map<std::string, std::string>> GameRules = std::map<std::string, std::string>{};
    AnnouncementModelPtr Announcement = std::make_shared<AnnouncementModel>();
    OMRestoreModelPtr OmRestoreData = std::make_shared<OMRestoreModel>();
    std::string HelpUrl;
    // None when the configuration has no table statistics.
    TableStatsSummaryModelPtr TableStatsSummary;
    std::optional<std::vector<ConfiguredStreamModelPtr>> ConfiguredStreams;
    // None when there is nothing to restore.
    std::optional<std::vector<RestoreRequestResponseModelPtr>> RestoreDetails;
    // In 1/100000 of a currency unit.
    double Denomination = DEFAULT_DENOMINATION;
    std::optional<std::vector<PaytableItemModelPtr>> PaytableItem;

    std::string className() const override { return "SetGameConfigurationModel"; }
};

using SetGameConfigurationModelPtr = std::shared_ptr<SetGameConfigurationModel>;

} // namespace client::interfaces::general::model
