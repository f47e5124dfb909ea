/*
 * Hands the statistics model to listeners under the type "TableStatsSummary", keeping a shared
 * pointer to it.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/TableStatsSummaryModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The statistics of a live table.
class TableStatsSummaryReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* TABLE_STATS_SUMMARY_RECEIVED = "TableStatsSummary";

    explicit TableStatsSummaryReceivedEvent(std::shared_ptr<model::TableStatsSummaryModel> TableStatsModel)
        : BaseEvent(TABLE_STATS_SUMMARY_RECEIVED), _TableStatsModel(std::move(TableStatsModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::TableStatsSummaryModel>& TableStatsModel() const { return _TableStatsModel; }

    std::string className() const override { return "TableStatsSummaryReceivedEvent"; }

private:
    // Listeners that copy this pointer share one model, so a change made through one copy shows in
    // all of them.
    std::shared_ptr<model::TableStatsSummaryModel> _TableStatsModel;
};

} // namespace client::interfaces::general::event
