#include "media/Mp3Reservoir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
using media::Mp3Reservoir;

enum class Kind { kMpeg1, kMpeg1Checksummed, kMpeg2Mono, kMpeg2Stereo, kLayer2, kReservedVersion, kNoSync };

/// A frame whose data begins `back` bytes before its own and which holds `data` bytes of its own after its side
/// information.
std::vector<std::uint8_t> Frame(std::size_t back, std::size_t data, Kind kind = Kind::kMpeg1) {
    // MPEG-1 layer III at 128 kbit/s and 44.1 kHz, stereo; the checksummed one says so by a clear protection bit; the
    // MPEG-2 ones at 64 kbit/s and 22.05 kHz, mono and stereo; the layer II one, the one of the reserved version and
    // the one without the frame sync as the first.
    const std::uint8_t second = kind == Kind::kMpeg1Checksummed  ? 0xFA
                                : kind == Kind::kMpeg2Mono       ? 0xF3
                                : kind == Kind::kMpeg2Stereo     ? 0xF3
                                : kind == Kind::kLayer2          ? 0xFD
                                : kind == Kind::kReservedVersion ? 0xEB
                                                                 : 0xFB;
    const std::size_t at = kind == Kind::kMpeg1Checksummed ? 6 : 4;
    const bool mpeg2 = kind == Kind::kMpeg2Mono || kind == Kind::kMpeg2Stereo;
    const std::size_t side = kind == Kind::kMpeg2Mono ? 9 : kind == Kind::kMpeg2Stereo ? 17 : 32;
    std::vector<std::uint8_t> frame(at + side + data, 0x55);
    frame[0] = kind == Kind::kNoSync ? 0x7F : 0xFF;
    frame[1] = second;
    frame[2] = 0x90;
    frame[3] = kind == Kind::kMpeg2Mono ? 0xC0 : 0x00;
    if (mpeg2) {
        frame[at] = static_cast<std::uint8_t>(back);
    } else {
        frame[at] = static_cast<std::uint8_t>(back >> 1);
        frame[at + 1] = static_cast<std::uint8_t>((back & 1) << 7);
    }
    return frame;
}

/// `frame`, of `kind`, whose side information says that its granules hold `data_bits` bits of data in all, shared
/// among them.
std::vector<std::uint8_t> Holding(std::vector<std::uint8_t> frame, std::size_t data_bits, Kind kind = Kind::kMpeg1) {
    const bool mpeg2 = kind == Kind::kMpeg2Mono || kind == Kind::kMpeg2Stereo;
    const std::size_t side = kind == Kind::kMpeg1Checksummed ? 6 : 4;
    const std::size_t first = kind == Kind::kMpeg2Mono ? 9 : mpeg2 ? 10 : 20;
    const std::size_t fields = kind == Kind::kMpeg2Mono ? 1 : mpeg2 ? 2 : 4;
    const std::size_t stride = mpeg2 ? 63 : 59;
    for (std::size_t field = 0; field < fields; ++field) {
        const std::size_t length = data_bits / fields + (field == 0 ? data_bits % fields : 0);
        for (std::size_t bit = 0; bit < 12; ++bit) {
            const std::size_t at = side * 8 + first + field * stride + bit;
            const auto mask = static_cast<std::uint8_t>(0x80 >> (at % 8));
            frame[at / 8] = ((length >> (11 - bit)) & 1) != 0 ? frame[at / 8] | mask : frame[at / 8] & ~mask;
        }
    }
    return frame;
}

/// Takes in `frames`, the first at place 0 and each after the one before, and gives what it says of each: where it
/// begins its data, or the frame whose data it overlaps (-1 for none).
std::vector<std::int64_t> TakeIn(Mp3Reservoir& reservoir, const std::vector<std::vector<std::uint8_t>>& frames,
                                 std::int64_t Mp3Reservoir::Taken::*said) {
    std::vector<std::int64_t> values;
    std::int64_t place = 0;
    for (const auto& frame : frames) {
        values.push_back(reservoir.Take(frame, place).*said);
        place += static_cast<std::int64_t>(frame.size());
    }
    return values;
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
        EXPECT_EQ(TakeIn(reservoir, c.frames, &Mp3Reservoir::Taken::data_begins_in), c.beginnings) << c.what;
    }
}

