#pragma once

#include "devserver/game/Money.h"

#include <string>

namespace devserver::game {

// A balance in one currency; every bet and win of its owner moves it.
struct Wallet {
    Money::Cents balance = 0;
    std::string currency = "EUR";
};

} // namespace devserver::game
