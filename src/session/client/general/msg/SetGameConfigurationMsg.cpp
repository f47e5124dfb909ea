/*
 * Turns the table configuration command into one large record that describes the game, its limits,
 * people, rules, streams and the state to restore. getSetGameConfigurationModel drives the read
 * and hands the same command to one helper per section. Some helpers run through guardedSection,
 * where an exception costs only that section; an exception from the others leaves the whole read
 * to guardedRead. Stored exchanges take a longer path: their text is parsed again, the response is
 * rebuilt with replay marks, and both halves are written back to text.
 */
#include "session/client/general/msg/SetGameConfigurationMsg.h"

#include "foundation/client/util/Utils.h"
#include "platform/xml/XmlParser.h"
#include "session/client/general/msg/PlayerReader.h"
#include "session/client/general/msg/ReadingRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace client::general::msg {

namespace {

namespace models = interfaces::general::model;
namespace betting = interfaces::betting::model;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SetGameConfigurationMsg");
    return *instance;
}

// Absent and empty attributes look the same to callers; where the difference matters, the
// attribute is asked for directly, as in announcementValue and required.
std::string attr(const Node& element, const std::string& name) {
    return element.attribute(name).value_or("");
}

// Later elements of the same name are ignored, so a repeated section does not add to or override
// the first.
std::optional<Node> first(const Node& parent, const std::string& name) {
    const auto found = parent.elements(name);
    return found.empty() ? std::nullopt : std::optional<Node>(found.front());
}

// A section that fails alone gives none and leaves the rest of the configuration readable.
template <typename Read> auto guardedSection(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        logger().severe(std::string("Error parsing XML: ") + error.what());
        // The empty value depends on what the reader returns: a null pointer for a record, an
        // empty optional for readers called through section.
        return {};
    }
}

// Returns a record in every normal case; without the section it is simply left as constructed. It
// is not run through guardedSection, so an exception here ends the whole configuration read.
std::shared_ptr<betting::BetLimitModel> readBetLimits(const Node& command) {
    auto limits = std::make_shared<betting::BetLimitModel>();
    const auto section = first(command, SetGameConfigurationMsg::SGC_BET_LIMIT);
    if (!section) {
        return limits;
    }
    std::vector<Node> chips;
    std::vector<Node> additional;
    // The child elements are taken whatever their names are, both here and for the additional
    // bets.
    if (const auto values = first(*section, SetGameConfigurationMsg::SGC_CHIP_VALUES)) {
        chips = values->elements();
    }
    if (const auto bets = first(*section, SetGameConfigurationMsg::SGC_ADDITIONAL_BETS)) {
        additional = bets->elements();
    }
    if (!chips.empty()) {
        betting::BetLimitModel::ChipList list;
        for (const auto& element : chips) {
            auto chip = std::make_shared<betting::ChipModel>();
            chip->name(attr(element, "Name"));
            chip->value(ReadingRules::leadingDecimal(attr(element, "Value")));
            chip->color(attr(element, "Color"));
            list.push_back(chip);
        }
        // Sorting puts the cheapest chip in front for the minimum below: values 25, 5 and 10
        // become 5, 10 and 25, and MinChipValue becomes 5. The sort is stable, so chips of equal
        // value keep the order of the command.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->value() < b->value(); });
        const double smallest = list.front()->value();
        // If the comparison fails, as it does for an infinite value, MinChipValue keeps what the
        // record was constructed with.
        if (smallest < std::numeric_limits<double>::max()) {
            limits->MinChipValue(smallest);
        }
        limits->ChipValues(std::move(list));
    }
    // These must be set before the additional bets are read, because a "BASE" entry writes over
    // them: MaxBet="500" with a "BASE" entry of Max="200" ends as 200. Set afterwards, they would
    // undo that override.
    limits->MaxBet(ReadingRules::leadingDecimal(attr(*section, "MaxBet")));
    limits->MinBet(ReadingRules::leadingDecimal(attr(*section, "MinBet")));
    if (!additional.empty()) {
        betting::BetLimitModel::AdditionalBetMap map;
        for (const auto& element : additional) {
            auto bet = std::make_shared<betting::AdditionalBet>();
            bet->Min(ReadingRules::leadingDecimal(attr(element, "Min")));
            bet->Max(ReadingRules::leadingDecimal(attr(element, "Max")));
            const auto name = attr(element, "Name");
            // The name is the key, so a second bet of the same name replaces the first.
            map[name] = bet;
            // The base game's own limits override those of the section's attributes.
            if (name == "BASE") {
                limits->MinBet(bet->Min());
                limits->MaxBet(bet->Max());
            }
        }
        limits->AdditionalBets(std::move(map));
    }
    limits->MaxWin(ReadingRules::leadingDecimal(attr(*section, "MaxWin")));
    limits->Currency(attr(*section, "Currency"));
    return limits;
}

