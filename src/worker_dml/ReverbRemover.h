#pragma once

#include "worker_dml/DmlMemoryPlan.h"
#include "worker_dml/DmlSplitterState.h"

namespace zqm::dml {

/// The peak of `brisvane` with the starter model, measured for songs of 1 to 10 minutes (`scripts/bench workers`):
/// decoded song, spectrogram, mask and both results, with the runtime and the model as the fixed share.
inline constexpr MemoryAppetite kReverbRemoverAppetite{.mib_per_second = 2.9, .fixed_mib = 90};

/// Writes the song without its echo and reverb, and those alone. It takes no chunk size and holds the whole song.
class ReverbRemoverDmlSplitter final : public DmlSplitterState {
public:
    ReverbRemoverDmlSplitter() : DmlSplitterState("reverb-remover") {}

private:
    void Validate(const SplitterParams& params) const override;
    void Split(SplitRun& run) override;
};

} // namespace zqm::dml
