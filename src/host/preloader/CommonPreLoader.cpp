/*
 * Brings the app from its first appearance on the stage to the host movie. Being added to the
 * stage sets the scaling, fills the shared scale factors in Constants and then shows an update
 * check, if the shell supplies one. The check's end events arrive at updateEnded, which takes the
 * check down and goes on to startInit; without a check startInit runs at once. The factors must be
 * set before either the check or the loader form is sized, since both read them.
 */
#include "host/preloader/CommonPreLoader.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "gui/forms/winForm/WinForm.h"
#include "host/content/init/IShellServices.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/StageScaleMode.h"

namespace preloader {

using client::util::Constants;

namespace {

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(CommonPreLoader::LOGGER_NAME);
    return logger;
}

} // namespace

// The listeners are attached here and not in the constructor. They capture the bare pointer: a
// shared one, kept in the object's own subscriptions, would hold the object alive for good.
std::shared_ptr<CommonPreLoader> CommonPreLoader::create() {
    std::shared_ptr<CommonPreLoader> preloader(new CommonPreLoader());
    auto* self = preloader.get();
    for (const char* type :
         {::events::MobileEvent::UPDATE_WS_NOT_AVAILABLE, ::events::MobileEvent::APP_HAS_ACTUAL_VERSION,
          ::events::MobileEvent::QUIT_UPDATE, ::events::MobileEvent::CLOSE_APP_WITHOUT_UPDATE}) {
        self->_listeners.add(*self, type,
                             [self](const platform::events::EventPtr& event) { self->updateEnded(event); });
    }
    self->_stageListener =
        self->_listeners.add(*self, platform::display::DisplayEvents::ADDED_TO_STAGE,
                             [self](const platform::events::EventPtr&) { self->onAddedToStage(); });
    return preloader;
}

void CommonPreLoader::onAddedToStage() {
    // The set-up below is meant for the first arrival on a stage, so the listener goes before
    // anything else is done.
    _listeners.remove(_stageListener);
    auto stage = this->stage();
    if (!stage) {
        return;
    }
    stage->setScaleMode(platform::display::StageScaleMode::NO_SCALE);
    stage->setAlign(platform::display::StageAlign::TOP_LEFT);
    Constants::USE_EXTERNAL_RESIZE = false;
    setStageSize(stage->stageWidth(), stage->stageHeight());
    logBackground();
    ContentWidth(stage->stageWidth());
    ContentHeight(stage->stageHeight());
    updateHandler = content::init::ShellServices::current().createUpdateCheck();
    if (!updateHandler) {
        // Without a shell there is no update service to ask: the check has nothing to say.
        startInit();
        return;
    }
    // These factors were computed by setStageSize above; the check is scaled before it is added,
    // so it does not appear at its unscaled size.
    updateHandler->setScaleX(Constants::STAGE_SCALE_X);
    updateHandler->setScaleY(Constants::STAGE_SCALE_Y);
    addChild(updateHandler);
}

platform::app::PageParameters CommonPreLoader::getGameParameters() {
    return platform::app::PageBridge::current().parameters();
}

// A hosting page may name a background colour; the main class colours the stage, so it is only
// logged.
void CommonPreLoader::logBackground() {
    const auto parameters = getGameParameters();
    const auto background = parameters.find("Background");
    // The end test must come first, as the later ones dereference the entry. A missing entry, an
    // unset value, an empty text and the literal text "null" all count as no colour.
    if (background == parameters.end() || !background->second || background->second->empty() ||
        *background->second == "null") {
        return;
    }
    log()->info("Background: " + *background->second);
}

// Each factor is taken against the design value before that value is replaced.
void CommonPreLoader::setStageSize(int width, int height) {
    // Forms follow only half of the change in size: a height of 568 against the initial 1136 gives
    // 1 - (1 - 0.5) * 0.5 = 0.75. A second call with 568 gives 1, because the height is then
    // compared with the one stored by the first call. STAGE_HEIGHT is a double, which keeps the
    // division from truncating.
    Constants::FORM_SCALE_Y = 1 - (1 - height / STAGE_HEIGHT) * 0.5;
    STAGE_HEIGHT = height;
    Constants::STAGE_SCALE_Y = height / Constants::DESIGN_HEIGHT;
    Constants::STAGE_HEIGHT = height;
    Constants::FORM_SCALE_X = 1 - (1 - width / STAGE_WIDTH) * 0.5;
    STAGE_WIDTH = width;
    Constants::STAGE_SCALE_X = width / Constants::DESIGN_WIDTH;
    Constants::STAGE_WIDTH = width;
}

void CommonPreLoader::updateEnded(const platform::events::EventPtr& event) {
    // Closing the app leaves the check in place and creates no movie. Once a movie exists, further
    // end events are ignored, or a second one would be created and added.
    if (event->type() == ::events::MobileEvent::CLOSE_APP_WITHOUT_UPDATE || _init) {
        return;
    }
    if (updateHandler) {
        // The child is detached while the pointer still names it; the reset then gives up this
        // object's own reference.
        if (updateHandler->parent()) {
            removeChild(updateHandler);
        }
        updateHandler.reset();
    }
    startInit();
}

void CommonPreLoader::startInit() {
    // From here on _init is set, which is what makes updateEnded ignore later events.
    _init = content::init::InitMovie::create(&content::init::MainInit::create,
                                             params::MobileParameter::getParams());
    addChild(_init);
    client::settings::VariableHolder::getInstance().StageMC(_init);
    // This form is only measured and is dropped on return; its scaled size stays behind in
    // LOADER_SIZE.
    auto measure = std::make_shared<forms::winform::WinForm>();
    measure->configureWinForm("LOADING", "Loading properties...",
                              client::interfaces::enums::MessageTypes::PROGRESS_MESSAGE,
                              client::interfaces::enums::OptionTypes::LOADER_OPTION);
    forms::winform::WinForm::LOADER_SIZE = {measure->width() * Constants::FORM_SCALE_X,
                                            measure->height() * Constants::FORM_SCALE_Y};
}

} // namespace preloader
