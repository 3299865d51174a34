#pragma once

#include "media/Audio.h"
#include "platform/DraftFile.h"
#include "platform/HeldFolder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace media {

enum class WavEncoding { kPcm16, kPcm24, kFloat };

struct EncoderOptions {
    WavEncoding wav_encoding = WavEncoding::kFloat;
    std::int64_t bit_rate = 0; ///< Bits a second of a lossy codec; 0 leaves it to the codec.
    bool may_replace = true;   ///< Otherwise a name that has been taken is not replaced.
    /// Without `may_replace`, a name that was taken meanwhile gives way to the one that this returns, in turn; where
    /// there is none, or it is empty, Finish fails. Only its file name counts: the file stays in its folder.
    std::function<std::filesystem::path()> next_free_name;
    /// The most that the file gets, whatever the umask or its folder's default access list would give (DraftFile).
    unsigned rights = platform::DraftFile::kAnyonesRights;
};

/// Streams samples into a file whose container and codec follow from its extension; a large WAV becomes RF64.
/// Where the codec cannot take the format, the nearest rate that it can is used, and stereo for MP3.
///
/// The file grows as a draft beside it (platform::DraftFile), written through the descriptor that made it, and gets its
/// own name in Finish, so it is either whole or absent.
class Encoder {
public:
    /// The file's folder is opened when the file begins; a link in its place fails.
    Encoder(const std::filesystem::path& file, AudioFormat format, const EncoderOptions& options = {});
    /// The file `name` in a folder that is open already.
    Encoder(const platform::HeldFolder& folder, const std::filesystem::path& name, AudioFormat format,
            const EncoderOptions& options = {});
    Encoder(Encoder&&) noexcept;
    Encoder& operator=(Encoder&&) noexcept;
    ~Encoder();

    void Write(std::span<const float> samples);
    /// The name that the file took, below its folder's path.
    std::filesystem::path Finish();

private:
    class Stream;
    std::unique_ptr<Stream> stream_;
};

} // namespace media
