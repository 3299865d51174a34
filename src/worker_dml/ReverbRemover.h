#pragma once

#include "worker_dml/DmlSplitterState.h"

namespace zqm::dml {

/// Writes the song without its echo and reverb, and those alone. It takes no chunk size and holds the whole song.
class ReverbRemoverDmlSplitter final : public DmlSplitterState {
public:
    ReverbRemoverDmlSplitter() : DmlSplitterState("reverb-remover") {}

private:
    void Validate(const SplitterParams& params) const override;
    void Split(SplitRun& run) override;
};

} // namespace zqm::dml
