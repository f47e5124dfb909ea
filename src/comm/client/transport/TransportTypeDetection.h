#pragma once

namespace client::interfaces::transport {
class ITransportServices;
}

namespace client::transport {

// Keeps the one fallback of the process: the first transport that gives up without ever having
// connected switches the transport type to "HTTP" and raises "onDisconnectFinished"; every later
// one is told to raise "serverDown".
class TransportTypeDetection {
public:
    static TransportTypeDetection& getInstance();
    // Only getInstance may make it; any other construction throws std::logic_error "Error:
    // Instantiation failed: Use internal class TransportTypeDetection.getInstance() instead of new."
    TransportTypeDetection();
    TransportTypeDetection(const TransportTypeDetection&) = delete;
    TransportTypeDetection& operator=(const TransportTypeDetection&) = delete;

    // Holds the transport built last, replacing the one held. The transport is not owned: it
    // calls forget() when it goes away.
    void setTransportService(interfaces::transport::ITransportServices* transport);
    void disposeAndCleanup();
    // Forgets the transport if it is the one held.
    void forget(const interfaces::transport::ITransportServices* transport);
    // True when the caller is to raise "serverDown".
    bool onUnableToConnect();

private:
    static bool _firstTryCompleted;
    interfaces::transport::ITransportServices* _transportServices = nullptr;
};

} // namespace client::transport
