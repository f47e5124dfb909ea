/*
 * Reads the two kinds of credits answer into the same model type. Each getter finds its own
 * command element and builds a new model on every call, inside guardedRead with the logger of its
 * class.
 */
#include "session/client/money/msg/CreditsDataMsg.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::money::msg {

namespace {

using general::msg::ReadingRules;
using interfaces::money::model::CreditsDataModel;

logging::Logger& creditsLogger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.money.msg.CreditsDataMsg");
    return *instance;
}

// A second logger, so that entries for external credits appear under their own class name.
logging::Logger& externalLogger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.money.msg.ExternalCreditsDataMsg");
    return *instance;
}

} // namespace

interfaces::money::model::CreditsDataModelPtr CreditsDataMsg::GetCreditsDataModel() const {
    return guardedRead(creditsLogger(), [this] {
        const auto command = commandElement(CREDITS_DATA_MESSAGE_TYPE);
        auto model = std::make_shared<CreditsDataModel>();
        model->amount = ReadingRules::wholeDecimal(text(command, CREDITS_DATA_CREDIT_AMOUNT));
        model->currency = text(command, CREDITS_DATA_CURRENCY);
        // The generic parameters are child elements of the command, unlike the amount and
        // currency, which are attributes. They are wrapped in a list even when there are none, so
        // params is set in each model returned here.
        model->params(std::make_shared<platform::List>(getParams(command.elements(GENERIC_PARAM))));
        // Records the answer's type name in the model; the external reader below leaves this
        // unset.
        model->methodName(CREDITS_DATA_MESSAGE_TYPE);
        creditsLogger().fine("Credits amount: " + platform::number::toString(model->amount));
        return model;
    });
}

interfaces::money::model::CreditsDataModelPtr ExternalCreditsDataMsg::GetExternalCreditsDataModel() const {
    return guardedRead(externalLogger(), [this] {
        const auto command = commandElement(EXTERNAL_CREDITS_DATA_MESSAGE_TYPE);
        auto model = std::make_shared<CreditsDataModel>();
        model->amount = ReadingRules::wholeDecimal(text(command, EXTERNAL_CREDITS_DATA_CREDIT_AMOUNT));
        model->currency = text(command, EXTERNAL_CREDITS_DATA_CURRENCY);
        // Filled only for external credits; the plain credits reader does not touch status.
        model->status = text(command, EXTERNAL_SESSION_STATUS);
        return model;
    });
}

} // namespace client::money::msg
