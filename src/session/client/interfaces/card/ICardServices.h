#pragma once

#include "foundation/client/interfaces/service/IService.h"

#include <cstdint>
#include <optional>
#include <string>

namespace client::interfaces::card {

// The card service of a connection (live tables).
class ICardServices : public service::IService {
public:
    // Sends one "GetCards"; the cards come as "cardReceived".
    virtual void getCards() = 0;
    // Sends one "CardOverride" for the hand and the card's order; no hand is sent as "null".
    virtual void cardOverride(const std::optional<std::string>& hand = std::nullopt,
                              std::int32_t order = 0) = 0;
};

} // namespace client::interfaces::card
