#pragma once

#include "devserver/CommandLog.h"
#include "devserver/net/HttpTypes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace devserver::web {

// The content base location over HTTP: files below one folder, and nothing outside it.
class ContentFiles : public net::HttpHandler {
public:
    ContentFiles(std::filesystem::path root, CommandLog& log);

    bool handle(const net::HttpRequest& request, const net::Responder& respond) override;
    // The file a request path names, when it lies inside the folder.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;

private:
    std::filesystem::path _root;
    CommandLog& _log;
};

} // namespace devserver::web
