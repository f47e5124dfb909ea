/*
 * Serves translated texts, pictures and sounds to the rest of the client and runs the loading
 * behind them. Requests enter a queue, which hands them to start() and so to the Locale; its
 * completion or failure starts the next request and then tells the listeners. The getters read the
 * translations held by the Locale, so they find a file's units once it has been stored. Schema
 * events of the Locale are passed on through the service's own dispatcher.
 */
#include "gui/client/localization/LocalizationService2.h"

#include "comm/client/interfaces/serialization/ParseShemaEvent.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/localization/event/LocalizationFileLoadedEvent2.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/TranslatableFields.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "platform/app/PageBridge.h"
#include "platform/display/TextField.h"

namespace client::localization {

using client::interfaces::serialization::ParseShemaEvent;
using localization2::interfaces::model::GraphicsTranslModel;
using localization2::interfaces::model::LocalizationParameterModel;
using localization2::interfaces::model::SoundTranslModel;
using localization2::interfaces::model::TranslModel;

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.localization.LocalizationService2");
    return *instance;
}

// The page closes the session where there is one; without a page, as on the phone, the app
// ends itself, since the player has nothing left to do with a game that cannot load its texts.
void closeSession(const interfaces::gui::FormCallbackArgument&) {
    // The argument is ignored, so the session ends whatever the popup passes back.
    auto& bridge = platform::app::PageBridge::current();
    if (bridge.available()) {
        bridge.call(LocalizationService2::CLOSE_WINDOW_CALL, {});
        return;
    }
    content::main::ContentHooks::closeApp();
}

} // namespace

// The queue's callback uses _locale and _base, which are therefore in place before the queue can
// start a request.
LocalizationService2::LocalizationService2(
    std::optional<std::string> base,
    std::shared_ptr<interfaces::serialization::IXMLSerializationController> controller,
    const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory), _locale(std::make_shared<Locale>(std::move(controller))),
      _base(std::move(base)),
      _queue([this](const ::localization::LocalizationQueue::Request& request) { start(request); }) {
    // The parts are joined without a separator, so a base has to end with its own slash:
    // "content/" gives "content/Init/resources/localization.xsd". A base that is present but empty
    // still loads the schema, from the bare path.
    if (_base) {
        loadLocalizationShema(*_base + SHEMA_PATH);
    }
}

// Listeners are added before the load starts, so that neither outcome can be missed.
void LocalizationService2::loadLocalizationShema(const std::string& shemaUrl) {
    auto forward = [this](const platform::events::EventPtr& event) { dispatchParseShemaEvent(event); };
    _shemaListeners.add(*_locale, ParseShemaEvent::PARSING_COMPLETED, forward);
    _shemaListeners.add(*_locale, ParseShemaEvent::PARSING_ERROR, forward);
    _locale->loadShema(shemaUrl);
}

// One load of the schema ends in one of the two events, so both listeners go when either arrives.
// A new event of the same type is made, with the service as its dispatcher.
void LocalizationService2::dispatchParseShemaEvent(const platform::events::EventPtr& event) {
    _shemaListeners.clear();
    dispatchEvent(std::make_shared<ParseShemaEvent>(event->type()));
}

void LocalizationService2::loadLocalization(const std::string& url, const std::string& lang,
                                            const std::string& className) {
    // The flag tells the queue whether a load is open. The Locale holds a single current load, and
    // starting a second would overwrite the first one's callbacks.
    _queue.add({url, lang, className}, _locale->isLocalizationLoadingInProgress());
}

// The base goes in front of the request's folder: "content/" and "texts/" become "content/texts/".
// Without a base the folder is used as it stands.
void LocalizationService2::start(const ::localization::LocalizationQueue::Request& request) {
    _locale->loadLocalization(
        _base.value_or("") + request.url, request.lang, request.className, [this] { localizationLoaded(); },
        [this](const std::string& className) { localizationFailed(className); });
}

// The next file is requested before the event reaches the framework and the listeners.
void LocalizationService2::localizationLoaded() {
    // The event is built first because LoadingLang() and LoadingClass() follow the request in
    // progress, and startNext() may change them. After a fallback it names the default language,
    // not the one asked for.
    auto event = std::make_shared<interfaces::localization::event::LocalizationFileLoadedEvent2>(
        _locale->LoadingLang(), _locale->LoadingClass());
    _queue.startNext();
    dispatchEvent(event);
}

void LocalizationService2::localizationFailed(const std::string& className) {
    auto event = std::make_shared<::localization::interfaces::event::LocalizationFileFailedEvent>(
        _locale->LoadingLang(), className);
    // The popup is requested before the queue moves on, so a failure comes to the player ahead of
    // the work on the next file.
    showLoadingError(className);
    _queue.startNext();
    dispatchEvent(event);
}

// Without a factory or a GUI service the failure is only logged; the caller still starts the next
// file and sends the event.
void LocalizationService2::showLoadingError(const std::string& className) {
    const auto factory = Factory();
    const auto gui = factory ? factory->getGuiServices() : nullptr;
    if (!gui) {
        logger().warning("No GUI service to show that the text file " + className + " could not be loaded");
        return;
    }
    auto request = std::make_shared<interfaces::gui::ConfigFormModel>(
        ERROR_TITLE, ERROR_MESSAGE + className, nullptr, interfaces::enums::MessageTypes::ERROR_MESSAGE,
        interfaces::enums::OptionTypes::DEFAULT_OPTION, nullptr, closeSession);
    request->setMessageLevel(interfaces::gui::MessageLevelsEnum::SERVER_ERROR);
    // The locker spans the full stage size, and closeSession is the callback given to the popup.
    request->setScreenLocker(
        gui::components::LockScreen::create(util::Constants::STAGE_WIDTH, util::Constants::STAGE_HEIGHT));
    gui->showMessage(request);
}

