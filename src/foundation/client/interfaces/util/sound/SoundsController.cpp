/*
 * Plays sounds by name from a library that is filled from an XML listing and from a callback.
 * _model holds both the library and the list of plays now running: playSound adds to that list,
 * and the end of a play or stopPlayingSound takes from it. Muting walks the same list and also
 * sets a flag that new plays obey. Random playing runs beside this with its own channel and
 * listener, outside the list, and each sound that ends starts the next.
 */
#include "foundation/client/interfaces/util/sound/SoundsController.h"

#include "foundation/logging/Logger.h"
#include "platform/load/TextLoader.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/HttpStatusEvent.h"
#include "platform/random/CurrentRandom.h"
#include "platform/sound/Sound.h"
#include "platform/xml/XmlParser.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace client::interfaces::util::sound {

using platform::sound::Sound;
using platform::sound::SoundChannel;
using platform::sound::SoundChannelPtr;

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.interfaces.util.SoundsController");
    return *instance;
}

// Drops the trailing zeros of the six decimals that to_string writes: 0.250000 becomes 0.25. For
// 1.000000 the erase stops at the point, which then goes too, leaving 1.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

SoundsController::SoundsController(std::optional<std::string> soundsXMLLocation,
                                   LibraryLoadingFunction libraryLoadingFunction) {
    loadSounds(soundsXMLLocation, libraryLoadingFunction);
}

SoundsController::~SoundsController() = default;

void SoundsController::loadSounds(const std::optional<std::string>& soundsXMLLocation,
                                  const LibraryLoadingFunction& libraryLoadingFunction) {
    logger().fine("loadSounds invoked.");
    if (soundsXMLLocation) {
        loadXML(*soundsXMLLocation);
    }
    // Library sounds are in the model when this returns, while those of the listing are added only
    // once the loader reports completion.
    loadFromLibrary(libraryLoadingFunction);
}

// Takes only the name and the sound of each record, not its volume or loops. A record of the wrong
// type, or a null one, ends the loop through the catch below; the sounds added before it stay.
void SoundsController::loadFromLibrary(const LibraryLoadingFunction& libraryLoadingFunction) {
    if (!libraryLoadingFunction) {
        return;
    }
    try {
        const auto records = libraryLoadingFunction();
        if (!records) {
            return;
        }
        for (const auto& record : *records) {
            const auto sound = std::dynamic_pointer_cast<SoundModel>(record);
            if (!sound) {
                throw std::invalid_argument("a record of type " + (record ? record->className() : "null") +
                                            " is no SoundModel");
            }
            logger().fine(sound->toString());
            _model.addSound(sound->getSoundName(), sound->getSound());
        }
    } catch (const std::exception& e) {
        logger().severe(std::string("Cannot load sounds from given library. error: ") + e.what());
    }
}

// Returns null when muted without playMuted, when the name is unknown or has no sound, and when
// the play fails, so callers must check. A play started with playMuted while muted runs at volume
// 0 but is listed, so unmuting gives it the volume held in its list entry.
SoundChannelPtr SoundsController::playSound(const std::string& soundName, std::int32_t loopsCount,
                                            bool playMuted) {
    logger().fine("play sound invoked. SoundName: " + soundName +
                  "  loopsCount: " + std::to_string(loopsCount));
    if (_mute && !playMuted) {
        return nullptr;
    }
    const auto entry = _model.getSound(soundName);
    if (!entry || !entry->getSound()) {
        return nullptr;
    }
    SoundChannelPtr channel;
    try {
        logger().fine("sound is playing");
        const double volume = _mute ? 0 : entry->Volume();
        logger().finer("volume = " + number(volume));
        channel = entry->getSound()->play(loopsCount, volume);
        logger().fine("saving loop sound. Sound name: " + soundName);
        _model.addPlayingSound(soundName, entry->getSound(), channel, loopsCount);
    } catch (const std::exception&) {
        channel = nullptr;
    }
    if (!channel) {
        logger().warning("Sound card problems");
        return nullptr;
    }
    // Weak, because a listener on the channel that held it strongly could keep the channel alive.
    const std::weak_ptr<SoundChannel> weakChannel = channel;
    _channelListeners.add(*channel, SoundChannel::SOUND_COMPLETE, [this, weakChannel](const auto&) {
        if (const auto ended = weakChannel.lock()) {
            onSoundComplete(ended);
        }
    });
    return channel;
}

