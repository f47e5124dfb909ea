#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace client::loading {
class DetailedLoader;
}

namespace client::localization {

// Loads one picture file from an address into a display object: a PNG becomes a bitmap, an SVG
// a vector picture. Pictures are data; nothing else is loaded from a file.
class GraphicsFileLoader {
public:
    // The picture, or null with the reason.
    using Loaded = std::function<void(std::shared_ptr<platform::display::DisplayObject> picture,
                                      const std::string& error)>;

    GraphicsFileLoader() = default;
    ~GraphicsFileLoader();
    GraphicsFileLoader(const GraphicsFileLoader&) = delete;
    GraphicsFileLoader& operator=(const GraphicsFileLoader&) = delete;

    // Abandons a load still open; the callback runs on a later turn of the loop.
    void load(const std::string& address, Loaded loaded);

    // The picture of the file's bytes, of the type that the address names.
    static std::shared_ptr<platform::display::DisplayObject>
    decode(const std::string& address, const std::string& bytes, std::string& error);

private:
    void finish(std::shared_ptr<platform::display::DisplayObject> picture, const std::string& error);

    std::string _address;
    Loaded _loaded;
    std::shared_ptr<client::loading::DetailedLoader> _loader;
    platform::events::Subscriptions _loaderListeners;
};

} // namespace client::localization
