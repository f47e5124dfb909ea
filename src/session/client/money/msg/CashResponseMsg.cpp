/*
 * Reads the status answer shared by cash-ins and cash-outs. The element to look for is given by
 * the name that the derived class supplied.
 */
#include "session/client/money/msg/CashResponseMsg.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::money::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.money.msg.CashResponseMsg");
    return *instance;
}

} // namespace

interfaces::money::model::CashStatusModelPtr CashResponseMsg::statusModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(_name);
        auto model = std::make_shared<interfaces::money::model::CashStatusModel>();
        model->Status = text(command, "Status");
        // Tested for presence rather than read as "", so that a missing amount stays distinct from
        // a real zero: "0" gives 0, while no attribute leaves the model's initial -1.
        if (const auto newAmount = command.attribute("NewAmount")) {
            model->NewAmount = general::msg::ReadingRules::wholeDecimal(*newAmount);
        }
        // The prefix tells the two answers apart, as they share this logger.
        logger().fine(_name + ": status " + model->Status + ", new amount " +
                      platform::number::toString(model->NewAmount));
        return model;
    });
}

} // namespace client::money::msg
