#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/util/Constants.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using client::settings::SharedObjectManager;
using client::util::Constants;

TEST(SharedObjectManagerTest, MissingStoreOrKeyGivesNoneAndClearRemovesEveryKey) {
    platform::store::testsupport::TemporaryDataHome home;
    EXPECT_EQ(SharedObjectManager::GetData("never", "written"), std::nullopt);
    SharedObjectManager::SetData("prefs", "a", "1");
    SharedObjectManager::SetData("prefs", "b", "2");
    EXPECT_EQ(SharedObjectManager::GetData("prefs", "a"), "1");
    EXPECT_EQ(SharedObjectManager::GetData("prefs", "c"), std::nullopt);
    SharedObjectManager::ClearData("prefs");
    EXPECT_EQ(SharedObjectManager::GetData("prefs", "a"), std::nullopt);
    EXPECT_EQ(SharedObjectManager::GetData("prefs", "b"), std::nullopt);
}

TEST(SharedObjectManagerTest, ASecondProcessReadsWhatTheFirstWrote) {
    platform::store::testsupport::TemporaryDataHome home;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME, Constants::SHARED_OBJECT_LOGIN_SESSION_ID,
                                     "sid-1234");
        SharedObjectManager::SetData("ambience", "ambienceSound", "true");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(SharedObjectManager::GetData(Constants::SHARED_OBJECT_NAME,
                                           Constants::SHARED_OBJECT_LOGIN_SESSION_ID),
              "sid-1234");
    EXPECT_EQ(SharedObjectManager::GetData("ambience", "ambienceSound"), "true");
}

TEST(SharedObjectManagerTest, LoginStoreNeverHoldsTheSessionIdInTheClear) {
    platform::store::testsupport::TemporaryDataHome home;
    SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME, Constants::SHARED_OBJECT_LOGIN_SESSION_ID,
                                 "bearer-secret-77");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            EXPECT_EQ(content.str().find("bearer-secret-77"), std::string::npos) << entry.path();
        }
    }
    EXPECT_EQ(SharedObjectManager::GetData(Constants::SHARED_OBJECT_NAME,
                                           Constants::SHARED_OBJECT_LOGIN_SESSION_ID),
              "bearer-secret-77");
}
