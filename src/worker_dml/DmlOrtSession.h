#pragma once

#include "worker/IAudioSplitter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zqm::dml {

/// What a model asks of its session.
struct SessionSetup {
    const char* log_id;
    /// Null for the model's first input and output.
    const char* input_name = nullptr;
    const char* output_name = nullptr;
    /// Otherwise the memory pattern and the CPU arena are off under DirectML.
    bool keeps_arena_on_directml = false;
};

/// Valid until the session's next run.
struct ModelOutput {
    std::span<const float> values;
    /// 0 for an output without dimensions.
    std::int64_t last_dimension = 0;
};

bool PreferDirectMl(const std::string& device);

/// Whether the runtime's error code (an OrtErrorCode) for a model that failed to load blames the file itself, so
/// that another copy may load: it is missing or no model at all. An operator, opset or version that the runtime lacks,
/// a lack of memory or a bad option are not the file's fault.
bool IsModelFileFault(int ort_error_code);

/// A model, loaded into ONNX Runtime: on DirectML when the device asks for it and that works, else on the CPU.
/// Every failure is a SplitError, a ModelFileError where the model file cannot be loaded. One thread at a time.
class DmlOrtSession {
public:
    DmlOrtSession(const SessionSetup& setup, const SplitterParams& params);
    ~DmlOrtSession();

    /// "DmlExecutionProvider" or "CPUExecutionProvider".
    const std::string& Provider() const;

    /// The input is not copied. The output is finite floats; its size is the caller's to check.
    ModelOutput Run(std::span<const float> input, std::span<const std::int64_t> shape);

    /// `Run` on [1, frames, width].
    ModelOutput RunFrames(std::span<const float> input, int width);

private:
    struct Runtime;
    std::unique_ptr<Runtime> runtime_;
};

/// The width of a frame of the model's output, from one run on silence.
int ProbeOutputDim(DmlOrtSession& session, int chunk_frames, int input_dim);

/// The output's values when there are `expected` of them.
std::span<const float> RequireElementCount(const ModelOutput& output, std::size_t expected, const std::string& model);

} // namespace zqm::dml
