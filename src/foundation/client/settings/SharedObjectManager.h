#pragma once

#include <optional>
#include <string>

namespace client::settings {

// Values in the small named local stores that survive restarts. The login store
// (Constants::SHARED_OBJECT_NAME) holds a bearer secret and is kept encrypted; the others are
// plain. Store failures are logged, never thrown.
class SharedObjectManager {
public:
    // None when the store or the key is missing.
    static std::optional<std::string> GetData(const std::string& objectName, const std::string& key);
    // On disk when it returns.
    static void SetData(const std::string& objectName, const std::string& key, const std::string& value);
    static void ClearData(const std::string& objectName);
};

} // namespace client::settings
