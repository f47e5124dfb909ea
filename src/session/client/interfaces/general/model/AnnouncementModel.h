/*
 * Extends the parameter carrier with the announcement's public fields and the texts its type and
 * style are compared with.
 */
#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::general::model {

// An announcement of a live table to its players, or the cancelling of one.
class AnnouncementModel : public GenericParamsModel {
public:
    static constexpr const char* ANNOUNCEMENT_TYPE_PUP_UP = "POP_UP";
    static constexpr const char* ANNOUNCEMENT_TYPE_GENERAL = "GENERAL";
    static constexpr const char* ANNOUNCEMENT_TYPE_CANCEL = "CANCEL";
    static constexpr const char* ANNOUNCEMENT_STYLE_INFO = "INFO";
    static constexpr const char* ANNOUNCEMENT_STYLE_ERROR = "ERROR";

    // An announcement without an id also reads as 0.
    std::int32_t Id = 0;
    // Type and Style start empty, which matches none of the constants above, and any other text
    // can be stored too.
    std::string Type;
    std::string Style;
    std::string Text;
    std::string ConfiguredContentId;

    std::string className() const override { return "AnnouncementModel"; }
};

using AnnouncementModelPtr = std::shared_ptr<AnnouncementModel>;

} // namespace client::interfaces::general::model