// Each play leaves the list by its own channel, so that overlapping plays of one name and count
// stay listed, and so can be muted and stopped, until each has ended.
void SoundsController::onSoundComplete(const SoundChannelPtr& channel) {
    _model.removePlayingSoundBySoundChannel(channel);
}

// Name and count must both match: a play started with count 3 is not stopped by a call with count
// 1. Overlapping plays that match are all stopped.
void SoundsController::stopPlayingSound(const std::string& soundName, std::int32_t loopsCount) {
    logger().fine("stop playing sound invoked. soundName: " + soundName +
                  "  loopsCount: " + std::to_string(loopsCount));
    // Collected before the removal, since afterwards the list no longer leads to these channels.
    std::vector<SoundChannelPtr> channels;
    if (const auto& playing = _model.getAllPlayingSounds()) {
        for (const auto& entry : *playing) {
            if (entry->getSoundName() == soundName && entry->getLoops() == loopsCount &&
                entry->getSoundChannel()) {
                channels.push_back(entry->getSoundChannel());
            }
        }
    }
    _model.removePlayingSound(soundName, loopsCount);
    // Every matching play is stopped by its own channel: none sounds on out of the list's reach.
    for (const auto& channel : channels) {
        channel->stop();
    }
    if (channels.empty()) {
        logger().fine("sound not found");
    }
}

// When muted or given no names it returns before changing anything. A random sound that ends while
// muted therefore starts no successor, and unmuting does not resume the chain.
void SoundsController::playRandom(const std::vector<std::string>& soundsNames) {
    logger().fine("play random invoked");
    if (_mute || soundsNames.empty()) {
        return;
    }
    _randomNames = soundsNames;
    _randomRunning = true;
    // Scales the draw to an index: with 4 names, 0.7 gives 2.8 and so index 2. The min keeps a
    // draw of 1.0 at index 3 instead of past the end.
    const auto index =
        std::min(soundsNames.size() - 1,
                 static_cast<std::size_t>(std::floor(platform::random::CurrentRandom::get().uniform() *
                                                     static_cast<double>(soundsNames.size()))));
    const auto entry = _model.getSound(soundsNames[index]);
    // Drops the listener of the previous random sound; otherwise its end would start a second
    // chain beside the new one.
    _randomListener.clear();
    if (!entry || !entry->getSound()) {
        _randomRunning = false;
        return;
    }
    // Plays at volume 1, whatever volume the library entry holds.
    _randomChannel = entry->getSound()->play(0, 1);
    if (_randomChannel) {
        _randomListener.add(*_randomChannel, SoundChannel::SOUND_COMPLETE,
                            [this](const auto&) { onRandomComplete(); });
    }
}

// Ends the chain only: the sound now playing is not stopped, but nothing follows it.
void SoundsController::stopPlayingRandom() {
    _randomRunning = false;
    _randomListener.clear();
}

void SoundsController::onRandomComplete() {
    if (_randomRunning) {
        // A copy, so that playRandom is not handed the very member it assigns to.
        const auto names = _randomNames;
        playRandom(names);
    }
}

