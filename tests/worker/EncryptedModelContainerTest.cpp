/*
 * Pins the byte layout of a sealed model by opening it once with the bare crypto calls, then shows
 * that a wrong key, a flipped bit or a cut makes opening fail.
 */
#include "worker/EncryptedModelContainer.h"

#include "platform/Crypto.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace zqm {
namespace {

TEST(EncryptedModelContainer, IsTheMagicFollowedByTheModelSealedUnderTheHashedKey) {
    const std::string model = test::SeededBytes(1000);
    const std::string container = EncryptedModelContainer::Seal(model, "key");

    // The magic takes 8 of the 36 added bytes, so a model of 1000 bytes gives 1036.
    EXPECT_EQ(container.size(), model.size() + 36);
    EXPECT_TRUE(container.starts_with("ZQMENC01"));
    EXPECT_EQ(platform::OpenAesGcm(platform::Sha256("key"), container.substr(8), "ZQMENC01"), model);
    EXPECT_EQ(EncryptedModelContainer::Open(container, "key"), model);
}

TEST(EncryptedModelContainer, RefusesAWrongKeyAndAnyDamage) {
    const std::string container = EncryptedModelContainer::Seal("a model", "key");

    EXPECT_FALSE(EncryptedModelContainer::Open(container, "another key"));
    // Position 0 also covers the empty container, and the first 8 positions show that damage to
    // the magic itself is refused.
    for (std::size_t position = 0; position < container.size(); ++position) {
        std::string tampered = container;
        tampered[position] ^= 1;
        EXPECT_FALSE(EncryptedModelContainer::Open(tampered, "key")) << "byte " << position;
        EXPECT_FALSE(EncryptedModelContainer::Open(container.substr(0, position), "key")) << "cut at " << position;
    }
}

} // namespace
} // namespace zqm
