#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::general::model {

// One unfinished game that the server can restore.
class RestoreDataModel : public platform::Object {
public:
    std::string ContentSessionId;
    std::string ContentId;
    std::string ContentGroup;
    std::string ConfiguredContentId;
    std::string EgmId;

    std::string className() const override { return "RestoreDataModel"; }
};

using RestoreDataModelPtr = std::shared_ptr<RestoreDataModel>;

// The server's answer to Init: the session it opened, the statuses and the restorable games.
class InitDataModel : public platform::Object {
public:
    std::string contentSessionId;
    // A content status code such as "OK".
    std::string contentSessionStatus;
    // "OK", "NONE", "EXPIRED", "UNAUTHORIZED" or another error text.
    std::string loginSessionStatus;
    std::string serverVersion;
    std::string UnfinishedSessionId;
    // In the order the server listed them; empty, never absent, when there is none.
    std::vector<RestoreDataModelPtr> RestoreContents;

    std::string className() const override { return "InitDataModel"; }
};

using InitDataModelPtr = std::shared_ptr<InitDataModel>;

} // namespace client::interfaces::general::model
