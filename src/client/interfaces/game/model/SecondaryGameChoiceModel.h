/*
 * Pairs a game id with a list of secondary games that distinguishes an offer never filled in from
 * one that is present but empty. The list comes either whole through the setter or entry by entry.
 */
#pragma once

#include "client/interfaces/game/model/SecondaryGameInfo.h"

#include <optional>
#include <string>

namespace client::interfaces::game::model {

// The secondary games offered for one game, as the game layers pass the offer around.
class SecondaryGameChoiceModel : public platform::Object {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    const std::optional<SecondaryGameInfoList>& secondaryGameInfos() const { return _secondaryGameInfos; }
    void secondaryGameInfos(std::optional<SecondaryGameInfoList> value) {
        _secondaryGameInfos = std::move(value);
    }
    // The first add turns an absent list into a one-entry list; later adds keep order and
    // duplicates.
    void addSecondaryGameInfo(SecondaryGameInfoPtr info) {
        if (!_secondaryGameInfos) {
            _secondaryGameInfos.emplace();
        }
        _secondaryGameInfos->push_back(std::move(info));
    }

    std::string className() const override { return "SecondaryGameChoiceModel"; }

private:
    std::string _gameId;
    std::optional<SecondaryGameInfoList> _secondaryGameInfos;
};

} // namespace client::interfaces::game::model
