#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::user::model {

class PredefinedAvatarModel : public platform::Object {
public:
    std::int32_t id = 0;
    std::string imageUrl;

    std::string className() const override { return "PredefinedAvatarModel"; }
};

class PredefinedAvatarPartModel : public platform::Object {
public:
    std::int32_t id = 0;
    std::string imageUrl;

    std::string className() const override { return "PredefinedAvatarPartModel"; }
};

// One kind of avatar part (hair, eyes ...) with its parts, in the server's order.
class PredefinedAvatarPartTypeModel : public platform::Object {
public:
    std::int32_t id = 0;
    std::string name;
    std::vector<std::shared_ptr<PredefinedAvatarPartModel>> predefinedAvatarPart;

    void addPredefinedAvatarPartItem(std::shared_ptr<PredefinedAvatarPartModel> part) {
        predefinedAvatarPart.push_back(std::move(part));
    }

    std::string className() const override { return "PredefinedAvatarPartTypeModel"; }
};

// The server's avatar catalogue.
class AvatarsModel : public platform::Object {
public:
    std::vector<std::shared_ptr<PredefinedAvatarModel>> predefinedAvatar;
    std::vector<std::shared_ptr<PredefinedAvatarPartTypeModel>> predefinedAvatarPartType;

    void addPredefinedAvatar(std::shared_ptr<PredefinedAvatarModel> avatar) {
        predefinedAvatar.push_back(std::move(avatar));
    }
    void addPredefinedAvatarPartType(std::shared_ptr<PredefinedAvatarPartTypeModel> type) {
        predefinedAvatarPartType.push_back(std::move(type));
    }

    std::string className() const override { return "AvatarsModel"; }
};

} // namespace client::interfaces::user::model
