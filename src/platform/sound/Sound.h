#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"

#include <memory>
#include <string>

namespace platform::load {
class TextLoader;
}

namespace platform::sound {

// A sound's data, loaded from an address or given at once. Raises COMPLETE when loaded data has
// arrived and net::ErrorEvent::IO_ERROR when it could not be loaded or read.
class Sound : public events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    // Empty until load().
    Sound();
    // Ready at once; a text that the output cannot read gives a sound of no length.
    explicit Sound(std::string bytes);
    ~Sound() override;

    void load(const std::string& url);
    bool loaded() const { return _loaded; }
    // Milliseconds.
    double length() const { return _length; }
    const std::string& bytes() const { return _bytes; }
    // Plays from the start, loops times in a row (once for 0) on the current output.
    SoundChannelPtr play(int loops = 0, double volume = 1);

    std::string className() const override { return "Sound"; }

private:
    void onLoaded();
    void onFailed(const std::string& reason);

    std::string _bytes;
    double _length = 0;
    bool _loaded = false;
    std::unique_ptr<load::TextLoader> _loader;
    events::Subscriptions _loaderListeners;
};

using SoundPtr = std::shared_ptr<Sound>;

} // namespace platform::sound
