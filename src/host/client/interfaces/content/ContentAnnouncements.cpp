/*
 * Routes incoming announcement events by their type: a cancel or a general announcement goes to
 * the bar component, a pop-up goes to the host's popup hook. The bar and the record of its latest
 * announcement are shared state: setting an announcement fills the record, and a later cancel is
 * checked against it. The host is reached through the hooks given at construction, and each one is
 * tested before it is called. A small position and width record for the bar sits alongside.
 */
#include "host/client/interfaces/content/ContentAnnouncements.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "session/client/interfaces/general/event/AnnouncementEvent.h"

namespace client::interfaces::content {

using general::model::AnnouncementModel;

namespace {

// The function-local static is created on the first call, so logging does not depend on the
// initialization order of globals in other source files.
const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger("net.lumora.online.client.content.Content");
    return logger;
}

const char* const NO_COMPONENT = "Announcements component not loaded or set (null)!";

// The record logs by its package alone, without the class name.
const std::shared_ptr<logging::Logger>& configurationLog() {
    static const auto logger =
        logging::Logger::getLogger("net.lumora.online.client.interfaces.announcements");
    return logger;
}

} // namespace

AnnouncementConfigurationModel::AnnouncementConfigurationModel(std::int32_t x, std::int32_t y, double width)
    : _x(x), _y(y), _width(width) {
    configurationLog()->fine("initiating announcementConfigurationModel x: " + std::to_string(x) +
                             " y: " + std::to_string(y));
}

std::int32_t AnnouncementConfigurationModel::getX() const {
    configurationLog()->fine(" returning x for initial position");
    return _x;
}
std::int32_t AnnouncementConfigurationModel::getY() const {
    configurationLog()->fine(" returning y for initial position");
    return _y;
}
double AnnouncementConfigurationModel::getWidth() const {
    configurationLog()->fine(" returning width for announcement bar");
    return _width;
}

ContentAnnouncements::ContentAnnouncements(Hooks hooks) : _hooks(std::move(hooks)) {}

// An event of another class, or one without a model, matches no branch and goes straight to the
// report at the end.
void ContentAnnouncements::handleAnnouncementEvent(const platform::events::EventPtr& event) {
    auto announcement = std::dynamic_pointer_cast<general::event::AnnouncementEvent>(event);
    auto model = announcement ? announcement->announcementModel() : nullptr;
    if (model) {
        if (model->Type == AnnouncementModel::ANNOUNCEMENT_TYPE_CANCEL) {
            handleCancelAnnouncement(*model);
        } else if (model->Type == AnnouncementModel::ANNOUNCEMENT_TYPE_GENERAL) {
            handleSetAnnouncement(model);
        } else if (model->Type == AnnouncementModel::ANNOUNCEMENT_TYPE_PUP_UP) {
            handlePopUpAnnouncement(*model);
        } else {
            log()->warning("Invalid announcement type : " + model->Type + ", ignorring!");
        }
    }
    // Reached for ignored and unknown announcements too, so a branch above must not return from
    // this method early.
    if (_hooks.reportDone) {
        _hooks.reportDone(event);
    }
}

void ContentAnnouncements::handleCancelAnnouncement(const AnnouncementModel& model) {
    // Tested before the comparison below, so an id of -1 can never match a record that also holds
    // -1.
    if (model.Id == -1) {
        log()->warning("Invalid announcement id, ignorring!");
    } else if (!AnnouncementGui) {
        log()->warning(NO_COMPONENT);
    } else if (AnnouncementData && AnnouncementData->Id == model.Id) {
        AnnouncementGui->removeCurrentAnnouncement();
    } else {
        log()->warning("Invaling announcemnt id or no current announcement, ignorring!");
    }
}

void ContentAnnouncements::handleSetAnnouncement(const general::model::AnnouncementModelPtr& model) {
    if (!AnnouncementGui) {
        log()->warning(NO_COMPONENT);
        return;
    }
    AnnouncementGui->setAnnouncement(model->Text);
    // Replaces the previous record: after 7 and then 8 are set, a cancel for 7 only logs a
    // warning, while one for 8 clears the bar.
    AnnouncementData = model;
}

void ContentAnnouncements::handlePopUpAnnouncement(const AnnouncementModel& model, bool isOM) {
    // Any style other than INFO is shown as an error, at the error level.
    const bool info = model.Style == AnnouncementModel::ANNOUNCEMENT_STYLE_INFO;
    const int type = info ? enums::MessageTypes::INFORMATION_MESSAGE : enums::MessageTypes::ERROR_MESSAGE;
    const int level =
        info ? gui::MessageLevelsEnum::NOTIFICATION : gui::MessageLevelsEnum::NOTIFICATION_ERROR;
    const int visible = _hooks.lastMessageLevel ? _hooks.lastMessageLevel() : -1;
    // The comparison is strict, so a visible popup of the same level does not hold this one back.
    if (visible > level || !_hooks.showPopup) {
        return;
    }
    const int id = _hooks.showPopup(model, type, level);
    if (isOM && _hooks.enlargePopup) {
        _hooks.enlargePopup(id);
    }
}

} // namespace client::interfaces::content
