/*
 * Carries out what the buttons of the functions bar ask for: the about box, options and help
 * screens, the self-exclusion and cashier pages, and leaving the game. Screens are opened through
 * the GUI services from a list whose entries are told apart by position, and pages through the
 * shared browser opener once their address has been checked. Leaving takes two steps: askToExit
 * raises a popup question, and popupClosed acts on the answer when it returns as an action. The
 * same return path leads from a popup's cashier button to the cashier page.
 */
#include "mvc/games/common/mvc/logic/components/CommonFunctionBarLogic.h"

#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"
#include "gui/forms/about/AboutFormModel.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/TruthValue.h"
#include "mvc/games/common/mvc/logic/components/ScreenCallback.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/app/PageBridge.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/net/Url.h"

namespace games::common::mvc::logic::components {

using actions::CommonActionsCreator;
using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::WinFormButtonIds;

// One opener serves all instances, and exchanging it changes how each of them opens pages.
// openPage accepts a null one and then opens nothing.
std::shared_ptr<platform::app::BrowserOpener> CommonFunctionBarLogic::Browser =
    std::make_shared<platform::app::BrowserOpener>();

namespace {

// The standard browser target for a new window or tab, so the page with the game stays open.
constexpr const char* NEW_WINDOW = "_blank";
// The page function that closes the window hosting the game.
constexpr const char* CLOSE_WINDOW_CALL = "closeWindowCall";

// An index past the end reads as null, so a list may leave out its last entries; the readers below
// then treat them as absent.
platform::ObjectPtr item(const std::shared_ptr<platform::List>& list, std::size_t index) {
    return index < list->items().size() ? list->items()[index] : nullptr;
}

// A missing entry and one that is no text both become empty text. Use optionalText where that
// difference matters.
std::string textItem(const std::shared_ptr<platform::List>& list, std::size_t index) {
    auto text = std::dynamic_pointer_cast<platform::Text>(item(list, index));
    return text ? text->value() : std::string();
}

// Keeps absent apart from empty: an empty text gives a set value of no characters, while a missing
// entry gives none.
std::optional<std::string> optionalText(const std::shared_ptr<platform::List>& list, std::size_t index) {
    auto text = std::dynamic_pointer_cast<platform::Text>(item(list, index));
    return text ? std::optional<std::string>(text->value()) : std::nullopt;
}

// Without a ScreenCallback at that place the listener is empty, which its callers can test for
// before they call it.
platform::events::Listener callbackItem(const std::shared_ptr<platform::List>& list, std::size_t index) {
    auto callback = std::dynamic_pointer_cast<ScreenCallback>(item(list, index));
    return callback ? callback->function : platform::events::Listener{};
}

// The browser opener takes the same addresses; the check here only lets the refusal be logged.
bool isWebAddress(const std::string& address) {
    return platform::net::Url::parse(address).has_value();
}

} // namespace

CommonFunctionBarLogic::CommonFunctionBarLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.components.CommonFunctionBarLogic")) {}

void CommonFunctionBarLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId + ", model = " + view::elementText(model));
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    if (actionId == CommonActionsCreator::SHOW_ABOUT_GUI_ACTION) {
        _logger->finest("SHOW_ABOUT_GUI_ACTION invoked");
        auto about = std::dynamic_pointer_cast<forms::about::AboutFormModel>(model);
        // A model of the wrong type is logged, while a missing service is passed over silently.
        if (!about) {
            _logger->warning("aboutData is not defined in the SHOW_ABOUT request");
        } else if (gui) {
            gui->ShowAboutBox(about);
        }
    } else if (actionId == CommonActionsCreator::SELF_EXCLUSION_ACTION) {
        _logger->finest("SELF_EXCLUSION_ACTION invoked");
        // A missing service gives no address, which openPage treats like a page that is not
        // configured: a warning and nothing opened.
        openPage(gui ? gui->SelfExclusion() : std::nullopt, "self-exclusion");
    } else if (actionId == CommonActionsCreator::SHOW_OPTIONS_GUI_ACTION) {
        _logger->finest("SHOW_OPTIONS_GUI_ACTION invoked");
        showOptions(model);
    } else if (actionId == CommonActionsCreator::EXIT_THE_GAME_ACTION) {
        _logger->finest("EXIT_THE_GAME_ACTION invoked");
        askToExit();
    } else if (actionId == CommonActionsCreator::SHOW_CASHIER) {
        _logger->finest("SHOW_CASHIER invoked");
        openPage(gui ? gui->CashierLink() : std::nullopt, "cashier");
    } else if (actionId == CommonActionsCreator::SHOW_HELP_ACTION) {
        _logger->finest("SHOW_HELP_ACTION invoked");
        showHelp(model);
    } else if (actionId == CommonActionsCreator::POPUP_CLOSED_ACTION) {
        _logger->finest("POPUP_CLOSED_ACTION invoked");
        popupClosed(model);
    }
}

