/*
 * Runs a CommunicationServices on a session bench in both directions. Outgoing calls made with
 * sendAsync or sendRecvAsync are compared as XML text, and server messages are fed in through
 * bench.receive. Callee objects registered with the service record the values that reach them,
 * while the bench keeps the events the service raises, so a test can check the method call and the
 * OnReceievedAsyncEvent of one message separately. The tests also cover fitting parameters to
 * declared types, registering during a running call, and answers for which no request is waiting.
 */
#include "livetable/client/communication/CommunicationServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/communication/event/OnReceievedAsyncEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <functional>

using client::communication::CommunicationServices;
using client::interfaces::communication::event::OnReceievedAsyncEvent;
using client::interfaces::util::model::NamedParameter;
using client::testing::LogCapture;
using client::util::InvokableMethods;
using Type = InvokableMethods::ParameterType;

namespace {

constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.communication.CommunicationServices";

// An object with remotely callable methods that records each call's values.
class Callee : public client::util::IInvokable {
public:
    // The stored handler captures this, so it writes into the calls of the very object offer() was
    // called on; a copied Callee would still record into the original. `also` runs after the call
    // is recorded, which lets a test change the service's registrations in the middle of a
    // dispatch.
    void offer(const std::string& name, std::vector<Type> types, std::function<void()> also = {}) {
        _methods.add(name, std::move(types), [this, name, also](const auto& values) {
            calls.emplace_back(name, values);
            if (also) {
                also();
            }
        });
    }
    const InvokableMethods& invokableMethods() const override { return _methods; }
    std::vector<std::pair<std::string, std::vector<platform::ObjectPtr>>> calls;

private:
    InvokableMethods _methods;
};

std::shared_ptr<platform::List> list(std::vector<platform::ObjectPtr> items) {
    return std::make_shared<platform::List>(std::move(items));
}
platform::ObjectPtr number(double value) {
    return std::make_shared<platform::Number>(value);
}
platform::ObjectPtr text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}
double numberOf(const platform::ObjectPtr& value) {
    const auto boxed = std::dynamic_pointer_cast<platform::Number>(value);
    // -1 stands for a null or non-numeric value, so comparing with a non-negative expected number
    // fails the test instead of dereferencing null.
    return boxed ? boxed->value() : -1;
}

class CommunicationServicesTest : public ::testing::Test {
protected:
    client::testing::SessionServiceBench<CommunicationServices> bench{"CommunicationServices",
                                                                      {"onReceivedAsync"}};
    // Bound to a member of bench, so bench has to stay declared above it.
    std::shared_ptr<CommunicationServices>& service = bench.service;

    // A call from the server, pushed.
    void call(const std::string& method, const std::string& parameters,
              const std::string& element = "CommMessage") {
        // The parameters go in as raw XML, and the CommandId is fixed at 21, the number the raised
        // event must give back as its Timestamp.
        bench.receive("<" + element + " Method=\"" + method + "\" CommandId=\"21\" CommandType=\"Request\">" +
                      parameters + "</" + element + ">");
    }
};

TEST_F(CommunicationServicesTest, SendAsyncTypesEachParameterByItsValue) {
    // The value, not the C++ type, decides the wire type. 5 and 3.0 are whole and go as Int, 2.5
    // goes as Decimal, and 2147483648 is whole but one past the largest signed 32-bit integer, so
    // it goes as Decimal too. A Flag travels as the String "true". A NamedParameter is unwrapped:
    // its 7 is typed like a bare number, with the name added behind.
    service->sendAsync(
        "m", list({number(5), number(2.5), text("abc"), std::make_shared<NamedParameter>("k", number(7)),
                   number(3.0), number(2147483648.0), std::make_shared<platform::Flag>(true)}));
    EXPECT_EQ(bench.lastCommand(),
              "<CommMessage Method=\"m\" CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Request\" CommandRetry=\"0\">"
                  "<Parameter Type=\"Int\" Value=\"5\"/><Parameter Type=\"Decimal\" Value=\"2.5\"/>"
                  "<Parameter Type=\"String\" Value=\"abc\"/><Parameter Type=\"Int\" Value=\"7\" Name=\"k\"/>"
                  "<Parameter Type=\"Int\" Value=\"3\"/><Parameter Type=\"Decimal\" Value=\"2147483648\"/>"
                  "<Parameter Type=\"String\" Value=\"true\"/></CommMessage>");
    EXPECT_TRUE(bench.queue->commands().empty()) << "a plain request is not held for resending";

    // A null list is a valid call without parameters and gives a self-closed element, unlike a
    // null entry inside a list.
    service->sendAsync("bare", nullptr);
    EXPECT_EQ(bench.lastCommand(), "<CommMessage Method=\"bare\" CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\"/>");
}

