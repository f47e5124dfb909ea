/*
 * Checks a key-value store that encrypts its file with a key kept in the same directory. Each test
 * works in a temporary data home and opens a store again to see what really reached the disk. A
 * data file that doesn't open is set aside, whereas an unusable key leaves the data file untouched
 * and the store unsupported. In both cases loadProblem reports it and get finds nothing.
 */
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

using namespace platform::store;

namespace {

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Directory order is unspecified, so the answer is predictable only while at most one file
// matches. No match gives an empty path.
std::filesystem::path onlyFileEndingIn(const std::filesystem::path& directory, const std::string& suffix) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().string().ends_with(suffix)) {
            return entry.path();
        }
    }
    return {};
}

} // namespace

TEST(EncryptedLocalStoreTest, ValuesSurviveReopeningButNeverStandInTheFile) {
    testsupport::TemporaryDataHome home;
    const std::string secret = "session-4f1c2e9a-secret";
    EncryptedLocalStore("login").set("LoginSessionId", secret);

    EXPECT_EQ(EncryptedLocalStore("login").get("LoginSessionId"), secret);
    const auto file = onlyFileEndingIn(home.storeDirectory(), ".encrypted");
    // Without this stop, an empty path would read as empty content and the searches below would
    // pass without checking anything.
    ASSERT_FALSE(file.empty());
    const std::string bytes = contentOf(file);
    EXPECT_EQ(bytes.find(secret), std::string::npos);
    EXPECT_EQ(bytes.find("LoginSessionId"), std::string::npos);
}

