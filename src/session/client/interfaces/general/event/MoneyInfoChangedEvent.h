#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::general::event {

// The credits, bet, win or currency a content shows have changed. Raised by a game's content for
// each meter update and forwarded by the host to the current root clip. Every amount is -1 when
// the event does not give it, so a listener keeps what it has for that amount.
class MoneyInfoChangedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* MONEY_INFO_CHANGED = "moneyInfoChanged";
    static constexpr double NOT_GIVEN = -1;

    MoneyInfoChangedEvent() : BaseEvent(MONEY_INFO_CHANGED) {}

    double currentCredits = NOT_GIVEN;
    double betSum = NOT_GIVEN;
    double win = NOT_GIVEN;
    double FreeCredits = NOT_GIVEN;
    double BonusBarPercentage = NOT_GIVEN;
    // None when not given.
    std::optional<std::string> currency;
    // The credits are only to be shown, not taken into the bet bookkeeping.
    bool onlyForDisplay = false;

    // The copy that the host forwards: credits, bet sum, win, currency and the display-only flag;
    // the free credits and the bonus bar stay with the meters that raised them.
    std::shared_ptr<MoneyInfoChangedEvent> clone() const {
        auto copy = std::make_shared<MoneyInfoChangedEvent>();
        copy->currentCredits = currentCredits;
        copy->betSum = betSum;
        copy->win = win;
        copy->currency = currency;
        copy->onlyForDisplay = onlyForDisplay;
        return copy;
    }

    std::string className() const override { return "MoneyInfoChangedEvent"; }
};

} // namespace client::interfaces::general::event
