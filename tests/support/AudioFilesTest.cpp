#include "support/AudioFiles.h"

#include "support/Files.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The places in the file at which the two copies differ.
std::vector<std::int64_t> Differences(const std::string& one, const std::string& other) {
    std::vector<std::int64_t> places;
    for (std::size_t at = 0; at < std::min(one.size(), other.size()); ++at) {
        if (one[at] != other[at])
            places.push_back(static_cast<std::int64_t>(at));
    }
    return places;
}

/// Where one packet holds every damaged byte, a decode tells what one damaged frame does; damage that strays into
/// others would tell of many.
TEST(AudioFiles, ADamagedFrameLiesWithinOnePacketAndSpreadDamageWithinThePartThatItIsGiven) {
    const std::pair<const char*, const char*> codecs[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k"}, {".aac", "-c:a aac -b:a 128k"}, {".m4a", "-c:a aac -b:a 128k"},
        {".ac3", "-c:a ac3 -b:a 192k"},        {".wma", "-c:a wmav2"},
    };
    const fs::path folder = test::NewFolder();
    for (const auto& [extension, options] : codecs) {
        SCOPED_TRACE(extension);
        const fs::path clean = test::Encoded(test::Music(10), folder / (std::string("clean") + extension), options);
        const std::string bytes = test::ReadFile(clean);
        const std::vector<test::PacketPlace> packets = test::PacketsThatFfprobeLists(clean);
        ASSERT_GT(packets.size(), 100U);
        for (const double where : {0.3, 0.5, 0.7}) {
            const auto damaged = Differences(
                bytes, test::ReadFile(test::WriteWithADamagedFrame(clean, folder / "damaged", 7, 40, where)));
            ASSERT_FALSE(damaged.empty());
            const auto packet = std::ranges::find_if(packets, [&](const test::PacketPlace& packet) {
                return packet.place <= damaged.front() && damaged.front() < packet.place + packet.bytes;
            });
            ASSERT_NE(packet, packets.end());
            EXPECT_LT(damaged.back(), packet->place + packet->bytes) << "at " << where;

            const auto spread =
                Differences(bytes, test::ReadFile(test::WriteWithDamageSpread(clean, folder / "spread", 7, 40, where)));
            ASSERT_FALSE(spread.empty());
            const test::PacketPlace last =
                packets[static_cast<std::size_t>(static_cast<double>(packets.size()) * where)];
            EXPECT_GE(spread.front(), packets.front().place);
            EXPECT_LT(spread.back(), last.place + last.bytes);
            EXPECT_GT(spread.back() - spread.front(), (last.place - packets.front().place) / 2) << "at " << where;
        }
    }
    // Its pages' checksums would be wrong, and the demuxer would pass no damage on.
    const fs::path ogg = test::Encoded(test::Music(1), folder / "clean.ogg", "-c:a libvorbis");
    EXPECT_THROW(test::WriteWithDamageSpread(ogg, folder / "spread.ogg", 7, 40, 0.5), std::invalid_argument);
}

} // namespace
