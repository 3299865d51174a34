"""Writes ONNX graphs as arithmetic: `1 - a * b` on tensors adds the nodes that compute it."""

from pathlib import Path

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = 13


def _operator(op_type, reflected=False):
    if reflected:
        return lambda self, other: self.graph.node(op_type, other, self)
    return lambda self, other: self.graph.node(op_type, self, other)


def _indices(values):
    return np.array(values, np.int64)


class Tensor:
    """A float value of a graph."""

    __array_ufunc__ = None  # `array * tensor` is ours to compute, not NumPy's.

    def __init__(self, graph, name):
        self.graph = graph
        self.name = name

    __add__ = __radd__ = _operator("Add")
    __mul__ = __rmul__ = _operator("Mul")
    __sub__ = _operator("Sub")
    __rsub__ = _operator("Sub", reflected=True)
    __truediv__ = _operator("Div")
    __matmul__ = _operator("MatMul")

    def op(self, op_type, *inputs, **attributes):
        return self.graph.node(op_type, self, *inputs, **attributes)

    def square(self):
        return self * self

    def clip(self, low=0.0, high=1.0):
        return self.op("Clip", low, high)

    def reshape(self, *shape):
        return self.op("Reshape", _indices(shape))

    def slice(self, axis, start, end, step=1):
        return self.op("Slice", *(_indices([value]) for value in (start, end, axis, step)))

    def take(self, axis, indices):
        return self.op("Gather", _indices(indices), axis=axis)

    def sum_to_end(self, axis):
        """Each element plus all that follow it."""
        return self.op("CumSum", _indices(axis), reverse=1)

    def average(self, rows, columns):
        """Mean of each element's neighbourhood in the last two of four axes. Sizes are odd."""
        return self._pool("AveragePool", rows, columns)

    def dilate(self, rows, columns):
        return self._pool("MaxPool", rows, columns)

    def opening(self, rows, columns):
        """Cuts off every peak that is narrower than the neighbourhood."""
        return self.op("Neg").dilate(rows, columns).op("Neg").dilate(rows, columns)

    def _pool(self, op_type, rows, columns):
        return self.op(op_type, kernel_shape=[rows, columns], pads=[rows // 2, columns // 2] * 2)


class Graph:
    """A model with one float input, named "input". A text in a shape is an axis of free length."""

    def __init__(self, input_shape):
        self._input_shape = input_shape
        self._nodes = []
        self._constants = []
        self.input = Tensor(self, "input")

    def constant(self, value):
        array = np.asarray(value)
        if not (isinstance(value, np.ndarray) and array.dtype == np.int64):
            array = array.astype(np.float32)
        name = f"constant_{len(self._constants)}"
        self._constants.append(numpy_helper.from_array(array, name))
        return Tensor(self, name)

    def node(self, op_type, *inputs, **attributes):
        names = [(value if isinstance(value, Tensor) else self.constant(value)).name for value in inputs]
        output = f"{op_type.lower()}_{len(self._nodes)}"
        self._nodes.append(helper.make_node(op_type, names, [output], **attributes))
        return Tensor(self, output)


def save(output, output_shape, path, description=""):
    """Writes the graph that computes `output`, which the file names "masks"."""
    source = output.graph
    graph = helper.make_graph(
        [*source._nodes, helper.make_node("Identity", [output.name], ["masks"])],
        "separation",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, source._input_shape)],
        [helper.make_tensor_value_info("masks", TensorProto.FLOAT, output_shape)],
        source._constants,
    )
    model = helper.make_model(
        graph, opset_imports=[helper.make_opsetid("", OPSET)], producer_name="Sonaro", doc_string=description
    )
    onnx.checker.check_model(model)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    onnx.save(model, str(path))
