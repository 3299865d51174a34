#pragma once

#include <functional>
#include <string>

namespace zqm {

/// `model_error` is an error caused by the model file (a ModelFileError): the event says so with a code of its own.
enum class AudioSplitterEvent { started, progress, completed, stopped, error, model_error };

/// Paths are UTF-8.
struct SplitterParams {
    std::string input_audio;
    std::string output_dir;
    std::string output_format = "wav";
    /// The ".onnx" or ".dat" file.
    std::string model_xml_path;
    /// Samples of one channel in each run of the model.
    int chunk_size = -1;
    int num_overlap = -1;
    int declick_frames = -1;
    std::string sw6_mix_mode = "stems_only";
    std::string device = "CPU";
    /// Above 0, a bound on the runtime's threads.
    int num_threads = 0;
    /// No other worker could take the job over, so it is tried even when memory looks too short.
    bool last_resort = false;
    /// Where the stem splitter keeps FFTW's wisdom from run to run; empty for nowhere.
    std::string fftw_wisdom_file;
};

class IAudioSplitter {
public:
    /// `progress` lies in 0..100. Called on the thread that called `Start`.
    using EventCallback = std::function<void(AudioSplitterEvent kind, int progress, const std::string& text)>;

    virtual ~IAudioSplitter() = default;

    virtual bool SetParams(const SplitterParams& params) = 0;
    virtual SplitterParams GetParams() const = 0;
    virtual void SetEventCallback(EventCallback callback) = 0;

    /// Runs the whole job on this thread. True only when it completed.
    virtual bool Start() = 0;

    /// Asks a running job to stop, from any thread, and does not wait for it.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

} // namespace zqm