TEST_F(CommunicationServicesTest, AListWithAMissingEntryIsNotSent) {
    LogCapture log(SERVICE_LOGGER);
    // One null entry holds back the whole call: the valid 1 in front of it is not sent either.
    service->sendAsync("m", list({number(1), nullptr}));
    EXPECT_TRUE(bench.transport->sent.empty());
    ASSERT_EQ(log.atLevel("SEVERE").size(), 1U);
}

TEST_F(CommunicationServicesTest, SendRecvAsyncIsResentUntilItsAnswerArrivesWhichIsHandledAsACall) {
    const auto callee = std::make_shared<Callee>();
    callee->offer("done", {Type::Text});
    service->registerCallback(callee);
    service->sendRecvAsync("ask", list({text("q")}));
    const auto id = bench.lastCommandId();
    EXPECT_NE(bench.lastCommand().find("CommandType=\"ComplexRequest\" CommandRetry=\"0\""),
              std::string::npos);
    // Advancing the clock by 5000 brings exactly one resend, from one sent command to two. The
    // CommandId stays the same and only CommandRetry goes from 0 to 1, so an answer fits whichever
    // copy the server took.
    client::testing::testScheduler().advance(5000);
    ASSERT_EQ(bench.transport->sent.size(), 2U);
    EXPECT_NE(bench.lastCommand().find("CommandId=\"" + id +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"1\""),
              std::string::npos);

    // The id ties the answer to the waiting request and takes it off the queue. The method called
    // on the client is the one the answer names, "done", not the "ask" that was sent.
    bench.receive("<CommMessage Method=\"done\" CommandId=\"" + id +
                  "\" CommandType=\"Response\"><Parameter Type=\"String\" Value=\"yes\"/></CommMessage>");
    EXPECT_TRUE(bench.queue->commands().empty());
    ASSERT_EQ(callee->calls.size(), 1U);
    const auto event = bench.heardLast<OnReceievedAsyncEvent>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Timestamp(), std::stod(id));
    EXPECT_EQ(event->methodName, "done");
}

TEST_F(CommunicationServicesTest, EachObjectAndTheEventGetTheirOwnFittedCopyOfTheParameters) {
    LogCapture log("net.Lumora.online.client.util.Utils");
    const auto pair = std::make_shared<Callee>();
    pair->offer("move", {Type::Integer, Type::Number});
    const auto triple = std::make_shared<Callee>();
    triple->offer("move", {Type::Integer, Type::Number, Type::Text});
    service->registerCallback(pair);
    service->registerCallback(triple);

    call("move", "<Parameter Type=\"Int\" Value=\"5\"/><Parameter Type=\"Decimal\" Value=\"2.5\"/>"
                 "<Parameter Type=\"String\" Value=\"abc\"/>");

    // Three values arrive for a method declared with two. The first two are passed on, the third
    // is dropped and a SEVERE line is logged. The trimming has to work on a copy: shortening the
    // shared list would leave the second object and the event with two values as well.
    ASSERT_EQ(pair->calls.size(), 1U);
    ASSERT_EQ(pair->calls[0].second.size(), 2U);
    EXPECT_EQ(numberOf(pair->calls[0].second[0]), 5);
    EXPECT_EQ(numberOf(pair->calls[0].second[1]), 2.5);
    EXPECT_TRUE(log.contains("SEVERE Method move but server sent 3, expects 2"));
    ASSERT_EQ(triple->calls.size(), 1U);
    EXPECT_EQ(triple->calls[0].second.size(), 3U)
        << "the fitting for the first object does not reach the next";
    const auto event = bench.heardLast<OnReceievedAsyncEvent>();
    ASSERT_TRUE(event && event->params);
    EXPECT_EQ(event->params->items().size(), 3U);
    EXPECT_EQ(event->Timestamp(), 21);
}

