/*
 * Tells listeners how much one split bet result won and at which position. Both values are set
 * after construction.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <limits>
#include <string>

namespace client::interfaces::betting::event {

// The win of one split bet result.
class SplitWinEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SPLIT_WIN = "splitWin";

    SplitWinEvent() : BaseEvent(SPLIT_WIN) {}

    const std::string& Position() const { return _position; }
    void Position(std::string value) { _position = std::move(value); }
    double WinAmount() const { return _winAmount; }
    void WinAmount(double value) { _winAmount = value; }

    std::string className() const override { return "SplitWinEvent"; }

private:
    std::string _position;
    // NaN marks an amount that was not set, which keeps it apart from a real win of 0. Test it
    // with std::isnan, because NaN compares unequal even to itself.
    double _winAmount = std::numeric_limits<double>::quiet_NaN();
};

} // namespace client::interfaces::betting::event
