#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/AnnouncementModel.h"

#include <memory>

namespace client::interfaces::general::event {

// An announcement of a live table, or the cancelling of one.
class AnnouncementEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* ANNOUNCEMENT_EVENT = "Announcement";

    explicit AnnouncementEvent(std::shared_ptr<model::AnnouncementModel> announcementModel)
        : BaseEvent(ANNOUNCEMENT_EVENT), _announcementModel(std::move(announcementModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::AnnouncementModel>& announcementModel() const { return _announcementModel; }

    std::string className() const override { return "AnnouncementEvent"; }

private:
    std::shared_ptr<model::AnnouncementModel> _announcementModel;
};

} // namespace client::interfaces::general::event
