#pragma once

/// The nine separation modes. A `modelType` is an int that holds one of these bits; a mask holds several.
namespace ModelType {

constexpr int RuvidRemover = 0x1;
constexpr int StemSplitter = 0x2;
constexpr int DrumRemover = 0x4;
constexpr int BassRemover = 0x8;
constexpr int PianoRemover = 0x10;
constexpr int GuitarRemover = 0x20;
constexpr int LeadBackSplitter = 0x40;
constexpr int NoiseRemover = 0x80;
constexpr int EchoReverbRemover = 0x100;

/// The mask of the modes that share one model, and with it their results.
constexpr int SixStemModes = StemSplitter | DrumRemover | BassRemover | PianoRemover | GuitarRemover;

} // namespace ModelType