void SoundsController::setSoundOnMute(bool mute) {
    logger().fine(std::string("setSoundOnMute invoked. Mute:") + (mute ? "true" : "false"));
    _mute = mute;
    const auto& playing = _model.getAllPlayingSounds();
    if (!playing) {
        return;
    }
    for (const auto& entry : *playing) {
        const auto& channel = entry->getSoundChannel();
        if (mute) {
            logger().finest("Setting volume to 0.");
            logger().fine("muteSound invoked");
            // Saved only when above 0, so that muting twice keeps the volume. From 0.6, the first
            // mute saves 0.6 and sets the channel to 0; the second sees 0 and saves nothing;
            // unmuting restores 0.6.
            if (channel && channel->volume() > 0) {
                entry->Volume(channel->volume());
                logger().finest("sound.Volume = " + number(entry->Volume()));
            } else {
                logger().finest("Sound volume before muting was not saved, because it was 0.");
            }
            if (channel) {
                channel->volume(0);
            }
        } else {
            logger().finest("Setting volume to " + number(entry->Volume()));
            if (channel) {
                channel->volume(entry->Volume());
            }
        }
    }
}

// Changes the library entry, which later plays start from; no running channel is touched. An
// unknown name does nothing.
void SoundsController::setSoundVolume(double vol, const std::string& name) {
    if (const auto entry = _model.getSound(name)) {
        entry->Volume(vol);
    }
}

// Reaches the sounds in the library at this moment; those added later keep their own volume.
void SoundsController::setSoundChanellVolume(double vol) {
    if (const auto& sounds = _model.getAllSounds()) {
        for (const auto& entry : *sounds) {
            entry->Volume(vol);
        }
    }
}

void SoundsController::loadXML(const std::string& soundsXMLLocation) {
    logger().fine("loadXML invoked. Properties: soundsXMLLocation = " + soundsXMLLocation);
    _xmlLoader = std::make_unique<platform::load::TextLoader>();
    _loadListeners.add(*_xmlLoader, platform::load::TextLoader::COMPLETE,
                       [this](const auto&) { onXmlLoaded(); });
    for (const char* type :
         {platform::net::ErrorEvent::IO_ERROR, platform::net::ErrorEvent::SECURITY_ERROR}) {
        _loadListeners.add(*_xmlLoader, type, [](const auto&) { logger().severe("error reading xml"); });
    }
    _loadListeners.add(*_xmlLoader, platform::net::HttpStatusEvent::HTTP_STATUS, [](const auto& event) {
        const auto status = std::dynamic_pointer_cast<platform::net::HttpStatusEvent>(event);
        logger().finest("statusHandler: " + std::to_string(status ? status->status() : 0));
    });
    // Started last, so that no event can come before its listener is in place.
    _xmlLoader->load(platform::net::UrlRequest(soundsXMLLocation));
}

void SoundsController::onXmlLoaded() {
    std::vector<platform::xml::Node> sounds;
    try {
        sounds = platform::xml::XmlParser::parse(_xmlLoader->data()).elements("Sound");
    } catch (const std::exception& e) {
        logger().severe(std::string("error reading xml: ") + e.what());
        return;
    }
    std::string listed;
    for (const auto& sound : sounds) {
        listed += sound.toXmlString();
    }
    logger().fine("Input sounds: " + listed);
    for (const auto& sound : sounds) {
        // Only the first url counts, and an entry without a url text or a name is skipped while
        // the rest still load.
        const auto urls = sound.elements("url");
        const std::string url = urls.empty() ? "" : urls.front().text();
        const std::string name = sound.attribute("name").value_or("");
        if (!url.empty() && !name.empty()) {
            loadSoundFile(name, url);
        }
    }
}

void SoundsController::loadSoundFile(const std::string& name, const std::string& url) {
    // Raised before load, so that the completion listener can never lower the count first.
    ++_soundsToLoad;
    auto sound = std::make_shared<Sound>();
    _loadListeners.add(*sound, Sound::COMPLETE, [this](const auto&) { --_soundsToLoad; });
    sound->load(url);
    // Entered without waiting for completion, so playSound can find the name while the file is
    // still loading.
    _model.addSound(name, sound);
}

} // namespace client::interfaces::util::sound
