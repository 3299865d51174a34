/*
 * Chooses between the "dml" and "cpu" workers for a request and gives the reason for the choice.
 * The model name, the worker's executable, the model file and the graphics adapters are checked in
 * that order, and the first check that fails settles on "cpu" with its own reason. The adapter
 * probe can also be called by itself, without a request. Nothing is kept between calls, so each
 * one looks at the disk and the adapters again.
 */
#include "tasks/client/Acceleration.h"

#include "platform/GraphicsAdapters.h"
#include "platform/LowerCase.h"
#include "tasks/client/Log.h"
#include "tasks/client/WorkerLaunch.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace zqm::sdk {
namespace {

using platform::GraphicsAdapter;

constexpr std::uint64_t kMinimumVramMb = 4096;

// Names are compared whole, in lower case and with "-" turned into "_", so an entry with a capital
// or a hyphen would never match. A dot is left as it is, which is why one model is listed with
// both "12_9628" and "12.9628".
constexpr std::array kDmlModels{
    "stem_splitter",
    "bs_roformer_sw_6stream",
    "bs_sw_6stream",
    "bs",
    "audio_track_separation",
    "bs_roformer_ep_368_sdr_12_9628",
    "bs_roformer_ep_368_sdr_12.9628",
    "bs_ep_368",
    "lead_backing_vocals",
    "mel_band_roformer",
    "mel",
    "reverb_remover",
    "uvr_deecho_dereverb",
    "uvr_deecho",
    "uvr_dereverb",
};

struct DmlAvailability {
    bool available = false;
    std::uint64_t dedicated_vram_mb = 0;
    std::string reason;
};

/// One "?" for each letter beyond ASCII.
std::string AdapterNameToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // UTF-8 bytes after the first of a letter have the form 10xxxxxx. For "é" (C3 A9), C3
        // gives the "?" and A9 is skipped.
        const bool continues_a_letter = (byte & 0xC0) == 0x80;
        if (!continues_a_letter)
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

// An adapter of 8192 MB named "Card é" becomes "8192MB, Card ?"; one without a name becomes
// "8192MB".
std::string DescribeAdapter(const GraphicsAdapter& adapter) {
    return Concat(adapter.dedicated_vram_mb, "MB", adapter.name.empty() ? "" : ", ", AdapterNameToAscii(adapter.name));
}

bool IsDmlCapableModel(const std::string& model) {
    std::string name = platform::ToLowerCopy(model);
    std::ranges::replace(name, '-', '_');
    return std::ranges::find(kDmlModels, name) != kDmlModels.end();
}

/// The worker's libraries do not lie beside it on this system: the loader finds them.
bool CheckDmlRuntimeFiles(const fs::path& exe_dir, std::string& error) {
    const fs::path worker = WorkerExecutablePath(exe_dir, "dml");
    // With an error code given, exists does not throw, and a path that cannot be examined counts
    // as missing.
    std::error_code unreadable;
    if (fs::exists(worker, unreadable))
        return true;
    error = "missing " + worker.filename().string();
    return false;
}

bool HasOnnxName(const fs::path& path) {
    return platform::ToLowerCopy(path.filename().string()).ends_with(".onnx");
}

/// Null when the path leads to exactly one ONNX file. Throws when a folder cannot be listed.
const char* ObjectionToModel(const fs::path& path) {
    std::error_code unreadable;
    const fs::file_status status = fs::status(path, unreadable);
    if (!fs::exists(status))
        return "model path not found";
    if (fs::is_regular_file(status))
        return HasOnnxName(path) ? nullptr : "model file is not .onnx";
    if (!fs::is_directory(status))
        return "model path is not a file or directory";

    // Looks at the folder's own entries, not at subfolders, and a folder named "x.onnx" is not
    // counted. Both the iteration and is_regular_file may throw, which ResolveSingleOnnxModel
    // turns into an error text.
    const auto count = std::ranges::count_if(fs::directory_iterator(path), [](const fs::directory_entry& entry) {
        return HasOnnxName(entry.path()) && entry.is_regular_file();
    });
    if (count == 0)
        return "no .onnx model found";
    return count == 1 ? nullptr : "multiple .onnx models found";
}

bool ResolveSingleOnnxModel(const std::string& model_dir_or_file, std::string& error) {
    try {
        const char* objection = ObjectionToModel(model_dir_or_file);
        if (!objection)
            return true;
        error = objection;
    } catch (const fs::filesystem_error&) {
        error = "failed to enumerate model directory";
    }
    return false;
}

DmlAvailability CheckDmlAvailability(const StartRequest& request, const fs::path& exe_dir) {
    if (!IsDmlCapableModel(request.model))
        return {.reason = "model does not support dml"};
    std::string error;
    // The second check is skipped when the first fails, so the error is that of the check that
    // stopped here.
    if (!CheckDmlRuntimeFiles(exe_dir, error) || !ResolveSingleOnnxModel(request.model_dir_or_xml, error))
        return {.reason = error};
    const AccelerationSupport support = ProbeD3d12Acceleration();
    return {support.supports_gpu_acceleration, support.dedicated_vram_mb, support.reason};
}

} // namespace

AccelerationSupport ProbeD3d12Acceleration() {
    const std::vector<GraphicsAdapter> adapters = platform::GraphicsAdapters();
    if (adapters.empty())
        return {.reason = "no hardware d3d12 adapter found"};

    // Takes the first adapter that reaches the minimum, not the largest: with 2048, 8192 and 24576
    // MB in that order, the 8192 MB one is reported.
    for (const GraphicsAdapter& adapter : adapters) {
        if (adapter.dedicated_vram_mb >= kMinimumVramMb) {
            return {true, true, adapter.dedicated_vram_mb,
                    Concat("d3d12 adapter vram >= ", kMinimumVramMb, "MB (", DescribeAdapter(adapter), ')')};
        }
    }
    // Safe to dereference because an empty list has returned above.
    const GraphicsAdapter& best = *std::ranges::max_element(adapters, {}, &GraphicsAdapter::dedicated_vram_mb);
    std::string reason = Concat("d3d12 adapter found but dedicated vram < ", kMinimumVramMb, "MB");
    if (best.dedicated_vram_mb != 0)
        reason += " (best=" + DescribeAdapter(best) + ')';
    return {false, true, best.dedicated_vram_mb, reason};
}

AutoDeviceSelection SelectAutoDevice(const StartRequest& request, const fs::path& exe_dir) {
    const DmlAvailability dml = CheckDmlAvailability(request, exe_dir);
    // The reason is filled in for "dml" too, with the adapter that qualified. On "cpu" the memory
    // is 0 if a check before the probe failed, otherwise that of the best adapter found.
    return {dml.available ? "dml" : "cpu", dml.reason, dml.available, dml.dedicated_vram_mb};
}

} // namespace zqm::sdk
