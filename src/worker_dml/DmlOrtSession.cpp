#include "worker_dml/DmlOrtSession.h"

#include "platform/LowerCase.h"
#include "worker/ModelRegistry.h"
#include "worker/SplitError.h"

#include <onnxruntime_cxx_api.h>

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

namespace zqm::dml {
namespace {

Ort::SessionOptions CommonOptions(int thread_bound) {
    int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (thread_bound > 0)
        threads = std::min(threads, thread_bound);

    Ort::SessionOptions options;
    options.SetGraphOptimizationLevel(ORT_ENABLE_ALL).SetIntraOpNumThreads(threads).SetInterOpNumThreads(threads);
    // Between two runs the splitter transforms audio, and the pool would spin on every core meanwhile.
    options.AddConfigEntry("session.intra_op.allow_spinning", "0");
    return options;
}

Ort::Session CreateOrtSession(const Ort::Env& environment, const std::string& path,
                              const Ort::SessionOptions& options) {
    if (const std::optional<std::string> model = ReadEncryptedModel(path))
        return {environment, model->data(), model->size(), options};
    return {environment, path.c_str(), options};
}

/// Looks at the exponent's bits, without a branch: six stems' masks are half a billion values for a song.
bool AllFinite(std::span<const float> values) {
    constexpr std::uint32_t kExponent = 0x7f800000;
    std::uint32_t any_not_finite = 0;
    for (const float value : values)
        any_not_finite |= static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(value) & kExponent) == kExponent);
    return any_not_finite == 0;
}

ModelOutput CheckedOutput(const Ort::Value& tensor) {
    if (!tensor.IsTensor() ||
        tensor.GetTensorTypeAndShapeInfo().GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT)
        throw SplitError("The model's output is not a tensor of 32-bit floats.");

    const Ort::TensorTypeAndShapeInfo info = tensor.GetTensorTypeAndShapeInfo();
    const std::span values(tensor.GetTensorData<float>(), info.GetElementCount());
    if (!AllFinite(values))
        throw SplitError("The model's output holds a NaN or an infinity.");
    const std::vector<std::int64_t> shape = info.GetShape();
    return {values, shape.empty() ? 0 : shape.back()};
}

} // namespace

struct DmlOrtSession::Runtime {
    Runtime(const SessionSetup& setup, const SplitterParams& params)
        : environment(ORT_LOGGING_LEVEL_WARNING, setup.log_id) {
        try {
            Load(setup, params);
        } catch (const Ort::Exception& failure) {
            if (IsModelFileFault(failure.GetOrtErrorCode()))
                throw ModelFileError(failure.what());
            throw SplitError(failure.what());
        }
    }

    void Load(const SessionSetup& setup, const SplitterParams& params) {
        if (!PreferDirectMl(params.device) || !TryDirectMl(setup, params)) {
            session = CreateOrtSession(environment, params.model_xml_path, CommonOptions(params.num_threads));
            provider = "CPUExecutionProvider";
        }
        const Ort::AllocatorWithDefaultOptions allocator;
        input_name = setup.input_name ? setup.input_name : session.GetInputNameAllocated(0, allocator).get();
        output_name = setup.output_name ? setup.output_name : session.GetOutputNameAllocated(0, allocator).get();
    }

    bool TryDirectMl(const SessionSetup& setup, const SplitterParams& params) {
        try {
            Ort::SessionOptions options = CommonOptions(params.num_threads);
            if (!setup.keeps_arena_on_directml)
                options.DisableMemPattern().DisableCpuMemArena();
            options.AppendExecutionProvider("DML", {{"device_id", "0"}});
            session = CreateOrtSession(environment, params.model_xml_path, options);
            provider = "DmlExecutionProvider";
            return true;
        } catch (const Ort::Exception&) {
            return false;
        }
    }

    Ort::Env environment;
    Ort::Session session{nullptr};
    Ort::Value output{nullptr};
    std::string input_name;
    std::string output_name;
    std::string provider;
};

bool PreferDirectMl(const std::string& device) {
    const std::string name = platform::ToLowerCopy(device);
    return name.empty() || name == "dml" || name == "gpu" || name == "auto";
}

bool IsModelFileFault(int ort_error_code) {
    // An empty file is refused before it reaches the runtime, which calls that a general failure.
    return ort_error_code == ORT_NO_SUCHFILE || ort_error_code == ORT_NO_MODEL ||
           ort_error_code == ORT_INVALID_PROTOBUF;
}

DmlOrtSession::DmlOrtSession(const SessionSetup& setup, const SplitterParams& params) {
    try {
        runtime_ = std::make_unique<Runtime>(setup, params);
    } catch (const Ort::Exception& failure) {
        throw SplitError(failure.what());
    }
}

DmlOrtSession::~DmlOrtSession() = default;

const std::string& DmlOrtSession::Provider() const {
    return runtime_->provider;
}

ModelOutput DmlOrtSession::Run(std::span<const float> input, std::span<const std::int64_t> shape) {
    try {
        const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
        // The runtime only reads an input.
        const Ort::Value tensor = Ort::Value::CreateTensor(memory, const_cast<float*>(input.data()), input.size(),
                                                           shape.data(), shape.size());
        const char* input_name = runtime_->input_name.c_str();
        const char* output_name = runtime_->output_name.c_str();
        runtime_->output = Ort::Value(nullptr);
        runtime_->session.Run(Ort::RunOptions(nullptr), &input_name, &tensor, 1, &output_name, &runtime_->output, 1);
        return CheckedOutput(runtime_->output);
    } catch (const Ort::Exception& failure) {
        throw SplitError(failure.what());
    }
}

ModelOutput DmlOrtSession::RunFrames(std::span<const float> input, int width) {
    return Run(input, std::array<std::int64_t, 3>{1, std::ssize(input) / width, width});
}

int ProbeOutputDim(DmlOrtSession& session, int chunk_frames, int input_dim) {
    if (chunk_frames < 1 || input_dim < 1)
        throw SplitError("Invalid chunk_size or input_dim.");
    const std::vector<float> silence(static_cast<std::size_t>(chunk_frames) * input_dim);
    const std::int64_t width = session.RunFrames(silence, input_dim).last_dimension;
    if (width < 1)
        throw SplitError("Unexpected empty output shape from ONNX model.");
    return static_cast<int>(width);
}

std::span<const float> RequireElementCount(const ModelOutput& output, std::size_t expected, const std::string& model) {
    if (output.values.size() != expected) {
        throw SplitError("Unexpected " + model + " output element count: expected " + std::to_string(expected) +
                         ", got " + std::to_string(output.values.size()));
    }
    return output.values;
}

} // namespace zqm::dml
