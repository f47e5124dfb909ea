#pragma once

#include "platform/Object.h"

#include <memory>
#include <optional>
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
// The reader sets every text, an absent attribute as the empty text.
class InitDataModel : public platform::Object {
public:
    std::optional<std::string> contentSessionId;
    // A content status code such as "OK".
    std::optional<std::string> contentSessionStatus;
    // "OK", "NONE", "EXPIRED", "UNAUTHORIZED" or another error text.
    std::optional<std::string> loginSessionStatus;
    std::optional<std::string> serverVersion;
    std::optional<std::string> UnfinishedSessionId;
    // In the order the server listed them; empty, never absent, when there is none.
    std::vector<RestoreDataModelPtr> RestoreContents;

    std::string className() const override { return "InitDataModel"; }
};

using InitDataModelPtr = std::shared_ptr<InitDataModel>;

} // namespace client::interfaces::general::model
