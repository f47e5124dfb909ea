/*
 * Holds the values of an Init command behind getter and setter pairs that share one name: the call
 * without an argument reads, the one with an argument writes. Nothing is checked or converted, and
 * no setter touches another field, so the setters can run in any order. Text fields are optional,
 * which keeps an absent value apart from an empty one.
 */
#pragma once

#include "platform/Object.h"

#include <limits>
#include <optional>
#include <string>

namespace client::interfaces::general::model {

// What an Init command opens a session with. Ids are reals, as the protocol writes them; an id
// never set is NaN and written as such.
class InitModel : public platform::Object {
public:
    // NaN is unequal to itself, so comparing an id with NOT_SET by == is always false; test with
    // std::isnan instead.
    static constexpr double NOT_SET = std::numeric_limits<double>::quiet_NaN();

    const std::optional<std::string>& contentSessionId() const { return _contentSessionId; }
    void contentSessionId(std::optional<std::string> value) { _contentSessionId = std::move(value); }
    const std::optional<std::string>& loginSessionId() const { return _loginSessionId; }
    void loginSessionId(std::optional<std::string> value) { _loginSessionId = std::move(value); }
    double contentId() const { return _contentId; }
    void contentId(double value) { _contentId = value; }
    double configuredContentId() const { return _configuredContentId; }
    void configuredContentId(double value) { _configuredContentId = value; }
    double contentGroupId() const { return _contentGroupId; }
    void contentGroupId(double value) { _contentGroupId = value; }
    double egmId() const { return _egmId; }
    void egmId(double value) { _egmId = value; }
    bool PlayForFun() const { return _playForFun; }
    void PlayForFun(bool value) { _playForFun = value; }
    double TournamentId() const { return _tournamentId; }
    void TournamentId(double value) { _tournamentId = value; }
    const std::optional<std::string>& PositionId() const { return _positionId; }
    void PositionId(std::optional<std::string> value) { _positionId = std::move(value); }
    bool IsRestore() const { return _isRestore; }
    void IsRestore(bool value) { _isRestore = value; }
    const std::optional<std::string>& ExternalGameId() const { return _externalGameId; }
    void ExternalGameId(std::optional<std::string> value) { _externalGameId = std::move(value); }

    std::string className() const override { return "InitModel"; }

private:
    std::optional<std::string> _contentSessionId;
    std::optional<std::string> _loginSessionId;
    double _contentId = NOT_SET;
    double _configuredContentId = NOT_SET;
    // Starts at -1 instead of NOT_SET, so a NaN test does not show that this id was left unset.
    double _contentGroupId = -1;
    double _egmId = NOT_SET;
    bool _playForFun = false;
    // Like the content group, starts at -1, which the getter returns until a tournament is set.
    double _tournamentId = -1;
    std::optional<std::string> _positionId;
    bool _isRestore = false;
    std::optional<std::string> _externalGameId;
};

} // namespace client::interfaces::general::model
