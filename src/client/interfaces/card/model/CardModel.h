#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::card::model {

// One card of a live table.
class CardModel : public platform::Object {
public:
    std::string Value;
    std::string Suit;
    std::string Orientation;
    std::string HandId;
    std::int32_t Order = 0;
    // A wrong card.
    bool Error = false;
    // A card to be verified.
    bool verificationRequired = false;
    bool LastDecision = false;
    bool LatestUpdateInHand = false;

    std::string className() const override { return "CardModel"; }
};

using CardModelPtr = std::shared_ptr<CardModel>;

} // namespace client::interfaces::card::model
