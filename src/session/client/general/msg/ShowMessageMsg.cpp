/*
 * Turns a ShowMessage command into a ShowMessageModel, reading each field as text and converting
 * it with the ReadingRules function picked for that field. The whole read runs as one lambda
 * inside guardedRead, so the caller gets a complete model or none.
 */
#include "session/client/general/msg/ShowMessageMsg.h"

#include "session/client/general/msg/ReadingRules.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    // Created on the first call and reused afterwards; the static pointer keeps the logger alive,
    // so the returned reference stays valid.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.ShowMessageMsg");
    return *instance;
}

} // namespace

interfaces::general::model::ShowMessageModelPtr ShowMessageMsg::getShowMessageModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(SHOW_MESSAGE_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::general::model::ShowMessageModel>();
        // The code is converted by wholeNumber, but type, option and timeout by leadingInteger;
        // keep each field with its own rule.
        model->messageCode = ReadingRules::wholeNumber(text(command, SHOW_MESSAGE_SHOW_CODE));
        model->type = ReadingRules::leadingInteger(text(command, SHOW_MESSAGE_TYPE));
        model->option = ReadingRules::leadingInteger(text(command, SHOW_MESSAGE_OPTION));
        model->message = text(command, SHOW_MESSAGE_MESSAGE);
        model->title = text(command, SHOW_MESSAGE_TITLE);
        model->key = text(command, SHOW_MESSAGE_KEY);
        model->transparent = ReadingRules::exactFlag(text(command, SHOW_MESSAGE_TRANSPARENT));
        model->timeout = ReadingRules::leadingInteger(text(command, SHOW_MESSAGE_TIMEOUT));
        return model;
    });
}

} // namespace client::general::msg
