#pragma once

#include <compare>

/// Names a separation task: one mode of one song. The default names none.
struct TaskKey {
    int audioId = -1;
    int modelType = 0;

    auto operator<=>(const TaskKey&) const = default;
};
