/*
 * Reports refused bets to listeners, keeping refused cancellations apart from refused wagers. Both
 * lists hold shared BetModel pointers, so a listener that changes a bet changes it for every
 * holder.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/betting/model/BetModel.h"

#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::betting::event {

// Bets and cancellations that the server refused.
class BetRejectedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* BET_REJECTED = "betRejected";
    using BetList = std::vector<model::BetModelPtr>;

    BetRejectedEvent() : BaseEvent(BET_REJECTED) {}

    const BetList& UnacceptedCancelBets() const { return _unacceptedCancelBets; }
    // Replaces the whole list instead of appending; collect all refused cancellations before
    // setting it.
    void UnacceptedCancelBets(BetList value) { _unacceptedCancelBets = std::move(value); }
    const BetList& UnacceptedBets() const { return _unacceptedBets; }
    void UnacceptedBets(BetList value) { _unacceptedBets = std::move(value); }
    // The BetStatus text of the last refused bet.
    const std::optional<std::string>& Reason() const { return _reason; }
    void Reason(std::optional<std::string> value) { _reason = std::move(value); }

    std::string className() const override { return "BetRejectedEvent"; }

private:
    BetList _unacceptedCancelBets;
    BetList _unacceptedBets;
    // One reason serves both lists, so with several refused bets it does not tell why each one
    // failed. None until set.
    std::optional<std::string> _reason;
};

} // namespace client::interfaces::betting::event
