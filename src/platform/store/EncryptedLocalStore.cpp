/*
 * Keeps a map of entries in memory and writes it whole, encrypted, on every change. The
 * constructor first finds the path and the key shared by all stores of the data directory, then
 * reads, decrypts and decodes the file; a StoreError in the first step makes the store
 * unsupported, one in the second leaves it usable but empty. Saving runs the other way: StoreCodec
 * to text, encrypt() to bytes, AtomicFile to disk. get() is answered from the map and does not
 * touch the file.
 */
#include "platform/store/EncryptedLocalStore.h"

#include "platform/store/AtomicFile.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/StoreError.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::store {

namespace {

// A file is laid out as magic, nonce, tag, ciphertext: 5 + 12 + 16 = 33 bytes come before the
// ciphertext, which is as long as the text, so 100 bytes of text make a file of 133.
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;
constexpr std::string_view MAGIC = "VBES1";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw StoreError("No secure random bytes available");
    }
    return bytes;
}

// The key is only as private as its file: like a private key of a remote shell, it is refused
// unless it is a regular file (not a link) of this user that nobody else may read or change.
std::optional<std::string> readKeyFile(const std::filesystem::path& path) {
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps the open from hanging on a pipe. The checks
    // below use the descriptor, so they hold for the very file that is read, even if the path is
    // replaced meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a missing file may lead to a new key; any other error throws.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw StoreError("The store key file '" + path.string() +
                         "' cannot be opened: " + std::strerror(errno));
    }
    struct stat facts {};
    const bool statted = fstat(fd, &facts) == 0;
    // The mask keeps the group and other bits: 0600 gives 0 and passes, 0640 gives 040 and is
    // refused.
    if (!statted || !S_ISREG(facts.st_mode) || facts.st_uid != geteuid() || (facts.st_mode & 077) != 0) {
        close(fd);
        throw StoreError("The store key file '" + path.string() +
                         "' is not a regular file of this user closed to group and others");
    }
    // One byte more than a key is asked for, so that an overlong file shows: one of 40 bytes
    // yields 33 and storeKey() rejects it.
    std::string key(KEY_SIZE + 1, '\0');
    std::size_t got = 0;
    while (got < key.size()) {
        const ssize_t n = ::read(fd, key.data() + got, key.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    key.resize(got);
    return key;
}

// The store key, made once per user and data directory and read back ever after. The directory
// must also be one the app can write, or no change could ever be kept.
std::string storeKey() {
    const auto root = DataDirectory::root();
    const auto path = root / "store.key";
    auto key = readKeyFile(path);
    if (!key) {
        // Another process may have made the key first; create() then leaves that one in place.
        // Reading the file back gives both the same key.
        AtomicFile::create(path, randomBytes(KEY_SIZE), 0600);
        key = readKeyFile(path);
    }
    if (!key || key->size() != KEY_SIZE) {
        throw StoreError("The store key file '" + path.string() + "' cannot be read");
    }
    if (access(root.c_str(), W_OK | X_OK) != 0) {
        throw StoreError("The data directory '" + root.string() + "' cannot be written");
    }
    return *key;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
// OpenSSL writes through this pointer, so the string must already have its full size.
unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string encrypt(const std::string& key, const std::string& associated, const std::string& plain) {
    // GCM loses its protection when a nonce repeats under one key, so each call draws a new one.
    const std::string nonce = randomBytes(NONCE_SIZE);
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string cipher(plain.size(), '\0');
    std::string tag(TAG_SIZE, '\0');
    int length = 0;
    // The associated name goes in with a null output: the tag covers it but the file does not hold
    // it. The tag exists only after the final step.
    const bool ok =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(associated),
                          static_cast<int>(associated.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), bytesOf(cipher), &length, bytesOf(plain),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), bytesOf(cipher) + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, bytesOf(tag)) == 1;
    if (!ok) {
        throw StoreError("Encrypting the store failed");
    }
    return std::string(MAGIC) + nonce + tag + cipher;
}

std::string decrypt(const std::string& key, const std::string& associated, const std::string& file) {
    // The size test comes first, so that the cuts below stay inside the file.
    if (file.size() < MAGIC.size() + NONCE_SIZE + TAG_SIZE || file.compare(0, MAGIC.size(), MAGIC) != 0) {
        throw StoreError("Not an encrypted store file");
    }
    const std::string nonce = file.substr(MAGIC.size(), NONCE_SIZE);
    std::string tag = file.substr(MAGIC.size() + NONCE_SIZE, TAG_SIZE);
    const std::string cipher = file.substr(MAGIC.size() + NONCE_SIZE + TAG_SIZE);
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string plain(cipher.size(), '\0');
    int length = 0;
    // The tag has to be set before the final step, which compares it; a wrong key, another store's
    // name or a changed byte fails there, and no text is returned.
    const bool ok =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce)) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(associated),
                          static_cast<int>(associated.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), bytesOf(plain), &length, bytesOf(cipher),
                          static_cast<int>(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, bytesOf(tag)) == 1 &&
        EVP_DecryptFinal_ex(context.get(), bytesOf(plain) + length, &length) == 1;
    if (!ok) {
        throw StoreError("The encrypted store does not open with this user's key");
    }
    return plain;
}

} // namespace

EncryptedLocalStore::EncryptedLocalStore(const std::string& name) : _name(name) {
    try {
        _path = DataDirectory::fileFor(name, ".encrypted");
        _key = storeKey();
    } catch (const StoreError& error) {
        _unsupported = "Encrypted store '" + name + "' is not supported here: " + error.what();
        _loadProblem = _unsupported;
        return;
    }
    try {
        if (auto file = AtomicFile::read(_path)) {
            _entries = StoreCodec::decode(decrypt(_key, _name, *file));
        }
    } catch (const StoreError& error) {
        _loadProblem =
            "Encrypted store '" + name + "' was unreadable and has been set aside: " + error.what();
        AtomicFile::setAside(_path);
    }
}

std::optional<std::string> EncryptedLocalStore::get(const std::string& key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

void EncryptedLocalStore::set(const std::string& key, const std::string& value) {
    // Checked before the map changes, so an unsupported store stays empty.
    requireSupport();
    _entries[key] = value;
    save();
}

void EncryptedLocalStore::remove(const std::string& key) {
    requireSupport();
    // Removing an absent key writes nothing.
    if (_entries.erase(key) > 0) {
        save();
    }
}

void EncryptedLocalStore::clear() {
    requireSupport();
    _entries.clear();
    save();
}

void EncryptedLocalStore::save() {
    AtomicFile::write(_path, encrypt(_key, _name, StoreCodec::encode(_entries)));
}

void EncryptedLocalStore::requireSupport() const {
    if (_unsupported) {
        throw StoreError(*_unsupported);
    }
}

} // namespace platform::store