// Each parameter replaces one occurrence: "{0} and {0}" with index 0 and "A" gives "A and {0}",
// and a second parameter of index 0 would fill the rest. A parameter whose placeholder is missing
// is skipped. The search starts from the beginning each time, so a placeholder inside an inserted
// text can be filled by a later parameter.
std::string LocalizationService2::substitute(std::string text,
                                             const std::vector<LocalizationParameterModel>& parameters) {
    for (const auto& parameter : parameters) {
        const std::string placeholder = "{" + std::to_string(parameter.Index()) + "}";
        if (const auto at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), parameter.Text());
        }
    }
    return text;
}

// The answer is never null, unlike that of the picture and sound getters: an unknown item gives a
// model whose text is ITEM_NOT_FOUND and whose text configuration is not set. A unit without a
// source gives an empty text.
std::shared_ptr<TranslModel> LocalizationService2::getTranslation(const std::optional<std::string>& lang,
                                                                  const std::optional<std::string>& className,
                                                                  const std::optional<std::string>& itemId,
                                                                  const Parameters& parameters) const {
    auto answer = std::make_shared<TranslModel>();
    const auto unit = _locale->translations().getTransUnit(lang, className, itemId);
    if (!unit) {
        answer->Text(util::Constants::ITEM_NOT_FOUND);
        return answer;
    }
    answer->TextConfig(unit->_TextConfig);
    // A text that declares no parameter has no placeholders to fill, whatever the caller gives.
    const bool declaresParameters = unit->_Parameter && !unit->_Parameter->empty();
    std::string source = unit->_Source.value_or("");
    answer->Text(parameters && declaresParameters ? substitute(std::move(source), *parameters)
                                                  : std::move(source));
    return answer;
}

void LocalizationService2::translateGUI(
    const std::shared_ptr<interfaces::localization::ITranslatableDisplay>& gui,
    const std::optional<std::string>& language, const std::optional<std::string>& className) {
    ::localization::TranslatableFields::translate(
        logger(), gui, language, className, [&](platform::display::TextField& field) {
            // The field's name is the item id. A field without a matching unit keeps its present
            // text, while a unit without a source empties it. Parameters are not filled in here,
            // so a placeholder in the source appears as written.
            if (const auto unit = _locale->translations().getTransUnit(language, className, field.name())) {
                field.setText(unit->_Source.value_or(""));
            }
        });
}

// The returned id is what the matching remove method needs, so a caller that wants to stop
// listening has to keep it.
platform::events::ListenerId
LocalizationService2::addLocalizationLoadedListener(platform::events::Listener callback) {
    return addEventListener(
        interfaces::localization::event::LocalizationFileLoadedEvent2::LOCALIZATION_LOADED,
        std::move(callback));
}

void LocalizationService2::removeLocalizationLoadedListener(platform::events::ListenerId listener) {
    removeEventListener(listener);
}

// Registers for the compiled schema alone; a schema failure is sent as PARSING_ERROR and does not
// reach this callback.
platform::events::ListenerId
LocalizationService2::addLocalizationShemaLoadedListener(platform::events::Listener callback) {
    return addEventListener(ParseShemaEvent::PARSING_COMPLETED, std::move(callback));
}

void LocalizationService2::removeLocalizationShemaLoadedListener(platform::events::ListenerId listener) {
    removeEventListener(listener);
}

// A null answer means that no unit was found. A unit whose picture failed to load still gives a
// model, with its id and a null picture, so callers have to check both.
std::shared_ptr<GraphicsTranslModel>
LocalizationService2::getGraphicsTranslation(const std::optional<std::string>& lang,
                                             const std::optional<std::string>& className,
                                             const std::optional<std::string>& itemId) const {
    const auto unit = _locale->translations().getGraphicsUnit(lang, className, itemId);
    if (!unit) {
        return nullptr;
    }
    auto answer = std::make_shared<GraphicsTranslModel>();
    answer->Id(unit->_Id);
    answer->SetGraphics(unit->_GraphicsInstance);
    return answer;
}

std::shared_ptr<SoundTranslModel>
LocalizationService2::getSoundTranslation(const std::optional<std::string>& lang,
                                          const std::optional<std::string>& className,
                                          const std::optional<std::string>& itemId) const {
    const auto unit = _locale->translations().getSoundUnit(lang, className, itemId);
    if (!unit) {
        return nullptr;
    }
    // The sound object is shared with the stored unit, not copied. It is present even if its
    // address was refused or its load failed, so a model does not prove that the sound can be
    // played.
    auto answer = std::make_shared<SoundTranslModel>();
    answer->Id(unit->_Id);
    answer->SetSound(unit->_Sound);
    return answer;
}

// Fills the localization2 slot of the shared creators, replacing what was there, so it has to run
// before a factory first asks for the service. Each service made gets its own controller and
// Locale, and so its own set of loaded files. The base path is always given here, which means that
// the schema starts loading as soon as the service is made.
void LocalizationService2::provideToServiceFactories() {
    service::ServiceCreators::instance().localization2 =
        [](const std::string& basePath,
           const std::shared_ptr<interfaces::service::IServiceFactory>& factory) {
            return std::make_shared<LocalizationService2>(
                basePath, std::make_shared<serialization::xmlserialization::XMLSerializationController>(),
                factory);
        };
}

} // namespace client::localization
