#include "devserver/protocol/KeyAgreement.h"
#include "devserver/ClientSideSupport.h"

#include <gtest/gtest.h>

using devserver::protocol::KeyAgreement;
using devserver::protocol::KeyAgreementError;
using devserver::protocol::SecretKey;
using devserver::test::ClientDiffieHellman;

namespace {

TEST(KeyAgreementTest, AgreesTheClientsKeyOverTheStandardGroup) {
    KeyAgreement server;
    EXPECT_EQ(server.generatorHex(), "02");
    EXPECT_EQ(server.primeHex().size(), 2u * 257u);
    EXPECT_EQ(server.primeHex().substr(0, 10), "00ffffffff");
    ClientDiffieHellman client(server.primeHex(), server.generatorHex());
    EXPECT_EQ(server.sharedKey(client.publicKeyHex()), client.keyFor(server.publicKeyHex()));
}

TEST(KeyAgreementTest, TakesTheKeyFromTheSharedValueAsTheClientDoes) {
    SecretKey long129(129, 0x11);
    long129[0] = 0;
    long129[1] = 0x80;
    SecretKey after(long129.begin() + 1, long129.begin() + 17);
    EXPECT_EQ(KeyAgreement::keyFromSharedBytes(long129, 16), after);

    const SecretKey long128(128, 0x22);
    EXPECT_EQ(KeyAgreement::keyFromSharedBytes(long128, 16), SecretKey(16, 0x22));

    SecretKey fifteen(16, 0x33);
    fifteen[0] = 0;
    fifteen[1] = 0x80;
    EXPECT_EQ(KeyAgreement::keyFromSharedBytes(fifteen, 16), fifteen);

    SecretKey ten(6, 0);
    ten.insert(ten.end(), 10, 0x44);
    EXPECT_EQ(KeyAgreement::keyFromSharedBytes(SecretKey(10, 0x44), 16), ten);
}

TEST(KeyAgreementTest, RefusesPublicValuesOutsideTheGroup) {
    KeyAgreement server;
    std::string primeMinusOne = server.primeHex();
    primeMinusOne.back() = 'e';
    for (const std::string& value :
         {std::string(""), std::string("null"), std::string("00"), std::string("01"), primeMinusOne,
          server.primeHex(), std::string("-05"), std::string(3000, 'f')}) {
        EXPECT_THROW(server.sharedKey(value), KeyAgreementError) << value;
    }
}

} // namespace
