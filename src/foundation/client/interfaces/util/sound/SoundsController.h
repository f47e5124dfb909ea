#pragma once

#include "foundation/client/interfaces/util/sound/SoundsModel.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::load {
class TextLoader;
}

namespace client::interfaces::util::sound {

// A named sound library: loads sounds from a description file and from a supplier, plays them
// by name once or several times in a row, keeps the list of plays that are sounding, mutes
// them, sets the library's volumes, and can play a chain of randomly chosen sounds.
class SoundsController {
public:
    // Gives the ready records to add, or none; a record that is no SoundModel is an error.
    using LibraryLoadingFunction = std::function<std::optional<std::vector<platform::ObjectPtr>>()>;

    SoundsController(std::optional<std::string> soundsXMLLocation,
                     LibraryLoadingFunction libraryLoadingFunction);
    ~SoundsController();
    SoundsController(const SoundsController&) = delete;
    SoundsController& operator=(const SoundsController&) = delete;

    void loadSounds(const std::optional<std::string>& soundsXMLLocation,
                    const LibraryLoadingFunction& libraryLoadingFunction);
    void loadFromLibrary(const LibraryLoadingFunction& libraryLoadingFunction);
    std::int32_t getSoundsToLoadLeft() const { return _soundsToLoad; }
    SoundsModel& getSoundsModel() { return _model; }
    // None when muted (unless playMuted), when the name is not in the library or nothing can be
    // heard. A count of 0 or 1 plays once.
    platform::sound::SoundChannelPtr playSound(const std::string& soundName, std::int32_t loopsCount,
                                               bool playMuted = false);
    // Stops every play of that name and count.
    void stopPlayingSound(const std::string& soundName, std::int32_t loopsCount);
    void playRandom(const std::vector<std::string>& soundsNames);
    // The sound playing now plays to its end; no next one follows.
    void stopPlayingRandom();
    void setSoundOnMute(bool mute);
    void setSoundVolume(double vol, const std::string& name);
    // New plays of every library sound; plays under way keep their volume.
    void setSoundChanellVolume(double vol);
    bool isSoundOnMute() const { return _mute; }

private:
    void loadXML(const std::string& soundsXMLLocation);
    void onXmlLoaded();
    void loadSoundFile(const std::string& name, const std::string& url);
    void onSoundComplete(const platform::sound::SoundChannelPtr& channel);
    void onRandomComplete();

    SoundsModel _model;
    bool _mute = false;
    std::int32_t _soundsToLoad = 0;
    std::vector<std::string> _randomNames;
    platform::sound::SoundChannelPtr _randomChannel;
    bool _randomRunning = false;
    std::unique_ptr<platform::load::TextLoader> _xmlLoader;
    platform::events::Subscriptions _loadListeners;
    platform::events::Subscriptions _channelListeners;
    platform::events::Subscriptions _randomListener;
};

} // namespace client::interfaces::util::sound
