#pragma once

#include "worker/IAudioSplitter.h"

#include <atomic>
#include <mutex>
#include <string>

namespace zqm::dml {

class DmlSplitterState;

/// A job's view of its splitter while it runs.
class SplitRun {
public:
    SplitRun(const DmlSplitterState& splitter, SplitterParams params)
        : splitter_(splitter), params_(std::move(params)) {}

    const SplitterParams& Params() const { return params_; }
    int LastProgress() const { return last_progress_; }

    void Report(int percent, const std::string& text);
    /// Says nothing unless the job has come further than last reported.
    void ReportIfRising(int percent, const std::string& text);
    /// For a `fraction` of the inference, which spans 10 to 95 percent.
    void ReportInference(float fraction, const std::string& text);

    /// Throws SplitCanceled once the splitter has been asked to stop.
    void CheckStop() const;

private:
    const DmlSplitterState& splitter_;
    SplitterParams params_;
    int last_progress_ = 0;
};

/// What all splitters share: their state, and a job's first and last events. A job fails by throwing a SplitError.
class DmlSplitterState : public IAudioSplitter {
public:
    bool SetParams(const SplitterParams& params) override;
    SplitterParams GetParams() const override;
    void SetEventCallback(EventCallback callback) override;
    bool Start() override;
    void Stop() override { stop_requested_ = true; }
    bool IsRunning() const override { return running_; }

protected:
    /// `package` is the model's name in texts.
    explicit DmlSplitterState(std::string package) : package_(std::move(package)) {}

    const std::string& Package() const { return package_; }

    /// Checks what only this splitter asks of the parameters.
    virtual void Validate(const SplitterParams& params) const = 0;
    /// The job from the loading of the model on.
    virtual void Split(SplitRun& run) = 0;

private:
    friend class SplitRun;
    enum class SplitRunResult { Completed, Stopped, Failed, ModelUnusable };

    SplitRunResult Run(SplitRun& run, std::string& error);
    void EmitSplitterEvent(AudioSplitterEvent kind, int progress, const std::string& text) const;

    const std::string package_;
    mutable std::mutex mutex_;
    SplitterParams params_;
    EventCallback callback_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_requested_ = false;
};

} // namespace zqm::dml
