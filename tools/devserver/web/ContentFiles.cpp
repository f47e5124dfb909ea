/*
 * Answers GET requests with files from one folder. resolve() turns the request path into a real
 * file or nothing, and handle() sends the file's bytes or a 404.
 */
#include "devserver/web/ContentFiles.h"

#include "devserver/net/RequestTarget.h"

#include <boost/beast/http/verb.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace devserver::web {

namespace fs = std::filesystem;

namespace {

std::string contentType(const fs::path& file) {
    static const std::map<std::string, std::string> types{
        {".xml", "text/xml; charset=utf-8"},
        {".xsd", "text/xml; charset=utf-8"},
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".ogg", "audio/ogg"},
        {".wav", "audio/wav"},
        {".mp3", "audio/mpeg"},
    };
    // The lookup is case-sensitive, so ".PNG" gets the general type.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

} // namespace

ContentFiles::ContentFiles(fs::path root, CommandLog& log) : _log(log) {
    std::error_code error;
    // On failure the root stays empty, and resolve() then refuses every path.
    _root = fs::weakly_canonical(root, error);
}

std::optional<fs::path> ContentFiles::resolve(const std::string& path) const {
    if (_root.empty() || path.empty() || path.front() != '/' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    // Normalising folds inner steps, so "/a/../b" becomes "b"; a ".." that remains, as in "/../x",
    // climbs above the root and is refused.
    const fs::path relative = fs::path(path.substr(1)).lexically_normal();
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::error_code error;
    const fs::path file = fs::weakly_canonical(_root / relative, error);
    if (error) {
        return std::nullopt;
    }
    // Symbolic links are resolved by now, so one that leads outside fails here. Comparing path
    // components rather than text keeps a sibling such as "content-old" from passing as part of
    // "content".
    const auto [rootEnd, fileIt] = std::mismatch(_root.begin(), _root.end(), file.begin(), file.end());
    if (rootEnd != _root.end() || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

bool ContentFiles::handle(const net::HttpRequest& request, const net::Responder& respond) {
    if (request.method() != boost::beast::http::verb::get) {
        // False means that no answer was sent; a missing file, by contrast, is answered here with
        // a 404 and counts as handled.
        return false;
    }
    const auto target = net::RequestTarget::parse(std::string(request.target()));
    const auto file = resolve(target.path);
    std::ifstream in;
    if (file) {
        in.open(*file, std::ios::binary);
    }
    if (!file || !in) {
        _log.info("content not found: " + target.path);
        respond(net::makeResponse(request, 404, "text/plain; charset=utf-8", "not found\n"));
        return true;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    respond(net::makeResponse(request, 200, contentType(*file), bytes.str()));
    return true;
}

} // namespace devserver::web