// A missing section gives an empty list, not an error. Called through section, this becomes a
// filled optional holding no players, while a failed read becomes an empty optional.
std::vector<models::PlayerModelPtr> readPlayers(const Node& command) {
    std::vector<models::PlayerModelPtr> players;
    const auto section = first(command, "GamePlayers");
    if (!section) {
        return players;
    }
    for (const auto& element : section->elements("Player")) {
        players.push_back(PlayerReader::player(element));
    }
    return players;
}

std::vector<models::PositionTypesModelPtr> readPositions(const Node& command) {
    std::vector<models::PositionTypesModelPtr> positions;
    if (const auto section = first(command, "Positions")) {
        for (const auto& element : section->elements("Position")) {
            auto position = std::make_shared<models::PositionTypesModel>();
            position->Id = ReadingRules::wholeNumber(attr(element, "Id"));
            position->PositionType = attr(element, "Type");
            position->BackBetting = ReadingRules::flag(attr(element, "BackBetting"));
            positions.push_back(position);
        }
    }
    return positions;
}

std::map<std::string, std::string> readRules(const Node& command) {
    std::map<std::string, std::string> rules;
    if (const auto section = first(command, "GameRules")) {
        for (const auto& element : section->elements("GameRule")) {
            // Rules are keyed by type; when a type is repeated, the last value wins.
            rules[attr(element, "Type")] = attr(element, "Value");
        }
    }
    return rules;
}

// The value of the last "Announcement" that carries the attribute.
std::string announcementValue(const std::vector<Node>& announcements, const std::string& name) {
    std::vector<std::string> values;
    for (const auto& element : announcements) {
        if (const auto value = element.attribute(name)) {
            values.push_back(*value);
        }
    }
    // Counts values, not elements: two announcements of which just one has the attribute give no
    // warning. As the caller asks once per attribute, one command can log this several times.
    if (values.size() > 1) {
        logger().warning(std::string("More than one ") + SetGameConfigurationMsg::SGC_ANNOUNCEMENT +
                         " elemets found (count: " + std::to_string(values.size()) + "). Using last one.");
    }
    return values.empty() ? "" : values.back();
}

// Each field is looked up on its own, so the result can be a mix: if the first announcement has
// Type and Text and the second has only Text, the type comes from the first and the text from the
// second. Without announcements the text fields are set empty and the id is 0.
void readAnnouncement(const Node& command, models::AnnouncementModel& announcement) {
    const auto elements = command.elements(SetGameConfigurationMsg::SGC_ANNOUNCEMENT);
    // The leading rule accepts trailing characters: "12a" gives 12, where wholeNumber would give
    // 0.
    announcement.Id = ReadingRules::leadingInteger(announcementValue(elements, "Id"));
    announcement.Type = announcementValue(elements, "Type");
    announcement.Style = announcementValue(elements, "Style");
    announcement.Text = util::Utils::preformUnescape(announcementValue(elements, "Text"));
}

