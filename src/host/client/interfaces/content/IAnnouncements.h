#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::content {

// Where the announcement bar stands and how wide it is; fixed at construction.
class AnnouncementConfigurationModel : public platform::Object {
public:
    AnnouncementConfigurationModel(std::int32_t x, std::int32_t y, double width = 742);
    std::int32_t getX() const;
    std::int32_t getY() const;
    double getWidth() const;
    std::string className() const override { return "AnnouncementConfigurationModel"; }

private:
    std::int32_t _x;
    std::int32_t _y;
    double _width;
};

// The contract of an outside announcement bar.
class IAnnouncements {
public:
    virtual ~IAnnouncements() = default;
    virtual void configure(const std::string& text,
                           const std::shared_ptr<AnnouncementConfigurationModel>& placement) = 0;
    virtual void setAnnouncement(const std::string& text) = 0;
    virtual void removeCurrentAnnouncement() = 0;
    virtual void stopContent() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace client::interfaces::content
