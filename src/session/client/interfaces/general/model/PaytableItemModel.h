/*
 * Holds one entry as public, unchecked fields; both texts start empty and the payout at 0 until
 * the model is filled.
 */
#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// One pay-table entry.
class PaytableItemModel : public platform::Object {
public:
    std::string Name;
    std::string Coin;
    double Payout = 0;

    std::string className() const override { return "PaytableItemModel"; }
};

using PaytableItemModelPtr = std::shared_ptr<PaytableItemModel>;

} // namespace client::interfaces::general::model
