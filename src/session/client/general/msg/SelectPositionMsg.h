#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"

#include <string>
#include <vector>

namespace client::general::msg {

// The choice of table positions: one "Position" child with its "Id" per position, in the given
// order. Kept for resending until the server answers.
class SelectPositionMsg : public GeneralServiceMsg {
public:
    static constexpr const char* SELECT_POSITION_MESSAGE_TYPE = "SelectPosition";
    static constexpr const char* POSITION_ELEMENT = "Position";
    static constexpr const char* ID_ATTRIB = "Id";

    explicit SelectPositionMsg(const std::vector<std::string>& positions);

protected:
    // The same form under another element, of another command type.
    SelectPositionMsg(const std::string& element, const std::string& commandType,
                      const std::vector<std::string>& positions, const std::string& logLine);
};

// Leaving table positions: the form of SelectPosition under "UnselectPosition", not resent.
class UnselectPositionMsg : public SelectPositionMsg {
public:
    static constexpr const char* SELECT_POSITION_MESSAGE_TYPE = "UnselectPosition";

    explicit UnselectPositionMsg(const std::vector<std::string>& positions);
};

} // namespace client::general::msg
