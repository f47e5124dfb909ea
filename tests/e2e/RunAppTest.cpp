// The app binary as a new user meets it through `make run`: scripts/run-app starts the local
// server on free ports and the app headless; the test plays the player's part with clicks and
// keys. And the installed app, started from a folder of its own, finds its art.

#include "e2e/AppProcessSupport.h"
#include "e2e/HostAppSupport.h"
#include "e2e/RealTimeScheduler.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/load/TextLoader.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/UrlRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    return fs::path(::testing::TempDir()) / ("velbrook-run-app-" + std::to_string(::getpid()) + "-" + name);
}

// The balance the local server holds for the demo account, asked over its lobby web service.
std::optional<double> serversBalance(int httpPort) {
    const HostAddress server{"127.0.0.1", 0, static_cast<std::uint16_t>(httpPort)};
    auto& context = realTimeScheduler().context();
    const auto session = lobbyLogin(context, server, "demo", "demo1234");
    if (!session) {
        return std::nullopt;
    }
    auto loader = std::make_shared<platform::load::TextLoader>();
    bool done = false;
    loader->addEventListener(platform::load::TextLoader::COMPLETE, [&done](const auto&) { done = true; });
    loader->load(
        platform::net::UrlRequest("http://127.0.0.1:" + std::to_string(httpPort) +
                                  "/ws/LobbyService/LobbyService.svc/currentCredits?loginId=" + *session));
    if (!platform::net::test::runUntil(context, [&done] { return done; })) {
        return std::nullopt;
    }
    const auto answer = nlohmann::json::parse(loader->data(), nullptr, false);
    if (!answer.is_number()) {
        return std::nullopt;
    }
    return answer.get<double>();
}

// As the lobby writes an amount: two decimals, thousands set apart by commas.
std::string lobbyAmount(double amount) {
    char cents[32];
    std::snprintf(cents, sizeof cents, "%.2f", amount);
    std::string text = cents;
    for (auto at = static_cast<long>(text.find('.')) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), ",");
    }
    return text;
}

void expectFirstPicture(AppProcess& app, const std::string& golden) {
    const fs::path picture = scratch(golden + ".png");
    ASSERT_EQ(app.ask("shot " + picture.string()), "shot " + picture.string());
    const auto shown = platform::display::BitmapData::readPng(picture.string());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*shown, golden, 12)) << golden;
    fs::remove(picture);
}

TEST(RunAppTest, TheDemoAccountPlaysARealRoundGoesBackToTheLobbyLogsOutAndPlaysForFun) {
    AppProcess app(VELBROOK_BUILD_FOLDER, VELBROOK_BUILD_FOLDER);
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.waitFor("find loginBut", [](const std::string& a) { return a.starts_with("found"); }))
        << app.errors();
    expectFirstPicture(app, "app_login");

    ASSERT_TRUE(app.click("usernameTxt"));
    app.type("demo");
    ASSERT_TRUE(app.click("passwordTxt"));
    app.type("demo1234");
    ASSERT_TRUE(app.click("loginBut"));
    ASSERT_TRUE(app.waitFor("text userCreditTxt", [](const std::string& a) {
        return a == "text userCreditTxt Credit: 1,000.00";
    })) << app.errors();

    ASSERT_TRUE(app.click("but_quintel"));
    ASSERT_TRUE(app.waitFor("find spinButton", [](const std::string& a) { return a.starts_with("found"); }))
        << app.errors();
    // The spin button shows before the game has its credit; a spin is answered only once the
    // credit shows, and the round is seen by the credit changing from it.
    const std::string creditPrefix = "text creditValue ";
    ASSERT_TRUE(app.waitFor("text creditValue", [&](const std::string& a) {
        return a.starts_with(creditPrefix) && a.size() > creditPrefix.size();
    })) << "the game showed no credit";
    const auto before = app.text("creditValue");
    ASSERT_TRUE(before);
    ASSERT_TRUE(app.click("spinButton"));
    ASSERT_TRUE(app.waitFor("text creditValue", [&](const std::string& a) {
        return a.starts_with(creditPrefix) && a != creditPrefix + *before;
    })) << "the spin was not answered";

    // The panel's button takes the player back once the round has ended.
    ASSERT_TRUE(app.waitFor("find userCreditTxt", [&](const std::string& a) {
        if (a.starts_with("found")) {
            return true;
        }
        app.click("goToStartMenuButton");
        return false;
    }));
    const auto balance = serversBalance(app.httpPort());
    ASSERT_TRUE(balance) << "the local server told no balance";
    // The lobby, built again, shows the credit the game last reported.
    const std::string credit = "text userCreditTxt Credit: " + lobbyAmount(*balance);
    EXPECT_TRUE(app.waitFor("text userCreditTxt", [&](const std::string& a) { return a == credit; }))
        << app.text("userCreditTxt").value_or("no credit text") << " where the server holds " << *balance;

    ASSERT_TRUE(app.click("logoutBut"));
    ASSERT_TRUE(app.click("playForFunBut"));
    ASSERT_TRUE(app.click("but_quintel"));
    ASSERT_TRUE(app.waitFor("find spinButton", [](const std::string& a) { return a.starts_with("found"); }))
        << "fun-play Quintel was not shown";
    EXPECT_EQ(app.quit(), 0) << app.errors();
}

// Folders of a test's own, gone with it however it ends.
struct ScratchFolders {
    ~ScratchFolders() {
        for (const auto& folder : folders) {
            fs::remove_all(folder);
        }
    }
    std::vector<fs::path> folders;
};

// Installs the build into a prefix of its own and starts it there, from another folder.
TEST(RunAppTest, TheInstalledAppStartedFromAnotherFolderDrawsItsArt) {
    const fs::path prefix = scratch("prefix");
    const fs::path elsewhere = scratch("elsewhere");
    const ScratchFolders made{{prefix, elsewhere}};
    fs::remove_all(prefix);
    fs::create_directories(elsewhere);
    // Stripped: the sanitized build's debug information would take hundreds of megabytes.
    std::vector<std::string> install{CMAKE_COMMAND, "--install",     VELBROOK_BUILD_FOLDER,
                                     "--prefix",    prefix.string(), "--strip"};
    std::vector<char*> argv;
    for (auto& word : install) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // Its list of installed files goes nowhere; a failure still shows on the error output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "cmake --install failed";
    ASSERT_TRUE(fs::exists(prefix / "bin" / "velbrook"));
    ASSERT_TRUE(fs::is_directory(prefix / "share" / "velbrook" / "art" / "startmenu"));

    AppProcess app(prefix.string(), elsewhere.string());
    ASSERT_TRUE(app.started());
    ASSERT_TRUE(app.waitFor("find loginBut", [](const std::string& a) { return a.starts_with("found"); }))
        << app.errors();
    expectFirstPicture(app, "app_login");
    EXPECT_EQ(app.quit(), 0) << app.errors();
}

} // namespace
} // namespace e2e