TEST(EncryptedLocalStoreTest, KeyFileIsReadableByTheUserAlone) {
    testsupport::TemporaryDataHome home;
    EncryptedLocalStore().set("USERSOUND", "1");
    struct stat info {};
    ASSERT_EQ(stat((home.storeDirectory() / "store.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(EncryptedLocalStoreTest, TamperedOrMovedFileDoesNotOpenAndIsSetAside) {
    testsupport::TemporaryDataHome home;
    EncryptedLocalStore("a").set("k", "v");
    // Looked up before the copy below adds a second file with this suffix.
    const auto file = onlyFileEndingIn(home.storeDirectory(), ".encrypted");

    // Under another store's name the bound name no longer matches.
    std::filesystem::copy_file(file, home.storeDirectory() / "s_b.encrypted");
    EncryptedLocalStore moved("b");
    EXPECT_TRUE(moved.loadProblem());
    EXPECT_EQ(moved.get("k"), std::nullopt);

    std::string bytes = contentOf(file);
    // Flipping one bit of the last byte is enough: any change must make the whole file fail to
    // open, not just spoil one value.
    bytes.back() ^= 1;
    // The stream is a temporary, so the bytes are flushed and the file closed before the next
    // store opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EncryptedLocalStore tampered("a");
    EXPECT_TRUE(tampered.loadProblem());
    EXPECT_EQ(tampered.get("k"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(EncryptedLocalStoreTest, RemoveAndClearAreKept) {
    testsupport::TemporaryDataHome home;
    EncryptedLocalStore store;
    store.set("USERNAME", "anna");
    store.set("USERPWD", "pw");
    store.remove("USERPWD");
    // The first store is still open here, so a new one sees the change only if each call writes it
    // out at once.
    EXPECT_EQ(EncryptedLocalStore().get("USERPWD"), std::nullopt);
    EXPECT_EQ(EncryptedLocalStore().get("USERNAME"), "anna");
    store.clear();
    EXPECT_EQ(EncryptedLocalStore().get("USERNAME"), std::nullopt);
}

TEST(EncryptedLocalStoreTest, WithoutAUsableDirectoryOrKeyItIsNotSupportedAndWritesNothing) {
    struct Case {
        const char* name;
        void (*spoil)(const std::filesystem::path& storeDirectory);
    };
    const std::vector<Case> cases = {
        {"directory cannot be made",
         [](const std::filesystem::path& directory) { std::ofstream(directory) << "a file in its place"; }},
        {"key file cannot be read",
         [](const std::filesystem::path& directory) {
             // A directory in the key's place exists but can't be read as a file.
             std::filesystem::create_directories(directory / "store.key");
         }},
        {"key file is damaged",
         [](const std::filesystem::path& directory) {
             std::filesystem::create_directories(directory);
             std::ofstream(directory / "store.key") << "short";
         }},
    };
    for (const auto& c : cases) {
        testsupport::TemporaryDataHome home;
        // The damage is done before the store is built, so opening has to cope with it.
        c.spoil(home.storeDirectory());
        EncryptedLocalStore store;
        EXPECT_FALSE(store.isSupported()) << c.name;
        EXPECT_TRUE(store.loadProblem()) << c.name;
        EXPECT_THROW(store.set("USERPWD", "secret"), StoreError) << c.name;
        EXPECT_EQ(store.get("USERPWD"), std::nullopt) << c.name;
        // In the first case a plain file stands here, and iterating over it would throw.
        if (std::filesystem::is_directory(home.storeDirectory())) {
            EXPECT_EQ(onlyFileEndingIn(home.storeDirectory(), ".encrypted"), std::filesystem::path())
                << c.name;
        }
    }
}

TEST(EncryptedLocalStoreTest, AKeyFileOthersCouldReachIsRefusedAndTheDataKeptForTheRealKey) {
    struct Case {
        const char* name;
        void (*spoil)(const std::filesystem::path& key);
    };
    // The link and the pipe both carry private permissions, so the mode bits alone don't rule them
    // out; the kind of file counts too. Opening a pipe without a writer would normally block, so a
    // hang here also means failure.
    const std::vector<Case> cases = {
        {"readable by the group", [](const std::filesystem::path& key) { chmod(key.c_str(), 0640); }},
        {"writable by others", [](const std::filesystem::path& key) { chmod(key.c_str(), 0602); }},
        {"a link to a private key",
         [](const std::filesystem::path& key) {
             const auto elsewhere = key.parent_path().parent_path() / "elsewhere.key";
             std::filesystem::rename(key, elsewhere);
             std::filesystem::create_symlink(elsewhere, key);
         }},
        {"a pipe",
         [](const std::filesystem::path& key) {
             std::filesystem::remove(key);
             mkfifo(key.c_str(), 0600);
         }},
    };
    for (const auto& c : cases) {
        testsupport::TemporaryDataHome home;
        EncryptedLocalStore().set("USERPWD", "secret");
        const auto key = home.storeDirectory() / "store.key";
        const auto data = onlyFileEndingIn(home.storeDirectory(), ".encrypted");
        // Read before the spoiling, because the pipe case deletes the key.
        const std::string keyBytes = contentOf(key);
        const std::string dataBytes = contentOf(data);
        c.spoil(key);
        EncryptedLocalStore store;
        EXPECT_FALSE(store.isSupported()) << c.name;
        ASSERT_TRUE(store.loadProblem()) << c.name;
        EXPECT_NE(store.loadProblem()->find("store.key"), std::string::npos) << c.name;
        EXPECT_EQ(store.get("USERPWD"), std::nullopt) << c.name;
        EXPECT_THROW(store.set("USERPWD", "other"), StoreError) << c.name;
        // The data is fine and only the key is refused, so the file must be neither set aside nor
        // rewritten.
        EXPECT_EQ(contentOf(data), dataBytes) << c.name;
        // Removed first because writing would otherwise follow the link or block on the pipe.
        std::filesystem::remove(key);
        std::ofstream(key, std::ios::binary) << keyBytes;
        // A newly created file gets its mode from the umask, which may let others read it and have
        // the key refused again.
        chmod(key.c_str(), 0600);
        EXPECT_EQ(EncryptedLocalStore().get("USERPWD"), "secret") << c.name;
    }
}

TEST(EncryptedLocalStoreTest, AFreshDirectoryIsSupported) {
    testsupport::TemporaryDataHome home;
    EXPECT_TRUE(EncryptedLocalStore().isSupported());
    EXPECT_FALSE(EncryptedLocalStore().loadProblem());
}
