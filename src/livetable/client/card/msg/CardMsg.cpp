/*
 * Turns card commands into models and builds the two requests the client sends. "Cards" and
 * "OverrideCards" share one path: getCardsModel calls readCards, which calls readHand for each
 * hand, which calls readCard for each card. The two differ only in the command name and in
 * readError, which is passed down the whole path. "CardOverride" has its own flat model and can be
 * both written and read here.
 */
#include "livetable/client/card/msg/CardMsg.h"

#include "foundation/logging/Logger.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::card::msg {

namespace {

using general::msg::ReadingRules;
namespace model = interfaces::card::model;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.card.msg.CardMsg");
    return *instance;
}

void logCount(const char* label, std::size_t count) {
    if (logger().isFineEnabled()) {
        logger().fine(std::string(label) + std::to_string(count));
    }
}

// The hand's id is copied into each card, so a card can be traced to its hand without the hand
// model.
model::CardModelPtr readCard(const platform::xml::Node& element, const std::string& handId, bool readError) {
    auto card = std::make_shared<model::CardModel>();
    card->HandId = handId;
    card->Value = CardMsg::text(element, CardMsg::VALUE);
    card->Suit = CardMsg::text(element, CardMsg::SUIT);
    card->Orientation = CardMsg::text(element, CardMsg::ORIENTATION);
    card->Order = ReadingRules::leadingInteger(CardMsg::text(element, CardMsg::ORDER));
    // With readError false the attribute is not even read: an overriding card marked as an error
    // still gets Error false.
    card->Error = readError && ReadingRules::flag(CardMsg::text(element, CardMsg::ERROR));
    card->LastDecision = ReadingRules::flag(CardMsg::text(element, CardMsg::LAST_DECISION));
    card->verificationRequired = ReadingRules::flag(CardMsg::text(element, CardMsg::VERIFICATION_REQUIRED));
    return card;
}

model::HandModelPtr readHand(const platform::xml::Node& element, bool readError) {
    auto hand = std::make_shared<model::HandModel>();
    hand->Id = CardMsg::text(element, CardMsg::HAND_ID);
    hand->EventType = CardMsg::text(element, CardMsg::EVENT_TYPE);
    hand->CardSum = CardMsg::text(element, CardMsg::CARD_SUM);
    const auto cards = element.elements(CardMsg::CARD);
    logCount("cardCount : ", cards.size());
    if (cards.empty()) {
        // The loop below pushes into Cards without creating it, so a new HandModel is relied on to
        // bring its list along. It is dropped here to tell "no cards sent" from a list with
        // entries.
        hand->Cards.reset();
        return hand;
    }
    for (const auto& card : cards) {
        hand->Cards->push_back(readCard(card, hand->Id, readError));
    }
    return hand;
}

} // namespace

std::shared_ptr<model::CardsModel> CardMsg::getCardsModel() const {
    return readCards(CARDS_MESSAGE_TYPE, true);
}

std::shared_ptr<model::CardsModel> CardServiceMsg::readCards(const std::string& commandName,
                                                             bool readError) const {
    // The model is local to the lambda, so a read that throws at a late card gives up the earlier
    // hands too; no half-filled model gets out.
    return guardedRead(logger(), [&] {
        const auto hands = commandElement(commandName).elements(CardMsg::HAND);
        logCount("handCount : ", hands.size());
        auto cards = std::make_shared<model::CardsModel>();
        if (!hands.empty()) {
            // Unlike a hand's card list, the hand list starts unset and has to be created before
            // the first push_back.
            cards->Hand.emplace();
            for (const auto& hand : hands) {
                cards->Hand->push_back(readHand(hand, readError));
            }
        }
        return cards;
    });
}

GetCardsMsg::GetCardsMsg() {
    addCommandIdAndType(newCommand(GET_CARDS_MESSAGE_TYPE), MESSAGE_TYPE_COMPLEX_REQUEST);
}

std::shared_ptr<model::CardsModel> OverrideCardsMsg::getCardsModel() const {
    return readCards(OVERRIDE_CARDS_MESSAGE_TYPE, false);
}

CardOverrideMsg::CardOverrideMsg(const std::optional<std::string>& hand, std::int32_t order) {
    auto command = newCommand(CARD_OVERRIDE_MESSAGE_TYPE);
    command.setAttribute(HAND, textOrNull(hand));
    command.setAttribute(ORDER, std::to_string(order));
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

std::shared_ptr<model::CardOverrideModel> CardOverrideMsg::getCardOverrideModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(CARD_OVERRIDE_MESSAGE_TYPE);
        auto model = std::make_shared<model::CardOverrideModel>();
        model->Hand = text(command, HAND);
        // This order goes through wholeNumber, while readCard takes a card's order with
        // leadingInteger; keep the two rules apart when changing either.
        model->Order = ReadingRules::wholeNumber(text(command, ORDER));
        if (logger().isFineEnabled()) {
            logger().fine("Returning model: Hand=" + model->Hand + ", Order=" + std::to_string(model->Order));
        }
        return model;
    });
}

} // namespace client::card::msg
