// A game start of the host against the devserver executable: the start-up files come from its
// content over HTTP and the init session gets the address of its game port.

#include "client/settings/VariableHolder.h"
#include "content/init/IInitContent.h"
#include "content/init/InitMovie.h"
#include "e2e/DevServerFixture.h"
#include "events/MobileEvent.h"
#include "forms/winForm/WinForm.h"
#include "params/MobileParameter.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

namespace {

using platform::net::test::runUntil;

// Stands in for the init session: it opens a connection to the address it was given.
class ConnectingInitContent : public content::init::IInitContent {
public:
    explicit ConnectingInitContent(const content::init::InitContentArguments& arguments)
        : _arguments(arguments) {}
    void startContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>&) override {
        socket.connect(_arguments.transportData->server(), _arguments.transportData->port());
    }
    void stopContent() override { socket.close(); }
    platform::net::TcpSocket socket;

private:
    content::init::InitContentArguments _arguments;
};

class HostStartTest : public e2e::DevServerFixture {
protected:
    ~HostStartTest() override {
        content::init::IInitContent::factory() = nullptr;
        params::MobileParameter::START_PARAMETERS.clear();
        params::MobileParameter::CONTENT_LOCATION.clear();
    }
};

TEST_F(HostStartTest, FunPlayReadsItsStartUpFilesOverHttpAndReachesTheGameServer) {
    ASSERT_TRUE(startServer({})) << "the devserver printed no ports";
    std::shared_ptr<ConnectingInitContent> session;
    content::init::IInitContent::factory() = [&](const content::init::InitContentArguments& arguments) {
        session = std::make_shared<ConnectingInitContent>(arguments);
        return session;
    };
    params::MobileParameter::CONTENT_LOCATION = "http://127.0.0.1:" + std::to_string(endpoints.httpPort);
    params::MobileParameter::START_PARAMETERS["dataServer"] =
        "127.0.0.1:" + std::to_string(endpoints.socketPort);
    params::MobileParameter::CONTENT_ID = "1";
    params::MobileParameter::REALPLAY = false;
    client::settings::VariableHolder::getInstance().CommunicationShema(nullptr);

    auto host = content::init::InitMovie::create(&content::init::MainInit::create,
                                                 params::MobileParameter::getParams());
    host->dispatchEvent(std::make_shared<events::MobileEvent>(
        events::MobileEvent::DO_RESET,
        std::make_shared<platform::Text>(events::MobileEvent::FINISHED_LOG_PROCESS)));

    ASSERT_TRUE(runUntil(context(), [&] { return session && session->socket.connected(); }))
        << "no init session reached the server";
    EXPECT_NE(client::settings::VariableHolder::getInstance().CommunicationShema(), nullptr);
    EXPECT_EQ(host->getMainInit()->fatalErrorForm()->parent(), nullptr);
    host->getMainInit()->resetMainInit();
}

} // namespace
