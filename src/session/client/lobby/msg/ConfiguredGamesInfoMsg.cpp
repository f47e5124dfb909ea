/*
 * Reads the configured games answer into models. A caller takes the list elements from lists() and
 * passes each to the reader for its kind, games or game types. Both readers run inside guardedRead
 * and build fresh models, so no state is shared between calls apart from the logger.
 */
#include "session/client/lobby/msg/ConfiguredGamesInfoMsg.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::lobby::msg {

namespace {

using general::msg::ReadingRules;
namespace models = interfaces::lobby::model;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.lobby.msg.ConfiguredGamesInfo");
    return *instance;
}

// A missing attribute and an empty one both come back as "", so callers can't tell them apart.
std::string text(const Node& element, const std::string& name) {
    return element.attribute(name).value_or("");
}

// Goes through text(), so a missing attribute is parsed as empty text and no separate presence
// check is needed.
double number(const Node& element, const std::string& name) {
    return ReadingRules::wholeDecimal(text(element, name));
}

// Builds one game from its attributes, then walks its children once and sorts them by element name
// into groups and machines. Children with another name are skipped. For children GroupInfo,
// EgmInfo, GroupInfo the model ends with two groups and one EGM, each list in document order.
std::shared_ptr<models::GameInfoModel> game(const Node& element) {
    auto model = std::make_shared<models::GameInfoModel>();
    model->name = text(element, ContentInfoMsg::CONTENT_INFO_NAME);
    model->contentId = number(element, ContentInfoMsg::CONTENT_INFO_ID);
    model->configuredContentId = number(element, ContentInfoMsg::CONFIGURED_CONTENT_INFO_ID);
    model->description = text(element, ContentInfoMsg::CONTENT_INFO_DESCRIPTION);
    model->gameTypeId = number(element, ContentInfoMsg::CONTENT_INFO_GAME_TYPE_ID);
    model->gameImageUrl = text(element, "GameImageUrl");
    model->displayString = text(element, "DisplayString");
    logger().fine("GameInfoModel name : " + model->name);
    for (const auto& child : element.elements()) {
        if (child.localName() == "GroupInfo") {
            auto group = std::make_shared<models::GroupInfoModel>();
            group->name = text(child, "Name");
            group->id = number(child, "Id");
            group->description = text(child, "Description");
            model->groupInfos.push_back(group);
        } else if (child.localName() == "EgmInfo") {
            auto egm = std::make_shared<models::EgmInfoModel>();
            egm->name = text(child, "Name");
            egm->id = number(child, "Id");
            egm->description = text(child, "Description");
            egm->serialNumber = text(child, "SerialNumber");
            // The only attribute here that is read as a flag rather than as text or a number.
            egm->locked = ReadingRules::flag(text(child, "Locked"));
            logger().fine("EgmInfo id: " + platform::number::toString(egm->id));
            model->egmInfos.push_back(egm);
        }
    }
    return model;
}

} // namespace

// Looks only at the first "ConfiguredGamesInfo" element under the service element; any further
// ones are ignored. Without one the result is an empty vector, so callers can loop over it
// unchecked.
std::vector<Node> ConfiguredGamesInfoMsg::lists() const {
    const auto commands = serviceElement().elements(CONFIGURED_GAMES_INFO_MESSAGE_TYPE);
    return commands.empty() ? std::vector<Node>{} : commands.front().elements();
}

std::optional<std::vector<std::shared_ptr<models::GameInfoModel>>>
ConfiguredGamesInfoMsg::getGameInfoListModels(const Node& list) {
    // The return type is spelled out because the lambda returns a plain vector that has to be
    // wrapped in an optional. An empty list element thus gives an empty vector, which is different
    // from no value.
    return guardedRead(logger(), [&]() -> std::optional<std::vector<std::shared_ptr<models::GameInfoModel>>> {
        // Local to the read: if an exception leaves the lambda midway, the games gathered so far
        // are dropped with it.
        std::vector<std::shared_ptr<models::GameInfoModel>> games;
        for (const auto& element : list.elements()) {
            games.push_back(game(element));
        }
        return games;
    });
}

// Works like the game reader: one type per child element, whatever the child is called, in
// document order.
std::optional<std::vector<std::shared_ptr<models::GameTypeModel>>>
ConfiguredGamesInfoMsg::getGameTypeListModels(const Node& list) {
    return guardedRead(logger(), [&]() -> std::optional<std::vector<std::shared_ptr<models::GameTypeModel>>> {
        std::vector<std::shared_ptr<models::GameTypeModel>> types;
        for (const auto& element : list.elements()) {
            auto type = std::make_shared<models::GameTypeModel>();
            type->name = text(element, "Name");
            type->id = number(element, "Id");
            type->description = text(element, "Description");
            types.push_back(type);
        }
        return types;
    });
}

} // namespace client::lobby::msg
