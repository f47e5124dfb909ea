/*
 * Holds an encoded sound as bytes plus a length, and leaves reading and playing them to the
 * current SoundOutput. load() hands the address to a TextLoader, whose events come back to
 * onLoaded() or onFailed(), which raise this object's own events. play() also registers its
 * channel with the SoundMixer, through which the global volume and stop reach it.
 */
#include "platform/sound/Sound.h"

#include "platform/load/TextLoader.h"
#include "platform/net/ErrorEvent.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundOutput.h"

namespace platform::sound {

Sound::Sound() = default;

Sound::Sound(std::string bytes) : _bytes(std::move(bytes)), _loaded(true) {
    _length = SoundOutput::current().lengthOf(_bytes).value_or(0);
}

Sound::~Sound() = default;

void Sound::load(const std::string& url) {
    _loaderListeners.clear();
    _loader = std::make_unique<load::TextLoader>();
    _loaderListeners.add(*_loader, load::TextLoader::COMPLETE,
                         [this](const events::EventPtr&) { onLoaded(); });
    for (const char* type : {net::ErrorEvent::IO_ERROR, net::ErrorEvent::SECURITY_ERROR}) {
        _loaderListeners.add(*_loader, type, [this](const events::EventPtr& event) {
            const auto error = std::dynamic_pointer_cast<net::ErrorEvent>(event);
            onFailed(error ? error->text() : event->type());
        });
    }
    _loader->load(net::UrlRequest(url));
}

SoundChannelPtr Sound::play(int loops, double volume) {
    auto channel = SoundOutput::current().play(*this, loops, volume);
    SoundMixer::instance().track(channel);
    return channel;
}

void Sound::onLoaded() {
    // Data the output cannot read ends as a failure before any field changes, so a sound loaded
    // earlier keeps its bytes and length.
    const auto length = SoundOutput::current().lengthOf(_loader->data());
    if (!length) {
        onFailed("not a sound file");
        return;
    }
    _bytes = _loader->data();
    _length = *length;
    _loaded = true;
    dispatchEvent(std::make_shared<events::Event>(COMPLETE));
}

void Sound::onFailed(const std::string& reason) {
    dispatchEvent(std::make_shared<net::ErrorEvent>(net::ErrorEvent::IO_ERROR, reason));
}

} // namespace platform::sound
