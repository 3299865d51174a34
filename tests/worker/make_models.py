"""Usage: make_models.py FOLDER

Writes the graphs whose right results the workers' tests can work out, as FOLDER/<name>.onnx.
"""

import sys
from pathlib import Path

import numpy as np
import onnx
from graph import Graph, save
from onnx import TensorProto, helper

WIDTH = 4100
GATHERED = 7916
STEM_GAINS = [1, 0.5, 0.25, -0.5, 1.5, 0.125]


def frames_of(width):
    graph = Graph([1, "frames", width])
    return graph.input, graph.input.slice(2, 0, 1) * 0 + 1


def constant(input_width, values):
    """The same values for every frame, whatever the input."""
    _, ones = frames_of(input_width)
    return ones * values, [1, "frames", len(values)]


def constant_stems():
    _, ones = frames_of(WIDTH)
    masks = np.outer(STEM_GAINS, np.tile([1.0, 0.0], WIDTH // 2)).reshape(1, 6, 1, WIDTH)
    return ones.reshape(1, 1, -1, 1) * masks, [1, 6, "frames", WIDTH]


def varying(input_width, first, width):
    """tanh(input[first + i] / 20) + sin(0.37 * (place in the chunk + 1)) / 2"""
    features, ones = frames_of(input_width)
    place = ones.op("CumSum", np.array(1, np.int64))
    return (features.slice(2, first, first + width) / 20).op("Tanh") + (0.37 * place).op("Sin") / 2, [1, "frames", width]


def varying_stems():
    masks, _ = varying(WIDTH, 0, WIDTH)
    return masks.reshape(1, 1, -1, WIDTH) * np.reshape(STEM_GAINS, (1, 6, 1, 1)), [1, 6, "frames", WIDTH]


def patch(values, frames=384):
    return Graph([1, 2, 673, 512]).input.slice(3, 0, frames) * 0 + values, [1, 2, 673, frames]


def noise_without_edges():
    """Silences the frames that lie wholly in the first or last half second of a window."""
    masks, shape = constant(180, np.ones(961))
    starts = np.arange(496).reshape(1, -1, 1) * 384
    return masks * ((starts + 1920 > 24000) & (starts < 168000)), shape


def save_unsupported(path, op_type, opset):
    """A well-formed model of one node that the runtime cannot run."""
    graph = helper.make_graph(
        [helper.make_node(op_type, ["input"], ["masks"])],
        "separation",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, None)],
        [helper.make_tensor_value_info("masks", TensorProto.FLOAT, None)],
    )
    onnx.save(helper.make_model(graph, opset_imports=[helper.make_opsetid("", opset)]), str(path))


MODELS = {
    "constant_stems": constant_stems(),
    "varying_stems": varying_stems(),
    "narrow_stems": constant(WIDTH, np.ones(WIDTH)),
    "unit_vocals": constant(GATHERED, np.tile([1.0, 0.0], WIDTH // 2)),
    "unit_gathered_vocals": constant(GATHERED, np.tile([1.0, 0.0], GATHERED // 2)),
    "loud_vocals": constant(GATHERED, np.tile([-3.0, 0.0], WIDTH // 2)),
    "varying_vocals": varying(GATHERED, 3000, WIDTH),
    "varying_gathered_vocals": varying(GATHERED, 0, GATHERED),
    "narrow_vocals": constant(GATHERED, np.ones(100)),
    "nan_vocals": constant(GATHERED, np.append(np.ones(WIDTH - 1), np.nan)),
    "unit_reverb": patch(1),
    "narrow_reverb": patch(1, frames=100),
    "infinite_reverb": patch(np.inf),
    "unit_noise": constant(180, np.ones(961)),
    "edgeless_noise": noise_without_edges(),
    "narrow_noise": constant(180, np.ones(960)),
}

for name, model in MODELS.items():
    save(*model, Path(sys.argv[1], name + ".onnx"))
save_unsupported(Path(sys.argv[1], "unknown_operator.onnx"), "NoSuchOperator", 13)
save_unsupported(Path(sys.argv[1], "future_opset.onnx"), "Identity", 99)
