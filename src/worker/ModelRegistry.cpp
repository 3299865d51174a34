/*
 * Maps model names to kinds, finds the one model file at a location, and decrypts it where needed.
 * ResolveModelFile gathers files by extension and picks from these; ReadEncryptedModel takes a
 * path and looks at the start of the file, not its extension, to tell whether it is encrypted.
 * Problems with the model file itself are thrown as ModelFileError, other obstacles as SplitError.
 */
#include "worker/ModelRegistry.h"

#include "platform/Deployment.h"
#include "platform/LowerCase.h"
#include "worker/EncryptedModelContainer.h"
#include "worker/SplitError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace zqm {
namespace {

namespace fs = std::filesystem;

// Names must be in lower case with underscores, as FindModelKind compares them in that form. It
// leaves dots alone, which is why one name is listed with both "12.9628" and "12_9628".
constexpr std::pair<std::string_view, ModelKind> kModelNames[] = {
    {"stem_splitter", ModelKind::stem_splitter},
    {"bs_roformer_sw_6stream", ModelKind::stem_splitter},
    {"bs_sw_6stream", ModelKind::stem_splitter},
    {"bs", ModelKind::stem_splitter},
    {"audio_track_separation", ModelKind::audio_track_separation},
    {"bs_roformer_ep_368_sdr_12_9628", ModelKind::audio_track_separation},
    {"bs_roformer_ep_368_sdr_12.9628", ModelKind::audio_track_separation},
    {"bs_ep_368", ModelKind::audio_track_separation},
    {"lead_backing_vocals", ModelKind::lead_backing_vocals},
    {"mel_band_roformer", ModelKind::lead_backing_vocals},
    {"mel", ModelKind::lead_backing_vocals},
    {"reverb_remover", ModelKind::reverb_remover},
    {"uvr_deecho_dereverb", ModelKind::reverb_remover},
    {"uvr_deecho", ModelKind::reverb_remover},
    {"uvr_dereverb", ModelKind::reverb_remover},
    {"noise_remover", ModelKind::noise_remover},
};

using FilesByExtension = std::map<std::string, std::vector<fs::path>, std::less<>>;

// Keys are lower-case extensions with their dot, so "MODEL.ONNX" is filed under ".onnx".
FilesByExtension FilesAt(const fs::path& location) {
    FilesByExtension files;
    const auto consider = [&](const fs::path& path) {
        if (std::error_code ignored; fs::is_regular_file(path, ignored))
            files[platform::ToLowerCopy(path.extension().string())].push_back(path);
    };
    // A location that is itself a file is taken here, and the walk below then fails at once and
    // adds nothing. A folder is not a regular file and is passed over here.
    consider(location);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(location, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
        consider(entry->path());
    return files;
}

std::string ReadStart(std::ifstream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.seekg(0).read(bytes.data(), std::ssize(bytes));
    // A file shorter than `count` gives only the bytes it has, without zero padding.
    bytes.resize(file.gcount());
    return bytes;
}

} // namespace

std::optional<ModelKind> FindModelKind(const std::string& name) {
    std::string key = platform::ToLowerCopy(name);
    std::ranges::replace(key, '-', '_');
    for (const auto& [known, kind] : kModelNames) {
        if (known == key)
            return kind;
    }
    return std::nullopt;
}

std::string ResolveModelFile(const std::string& location, std::string_view preferred_extension) {
    if (std::error_code ignored; !fs::exists(location, ignored))
        throw ModelFileError("Model path does not exist: " + location);

    const FilesByExtension files = FilesAt(location);
    // The preferred extension comes up twice, which does no harm: the loop reaches the second turn
    // only if the first found nothing. The preference must be in lower case with its dot to match
    // the keys.
    for (const std::string_view extension :
         {preferred_extension, std::string_view(".onnx"), std::string_view(".dat")}) {
        const auto found = files.find(extension);
        if (found == files.end())
            continue;
        // Only the chosen extension has to be unique: with two .onnx files and one .dat,
        // preferring ".dat" succeeds and preferring ".onnx" throws.
        if (found->second.size() > 1)
            throw SplitError("More than one " + found->first + " model file in: " + location);
        return found->second.front().string();
    }
    // Checked last, so an .xml file beside a usable model is no obstacle.
    if (files.contains(".xml"))
        throw SplitError("OpenVINO .xml models are not supported; an .onnx or .dat model is needed: " + location);
    throw ModelFileError("No .onnx or .dat model file in: " + location);
}

std::optional<std::string> ReadEncryptedModel(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ModelFileError("Failed to open file: " + path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw ModelFileError("Failed to determine file size: " + path);
    // Without this check an empty file would pass for an unencrypted model, as it has no magic.
    if (size == 0)
        throw ModelFileError("The model file is empty: " + path);
    // Reading just the header spares loading a large plain model only to find that it is not
    // encrypted.
    if (!EncryptedModelContainer::Recognises(ReadStart(file, EncryptedModelContainer::kHeaderBytes)))
        return std::nullopt;

    const std::string key = platform::ReadDeployment().model_key;
    // A missing key is the installation's problem and not the file's, hence no ModelFileError.
    if (key.empty())
        throw SplitError("The model is encrypted, and this installation has no modelKey: " + path);
    // ReadStart goes back to the beginning, so the container is complete with its header, as Open
    // expects.
    std::optional<std::string> model = EncryptedModelContainer::Open(ReadStart(file, size), key);
    if (!model)
        throw ModelFileError("Failed to decrypt the model; the file is damaged or the key is wrong: " + path);
    return model;
}

} // namespace zqm
