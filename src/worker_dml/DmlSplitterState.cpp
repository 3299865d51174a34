#include "worker_dml/DmlSplitterState.h"

#include "worker/SplitError.h"

#include <algorithm>
#include <cmath>

namespace zqm::dml {
namespace {

void RequirePaths(const SplitterParams& params) {
    if (params.input_audio.empty())
        throw SplitError("input_audio is empty.");
    if (params.output_dir.empty())
        throw SplitError("output_dir is empty.");
    if (params.model_xml_path.empty())
        throw SplitError("DirectML ONNX model path is empty.");
}

} // namespace

void SplitRun::Report(int percent, const std::string& text) {
    last_progress_ = std::clamp(percent, 0, 100);
    splitter_.EmitSplitterEvent(AudioSplitterEvent::progress, last_progress_, text);
}

void SplitRun::ReportIfRising(int percent, const std::string& text) {
    if (percent > last_progress_)
        Report(percent, text);
}

void SplitRun::ReportInference(float fraction, const std::string& text) {
    ReportIfRising(10 + static_cast<int>(std::lround(85.0 * std::clamp(fraction, 0.0f, 1.0f))), text);
}

void SplitRun::CheckStop() const {
    if (splitter_.stop_requested_)
        throw SplitCanceled();
}

bool DmlSplitterState::SetParams(const SplitterParams& params) {
    const std::lock_guard lock(mutex_);
    params_ = params;
    return true;
}

SplitterParams DmlSplitterState::GetParams() const {
    const std::lock_guard lock(mutex_);
    return params_;
}

void DmlSplitterState::SetEventCallback(EventCallback callback) {
    const std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
}

bool DmlSplitterState::Start() {
    if (running_.exchange(true))
        return false;
    stop_requested_ = false;
    SplitRun run(*this, GetParams());
    EmitSplitterEvent(AudioSplitterEvent::started, 0, "Audio splitting started.");

    std::string error;
    const SplitRunResult result = Run(run, error);
    running_ = false;

    switch (result) {
    case SplitRunResult::Completed:
        EmitSplitterEvent(AudioSplitterEvent::completed, 100, "Audio splitting completed.");
        break;
    case SplitRunResult::Stopped:
        EmitSplitterEvent(AudioSplitterEvent::stopped, run.LastProgress(), "Audio splitting stopped.");
        break;
    case SplitRunResult::Failed:
        EmitSplitterEvent(AudioSplitterEvent::error, run.LastProgress(),
                          error.empty() ? "DirectML " + package_ + " inference failed." : error);
        break;
    case SplitRunResult::ModelUnusable:
        EmitSplitterEvent(AudioSplitterEvent::model_error, run.LastProgress(), error);
        break;
    }
    return result == SplitRunResult::Completed;
}

DmlSplitterState::SplitRunResult DmlSplitterState::Run(SplitRun& run, std::string& error) {
    try {
        RequirePaths(run.Params());
        Validate(run.Params());
        run.Report(1, "Validating input.");
        run.CheckStop();
        Split(run);
        return SplitRunResult::Completed;
    } catch (const SplitCanceled&) {
        return SplitRunResult::Stopped;
    } catch (const ModelFileError& failure) {
        error = failure.what();
        return SplitRunResult::ModelUnusable;
    } catch (const SplitError& failure) {
        error = failure.what();
        return SplitRunResult::Failed;
    }
}

void DmlSplitterState::EmitSplitterEvent(AudioSplitterEvent kind, int progress, const std::string& text) const {
    std::unique_lock lock(mutex_);
    const EventCallback callback = callback_;
    lock.unlock();
    if (callback)
        callback(kind, progress, text);
}

} // namespace zqm::dml
