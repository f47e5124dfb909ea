/*
 * Compares the log text of a player, first untouched and then fully filled, including the avatar's
 * own text nested inside it. The untouched case also fixes the defaults: numeric ids of 0, an
 * external id of NaN and no avatar, which must print as null without being dereferenced.
 */
#include "session/client/interfaces/general/model/PlayerModel.h"

#include <gtest/gtest.h>

using client::interfaces::general::model::AvatarModel;
using client::interfaces::general::model::PlayerModel;

TEST(PlayerModelTest, TextFormsNameEveryFieldWithTheAvatarInside) {
    PlayerModel unset;
    EXPECT_EQ(unset.toString(),
              "[PlayerModel]: id=0, externalId=NaN, username=, name=, surname=, "
              "sittingPlayer=false, changeType=, positionId=, avatar=null, avatarPosition=0");

    auto avatar = std::make_shared<AvatarModel>();
    avatar->predefinedAvatarId = 3;
    avatar->predefinedAvatarImageUrl = "avatars/3.png";
    // The part is added to show that it does not appear in the avatar's text.
    avatar->addAvatarPartItem(8);
    EXPECT_EQ(avatar->toString(),
              "Avatar model. \n\tPredefinedAvatarId = 3, \n\tpredefinedAvatarImageUrl = avatars/3.png");

    PlayerModel player;
    player.id = -7;
    // A large value with a fraction: it has to print in full, without an exponent or rounding.
    player.ExternalId = 1234567890123.5;
    player.username = "ann";
    player.name = "Ann";
    player.surname = "Lee";
    player.sittingPlayer = true;
    player.changeType = "ADDED";
    player.positionId = "2";
    player.avatar = avatar;
    player.AvatarPosition = 4;
    EXPECT_EQ(player.toString(),
              "[PlayerModel]: id=-7, externalId=1234567890123.5, username=ann, name=Ann, "
              "surname=Lee, sittingPlayer=true, changeType=ADDED, positionId=2, "
              "avatar=Avatar model. \n\tPredefinedAvatarId = 3, \n\tpredefinedAvatarImageUrl = "
              "avatars/3.png, avatarPosition=4");
}
