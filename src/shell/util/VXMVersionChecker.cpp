#include "shell/util/VXMVersionChecker.h"

#include "foundation/logging/Logger.h"
#include "platform/events/Event.h"
#include "platform/load/TextLoader.h"
#include "platform/net/ErrorEvent.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace util {

namespace {

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger("net.lumora.util.VXMVersionChecker");
    return logger;
}

bool isHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0;
}

// Loads through the platform's loader; the loader lives until its load ends.
void platformSource(const std::string& url, std::function<void(std::optional<std::string>)> done) {
    auto loader = std::make_shared<platform::load::TextLoader>();
    auto finish = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    auto end = [loader, finish](std::optional<std::string> text) {
        auto callback = std::move(*finish);
        *finish = nullptr;
        loader->close();
        if (callback) {
            callback(std::move(text));
        }
    };
    std::weak_ptr<platform::load::TextLoader> weak = loader;
    loader->addEventListener(platform::load::TextLoader::COMPLETE,
                             [weak, end](const platform::events::EventPtr&) {
                                 if (auto self = weak.lock()) {
                                     end(self->data());
                                 }
                             });
    for (const char* failure :
         {platform::net::ErrorEvent::IO_ERROR, platform::net::ErrorEvent::SECURITY_ERROR}) {
        loader->addEventListener(failure, [end](const platform::events::EventPtr&) { end(std::nullopt); });
    }
    loader->load(platform::net::UrlRequest(url));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames, so that a reader never sees half a file.
void writeWhole(const std::filesystem::path& path, const std::string& data) {
    auto temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::filesystem::filesystem_error("cannot write", temporary,
                                                    std::make_error_code(std::errc::io_error));
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

VXMVersionChecker::VXMVersionChecker(std::string serverPath, std::filesystem::path directory,
                                     TextSource source)
    : _serverPath(std::move(serverPath)), _directory(std::move(directory)),
      _source(source ? std::move(source) : TextSource(platformSource)) {}

std::int32_t VXMVersionChecker::versionOf(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return 0;
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string trimmed = text.substr(begin, last - begin + 1);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    if (whole > std::numeric_limits<std::int32_t>::max() ||
        whole < std::numeric_limits<std::int32_t>::min()) {
        return 0;
    }
    return static_cast<std::int32_t>(whole);
}

void VXMVersionChecker::startCheck() {
    _status = WORKING;
    const unsigned check = ++_check;
    if (!isHttps(_serverPath)) {
        log()->warning("The version file is only read from an https address");
        finish(ERROR);
        return;
    }
    std::weak_ptr<VXMVersionChecker> weak = std::static_pointer_cast<VXMVersionChecker>(shared_from_this());
    _source(_serverPath, [weak, check](std::optional<std::string> text) {
        auto self = weak.lock();
        if (self && self->_check == check) {
            self->serverLoaded(std::move(text));
        }
    });
}

void VXMVersionChecker::serverLoaded(std::optional<std::string> text) {
    if (!text) {
        finish(ERROR);
        return;
    }
    _serverVersion = versionOf(*text);
    const auto localFile = _directory / VERSION_FILE;
    std::error_code error;
    if (!std::filesystem::exists(localFile, error)) {
        _updateRequired = true;
        finish(OK);
        return;
    }
    _localVersion = versionOf(readFile(localFile));
    if (_localVersion != _serverVersion) {
        _updateRequired = true;
    }
    finish(OK);
}

void VXMVersionChecker::finish(std::int32_t status) {
    _status = status;
    dispatchEvent(std::make_shared<platform::events::Event>(COMPLETE));
}

void VXMVersionChecker::update(const std::string& serverData) {
    if (_status != OK || !_updateRequired) {
        return;
    }
    std::filesystem::create_directories(_directory);
    writeWhole(_directory / MOVIE_FILE, serverData);
    writeWhole(_directory / VERSION_FILE, std::to_string(_serverVersion));
}

} // namespace util
