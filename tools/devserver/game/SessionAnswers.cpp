/*
 * Queues the messages made while one received message is handled, each with the encryption flag in
 * force at that moment. Callers get a node of the queued message and fill it in place, and take()
 * hands over the whole queue.
 */
#include "devserver/game/SessionAnswers.h"

#include "devserver/game/CommandText.h"

namespace devserver::game {

pugi::xml_node SessionAnswers::respond(const pugi::xml_node& request, const std::string& name) {
    protocol::Envelope envelope;
    auto node = envelope.addResponse(protocol::Envelope::serviceOf(request), name,
                                     request.attribute("CommandId").value());
    // Queued while still empty of fields; the caller writes them through the returned node. The
    // flag is fixed here, so a later encrypt() does not affect this message.
    _answers.emplace_back(std::move(envelope), _encrypted);
    return node;
}

pugi::xml_node SessionAnswers::push(const std::string& service, const std::string& name) {
    protocol::Envelope envelope;
    auto node = envelope.addPush(service, name, _state.nextPushId());
    _answers.emplace_back(std::move(envelope), _encrypted);
    return node;
}

void SessionAnswers::pushShowMessage(const std::string& key, const std::string& title,
                                     const std::string& text) {
    auto message = push("GeneralServices", "ShowMessage");
    CommandText::set(message, "MessageCode", "0");
    CommandText::set(message, "Type", "1");
    CommandText::set(message, "Option", "-1");
    CommandText::set(message, "Message", text);
    CommandText::set(message, "Title", title);
    CommandText::set(message, "Key", key);
}

// A position at or past the end gives an empty list.
std::vector<std::string> SessionAnswers::textsFrom(std::size_t first) const {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < _answers.size(); ++i) {
        texts.push_back(_answers[i].first.text());
    }
    return texts;
}

void SessionAnswers::repeat(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        _answers.emplace_back(protocol::Envelope::parse(text), _encrypted);
    }
}

// Swapping leaves the queue empty for the next message, while the encryption flag stays as it is.
std::vector<SessionAnswers::Answer> SessionAnswers::take() {
    std::vector<Answer> taken;
    taken.swap(_answers);
    return taken;
}

} // namespace devserver::game