// Only a declared method is called, only with values of its declared types.
TEST_F(CommunicationServicesTest, AServerCallReachesOnlyDeclaredMethodsWithValuesOfTheirTypes) {
    LogCapture log(SERVICE_LOGGER);
    LogCapture utils("net.Lumora.online.client.util.Utils");
    const auto silent = std::make_shared<Callee>();
    const auto typed = std::make_shared<Callee>();
    typed->offer("seat", {Type::Integer});
    // Registered ahead of `typed` on purpose, so the walk meets the object without a "seat" method
    // first.
    service->registerCallback(silent);
    service->registerCallback(typed);

    // A String where an Integer is declared blocks the call itself, not just the one value.
    call("seat", "<Parameter Type=\"String\" Value=\"rm -rf\"/>");
    EXPECT_TRUE(typed->calls.empty());
    EXPECT_EQ(utils.atLevel("SEVERE").size(), 1U);
    call("seat", "<Parameter Type=\"Int\" Value=\"4\"/>");
    EXPECT_EQ(typed->calls.size(), 1U) << "an object without the method does not stop the walk";
    EXPECT_TRUE(log.contains("SEVERE Error invoking method seat: the object offers no such method"));
    EXPECT_EQ(bench.heard.size(), 2U) << "the event is raised all the same";
}

TEST_F(CommunicationServicesTest, WithoutObjectsACallOnlyRaisesItsEventWithAllTypedParameters) {
    // Three of the four children count: the Parameter without Type is dropped, while the element
    // called Other is kept because it has one. The outer element's name does not matter either.
    call("anything",
         "<Parameter Type=\"Int\" Value=\"1\"/><Parameter Value=\"untyped\"/>"
         "<Parameter Type=\"Decimal\" Value=\"0.5\" Name=\"n\"/><Other Type=\"String\" Value=\"s\"/>",
         "NotCommMessage");
    const auto event = bench.heardLast<OnReceievedAsyncEvent>();
    ASSERT_TRUE(event && event->params);
    EXPECT_EQ(event->methodName, "anything");
    ASSERT_EQ(event->params->items().size(), 3U) << "the Parameter without Type is left out";
    const auto named = event->GetNamedParameter("n");
    ASSERT_TRUE(named);
    EXPECT_EQ(numberOf(named->value()), 0.5);
    EXPECT_EQ(event->GetNamedParameter("missing"), nullptr);
}

TEST_F(CommunicationServicesTest, AnObjectIsRegisteredOnceAndObjectsMayRegisterDuringACall) {
    const auto late = std::make_shared<Callee>();
    late->offer("ping", {});
    const auto first = std::make_shared<Callee>();
    // The hook refers to locals of this test, so it may run only while they live. It adds `late`
    // behind `first` while the service is still walking its objects, and the same call must then
    // reach `late` too.
    first->offer("ping", {}, [&] { service->registerCallback(late); });
    service->registerCallback(first);
    // The second registration of the same object is ignored; otherwise one "ping" would be
    // recorded twice.
    service->registerCallback(first);
    // Taking off an object that was never registered leaves the others in place.
    service->unRegisterCallback(std::make_shared<Callee>());

    call("ping", "");
    EXPECT_EQ(first->calls.size(), 1U);
    EXPECT_EQ(late->calls.size(), 1U) << "the walk reads the list's length at every step";

    service->unRegisterCallback(first);
    call("ping", "");
    EXPECT_EQ(first->calls.size(), 1U);
    EXPECT_EQ(late->calls.size(), 2U);
}

TEST_F(CommunicationServicesTest, AnUnmatchedAnswerCallsNothingAndRaisesNothing) {
    LogCapture log(SERVICE_LOGGER);
    const auto callee = std::make_shared<Callee>();
    callee->offer("done", {});
    service->registerCallback(callee);
    // The method is on offer, but no queued request has the id 999. A Response reaches the objects
    // only through the request it answers, unlike a Request pushed by the server.
    bench.receive("<CommMessage Method=\"done\" CommandId=\"999\" CommandType=\"Response\"/>");
    EXPECT_TRUE(callee->calls.empty());
    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(log.contains("WARNING Could not handle the message: null"));
}

} // namespace
