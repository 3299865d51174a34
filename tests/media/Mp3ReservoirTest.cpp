#include "media/Mp3Reservoir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
using media::Mp3Reservoir;

enum class Kind { kMpeg1, kMpeg1Checksummed, kMpeg2Mono, kLayer2, kReservedVersion, kNoSync };

/// A frame whose data begins `back` bytes before its own and which holds `data` bytes of its own after its side
/// information.
std::vector<std::uint8_t> Frame(std::size_t back, std::size_t data, Kind kind = Kind::kMpeg1) {
    // MPEG-1 layer III at 128 kbit/s and 44.1 kHz, stereo; the checksummed one says so by a clear protection bit; the
    // MPEG-2 one at 64 kbit/s and 22.05 kHz, mono; the layer II one, the one of the reserved version and the one
    // without the frame sync as the first.
    const std::uint8_t second = kind == Kind::kMpeg1Checksummed  ? 0xFA
                                : kind == Kind::kMpeg2Mono       ? 0xF3
                                : kind == Kind::kLayer2          ? 0xFD
                                : kind == Kind::kReservedVersion ? 0xEB
                                                                 : 0xFB;
    const std::size_t at = kind == Kind::kMpeg1Checksummed ? 6 : 4;
    const std::size_t side = kind == Kind::kMpeg2Mono ? 9 : 32;
    std::vector<std::uint8_t> frame(at + side + data, 0x55);
    frame[0] = kind == Kind::kNoSync ? 0x7F : 0xFF;
    frame[1] = second;
    frame[2] = 0x90;
    frame[3] = kind == Kind::kMpeg2Mono ? 0xC0 : 0x00;
    if (kind == Kind::kMpeg2Mono) {
        frame[at] = static_cast<std::uint8_t>(back);
    } else {
        frame[at] = static_cast<std::uint8_t>(back >> 1);
        frame[at + 1] = static_cast<std::uint8_t>((back & 1) << 7);
    }
    return frame;
}

/// Takes in `frames`, the first at place 0 and each after the one before, and gives where each begins its data.
std::vector<std::int64_t> BeginningsOf(Mp3Reservoir& reservoir, const std::vector<std::vector<std::uint8_t>>& frames) {
    std::vector<std::int64_t> beginnings;
    std::int64_t place = 0;
    for (const auto& frame : frames) {
        beginnings.push_back(reservoir.Take(frame, place));
        place += static_cast<std::int64_t>(frame.size());
    }
    return beginnings;
}

/// A frame begins its data in its own bytes or in those of the frames before it, however many lie between, as far
/// back as its side information says; MPEG-2 and checksummed frames say it in their own places.
TEST(Mp3Reservoir, TellsInWhichFramesBytesEachFrameBeginsItsData) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> frames;
        std::vector<std::int64_t> beginnings;
    };
    // Frames of 136 bytes, of which 100 are data; the checksummed one 138; the MPEG-2 one 113, 100 of data.
    const Case cases[] = {
        {"frames that begin their data in their own bytes", {Frame(0, 100), Frame(0, 100)}, {0, 136}},
        {"a frame whose data begins 100 bytes back, in the frame before", {Frame(0, 100), Frame(100, 100)}, {0, 0}},
        {"one whose data begins 150 bytes back, in the frame before that",
         {Frame(0, 100), Frame(0, 100), Frame(150, 100)},
         {0, 136, 0}},
        {"one whose data begins 511 bytes back, over frames that hold little",
         {Frame(0, 100), Frame(0, 60), Frame(0, 60), Frame(0, 60), Frame(0, 60), Frame(0, 60), Frame(0, 60),
          Frame(0, 60), Frame(0, 60), Frame(0, 60), Frame(511, 60)},
         {0, 136, 232, 328, 424, 520, 616, 712, 808, 904, 136}},
        {"a checksummed frame, whose checksum comes before its side information",
         {Frame(0, 100), Frame(0, 100, Kind::kMpeg1Checksummed), Frame(60, 100)},
         {0, 136, 136}},
        {"MPEG-2 frames, whose side information is shorter and says it in 8 bits",
         {Frame(0, 100, Kind::kMpeg2Mono), Frame(0, 100, Kind::kMpeg2Mono), Frame(60, 100, Kind::kMpeg2Mono)},
         {0, 113, 113}},
        {"a frame whose data begins before the first frame", {Frame(40, 100)}, {0}},
        {"a frame of layer II, which counts for nothing",
         {Frame(0, 100), Frame(0, 100, Kind::kLayer2), Frame(99, 100)},
         {0, 136, 0}},
        {"a frame of the reserved version, which counts for nothing",
         {Frame(0, 100), Frame(0, 100, Kind::kReservedVersion), Frame(99, 100)},
         {0, 136, 0}},
        {"a packet without the frame sync, which counts for nothing",
         {Frame(0, 100), Frame(0, 100, Kind::kNoSync), Frame(99, 100)},
         {0, 136, 0}},
        {"a frame too short for its side information",
         {Frame(0, 100), {0xFF, 0xFB, 0x90, 0x00, 0x01}, Frame(99, 100)},
         {0, 136, 0}},
    };
    for (const Case& c : cases) {
        Mp3Reservoir reservoir;
        EXPECT_EQ(BeginningsOf(reservoir, c.frames), c.beginnings) << c.what;
    }
}

/// However many frames of no data a stream holds, only the latest are kept: a frame whose data begins before them all
/// begins in the earliest kept. A restart forgets them.
TEST(Mp3Reservoir, KeepsFewFramesAndForgetsThemOnARestart) {
    Mp3Reservoir reservoir;
    std::vector<std::vector<std::uint8_t>> frames(200, Frame(0, 0));
    frames.push_back(Frame(511, 0));
    const auto beginnings = BeginningsOf(reservoir, frames);
    const std::int64_t frame_bytes = 36;
    EXPECT_EQ(beginnings.back(), frame_bytes * (200 - static_cast<std::int64_t>(Mp3Reservoir::kMostFramesBack)));

    reservoir.Restart();
    EXPECT_EQ(reservoir.Take(Frame(100, 100), 9000), 9000);
}

} // namespace
