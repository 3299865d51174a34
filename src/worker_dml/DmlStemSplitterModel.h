#pragma once

#include "worker/RealFft.h"
#include "worker_dml/DmlOrtSession.h"
#include "worker_dml/MaskModel.h"

namespace zqm::dml {

struct StemSplitterConfig {
    static constexpr int hop_length = 512;
    static constexpr int min_chunk_frames = 256;
    static constexpr int stem_count = 6;
};

/// "input" [1, chunk frames, 4100] to "masks" [1, 6, chunk frames, 4100]; the last chunk is padded.
class DmlStemSplitterModel final : public MaskModel {
public:
    explicit DmlStemSplitterModel(const SplitterParams& params);

    void Separate(std::span<const float> audio, const InferenceObserver& observer) override;

private:
    const SplitterParams params_;
    FftwWisdomFile wisdom_;
    DmlOrtSession session_;
};

} // namespace zqm::dml
