/*
 * Delivers the server's verdicts on a wager to listeners, together with an optional correlation
 * object. The model stores its bets as plain platform::Object pointers, so a listener must cast
 * each one to BetStatusInfoModel, not BetModel, to read its status.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"

#include <memory>

namespace client::interfaces::betting::event {

// The server's verdicts on the bets of a game; the bets of its model are BetStatusInfoModel.
class MakeBetCompletedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* MAKE_BET_COMPLETED = "makeBetCompleted";

    MakeBetCompletedEvent() : BaseEvent(MAKE_BET_COMPLETED) {}

    const std::shared_ptr<model::BetInfoModel>& betInfoModel() const { return _betInfoModel; }
    void betInfoModel(std::shared_ptr<model::BetInfoModel> value) { _betInfoModel = std::move(value); }
    const platform::ObjectPtr& correlation() const { return _correlation; }
    void correlation(platform::ObjectPtr value) { _correlation = std::move(value); }

    std::string className() const override { return "MakeBetCompletedEvent"; }

private:
    // Null until set; even with a model, its bet list may be none, so check both before looping.
    std::shared_ptr<model::BetInfoModel> _betInfoModel;
    platform::ObjectPtr _correlation;
};

} // namespace client::interfaces::betting::event
