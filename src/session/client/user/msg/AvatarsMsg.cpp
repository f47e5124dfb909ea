/*
 * Turns two answers of the user service into models: the avatar catalogue and a list of players.
 * Both readers pass a lambda and their own logger to guardedRead, find the command element by its
 * type name and build the result child by child. No result is kept in the message, so a repeated
 * call reads the element again.
 */
#include "session/client/user/msg/AvatarsMsg.h"

#include "foundation/logging/Logger.h"
#include "session/client/general/msg/PlayerReader.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::user::msg {

namespace {

using general::msg::ReadingRules;
namespace models = interfaces::user::model;
using interfaces::general::model::PlayerModelPtr;

logging::Logger& avatarsLogger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.user.msg.AvatarsMsg");
    return *instance;
}

logging::Logger& playersLogger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.user.msg.GamePlayersMsg");
    return *instance;
}

// An absent attribute reads as "", so callers cannot tell it from one that is present but empty.
std::string text(const platform::xml::Node& element, const std::string& name) {
    return element.attribute(name).value_or("");
}

// Serves avatars and avatar parts alike, since Model needs no more than an id and an imageUrl that
// can be assigned.
template <typename Model> std::shared_ptr<Model> imageEntry(const platform::xml::Node& element) {
    auto entry = std::make_shared<Model>();
    entry->id = ReadingRules::wholeNumber(text(element, "Id"));
    entry->imageUrl = text(element, "ImageUrl");
    return entry;
}

} // namespace

std::shared_ptr<models::AvatarsModel> AvatarsMsg::getAvatarsModel() const {
    return guardedRead(avatarsLogger(), [this] {
        const auto command = commandElement(AVATARS_MESSAGE_TYPE);
        auto model = std::make_shared<models::AvatarsModel>();
        for (const auto& avatar : command.elements("PredefinedAvatar")) {
            model->addPredefinedAvatar(imageEntry<models::PredefinedAvatarModel>(avatar));
        }
        for (const auto& element : command.elements("PredefinedAvatarPartType")) {
            auto type = std::make_shared<models::PredefinedAvatarPartTypeModel>();
            type->id = ReadingRules::wholeNumber(text(element, "Id"));
            type->name = text(element, "Name");
            // Parts are looked up under their own type's element, which ties each part to the type
            // that encloses it.
            for (const auto& part : element.elements("PredefinedAvatarPart")) {
                type->addPredefinedAvatarPartItem(imageEntry<models::PredefinedAvatarPartModel>(part));
            }
            model->addPredefinedAvatarPartType(type);
        }
        return model;
    });
}

std::optional<std::vector<PlayerModelPtr>> GamePlayersMsg::getPlayerList() const {
    // The return type is spelled out because the lambda would otherwise be deduced to return a
    // plain vector. With no "Player" children the result is an empty list, which differs from
    // nullopt.
    return guardedRead(playersLogger(), [this]() -> std::optional<std::vector<PlayerModelPtr>> {
        std::vector<PlayerModelPtr> players;
        for (const auto& element : commandElement(GAME_PLAYER_MESSAGE_TYPE).elements("Player")) {
            players.push_back(general::msg::PlayerReader::player(element));
        }
        return players;
    });
}

} // namespace client::user::msg
