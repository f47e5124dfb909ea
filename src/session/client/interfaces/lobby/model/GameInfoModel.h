#pragma once

#include "session/client/interfaces/lobby/model/ContentInfoModel.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::lobby::model {

// One gaming machine of a game.
class EgmInfoModel : public platform::Object {
public:
    std::string description;
    double id = std::numeric_limits<double>::quiet_NaN();
    std::string name;
    std::string serialNumber;
    bool locked = false;

    std::string className() const override { return "EgmInfoModel"; }
};

// A group of a game's machines.
class GroupInfoModel : public platform::Object {
public:
    std::string description;
    double id = std::numeric_limits<double>::quiet_NaN();
    std::string name;

    std::string className() const override { return "GroupInfoModel"; }
};

// A game of the configured games list, with its groups and machines.
class GameInfoModel : public ContentInfoModel {
public:
    std::string displayString;
    std::string gameImageUrl;
    std::vector<std::shared_ptr<GroupInfoModel>> groupInfos;
    std::vector<std::shared_ptr<EgmInfoModel>> egmInfos;

    std::string className() const override { return "GameInfoModel"; }
};

// A game type of the configured games list.
class GameTypeModel : public platform::Object {
public:
    std::string description;
    double id = std::numeric_limits<double>::quiet_NaN();
    std::string name;

    std::string className() const override { return "GameTypeModel"; }
};

} // namespace client::interfaces::lobby::model