// The list holds, by position, the container at 0, the callback at 1, the options model at 2, a
// Boolean flag at 3 and an optional text at 4. An entry of the wrong type arrives as null, false
// or none, so changing the order at the sender fails without an error here.
void CommonFunctionBarLogic::showOptions(const platform::ObjectPtr& model) {
    auto list = std::dynamic_pointer_cast<platform::List>(model);
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    if (!list || !gui) {
        return;
    }
    gui->showOptionsScreen(
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(item(list, 0)),
        callbackItem(list, 1),
        std::dynamic_pointer_cast<client::interfaces::gui::OptionsScreenModel>(item(list, 2)),
        flagValue(item(list, 3)), optionalText(list, 4));
}

// The list differs from the one for the options: container at 0, callback at 1, two texts at 2 and
// 3, a Boolean flag at 4 and an optional text at 5.
void CommonFunctionBarLogic::showHelp(const platform::ObjectPtr& model) {
    auto list = std::dynamic_pointer_cast<platform::List>(model);
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    if (!list || !gui) {
        return;
    }
    // Stays empty when the request names no callback, so that the wrapper never calls an empty
    // listener.
    std::function<void()> closed;
    if (auto callback = callbackItem(list, 1)) {
        // The help screen's callback takes no argument but the listener expects an event, so it
        // gets null. The listener is captured by value because the screen may close long after
        // this method has returned.
        closed = [callback] { callback(nullptr); };
    }
    gui->ShowHelpScreen(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(item(list, 0)),
                        closed, textItem(list, 2), textItem(list, 3), flagValue(item(list, 4)),
                        optionalText(list, 5), std::nullopt);
}

void CommonFunctionBarLogic::askToExit() {
    auto question = std::make_shared<models::CommonPopupMessageModel>();
    question->Title = EXIT_TITLE;
    question->Body = EXIT_BODY;
    question->OptionType = client::interfaces::enums::OptionTypes::YES_NO_OPTION;
    // This type is the mark by which popupClosed knows the answer to this question among those of
    // other popups.
    question->Type = MessageTypes::EXIT_THE_GAME;
    auto* factory = getLogicFactory();
    question->Stage = factory ? factory->StageInstance() : nullptr;
    // The lock takes its size from the content size in the settings, not from the stage, so it
    // does not depend on a registry being there.
    const auto size = client::settings::VariableHolder::getInstance().ContentSize();
    question->ScreenLock = client::gui::components::LockScreen::create(size.x, size.y);
    // Without a registry there is no way to show the question, and the request to leave ends here.
    if (factory) {
        factory->invokeAction(CommonActionsCreator::SHOW_POPUP_ACTION, question);
    }
}

// The yes of the exit question asks the hosting page to close its window: the page function
// is called through the bridge, not by handing a script address to a browser.
void CommonFunctionBarLogic::popupClosed(const platform::ObjectPtr& model) {
    // Every popup's closing comes through here, including those that other logics asked for, so
    // the type and button decide whether it concerns this one.
    auto answer = std::dynamic_pointer_cast<models::CommonPopupMessageResponseModel>(model);
    if (!answer) {
        return;
    }
    if (answer->MessageType == MessageTypes::EXIT_THE_GAME) {
        // Any other answer, or none at all, leaves the game open.
        if (answer->UserDecision == WinFormButtonIds::YES) {
            platform::app::PageBridge::current().call(CLOSE_WINDOW_CALL, {});
        }
    } else if (answer->UserDecision == WinFormButtonIds::CASHIER) {
        // Raised as an action rather than opened directly, so the button in a popup takes the same
        // way as the cashier button and its address is checked in openPage. The exit question
        // never gets here, whatever its answer.
        if (auto* factory = getLogicFactory()) {
            factory->invokeAction(CommonActionsCreator::SHOW_CASHIER, nullptr);
        }
    }
}

void CommonFunctionBarLogic::openPage(const std::optional<std::string>& address, const std::string& page) {
    // The test for a missing address has to come first, since the second half reads its value. The
    // page name is used just for the log, which does not show the refused address.
    if (!address || !isWebAddress(*address)) {
        _logger->warning("The " + page + " page is not an http or https address and is not opened.");
        return;
    }
    if (Browser) {
        Browser->open(*address, NEW_WINDOW);
    }
}

// Asks the service at each call, so the answer follows the address it gives at that time. Missing
// service, missing address and empty address all hide the button; whether the address can be
// opened is decided later, in openPage.
bool CommonFunctionBarLogic::SelfExclusionButtonVisibility() const {
    _logger->fine("SelfExclusionButtonVisibility invoked.");
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    const auto address = gui ? gui->SelfExclusion() : std::nullopt;
    if (!address || address->empty()) {
        _logger->finest("SelfExclusion parameter is NULL. SelfExc button won't be shown.");
        return false;
    }
    return true;
}

// The visibility is worked out at each read and not stored, so a reader that keeps the flag has to
// read again to see a change. Other names go to the base class.
platform::ObjectPtr CommonFunctionBarLogic::readProperty(const std::string& name) const {
    if (name == SELF_EXCLUSION_BUTTON_VISIBILITY_PROPERTY_ID) {
        return std::make_shared<platform::Flag>(SelfExclusionButtonVisibility());
    }
    return LogicBaseC::readProperty(name);
}

} // namespace games::common::mvc::logic::components
