#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::game::model {

// One secondary game that the server offers; its own parameters are the inherited ones.
class SecondaryGameInfo : public general::model::GenericParamsModel {
public:
    const std::optional<std::string>& secondaryGameId() const { return _secondaryGameId; }
    void secondaryGameId(std::optional<std::string> value) { _secondaryGameId = std::move(value); }
    const std::optional<std::string>& name() const { return _name; }
    void name(std::optional<std::string> value) { _name = std::move(value); }
    // "RedBlackGamble" for the gamble.
    const std::optional<std::string>& type() const { return _type; }
    void type(std::optional<std::string> value) { _type = std::move(value); }
    // The stake of the secondary game, in currency units.
    double maxBetAmount() const { return _maxBetAmount; }
    void maxBetAmount(double value) { _maxBetAmount = value; }
    double possibleWinAmount() const { return _possibleWinAmount; }
    void possibleWinAmount(double value) { _possibleWinAmount = value; }
    const std::optional<std::string>& currency() const { return _currency; }
    void currency(std::optional<std::string> value) { _currency = std::move(value); }

    std::string className() const override { return "SecondaryGameInfo"; }

private:
    std::optional<std::string> _secondaryGameId;
    std::optional<std::string> _name;
    std::optional<std::string> _type;
    double _maxBetAmount = std::numeric_limits<double>::quiet_NaN();
    double _possibleWinAmount = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> _currency;
};

using SecondaryGameInfoPtr = std::shared_ptr<SecondaryGameInfo>;
using SecondaryGameInfoList = std::vector<SecondaryGameInfoPtr>;

// The secondary games that a model carries; none when the server offers none, which is not the
// same as an empty offer.
class SecondaryGameInfos {
public:
    const std::optional<SecondaryGameInfoList>& secondaryGameInfos() const { return _secondaryGameInfos; }
    void secondaryGameInfos(std::optional<SecondaryGameInfoList> value) {
        _secondaryGameInfos = std::move(value);
    }
    void addSecondaryGameInfo(SecondaryGameInfoPtr info) {
        if (!_secondaryGameInfos) {
            _secondaryGameInfos.emplace();
        }
        _secondaryGameInfos->push_back(std::move(info));
    }

private:
    std::optional<SecondaryGameInfoList> _secondaryGameInfos;
};

} // namespace client::interfaces::game::model
