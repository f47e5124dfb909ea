/*
 * Loads the localization schema and then text files with the sounds and pictures they name. A file
 * passes through the request, the mapping onto records, the sounds, the pictures and the store,
 * and ends in complete() or fail(). The steps share _current and _file, so one load may be open at
 * a time; a caller waits for the completion or failure before starting another. A sound or picture
 * that cannot be had is logged and does not fail its file.
 */
#include "gui/client/localization/Locale.h"

#include "comm/client/interfaces/serialization/ParseShemaEvent.h"
#include "foundation/client/loading/DetailedLoader.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "gui/client/localization/LocalizedAssetAddress.h"
#include "gui/client/localization/model/LocalizationRecords.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

namespace client::localization {

using client::interfaces::serialization::ParseShemaEvent;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.localization.Locale");
    return instance;
}

// Sounds and pictures are resolved against the content path of the settings, not against the
// location given to loadLocalization. An unset path counts as empty.
std::string contentBase() {
    return settings::VariableHolder::getInstance().BaseContentPath().value_or("");
}

} // namespace

Locale::Locale(std::shared_ptr<client::interfaces::serialization::IXMLSerializationController> controller)
    : _scheduler(platform::loop::CurrentScheduler::get()), _controller(std::move(controller)),
      _request(logger()) {
    model::LocalizationRecords::install();
}

// The retry callback captures this, so a pending timer has to be cancelled before the object goes.
Locale::~Locale() {
    if (_retry) {
        _scheduler.cancel(*_retry);
    }
    if (_shemaLoader) {
        _shemaLoader->close();
    }
}

// Old listeners are dropped before the loader is replaced, so an event of an earlier loader is not
// taken for the new one's.
void Locale::loadShema(const std::string& url) {
    _shemaListeners.clear();
    _shemaLoader = std::make_shared<client::loading::DetailedLoader>();
    _shemaListeners.add(*_shemaLoader, platform::load::TextLoader::COMPLETE,
                        [this](const platform::events::EventPtr&) { onShemaArrived(); });
    auto failed = [this](const platform::events::EventPtr& event) {
        const auto error = std::dynamic_pointer_cast<platform::net::ErrorEvent>(event);
        shemaFailed(error ? error->text() : event->type());
    };
    _shemaListeners.add(*_shemaLoader, platform::net::ErrorEvent::IO_ERROR, failed);
    _shemaListeners.add(*_shemaLoader, platform::net::ErrorEvent::SECURITY_ERROR, failed);
    _shemaLoader->load(platform::net::UrlRequest(url));
}

// Malformed XML and a schema that yields no result both end in shemaFailed, the same path as a
// failed download. The state becomes Compiled before the event goes out, so a listener that asks
// for a file at once does not have to wait.
void Locale::onShemaArrived() {
    _shemaListeners.clear();
    try {
        const auto document = platform::xml::XmlParser::parse(_shemaLoader->data());
        _shema = _controller->parseShema(document, SHEMA_NAME, model::LocalizationRecords::PACKAGE);
    } catch (const platform::xml::XmlError& error) {
        shemaFailed(error.what());
        return;
    }
    if (!_shema) {
        shemaFailed("the schema does not compile");
        return;
    }
    _shemaState = ShemaState::Compiled;
    dispatchShemaEvent(ParseShemaEvent::PARSING_COMPLETED);
}

// A file waiting for a schema that will never come fails now, and so does every later one,
// rather than waiting for ever.
void Locale::shemaFailed(const std::string& reason) {
    _shemaListeners.clear();
    logger()->severe("The localization schema could not be loaded: " + reason);
    _shemaState = ShemaState::Failed;
    dispatchShemaEvent(ParseShemaEvent::PARSING_ERROR);
    // _retry is set exactly while a file waits for the schema. Without the cancel the timer would
    // run that load again after its failure had been reported.
    if (_retry) {
        _scheduler.cancel(*_retry);
        _retry.reset();
        fail();
    }
}

void Locale::dispatchShemaEvent(const char* type) {
    dispatchEvent(std::make_shared<ParseShemaEvent>(type));
}

void Locale::loadLocalization(const std::string& url, const std::string& lang, const std::string& className,
                              Completion completion, Failure failure) {
    _loading = true;
    // Stored before the state is checked, because both retryLater() and fail() work from _current.
    _current = {url, lang, className, std::move(completion), std::move(failure)};
    switch (_shemaState) {
    case ShemaState::Waiting:
        logger()->warning(SHEMA_NOT_LOADED);
        retryLater();
        return;
    case ShemaState::Failed:
        logger()->warning("No localization schema: the text file " + className + " cannot be read");
        fail();
        return;
    case ShemaState::Compiled:
        break;
    }
    _request.request(
        url, lang, className, settings::VariableHolder::getInstance().DefaultLanguage(),
        [this](const std::string& text) { onFileArrived(text); }, [this] { fail(); });
}

void Locale::retryLater() {
    _retry = _scheduler.callLater(SHEMA_RETRY_MS, [this] {
        // The timer has fired, so its id is dropped first: loadLocalization may set a new one if
        // the schema is still waiting, and a later reset would wipe it. The load is moved to a
        // local because its strings are passed by reference into a call that overwrites _current.
        _retry.reset();
        Load waiting = std::move(_current);
        loadLocalization(waiting.url, waiting.lang, waiting.className, std::move(waiting.completion),
                         std::move(waiting.failure));
    });
}

