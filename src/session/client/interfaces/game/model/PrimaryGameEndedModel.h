/*
 * Holds an optional game id and a parameter object for one request, both replaceable through
 * setters.
 */
#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::game::model {

// The request that closes a primary game.
class PrimaryGameEndedModel : public platform::Object {
public:
    // Explicit, so a bare string does not turn into a request by accident. Without an argument the
    // id stays unset, which is not the same as an empty string.
    explicit PrimaryGameEndedModel(std::optional<std::string> gameId = std::nullopt)
        : _gameId(std::move(gameId)) {}

    const std::optional<std::string>& gameId() const { return _gameId; }
    void gameId(std::optional<std::string> value) { _gameId = std::move(value); }
    const general::model::GenericParamsModelPtr& genericParams() const { return _genericParams; }
    void genericParams(general::model::GenericParamsModelPtr value) { _genericParams = std::move(value); }

    std::string className() const override { return "PrimaryGameEndedModel"; }

private:
    std::optional<std::string> _gameId;
    // Created up front, so parameters can be added without a null check; the setter replaces the
    // whole object and would also accept null.
    general::model::GenericParamsModelPtr _genericParams =
        std::make_shared<general::model::GenericParamsModel>();
};

} // namespace client::interfaces::game::model
