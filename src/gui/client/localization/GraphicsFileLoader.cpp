#include "gui/client/localization/GraphicsFileLoader.h"

#include "foundation/client/loading/DetailedLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ImageDecoder.h"
#include "platform/display/Picture.h"
#include "platform/display/SvgDocument.h"
#include "platform/net/ErrorEvent.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace client::localization {

namespace {

bool isSvg(const std::string& address) {
    if (address.size() < 4) {
        return false;
    }
    std::string type = address.substr(address.size() - 4);
    for (char& c : type) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return type == ".svg";
}

} // namespace

GraphicsFileLoader::~GraphicsFileLoader() {
    if (_loader) {
        _loader->close();
    }
}

std::shared_ptr<platform::display::DisplayObject>
GraphicsFileLoader::decode(const std::string& address, const std::string& bytes, std::string& error) {
    if (isSvg(address)) {
        auto document = platform::display::SvgDocument::fromData(bytes, address, error);
        return document ? std::make_shared<platform::display::Picture>(document) : nullptr;
    }
    auto data =
        platform::display::ImageDecoder::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
    if (!data) {
        error = address + ": " + error;
        return nullptr;
    }
    return std::make_shared<platform::display::Bitmap>(data, true);
}

void GraphicsFileLoader::load(const std::string& address, Loaded loaded) {
    _loaderListeners.clear();
    if (_loader) {
        _loader->close();
    }
    _address = address;
    _loaded = std::move(loaded);
    _loader = std::make_shared<client::loading::DetailedLoader>();
    _loaderListeners.add(*_loader, platform::load::TextLoader::COMPLETE,
                         [this](const platform::events::EventPtr&) {
                             std::string error;
                             auto picture = decode(_address, _loader->data(), error);
                             finish(std::move(picture), error);
                         });
    auto failed = [this](const platform::events::EventPtr& event) {
        const auto error = std::dynamic_pointer_cast<platform::net::ErrorEvent>(event);
        finish(nullptr, _address + ": " + (error ? error->text() : event->type()));
    };
    _loaderListeners.add(*_loader, platform::net::ErrorEvent::IO_ERROR, failed);
    _loaderListeners.add(*_loader, platform::net::ErrorEvent::SECURITY_ERROR, failed);
    _loader->load(platform::net::UrlRequest(address));
}

void GraphicsFileLoader::finish(std::shared_ptr<platform::display::DisplayObject> picture,
                                const std::string& error) {
    _loaderListeners.clear();
    // Taken out first: the callback may start the next load, which brings its own.
    const Loaded loaded = std::move(_loaded);
    loaded(std::move(picture), error);
}

} // namespace client::localization
