#pragma once

#include "media/Audio.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace test {

/// The extension decides the format; WAV is float. Creates the folders above the file. Returns the path.
std::filesystem::path WriteAudio(const std::filesystem::path& file, std::span<const float> samples,
                                 media::AudioFormat format = {44100, 2});

/// A tone of `seconds`, written a second at a time: a long song that takes little memory, and as FLAC little disk.
std::filesystem::path WriteLongSong(const std::filesystem::path& file, int seconds);

/// A megabyte of random bytes named as an MP3, in which the decoder finds 35 ms of sound among its refusals.
std::filesystem::path WriteNoiseThatDecodesToABlip(const std::filesystem::path& file);

/// 40 s of a tone with bursts of noise as an MP3 (stereo, 44.1 kHz, 128 kbit/s), in which one frame halfway through
/// holds bytes that FFmpeg decodes to a burst far above full scale, and does not refuse. `clean`, when given, receives
/// the same file without the damage.
std::filesystem::path WriteMp3WithABurst(const std::filesystem::path& file, const std::filesystem::path& clean = {});

/// 30 s of noise in Ogg, written by ffmpeg with `options` (by default Opus, one packet a page), in which `percent` of
/// the pages after the headers, spread evenly, fail their checksum.
std::filesystem::path
WriteOggWithDamagedPages(const std::filesystem::path& file, int percent,
                         const std::string& options = "-c:a libopus -b:a 96k -page_duration 20000");

/// The Ogg file with the checksum of every page made anew.
std::string RenewedOggChecksums(std::string ogg);

/// The header of a 40 s WMA file, which declares its length, and its first packets; then noise in place of the rest.
std::filesystem::path WriteWmaHeaderOverNoise(const std::filesystem::path& file);

/// `seconds` of stereo music at 44.1 kHz that peaks at `peak`: a voice with vibrato, a bass, a kick, a snare and hats,
/// with a quiet passage of only the voice from 10 to 13 s. Its frames vary as a song's do.
std::vector<float> Music(int seconds, float peak = 0.89f);

/// `seconds` of stereo music at 44.1 kHz that peaks at 0.89: Music's song 9 dB down until the sample `entry`, where a
/// chorus enters at full level on a downbeat, with a chord, a crash and a kick. Where `bar_samples` is given, the
/// crash and the kick come back on every downbeat after, each with the next of three chords.
std::vector<float> ChorusAfterVerse(int seconds, std::int64_t entry, std::int64_t bar_samples = 0);

/// `seconds` of stereo notes at 44.1 kHz that peak at 0.89, each after 0.3 to 3.3 s of silence or of the last one's
/// tail: a plucked string, a kick with a rattle, a snare. Each attack is far louder than the frames before it.
std::vector<float> AttacksAfterSilence(int seconds);

/// `seconds` of a stereo band at 44.1 kHz that peaks at 0.89, at a tempo of 84 to 144 beats a minute that lines up
/// with no codec's frames: a kick, a snare with ghost notes, hats, a crash every other bar, fills on the toms, a bass,
/// chord stabs and a plucked lead. Each `seed` plays another tempo and other notes.
std::vector<float> Band(int seconds, unsigned seed);

/// `seconds` of stereo at 44.1 kHz that peaks at 0.89: a soft pad with nothing above 2 kHz, `bed_db` below the hits,
/// and every 1.1 to 2.3 s, from the second second on, one lone hit: a kick, a snare, a tom, a crash, a click or a
/// plucked note. Each `seed` plays other hits at other times.
std::vector<float> HitsOverAQuietBed(int seconds, unsigned seed, double bed_db);

/// `seconds` of stereo at 44.1 kHz that peaks at 0.89: one short hit after silence every 0.6 to 2.1 s, the first 0.7
/// to 1.7 s in, struck within 0.3 ms and fading by `fade` a second (in nepers; 20 to 160 fade by 4 to 28 dB a frame of
/// 1,024 samples): a hat, a woodblock of 820 Hz and a dry snare, noise over 210 Hz, in turn. Each `seed` plays them at
/// other times.
std::vector<float> ShortHitsAfterSilence(int seconds, double fade, unsigned seed);

/// The song as ffmpeg encodes it with `options` into `file`, from a float source.
std::filesystem::path Encoded(std::span<const float> song, const std::filesystem::path& file,
                              const std::string& options = "");

/// A copy of `clean` in which `flips` bits, chosen by `seed`, are flipped in the body of the one packet that lies
/// `where` (0 to 1) into the stream. In Ogg the page's checksum is made anew, so that the demuxer passes the damage on.
std::filesystem::path WriteWithADamagedFrame(const std::filesystem::path& clean, const std::filesystem::path& damaged,
                                             unsigned seed, int flips = 40, double where = 0.5);

/// A copy of `clean`, not an Ogg file, in which `flips` bits, chosen by `seed`, are flipped in the body of each of
/// `frames` packets in a row, from the one that lies `where` (0 to 1) into the stream: a ladder of damaged frames.
std::filesystem::path WriteWithDamagedFrames(const std::filesystem::path& clean, const std::filesystem::path& damaged,
                                             unsigned seed, int frames, int flips, double where);

/// A copy of `clean`, not an Ogg file, in which `flips` bits, chosen by `seed`, are flipped anywhere in the stream from
/// its first packet to the one that lies `until` (0 to 1) into it: damage that reaches many frames, a few bits each.
std::filesystem::path WriteWithDamageSpread(const std::filesystem::path& clean, const std::filesystem::path& damaged,
                                            unsigned seed, int flips, double until);

struct PacketPlace {
    std::int64_t place; ///< In the file.
    std::int64_t bytes;
};

/// The packets of the file's audio streams, in the order that ffprobe lists them.
std::vector<PacketPlace> PacketsThatFfprobeLists(const std::filesystem::path& file);

/// How many frames ffmpeg decodes the file to, at its own rate.
std::int64_t FramesThatFfmpegDecodes(const std::filesystem::path& file);

/// The largest magnitude of a sample that ffmpeg decodes the file to, without limiting it to full scale.
float PeakThatFfmpegDecodes(const std::filesystem::path& file);

std::vector<float> ReadAudio(const std::filesystem::path& file, media::AudioFormat wanted = {});

} // namespace test
