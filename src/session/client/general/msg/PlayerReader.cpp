/*
 * Copies the attributes of one player element, and those of the avatar elements below it, into a
 * freshly allocated player record. Text goes in as it stands, while numbers and flags pass through
 * ReadingRules, so an absent attribute leaves an empty string, 0 or false instead of failing the
 * read.
 */
#include "session/client/general/msg/PlayerReader.h"

#include "session/client/general/msg/ReadingRules.h"
#include "session/client/session/ServiceCommandMsg.h"

namespace client::general::msg {

interfaces::general::model::PlayerModelPtr PlayerReader::player(const platform::xml::Node& element) {
    using session::ServiceCommandMsg;
    auto model = std::make_shared<interfaces::general::model::PlayerModel>();
    model->id = ReadingRules::wholeNumber(ServiceCommandMsg::text(element, "Id"));
    model->ExternalId = ReadingRules::wholeDecimal(ServiceCommandMsg::text(element, "ExternalId"));
    model->username = ServiceCommandMsg::text(element, "Username");
    model->positionId = ServiceCommandMsg::text(element, "PositionId");
    model->name = ServiceCommandMsg::text(element, "Name");
    model->surname = ServiceCommandMsg::text(element, "Surname");
    model->sittingPlayer = ReadingRules::flag(ServiceCommandMsg::text(element, "SittingPlayer"));
    model->changeType = ServiceCommandMsg::text(element, "ChangeType");
    // Created before the loop so that a player without an avatar element still carries a record
    // here, not null.
    model->avatar = std::make_shared<interfaces::general::model::AvatarModel>();
    // With several avatar elements the last one sets the id and image address, while the parts of
    // each are added in turn.
    for (const auto& avatar : element.elements("Avatar")) {
        model->avatar->predefinedAvatarId =
            ReadingRules::wholeNumber(ServiceCommandMsg::text(avatar, "PredefinedAvatarId"));
        model->avatar->predefinedAvatarImageUrl = ServiceCommandMsg::text(avatar, "PredefinedAvatarImageUrl");
        for (const auto& part : avatar.elements("AvatarPart")) {
            model->avatar->addAvatarPartItem(
                ReadingRules::wholeNumber(ServiceCommandMsg::text(part, "PartId")));
        }
    }
    return model;
}

} // namespace client::general::msg
