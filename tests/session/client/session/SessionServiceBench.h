#pragma once

#include "comm/client/RecordingTransport.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TestScheduler.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace client::testing {

// One session service on a recording transport, with answer matching on: what it sends is
// recorded and queued, what the server would send is dispatched to it, and the events it raises
// on the listed types are heard in order.
template <typename Service> class SessionServiceBench {
public:
    SessionServiceBench(const std::string& serviceId, const std::vector<std::string>& eventTypes)
        : _serviceId(serviceId) {
        testScheduler();
        queue = queue::CommandQueue::getInstance();
        queue->stopQueue();
        transport->registerSendMessageHandler(queue);
        settings::VariableHolder::getInstance().messageRetry(true);
        factory->transport = transport;
        service = Service::create(factory);
        const auto& registered = transport->handlers.at(serviceId);
        dispatcher.registerService(serviceId, registered.handler, registered.batch);
        for (const auto& type : eventTypes) {
            service->addEventListener(
                type, [this](const platform::events::EventPtr& event) { heard.push_back(event); });
        }
    }
    ~SessionServiceBench() { queue->stopQueue(); }
    SessionServiceBench(const SessionServiceBench&) = delete;
    SessionServiceBench& operator=(const SessionServiceBench&) = delete;

    // The commands arrive as one server message under the service's element.
    void receive(const std::string& commands) {
        dispatcher.DispatchMessage("<Message><" + _serviceId + ">" + commands + "</" + _serviceId +
                                   "></Message>");
    }
    // A Response to the last command sent, with the given name and attributes.
    void answer(const std::string& name, const std::string& rest = "") {
        receive("<" + name + " CommandId=\"" + lastCommandId() + "\" CommandType=\"Response\" " + rest +
                "/>");
    }
    std::string lastSent() const { return transport->sent.empty() ? "" : transport->sent.back(); }
    std::string lastCommandId() const {
        std::smatch match;
        const auto sent = lastSent();
        return std::regex_search(sent, match, std::regex(R"re(CommandId="(\d+)")re")) ? match[1].str() : "";
    }
    // The command element of the last message as it went out, on one line.
    std::string lastCommand() const {
        std::smatch match;
        const auto sent = lastSent();
        return std::regex_search(sent, match,
                                 std::regex(R"re(<Message>\s*<\w+>\s*([\s\S]*?)\s*</\w+>\s*</Message>)re"))
                   ? std::regex_replace(match[1].str(), std::regex(R"(>\s+<)"), "><")
                   : "";
    }
    template <typename Event> std::shared_ptr<Event> heardLast() const {
        return heard.empty() ? nullptr : std::dynamic_pointer_cast<Event>(heard.back());
    }

    std::shared_ptr<queue::CommandQueue> queue;
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
    std::shared_ptr<ServiceFactoryDouble> factory = std::make_shared<ServiceFactoryDouble>();
    transport::dispatcher::Dispatcher dispatcher;
    std::shared_ptr<Service> service;
    std::vector<platform::events::EventPtr> heard;

private:
    std::string _serviceId;
};

} // namespace client::testing