// The first card of that name; none when there is none or it cannot be read.
interfaces::card::model::CardModelPtr readCard(const Node& gameData, const std::string& name, bool withHand) {
    // The guard keeps a card that fails to read from ending the read of the game state around it.
    // The caller sees null both for a missing card and for a failed one; just the failure is
    // logged.
    return guardedSection([&]() -> interfaces::card::model::CardModelPtr {
        const auto element = first(gameData, name);
        if (!element) {
            return nullptr;
        }
        auto card = std::make_shared<interfaces::card::model::CardModel>();
        card->Value = attr(*element, "Value");
        card->Suit = attr(*element, "Suit");
        card->Order = ReadingRules::wholeNumber(attr(*element, "Order"));
        card->Orientation = attr(*element, "Orientation");
        // Only the last card is read with its hand; for the error and doubt cards HandId stays as
        // constructed.
        if (withHand) {
            card->HandId = attr(*element, "HandId");
        }
        return card;
    });
}

void readGameData(const Node& command, models::OMRestoreModel& state) {
    const auto section = first(command, SetGameConfigurationMsg::SGC_GAME_DATA);
    // Created before the section is looked for, so the record is present even when the command has
    // no game data or no validation error. The assignments to it further down rely on this.
    state.GameValidationError = std::make_shared<models::GameValidationErrorModel>();
    if (!section) {
        return;
    }
    // Shorthand for the flags of this section; a missing attribute reads as false.
    const auto flag = [&](const char* name) { return ReadingRules::flag(attr(*section, name)); };
    state.GameId = attr(*section, "GameId");
    state.GameState = attr(*section, "GameState");
    state.LastGame = flag("LastGame");
    state.StartGameStatus = flag("StartGameStatus");
    state.OmConfirmRequired = flag("OMConfirmRequired");
    state.TsConfirmRequired = flag("TSConfirmRequired");
    state.GameFinished = flag("GameFinished");
    state.NonPlayPause = flag("NonPlayPause");
    state.OmBlocked = flag("OMBlocked");
    state.PauseType = attr(*section, "PauseType");
    state.GameVoided = flag("GameVoided");
    // Here the last element wins, unlike the sections found with first. Without a result the field
    // is not touched.
    if (const auto results = section->elements("GameResult"); !results.empty()) {
        state.GameResult = results.back().text();
    }
    state.RepeatGame = flag("RepeatGame");
    state.IgnoreSysRecEvents = flag("IgnoreSysRecEvents");
    if (const auto error = first(*section, "LastGameValidationError")) {
        state.GameValidationError->Hand = attr(*error, "Hand");
        state.GameValidationError->Type = attr(*error, "Type");
    }
    // Must be settled before the remaining time, which is taken over only during an active
    // decision phase.
    state.DecisionPhase =
        attr(*section, "DecisionPhaseStatus") == models::OMRestoreModel::DECISION_STATE_ACTIVE;
    const auto remaining = attr(*section, "DecisionPhaseRemainingTime");
    // The server can send the word "null" for a value that is not there. In that case, or outside
    // the phase, the time keeps its constructed value; an absent attribute in an active phase
    // gives 0.
    if (state.DecisionPhase && remaining != "null") {
        state.DecisionPhaseRemainingTime = ReadingRules::wholeNumber(remaining);
    }
    const auto active = attr(*section, "ActivePosition");
    // Maps the word "null" to an empty text, so that it is not mistaken for the name of a
    // position.
    state.ActivePosition = active == "null" ? "" : active;
    const auto betting = attr(*section, "BettingTimerRemainingTime");
    state.BettingTimerRemainingTime = betting == "null" ? 0 : ReadingRules::wholeNumber(betting);
    if (auto card = readCard(*section, "LastErrorCard", false)) {
        state.IsCardWithError = true;
        // Looking the element up again without a check is allowed here, because readCard returns a
        // card only after it has found the first element of this name.
        state.CardErrorType = attr(*first(*section, "LastErrorCard"), "ErrorType");
        state.CardWithError(std::move(card));
    }
    // The flag and the card are set together, so the flag is raised only when a card was actually
    // read.
    if (auto card = readCard(*section, "LastDoubtCard", false)) {
        state.IsCardInDoubt = true;
        state.CardInDoubt(std::move(card));
    }
    if (auto card = readCard(*section, "LastCard", true)) {
        state.LastCard(std::move(card));
    }
}

