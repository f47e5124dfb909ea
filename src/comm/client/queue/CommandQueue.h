#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/msg/ISendMessageHandler.h"
#include "comm/client/queue/Command.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::loop {
class Scheduler;
class Timer;
} // namespace platform::loop

namespace client::queue {

// The process-wide retry queue: keeps every sent "ComplexRequest" until its answer arrives,
// resends it every 5000 ms up to five times with the same CommandId and CommandRetry "1", and
// gives the connection up when it stays unanswered. Emits "Response on time" from its answer
// timers. Its timers run on the scheduler that is current when it is first asked for, which
// must outlive every timer still running at the end of the program.
class CommandQueue : public platform::events::EventDispatcher,
                     public interfaces::transport::msg::ISendMessageHandler {
    struct Passkey {};

public:
    static std::shared_ptr<CommandQueue> getInstance();

    void onSendMessage(const interfaces::transport::ITransportServicesPtr& transport,
                       const interfaces::util::protocol::IMessagePtr& message,
                       const std::shared_ptr<interfaces::models::Message>& record) override;
    // The transport's link is lost: its commands wait, unsent, until it is back.
    void onDisconnectedEvent(const interfaces::transport::ITransportServicesPtr& transport) override;
    // The transport's link is back, in the content session the server named: its commands are
    // all resent at the next tick, except those of another content session, which are dropped.
    void onConnectedEvent(const interfaces::transport::ITransportServicesPtr& transport,
                          const std::optional<std::string>& contentSessionId = std::nullopt);
    // The removed command, or none when no command has that id.
    CommandPtr removeCommandFromQueue(double commandId);
    // The removed typed command sent under that record name, or none: its answer carries no
    // CommandId of its own and is matched by the name of its command.
    CommandPtr removeTypedCommandFromQueue(std::string_view recordName);
    // Empties the queue and stops retrying; later requests are recorded as before.
    void stopQueue();

    // The queued commands in id order.
    const std::vector<CommandPtr>& commands() const { return _queue; }
    // The retry timer's current period.
    double retryPeriod() const;

    std::string className() const override { return "CommandQueue"; }

    explicit CommandQueue(Passkey);
    ~CommandQueue() override;

private:
    static constexpr std::int32_t _messageNumberOfRetries = 5;
    static constexpr double _messageRetryInterval = 5000;
    static constexpr double OVERDUE_INTERVAL = 3000;
    static constexpr double MAX_DELAY_BEFORE_LOCKED = 1500;
    static constexpr double MAX_RESP_TIMER_LOCK = 2000;

    struct CommandData {
        double id;
        std::string type;
        std::optional<double> groupId;
        std::optional<std::string> recordName;
    };

    static std::optional<CommandData>
    commandDataOf(const interfaces::util::protocol::IMessagePtr& message,
                  const std::shared_ptr<interfaces::models::Message>& record);
    CommandPtr findById(double id) const;
    CommandPtr findByGroup(double groupId) const;
    void addCommandToQueue(const CommandData& data, const interfaces::util::protocol::IMessagePtr& message,
                           std::int32_t retriesLeft,
                           const interfaces::transport::ITransportServicesPtr& transport);
    void startTimers();
    void dropCommandsOfOtherContentSessions(const interfaces::transport::ITransportServicesPtr& transport,
                                            const std::optional<std::string>& contentSessionId);
    void queueCheck();
    void resend(const CommandPtr& command, const interfaces::transport::ITransportServicesPtr& transport);
    void setNextQueueCheckTimeInterval();
    CommandPtr removeFound(std::vector<CommandPtr>::iterator found);
    void checkCommandResponseTime(const CommandPtr& command);
    void dispatchResponseTooLate();
    void dispatchResponseOnTime();
    double now() const;

    platform::loop::Scheduler& _scheduler;
    std::vector<CommandPtr> _queue;
    std::shared_ptr<platform::loop::Timer> _timerQueue;
    std::shared_ptr<platform::loop::Timer> _responseTimer;
    std::shared_ptr<platform::loop::Timer> _responseHideTimer;
};

} // namespace client::queue
