#pragma once

#include "worker_dml/DmlSplitterState.h"

namespace zqm::cpu {

/// Writes the song without its noise, at 48 kHz. It streams, in windows of 4 s, and takes no chunk size.
class NoiseRemoverSplitter final : public dml::DmlSplitterState {
public:
    NoiseRemoverSplitter() : DmlSplitterState("noise-remover") {}

private:
    void Validate(const SplitterParams& /*params*/) const override {}
    void Split(dml::SplitRun& run) override;
};

} // namespace zqm::cpu