std::vector<models::ConfiguredStreamModelPtr> readStreams(const Node& command) {
    std::vector<models::ConfiguredStreamModelPtr> streams;
    if (const auto section = first(command, "ConfiguredStreams")) {
        for (const auto& element : section->elements("ConfiguredStream")) {
            auto stream = std::make_shared<models::ConfiguredStreamModel>();
            stream->name = attr(element, "Name");
            stream->type = attr(element, "Type");
            stream->description = attr(element, "Description");
            stream->serverUrl = attr(element, "ServerUrl");
            stream->resType = attr(element, "ResType");
            // A missing or unreadable size becomes 0 and does not drop the stream from the list.
            stream->width = ReadingRules::wholeNumber(attr(element, "Width"));
            stream->height = ReadingRules::wholeNumber(attr(element, "Height"));
            streams.push_back(stream);
        }
    }
    return streams;
}

// A denomination that is empty or no number would become the game's value of a point; the
// default stands in for it.
double readDenomination(const Node& command) {
    const auto element = first(command, SetGameConfigurationMsg::SGC_DENOMINATION);
    if (!element) {
        return models::SetGameConfigurationModel::DEFAULT_DENOMINATION;
    }
    // The number may be followed by other text: "0.5 x" gives 0.5. Only NaN brings in the default
    // below, so a 0 is returned as 0.
    const double value = ReadingRules::leadingDecimal(element->text());
    if (std::isnan(value)) {
        logger().warning("The Denomination \"" + element->text() + "\" is no number; " +
                         "the default of one currency unit per point is used");
        return models::SetGameConfigurationModel::DEFAULT_DENOMINATION;
    }
    return value;
}

std::vector<models::PaytableItemModelPtr> readPaytable(const Node& command) {
    std::vector<models::PaytableItemModelPtr> items;
    if (const auto section = first(command, "Paytable")) {
        for (const auto& element : section->elements("PaytableItem")) {
            auto item = std::make_shared<models::PaytableItemModel>();
            item->Name = attr(element, "Name");
            item->Coin = attr(element, "Coin");
            // The whole text must be a number here: "35" gives 35 and an empty text 0, while "35x"
            // gives NaN and not 35.
            item->Payout = ReadingRules::wholeDecimal(attr(element, "Payout"));
            items.push_back(item);
        }
    }
    return items;
}

// Throws when there is no child element, since neither half of an exchange can be rebuilt without
// one. The exception passes through readRestoreDetails, which does not catch it.
Node firstServiceElement(const Node& message) {
    const auto services = message.elements();
    if (services.empty()) {
        throw std::runtime_error("a stored message holds no service element");
    }
    return services.front();
}

// Needed because the rebuilt elements are created from the name alone and would otherwise lose
// their attributes.
void copyAttributes(const Node& from, Node& to) {
    for (const auto& attribute : from.attributes()) {
        to.setAttribute(attribute.name, attribute.value);
    }
}