/// Each frame's data ends where the next one's begins, or before it; where the side information of either says that it
/// runs on past that, the damage lies in one of the two.
TEST(Mp3Reservoir, TellsTwoFramesWhoseDataOverlaps) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> frames;
        std::vector<std::int64_t> overlaps;
    };
    const auto full = [](std::size_t back = 0) { return Holding(Frame(back, 100), 800); };
    // Two frames of `kind`, the first of which holds `data_bits`.
    const auto two = [](Kind kind, std::size_t data_bits) {
        return std::vector{Holding(Frame(0, 100, kind), data_bits, kind), Frame(0, 100, kind)};
    };
    // Frames of 136 bytes, of which 100 are data; the checksummed one 138; the MPEG-2 ones 113 and 121, 100 of data.
    const Case cases[] = {
        {"frames whose data fills their own bytes", {full(), full(), full()}, {-1, -1, -1}},
        {"a frame whose data runs a byte into the next one's", {Holding(Frame(0, 100), 808), full()}, {-1, 0}},
        {"one whose data runs a bit into it", {Holding(Frame(0, 100), 801), full()}, {-1, 0}},
        {"a frame that leaves 50 bytes, on which the next draws", {Holding(Frame(0, 100), 400), full(50)}, {-1, -1}},
        {"the next drawing on 51", {Holding(Frame(0, 100), 400), full(51)}, {-1, 0}},
        {"a frame whose data fills its own bytes before one that draws on them", {full(), full(1)}, {-1, 0}},
        {"a checksummed frame whose data fills its own bytes",
         {full(), Holding(Frame(0, 100, Kind::kMpeg1Checksummed), 800, Kind::kMpeg1Checksummed), full()},
         {-1, -1, -1}},
        {"one whose data runs into the next one's",
         {full(), Holding(Frame(0, 100, Kind::kMpeg1Checksummed), 808, Kind::kMpeg1Checksummed), full()},
         {-1, -1, 136}},
        {"MPEG-2 frames whose data fills their own bytes", two(Kind::kMpeg2Mono, 800), {-1, -1}},
        {"one whose data runs into the next one's", two(Kind::kMpeg2Mono, 808), {-1, 0}},
        {"stereo MPEG-2 frames whose data fills their own bytes", two(Kind::kMpeg2Stereo, 800), {-1, -1}},
        {"one whose data runs into the next one's", two(Kind::kMpeg2Stereo, 808), {-1, 0}},
        {"frames with a packet that is no frame between them",
         {Holding(Frame(0, 100), 808), Frame(0, 100, Kind::kLayer2), full()},
         {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        Mp3Reservoir reservoir;
        EXPECT_EQ(TakeIn(reservoir, c.frames, &Mp3Reservoir::Taken::overlapped), c.overlaps) << c.what;
    }

    Mp3Reservoir reservoir;
    EXPECT_EQ(reservoir.Take(Holding(Frame(0, 100), 808), 0).overlapped, -1);
    reservoir.Restart();
    EXPECT_EQ(reservoir.Take(full(), 136).overlapped, -1) << "after a restart";
}

/// However many frames of no data a stream holds, only the latest are kept: a frame whose data begins before them all
/// begins in the earliest kept. A restart forgets them.
TEST(Mp3Reservoir, KeepsFewFramesAndForgetsThemOnARestart) {
    Mp3Reservoir reservoir;
    std::vector<std::vector<std::uint8_t>> frames(200, Frame(0, 0));
    frames.push_back(Frame(511, 0));
    const auto beginnings = TakeIn(reservoir, frames, &Mp3Reservoir::Taken::data_begins_in);
    const std::int64_t frame_bytes = 36;
    EXPECT_EQ(beginnings.back(), frame_bytes * (200 - static_cast<std::int64_t>(Mp3Reservoir::kMostFramesBack)));

    reservoir.Restart();
    EXPECT_EQ(reservoir.Take(Frame(100, 100), 9000).data_begins_in, 9000);
}

} // namespace
