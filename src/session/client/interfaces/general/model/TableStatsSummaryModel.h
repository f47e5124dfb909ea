/*
 * Models table statistics as a summary that holds a list of per-position elements, both able to
 * carry generic parameters as well. The two log differently: an element prints its own fields and
 * omits its parameters, while the summary keeps the inherited toString(), which prints its
 * parameters but none of the counts or positions.
 */
#pragma once

#include "platform/number/NumberText.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::general::model {

// The statistics of one table position.
class TableStatsPositionElementModel : public GenericParamsModel {
public:
    std::string Id;
    std::int32_t BetCount = 0;
    // NaN tells an amount never set from a real 0, which BetCount cannot do.
    double BetAmount = std::numeric_limits<double>::quiet_NaN();
    std::string BetAmountTypeProp;

    // "BatAmountType" is spelt as the log readers know it.
    std::string toString() const override {
        return "[TableStatsPositionElementModel]: Id=" + Id + ", BetCount=" + std::to_string(BetCount) +
               ", BetAmount=" + platform::number::toString(BetAmount) +
               ", BatAmountType=" + BetAmountTypeProp;
    }

    std::string className() const override { return "TableStatsPositionElementModel"; }
};

using TableStatsPositionElementModelPtr = std::shared_ptr<TableStatsPositionElementModel>;

// The statistics of a live table.
class TableStatsSummaryModel : public GenericParamsModel {
public:
    std::string GameId;
    // Copying the summary copies these pointers, so both copies share the same elements.
    std::vector<TableStatsPositionElementModelPtr> Positions;
    std::int32_t TotalPlayers = 0;
    std::int32_t ActivePlayers = 0;
    std::int32_t VirtualPlayers = 0;
    std::int32_t WatchingPlayers = 0;

    std::string className() const override { return "TableStatsSummaryModel"; }
};

using TableStatsSummaryModelPtr = std::shared_ptr<TableStatsSummaryModel>;

} // namespace client::interfaces::general::model