// The stored answer with every command of its first service element marked as replayed; a
// mark that the stored text carries already is replaced.
std::string markedResponse(const std::string& text) {
    // The message is rebuilt and not edited in place. For a message with one service holding
    // commands A and B, the result has the same message and service with their attributes, and A
    // and B each end with one replay mark.
    const auto stored = platform::xml::XmlParser::parse(text);
    const auto service = firstServiceElement(stored);
    auto message = Node::createElement(stored.name());
    copyAttributes(stored, message);
    for (const auto& child : stored.children()) {
        // Whatever does not compare equal to the service element is taken over as it is, at its
        // old place in the order.
        if (!(child == service)) {
            message.appendChild(child);
            continue;
        }
        auto marked = message.appendElement(service.name());
        copyAttributes(service, marked);
        // Only elements are carried over at this level, so text directly inside the service
        // element is left out. Within a command all kinds of children are kept, apart from an old
        // mark.
        for (const auto& command : service.elements()) {
            auto copy = marked.appendElement(command.name());
            copyAttributes(command, copy);
            for (const auto& part : command.children()) {
                // Dropping an old mark first leaves the one appended after the loop as the
                // command's only mark. The comparison uses the local name, so a mark with a
                // namespace prefix is found too.
                if (!(part.isElement() && part.localName() == protocol::msg::Message::RESTORE_TYPE)) {
                    copy.appendChild(part);
                }
            }
            copy.appendElement(protocol::msg::Message::RESTORE_TYPE).appendText("True");
        }
    }
    return message.toXmlString();
}

// Returns just the first command, without the message and service elements around it; further
// commands in the stored text are not used. A request without a command throws.
std::string storedRequest(const std::string& text) {
    const auto commands = firstServiceElement(platform::xml::XmlParser::parse(text)).elements();
    if (commands.empty()) {
        throw std::runtime_error("a stored request holds no command");
    }
    return commands.front().toXmlString();
}

// Unlike attr, this tells absent from empty: a missing attribute throws, while an empty one is
// returned and goes on to the parser.
std::string required(const Node& element, const std::string& name) {
    const auto value = element.attribute(name);
    if (!value) {
        throw std::runtime_error("a stored exchange has no " + name);
    }
    return *value;
}

std::optional<std::vector<models::RestoreRequestResponseModelPtr>> readRestoreDetails(const Node& command) {
    const auto section = first(command, SetGameConfigurationMsg::SGC_MESSAGE_CONTENT_RESTORE_DATA_TYPE);
    // All three conditions are needed for a restore: the section exists, it has at least one child
    // node, and its flag is "true" in any letter case. Otherwise the result is an empty optional,
    // which differs from a filled one with an empty list, the outcome when the flag is set but no
    // exchange element is found.
    if (!section || section->children().empty() ||
        !ReadingRules::flag(attr(*section, SetGameConfigurationMsg::SGC_MESSAGE_CONTENT_RESTORE_ATT))) {
        return std::nullopt;
    }
    std::vector<models::RestoreRequestResponseModelPtr> exchanges;
    // The order of the list is the order of the elements in the command.
    for (const auto& element :
         section->elements(SetGameConfigurationMsg::SGC_MESSAGE_CONTENT_RESTORE_REQUEST_TYPE)) {
        auto exchange = std::make_shared<models::RestoreRequestResponseModel>();
        exchange->Response = markedResponse(
            required(element, SetGameConfigurationMsg::SGC_MESSAGE_CONTENT_RESTORE_RESPONSE_TYPE));
        // The same constant names the exchange element and, as used here, its attribute that holds
        // the request text; changing it affects both.
        exchange->Request = storedRequest(
            required(element, SetGameConfigurationMsg::SGC_MESSAGE_CONTENT_RESTORE_REQUEST_TYPE));
        exchanges.push_back(exchange);
    }
    return exchanges;
}

// Joins a reader with the guard and adds an optional, so the record can tell a failed section from
// one that is merely empty: a failure gives no value, an absent section gives an empty container.
template <typename T> std::optional<T> section(T (*read)(const Node&), const Node& command) {
    return guardedSection([&]() -> std::optional<T> { return read(command); });
}

} // namespace

