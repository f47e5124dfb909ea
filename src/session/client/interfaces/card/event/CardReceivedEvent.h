#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/card/model/CardModel.h"

#include <memory>

namespace client::interfaces::card::event {

// The cards of a "Cards" or an "OverrideCards" command; the event does not tell which. Without a
// model when the command could not be read.
class CardReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* CARD_RECEIVED_EVENT = "cardReceived";

    CardReceivedEvent() : BaseEvent(CARD_RECEIVED_EVENT) {}

    std::shared_ptr<model::CardsModel> cardsModel;
    platform::ObjectPtr correlation;

    std::string className() const override { return "CardReceivedEvent"; }
};

// A "CardOverride" of the server: the hand and the order of the card.
class CardOverrideEvent : public client::event::BaseEvent {
public:
    static constexpr const char* CARD_OVERRIDE_EVENT = "cardOverride";

    CardOverrideEvent() : BaseEvent(CARD_OVERRIDE_EVENT) {}

    std::shared_ptr<model::CardOverrideModel> cardOverrideModel;

    std::string className() const override { return "CardOverrideEvent"; }
};

} // namespace client::interfaces::card::event
