#pragma once

#include "client/general/msg/GeneralServiceMsg.h"

#include <string>
#include <vector>

namespace client::general::msg {

// SelectPosition and UnselectPosition: one "Position" child with its "Id" per position, in
// the given order.
class PositionsMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SELECT_POSITION_MESSAGE_TYPE = "SelectPosition";
    static constexpr const char* UNSELECT_POSITION_MESSAGE_TYPE = "UnselectPosition";
    static constexpr const char* POSITION_ELEMENT = "Position";
    static constexpr const char* ID_ATTRIB = "Id";

    // SelectPosition is kept for resending until answered; UnselectPosition is not.
    static std::shared_ptr<PositionsMsg> select(const std::vector<std::string>& positionIds);
    static std::shared_ptr<PositionsMsg> unselect(const std::vector<std::string>& positionIds);

    PositionsMsg(const std::string& name, const std::string& commandType,
                 const std::vector<std::string>& positionIds);
};

} // namespace client::general::msg
