/*
 * Checks hashing, Base64, AES and signatures against known answers and round trips, and checks
 * that altered input gives no value or false. The two Secrets tests go through SealSecret and
 * UnsealSecret, which depend on a key file below LocalDataFolder(), so their outcome changes with
 * the home that is current.
 */
#include "platform/Crypto.h"

#include "platform/Folders.h"
#include "platform/ProcessState.h"
#include "platform/Secrets.h"
#include "support/Files.h"
#include "support/PrivateHome.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HashPassword("passwd", "salt", 1)).substr(0, 16), "55f883313812e5ae");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Three characters do not fill a group of four, and '*' is outside the alphabet. Both give no
    // value, unlike the empty text above, which decodes to an empty one.
    EXPECT_FALSE(FromBase64("Zm9"));
    EXPECT_FALSE(FromBase64("Z*9v"));
}

TEST(Crypto, GcmOpensOnlyWhatWasSealed) {
    const std::string key = test::SeededBytes(kAesKeyBytes);
    const std::string sealed = SealAesGcm(key, "plain", "label");
    EXPECT_EQ(OpenAesGcm(key, sealed, "label"), "plain");
    EXPECT_FALSE(OpenAesGcm(key, sealed, "other"));
    EXPECT_FALSE(OpenAesGcm("short key", sealed, "label"));
    // Flips the lowest bit of each byte in turn, so that no part of the sealed text can go
    // unchecked, and tries each shorter prefix, from the empty one to one byte short.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        std::string tampered = sealed;
        tampered[at] ^= 1;
        EXPECT_FALSE(OpenAesGcm(key, tampered, "label")) << at;
        EXPECT_FALSE(OpenAesGcm(key, sealed.substr(0, at), "label")) << at;
    }
}

TEST(Crypto, CbcTakesOnlyWholeBlocksWithValidPadding) {
    const std::string key = test::SeededBytes(kAesKeyBytes);
    const std::string iv = test::SeededBytes(kAesBlockBytes);
    const std::string cipher = EncryptAesCbc(key, iv, "sixteen letters.");
    EXPECT_EQ(DecryptAesCbc(key, iv, cipher), "sixteen letters.");
    // Sixteen letters fill a block, so the padding takes a second one. Cut to 16 bytes, the text
    // is a whole block that ends in '.', which is 46 and too large for a padding length.
    for (const std::size_t length : {0, 15, 16, 31})
        EXPECT_FALSE(DecryptAesCbc(key, iv, cipher.substr(0, length))) << length;
}

TEST(Crypto, SignatureHoldsForOneKeyAndOneMessage) {
    const std::string key = test::SeededBytes(kSigningKeyBytes);
    const std::string signature = Sign(key, "release");
    EXPECT_TRUE(VerifySignature(PublicKeyOf(key), "release", signature));
    EXPECT_FALSE(VerifySignature(PublicKeyOf(key), "Release", signature));
    EXPECT_FALSE(VerifySignature(PublicKeyOf(test::SeededBytes(kSigningKeyBytes, 2)), "release", signature));
    EXPECT_FALSE(VerifySignature("", "release", signature));
}

TEST(Secrets, AreSealedUnderAPrivateKeyFileWhereThereIsNoKeyring) {
    namespace fs = std::filesystem;
    std::string stored = SealSecret("hunter2");
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("hunter2")));
    EXPECT_EQ(UnsealSecret(stored), "hunter2");
    EXPECT_EQ(fs::status(LocalDataFolder() / "Sonaro/settings.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Picks a letter other than the one that stands there, so that the text changes whatever it
    // was.
    stored[20] = stored[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(UnsealSecret(stored), "");
    // Text that was not sealed comes back as it is, while sealed text that cannot be opened comes
    // back empty.
    EXPECT_EQ(UnsealSecret("never sealed"), "never sealed");
}

/// A test's fresh home is a new run's: the key of the last one stays behind with its home.
TEST(Secrets, ANewRunInAnotherHomeMakesAKeyOfItsOwn) {
    const std::string sealed = SealSecret("hunter2");
    ForgetProcessState();
    const test::PrivateHome nextHome;

    // Empty rather than unchanged: the text is still recognised as sealed, but the new home's key
    // does not open it.
    EXPECT_EQ(UnsealSecret(sealed), "");
    EXPECT_EQ(UnsealSecret(SealSecret("hunter2")), "hunter2");
    EXPECT_TRUE(std::filesystem::exists(LocalDataFolder() / "Sonaro/settings.key"));
}

} // namespace
