#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zqm {

enum class ModelKind { stem_splitter, audio_track_separation, lead_backing_vocals, reverb_remover, noise_remover };

/// Letter case does not matter, and "-" counts as "_".
std::optional<ModelKind> FindModelKind(const std::string& name);

/// The model file that `location` is, or the one in or below that folder. Where a folder holds both ".onnx" and
/// ".dat", `preferred_extension` decides. Throws a ModelFileError when there is none, a SplitError when there is more
/// than one to choose from.
std::string ResolveModelFile(const std::string& location, std::string_view preferred_extension);

/// The plain bytes of an encrypted model; nothing for any other file, which is loaded by its path. Throws a
/// ModelFileError when the file is empty or cannot be read or decrypted, a SplitError when there is no key.
std::optional<std::string> ReadEncryptedModel(const std::string& path);

} // namespace zqm
