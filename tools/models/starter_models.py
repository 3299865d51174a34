"""Usage: starter_models.py FOLDER

Writes FOLDER/<package>/model.onnx for the five model packages. These are starter models: classical signal processing
behind the tensor contracts of docs/models.md. Nothing in them is trained.
"""

import sys
from pathlib import Path

import numpy as np
from graph import Graph, save

BINS = 1025
BIN_HZ = np.arange(BINS) * 44100 / 2048
FRAME_WIDTH = BINS * 4
GATHERED_WIDTH = 7916
TINY = 1e-9


def register(*corners_hz):
    """For each bin: 0 below the first corner, 1 from the second to the third, 0 above the fourth."""
    return np.interp(BIN_HZ, corners_hz, [0, 1, 1, 0])


def below(full_hz, none_hz):
    return np.interp(BIN_HZ, [full_hz, none_hz], [1, 0])


def mel_band_entries():
    """bin * 2 + channel for each entry of the gathered input."""
    log_step = np.log(6.4) / 27
    mels = np.linspace(0, 15 + np.log(22.05) / log_step, 62)
    points = np.where(mels < 15, mels * 200 / 3, 1000 * np.exp((mels - 15) * log_step))
    member = (BIN_HZ > points[:-2, None]) & (BIN_HZ < points[2:, None])
    member[0, 0] = member[-1, -1] = True
    return (np.nonzero(member)[1][:, None] * 2 + [0, 1]).ravel()


class StereoCues:
    """What the music models listen for. Each cue is [1, 1, frames, bins] and lies in 0..1."""

    def __init__(self, spectrum):
        """`spectrum` holds [frame][bin][channel][re, im]."""
        planes = spectrum.reshape(1, -1, BINS, 4).op("Transpose", perm=[0, 3, 1, 2])
        left_re, left_im, right_re, right_im = (planes.slice(1, plane, plane + 1) for plane in range(4))
        self._left = left_re.square() + left_im.square()
        self._right = right_re.square() + right_im.square()
        self._cross = left_re * right_re + left_im * right_im
        self._power = self._left + self._right + TINY

    def centred(self, strictness):
        """1 where both channels carry the same signal."""
        likeness = (2 * self._cross.average(3, 1) / self._power.average(3, 1)).clip()
        return likeness.op("Pow", strictness)

    def leftward(self):
        """Positive where the left channel is louder, down to -1 where the right one is."""
        return (2 * (self._left - self._right) / self._power).clip(-1, 1)

    def percussive(self):
        """Energy that is broad in frequency, or a short thump in the bass, against energy that lasts 0.2 s."""
        magnitude = self._power.op("Sqrt")
        sustained = magnitude.dilate(1, 3).opening(19, 1).op("Min", magnitude)
        thump = (magnitude - sustained) * below(130, 220)
        struck = (1.5 * magnitude.average(1, 3).opening(1, 15)).op("Max", thump).square()
        return struck / (struck + sustained.square() + TINY)


def complex_masks(gains, *shape):
    """Real gains for each bin as complex masks, the same for both channels."""
    return (gains.reshape(-1, 1) @ np.array([[1.0, 0.0, 1.0, 0.0]])).reshape(*shape)


def voice_model(strictness):
    graph = Graph([1, "frames", GATHERED_WIDTH])
    _, first_entries = np.unique(mel_band_entries(), return_index=True)
    cues = StereoCues(graph.input.reshape(-1, GATHERED_WIDTH // 2, 2).take(1, first_entries))
    voice = cues.centred(strictness) * (1 - cues.percussive()) * register(130, 220, 7000, 13000)
    return complex_masks(voice, 1, -1, FRAME_WIDTH), [1, "frames", FRAME_WIDTH]


def stem_splitter():
    graph = Graph([1, "frames", FRAME_WIDTH])
    cues = StereoCues(graph.input)
    drums = cues.percussive()
    pitched = 1 - drums
    bass = pitched * below(150, 240)
    upper = pitched - bass
    vocals = upper * cues.centred(6) * below(7000, 13000)
    accompaniment = upper - vocals
    side = cues.leftward() * below(4000, 8000)
    guitar = accompaniment * side.clip()
    piano = accompaniment * side.op("Neg").clip()
    other = accompaniment - guitar - piano
    gains = graph.node("Concat", bass, drums, other, vocals, guitar, piano, axis=1)
    return complex_masks(gains, 1, 6, -1, FRAME_WIDTH), [1, 6, "frames", FRAME_WIDTH]


def noise_remover():
    def mel(hz):
        return 1127 * np.log(1 + hz / 700)

    centres = np.linspace(mel(20), mel(24000), 62)[1:-1]
    centre_hz = 700 * np.expm1(centres / 1127)
    pre_emphasis = np.abs(1 - 0.97 * np.exp(-2j * np.pi * centre_hz / 48000)) ** 2
    white = pre_emphasis * (700 + centre_hz)  # A band's width grows as 700 + f.

    graph = Graph([1, "frames", 180])
    log_energy = graph.input.slice(2, 0, 60).reshape(1, 1, -1, 60)
    level = log_energy.op("Exp") / white
    # The silence that fills up a song's last window, at a log energy of -15.9, is not its floor.
    sounding = (log_energy.op("ReduceMax", axes=[3]) + 15).clip()
    padding = 1 - sounding.sum_to_end(2).clip()
    floor = (level + padding * level.op("ReduceMax", axes=[2])).average(21, 1).op("ReduceMin", axes=[2])
    # Music that never pauses is its own floor. Noise is taken to be smooth, and no redder than pink below the hiss.
    hiss = floor.take(3, np.flatnonzero((centre_hz > 4000) & (centre_hz < 12000))).op("ReduceMin", axes=[3])
    noise = floor.opening(1, 5).op("Min", hiss * np.maximum(2, 4000 / centre_hz))
    gain = (1 - 2.5 * noise / level.average(3, 1)).clip(0.08, 1)

    bands_to_bins = np.array([np.interp(mel(np.arange(961) * 25.0), centres, band) for band in np.eye(60)])
    return gain.reshape(1, -1, 60) @ bands_to_bins, [1, "frames", 961]


def reverb_remover():
    frame_seconds = 480 / 44100
    decay_seconds = 1.2  # to -60 dB

    graph = Graph([1, 2, 673, 512])
    power = graph.input.square()
    age = np.arange(64, 448) - np.arange(512)[:, None]
    decay = np.where((age >= 5) & (age <= 64), 10.0 ** (-6 * age * frame_seconds / decay_seconds), 0)
    tail = power @ (decay / decay.sum(axis=0))
    present = power.average(1, 3).slice(3, 64, 448) + TINY * TINY
    # A held note is as loud as its own tail and mostly stays; what has fallen below its tail is only ringing on.
    return (2 - 1.2 * tail / present).clip(0.08, 1), [1, 2, 673, 384]


PACKAGES = {
    "audio-track-separation": lambda: voice_model(strictness=4),
    "lead-backing-vocals": lambda: voice_model(strictness=16),
    "stem-splitter": stem_splitter,
    "noise-remover": noise_remover,
    "reverb-remover": reverb_remover,
}

if __name__ == "__main__":
    for package, build in PACKAGES.items():
        save(*build(), Path(sys.argv[1], package, "model.onnx"), f"Starter model (not trained): {package}")