// Gives null both when the summary is absent and when reading it fails, so callers must check the
// result before use.
models::TableStatsSummaryModelPtr SetGameConfigurationMsg::parseTableStats(const Node& command) {
    return guardedSection([&]() -> models::TableStatsSummaryModelPtr {
        const auto element = first(command, SGC_TABLE_STATS_SUMMARY_MSG);
        if (!element) {
            return nullptr;
        }
        auto stats = std::make_shared<models::TableStatsSummaryModel>();
        stats->GameId = attr(*element, "GameId");
        for (const auto& position : element->elements("Position")) {
            auto entry = std::make_shared<models::TableStatsPositionElementModel>();
            entry->Id = attr(position, "Id");
            entry->BetCount = ReadingRules::wholeNumber(attr(position, "BetCount"));
            stats->Positions.push_back(entry);
        }
        // With several of these elements the last one sets the total, because each pass assigns
        // again and an absent attribute assigns 0. The active and virtual counts change only when
        // an entry of that name appears, and entries of other names are skipped.
        for (const auto& players : element->elements("PlayersStats")) {
            stats->TotalPlayers = ReadingRules::wholeNumber(attr(players, "TotalPlayers"));
            for (const auto& stat : players.elements("PlayersStat")) {
                const auto name = attr(stat, "Name");
                if (name == "ACTIVE") {
                    stats->ActivePlayers = ReadingRules::wholeNumber(attr(stat, "Value"));
                } else if (name == "VIRTUAL") {
                    stats->VirtualPlayers = ReadingRules::wholeNumber(attr(stat, "Value"));
                }
            }
        }
        return stats;
    });
}

// Reads the sections one after another into one record, which is returned only after the last of
// them. Absent sections do not stop the read; their fields become empty or keep their constructed
// values.
models::SetGameConfigurationModelPtr SetGameConfigurationMsg::getSetGameConfigurationModel() const {
    return guardedRead(logger(), [this]() -> models::SetGameConfigurationModelPtr {
        const auto command = commandElement(SGC_MESSAGE_TYPE);
        auto model = std::make_shared<models::SetGameConfigurationModel>();
        auto params =
            std::make_shared<platform::List>(getParams(command.elements(GENERIC_PARAMETER_ELEMENT)));
        model->betLimits = readBetLimits(command);
        model->gamePlayers = section(readPlayers, command);
        model->params(params);
        model->methodName(std::string(SGC_MESSAGE_TYPE));
        if (const auto dealer = first(command, "DealerData")) {
            model->DealerName = attr(*dealer, "Name") + " " + attr(*dealer, "Surname");
            model->DealerUserName = attr(*dealer, "Username");
        } else {
            // The same value that a dealer element without both names would give, since the
            // separating blank is added in either case.
            model->DealerName = " ";
        }
        if (const auto table = first(command, "TableData")) {
            model->TableName = attr(*table, "Name");
            model->SysRecStatus = attr(*table, "SysRecStatus");
            model->OMStatus = attr(*table, "OMStatus");
            model->TSStatus = attr(*table, "TSStatus");
        }
        model->PositionTypes = section(readPositions, command);
        model->GameRules = section(readRules, command);
        // This and the game data below are filled in place, so the record must come with both
        // parts already constructed.
        readAnnouncement(command, *model->Announcement);
        readGameData(command, *model->OmRestoreData);
        model->TableStatsSummary = parseTableStats(command);
        if (const auto help = first(command, "Help")) {
            model->HelpUrl = attr(*help, "HelpUrl");
        }
        model->ConfiguredStreams = section(readStreams, command);
        model->Denomination = readDenomination(command);
        model->PaytableItem = section(readPaytable, command);
        // Not wrapped by section: an exchange that lacks an attribute or cannot be parsed raises
        // an exception that leaves this function body, so no configuration record is returned from
        // it, even though the earlier sections were read.
        model->RestoreDetails = readRestoreDetails(command);
        return model;
    });
}

} // namespace client::general::msg
