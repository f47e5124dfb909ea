/*
 * Stands in for the chat window in tests of the code that hosts it. Commands append a line to
 * calls in the order they arrive, while the two queries return values that the test sets
 * beforehand. It is a Sprite as well as an IChat, so a host can also put it on the display list.
 */
#pragma once

#include "platform/display/Sprite.h"
#include "session/client/interfaces/chatGUI/IChat.h"

#include <memory>
#include <string>
#include <vector>

namespace client::testing {

// A chat component that records what its host asks of it.
class ChatComponentDouble : public platform::display::Sprite, public interfaces::chatGUI::IChat {
public:
    void ChatService(const std::shared_ptr<interfaces::chat::IChatServices>& service) override {
        calls.push_back("ChatService");
        chatService = service;
    }
    void configure(const std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel>& configModel,
                   bool connect) override {
        // The connect flag becomes part of the recorded text, so a test can tell the two forms of
        // the call apart.
        calls.push_back(connect ? "configure connect" : "configure");
        config = configModel;
    }
    // Only the fact of the call is kept; the event itself is dropped.
    void showMessage(const platform::events::EventPtr&) override { calls.push_back("showMessage"); }
    void showChatWindow() override { calls.push_back("showChatWindow"); }
    void hideChatWindow() override { calls.push_back("hideChatWindow"); }
    // Not recorded, and not changed by showChatWindow or hideChatWindow: a test that needs a
    // visible window sets windowVisible itself.
    bool ChatIsVisible() const override { return windowVisible; }
    void viewSwitched(const std::string& view) override { calls.push_back("viewSwitched " + view); }
    void connectChat() override { calls.push_back("connectChat"); }
    void disconnectChat() override { calls.push_back("disconnectChat"); }
    // Hands out a plain pointer without owning it, so the model a test puts into sizeMode must
    // outlive its use; null is the starting value.
    const interfaces::chatGUI::model::ChatResizeModel* SizeMode() const override { return sizeMode; }
    void resetChat() override { calls.push_back("resetChat"); }
    void playerInformationUpdate(const platform::ObjectPtr&) override {
        calls.push_back("playerInformationUpdate");
    }

    std::vector<std::string> calls;
    std::shared_ptr<interfaces::chat::IChatServices> chatService;
    std::shared_ptr<interfaces::chatGUI::model::ChatConfigModel> config;
    const interfaces::chatGUI::model::ChatResizeModel* sizeMode = nullptr;
    bool windowVisible = false;
};

} // namespace client::testing
