#pragma once

// The client's own slot reader, for tests that check the local server's slot documents against
// the records the games read.

#include "foundation/client/LogCapture.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace devserver::test {

// Reads slot documents, with every warning and error that the reader's loggers write while it
// reads recorded (the same loggers also serve the game protocol's messages).
class ClientSlotReader {
public:
    ClientSlotReader();
    std::shared_ptr<games::slot::common::logic::imp::xmlmodels::Slot> read(const std::string& text);
    std::vector<std::string> complaints() const;

private:
    std::vector<std::unique_ptr<client::testing::LogCapture>> _captures;
    std::vector<std::string> _complaints;
};

// The value of the outcome's first custom parameter of that name, empty when there is none.
std::string customParameter(const games::slot::common::logic::imp::xmlmodels::SlotGameOutcome& outcome,
                            const std::string& name);
// Everything an outcome pays, in cents, summed from its lists as a reader sees them.
std::int64_t sumOfWins(const games::slot::common::logic::imp::xmlmodels::SlotGameOutcome& outcome);

} // namespace devserver::test
