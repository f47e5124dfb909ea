/*
 * Reads the answer to Init into an InitDataModel. The session data come from attributes of the
 * command itself, the restorable contents from its "RestoreData" children, one RestoreDataModel
 * each. All of it runs in one guarded read, so a failure in a single child costs the whole model
 * and not just that entry.
 */
#include "session/client/general/msg/InitDataMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.InitDataMsg");
    return *instance;
}

} // namespace

interfaces::general::model::InitDataModelPtr InitDataMsg::getInitDataModel() const {
    using namespace interfaces::general::model;
    return guardedRead(logger(), [this] {
        const auto command = commandElement(INIT_DATA_MESSAGE_TYPE);
        auto model = std::make_shared<InitDataModel>();
        model->contentSessionId = text(command, INIT_DATA_MESSAGE_CONTENT_SESSION_ID);
        model->contentSessionStatus = text(command, INIT_DATA_MESSAGE_CONTENT_SESSION_STATUS);
        model->loginSessionStatus = text(command, INIT_DATA_MESSAGE_LOGIN_SESSION_STATUS);
        model->serverVersion = text(command, INIT_DATA_MESSAGE_SERVER_VERSION);
        model->UnfinishedSessionId = text(command, INIT_DATA_MESSAGE_UNFINISHED_SESSION_ID);
        // Without such children the list stays empty and the model is still returned; with two of
        // them it gets two entries, in the order they are iterated.
        for (const auto& element : command.elements(INIT_DATA_MESSAGE_RESTORE_TYPE)) {
            auto restore = std::make_shared<RestoreDataModel>();
            restore->ConfiguredContentId = text(element, "ConfiguredContentId");
            // The field is called ContentGroup, the attribute "ContentGroupId".
            restore->ContentGroup = text(element, "ContentGroupId");
            restore->ContentId = text(element, "ContentId");
            restore->ContentSessionId = text(element, "ContentSessionId");
            restore->EgmId = text(element, "EgmId");
            model->RestoreContents.push_back(restore);
        }
        return model;
    });
}

} // namespace client::general::msg