void Locale::onFileArrived(const std::string& text) {
    std::shared_ptr<model::Transl> file;
    try {
        // The cast gives null when the root maps to another record than Transl. Malformed XML
        // leaves file null too, so both cases fail through the check below.
        file = std::dynamic_pointer_cast<model::Transl>(
            _controller->deserializeObject(_shema, platform::xml::XmlParser::parse(text)));
    } catch (const platform::xml::XmlError& error) {
        logger()->warning("The text file " + LoadingClass() + " of the language " + LoadingLang() +
                          " is not well-formed XML: " + error.what());
    }
    if (!file) {
        logger()->warning("The text file " + LoadingClass() + " of the language " + LoadingLang() +
                          " does not match the localization schema");
        fail();
        return;
    }
    _file = std::move(file);
    loadSounds();
}

// The sounds of a file load all at once; its pictures follow when the last has finished.
void Locale::loadSounds() {
    const std::size_t count = _file->_SoundUnit ? _file->_SoundUnit->size() : 0;
    // The count starts at the full number of units before a load begins, and refused addresses are
    // taken off in the loop. With 3 units and 1 refused, 2 events are awaited.
    _soundsLoading = static_cast<int>(count);
    const std::string base = contentBase();
    // The loop runs over a copy of the list, but the copied pointers lead to the same units, so
    // the sounds set here reach the stored file.
    for (const auto& unit : _file->_SoundUnit.value_or(std::vector<std::shared_ptr<model::SoundUnit>>{})) {
        unit->_Sound = std::make_shared<platform::sound::Sound>();
        const auto address =
            LocalizedAssetAddress::resolve(base, unit->_SoundUrl, LocalizedAssetAddress::Kind::Sound);
        if (!address) {
            logger()->warning("The sound " + unit->_Id.value_or("") +
                              " is not a sound file inside the content: " + unit->_SoundUrl.value_or(""));
            --_soundsLoading;
            continue;
        }
        auto& sound = *unit->_Sound;
        _soundListeners.add(sound, platform::sound::Sound::COMPLETE,
                            [this](const platform::events::EventPtr&) { soundFinished(); });
        _soundListeners.add(sound, platform::net::ErrorEvent::IO_ERROR,
                            [this, address = *address](const platform::events::EventPtr&) {
                                logger()->warning("The sound " + address + " could not be loaded");
                                soundFinished();
                            });
        sound.load(*address);
    }
    // With no sound to wait for, no event would come to move the load on, so the pictures start
    // from here.
    if (_soundsLoading == 0) {
        loadGraphics();
    }
}

// Called for a loaded sound as well as a failed one, so a missing sound file cannot hold up the
// text.
void Locale::soundFinished() {
    if (--_soundsLoading == 0) {
        _soundListeners.clear();
        loadGraphics();
    }
}

void Locale::loadGraphics() {
    _graphicsToLoad = _file->_GraphicsUnit ? static_cast<int>(_file->_GraphicsUnit->size()) : 0;
    loadNextGraphic();
}

// Pictures load one at a time, from the last unit to the first.
void Locale::loadNextGraphic() {
    // The counter is lowered before use and so serves as the index: 3 pictures load as 2, 1, 0,
    // and the next call reaches -1 and completes. A file without pictures completes at once.
    if (--_graphicsToLoad < 0) {
        complete();
        return;
    }
    const auto unit = (*_file->_GraphicsUnit)[static_cast<std::size_t>(_graphicsToLoad)];
    const auto address = LocalizedAssetAddress::resolve(contentBase(), unit->_GraphicsUrl,
                                                        LocalizedAssetAddress::Kind::Graphics);
    if (!address) {
        logger()->warning("The picture " + unit->_Id.value_or("") +
                          " is not a picture file inside the content: " + unit->_GraphicsUrl.value_or(""));
        loadNextGraphic();
        return;
    }
    _graphicsLoader.load(*address, [this, unit](std::shared_ptr<platform::display::DisplayObject> picture,
                                                const std::string& error) {
        if (!picture) {
            logger()->warning("The picture could not be loaded: " + error);
        }
        // After a failed load this stores null, and the unit remains findable without a picture.
        unit->_GraphicsInstance = std::move(picture);
        loadNextGraphic();
    });
}

// The file is stored under the language that was really loaded: if "de" was asked for and the
// default "en" came instead, it goes under "en". The flag is cleared before the completion runs,
// since clearing it afterwards would hide a load that the completion had started.
void Locale::complete() {
    _translations.addTranslations(LoadingLang(), LoadingClass(), std::move(_file));
    _loading = false;
    // Taken out first: the completion may start the next file, which brings its own.
    const Completion completion = std::move(_current.completion);
    completion();
}

void Locale::fail() {
    _file.reset();
    _soundListeners.clear();
    _loading = false;
    // Taken out first: the failure may start the next file, which brings its own.
    const Failure failure = std::move(_current.failure);
    // Taken from _current and not from LoadingClass(), because a load that fails for want of a
    // schema never reached _request. It is copied because the failure may start a load that
    // overwrites _current.
    const std::string className = _current.className;
    failure(className);
}

} // namespace client::localization
