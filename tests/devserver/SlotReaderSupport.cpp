#include "devserver/SlotReaderSupport.h"

#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <cmath>

namespace devserver::test {

using namespace games::slot::common::logic::imp::xmlmodels;

namespace {

std::int64_t cents(double amount) {
    return std::llround(amount * 100);
}

} // namespace

ClientSlotReader::ClientSlotReader() {
    for (const char* logger : {"net.Lumora.online.games.slot.common.protocol.SlotSerializationUtil",
                               "client.serialization.XMLSerialization.XMLDeserializer",
                               "client.serialization.XMLSerialization.XMLSerializationController",
                               "client.serialization.XMLSerialization.XMLSerializationUtil",
                               "client.serialization.XMLSerialization.XSDElement",
                               "client.serialization.XMLSerialization.ShemeParser"}) {
        _captures.push_back(std::make_unique<client::testing::LogCapture>(logger));
    }
}

std::shared_ptr<Slot> ClientSlotReader::read(const std::string& text) {
    std::vector<std::size_t> before;
    for (const auto& capture : _captures) {
        before.push_back(capture->lines().size());
    }
    auto slot = games::slot::common::protocol::SlotProtocol::xmlSerializationUtil()->readSlot(text);
    for (std::size_t i = 0; i < _captures.size(); ++i) {
        const auto& lines = _captures[i]->lines();
        for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(before[i]); line != lines.end();
             ++line) {
            if (line->rfind("WARNING ", 0) == 0 || line->rfind("SEVERE ", 0) == 0) {
                _complaints.push_back(*line);
            }
        }
    }
    return slot;
}

std::vector<std::string> ClientSlotReader::complaints() const {
    return _complaints;
}

std::string customParameter(const SlotGameOutcome& outcome, const std::string& name) {
    if (outcome.CustomParameterList && outcome.CustomParameterList->CustomParameters) {
        for (const auto& entry : *outcome.CustomParameterList->CustomParameters) {
            if (entry->Name == name) {
                return entry->Value;
            }
        }
    }
    return {};
}

std::int64_t sumOfWins(const SlotGameOutcome& outcome) {
    std::int64_t sum = 0;
    const auto lines = [&](const std::shared_ptr<PaylineWonComboList>& list) {
        if (list && list->PaylineWonCombo) {
            for (const auto& win : *list->PaylineWonCombo) {
                sum += cents(win->WonAmount);
            }
        }
    };
    lines(outcome.PaylineWonComboList);
    if (outcome.BasicScatterWonComboList && outcome.BasicScatterWonComboList->BasicScatterWonCombo) {
        for (const auto& win : *outcome.BasicScatterWonComboList->BasicScatterWonCombo) {
            sum += cents(win->WonAmount);
        }
    }
    if (outcome.BonusWonComboList && outcome.BonusWonComboList->BonusWonCombo) {
        for (const auto& win : *outcome.BonusWonComboList->BonusWonCombo) {
            sum += cents(win->WonAmount);
        }
    }
    if (outcome.FreeSpinWonComboList && outcome.FreeSpinWonComboList->FreeSpinWonCombo) {
        for (const auto& win : *outcome.FreeSpinWonComboList->FreeSpinWonCombo) {
            sum += cents(win->WonAmount);
        }
    }
    if (outcome.FreeSpinBonusWonComboList && outcome.FreeSpinBonusWonComboList->FreeSpinBonusWonCombo) {
        for (const auto& win : *outcome.FreeSpinBonusWonComboList->FreeSpinBonusWonCombo) {
            sum += cents(win->WonAmount);
        }
    }
    if (outcome.JokerRoundList && outcome.JokerRoundList->JokerRoundListElement) {
        for (const auto& step : *outcome.JokerRoundList->JokerRoundListElement) {
            lines(step->PaylineWonComboList);
        }
    }
    return sum;
}

} // namespace devserver::test
