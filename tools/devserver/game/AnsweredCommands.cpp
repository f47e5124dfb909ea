/*
 * Recognises a repeated money command by its CommandId and by its whole text, and returns the
 * answers stored for it. A caller asks answersTo before executing a command and hands the answers
 * to remember afterwards; the list runs from oldest to newest.
 */
#include "devserver/game/AnsweredCommands.h"

#include "devserver/protocol/Envelope.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace devserver::game {

namespace {

constexpr std::array<std::string_view, 7> MONEY_COMMANDS{
    "PrimaryWager",          "PrimaryGameEnded", "SecondaryWager", "SecondaryGameEnded",
    "SecondaryGameRejected", "CashIn",           "CashOut"};

constexpr char COMMAND_ID[] = "CommandId";
constexpr char COMMAND_RETRY[] = "CommandRetry";

} // namespace

bool AnsweredCommands::movesMoney(const pugi::xml_node& command) {
    return std::find(MONEY_COMMANDS.begin(), MONEY_COMMANDS.end(), std::string_view(command.name())) !=
           MONEY_COMMANDS.end();
}

// The command as the client wrote it, less the mark that tells a resend from the first send.
std::string AnsweredCommands::requestText(const pugi::xml_node& command) {
    auto envelope = protocol::Envelope::ofCommand(command);
    for (auto copy : envelope.commands()) {
        copy.remove_attribute(COMMAND_RETRY);
    }
    return envelope.compactText();
}

std::optional<std::vector<std::string>> AnsweredCommands::answersTo(const pugi::xml_node& command) const {
    const std::string id = command.attribute(COMMAND_ID).value();
    const auto found = std::find_if(_answered.rbegin(), _answered.rend(),
                                    [&id](const Answered& answered) { return answered.commandId == id; });
    // An equal id alone is not enough: a command with a reused id and, say, another amount reads
    // differently and counts as new.
    if (found == _answered.rend() || found->request != requestText(command)) {
        return std::nullopt;
    }
    return found->answers;
}

void AnsweredCommands::remember(const pugi::xml_node& command, std::vector<std::string> answers) {
    const std::string id = command.attribute(COMMAND_ID).value();
    // Without an id of its own a command could not be told from the next one, so nothing is stored
    // for it.
    if (id.empty() || id == "0") {
        return;
    }
    // The earlier entry of this id goes first, so an id occurs once at most and a replacement in a
    // full list does not push out an unrelated entry.
    std::erase_if(_answered, [&id](const Answered& answered) { return answered.commandId == id; });
    if (_answered.size() >= KEPT) {
        _answered.pop_front();
    }
    _answered.push_back(Answered{id, requestText(command), std::move(answers)});
}

} // namespace devserver::game
