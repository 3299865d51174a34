/*
 * Describes a machine's graphics adapters in an environment variable and checks what the probe
 * reports, then checks the automatic device choice built on that probe. ScopedEnvironment sets the
 * variable for one case at a time. The choice also depends on the model name, the model path and a
 * worker file, so each row of its table spoils one of these.
 */
#include "tasks/client/Acceleration.h"

#include "support/Files.h"
#include "support/PrivateHome.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace zqm::sdk {
namespace {

TEST(AccelerationProbe, TakesTheFirstAdapterThatIsLargeEnoughOrElseTheLargest) {
    const std::string too_small = "d3d12 adapter found but dedicated vram < 4096MB";
    // An entry is a name and its memory in MB. In the last row A misses 4096, so B wins as the
    // first to reach it, although C is larger. In the row before, B and C tie at 4095 and the
    // earlier one is reported, with its é shown as a single question mark.
    const std::pair<const char*, AccelerationSupport> cases[]{
        {"", {false, false, 0, "no hardware d3d12 adapter found"}},
        {"A:0", {false, true, 0, too_small}},
        {"A:2048,Bé:4095,C:4095", {false, true, 4095, too_small + " (best=4095MB, B?)"}},
        {"A:3072,B:4096,C:16384", {true, true, 4096, "d3d12 adapter vram >= 4096MB (4096MB, B)"}},
    };
    for (const auto& [adapters, expected] : cases) {
        const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", adapters);
        EXPECT_EQ(ProbeD3d12Acceleration(), expected) << adapters;
    }
}

TEST(AutoDevice, IsDmlOnlyWhenEveryCheckPasses) {
    const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", "A:8192");
    const fs::path root = test::NewFolder();
    // The files are empty, as only names and kinds count. The last entry makes a.onnx a directory,
    // which must not pass for a model.
    for (const char* file : {"bin/brisvane", "one/m.ONNX", "one/m.xml", "two/a.onnx", "two/b.ONNX", "none/a.onnx/x"})
        test::WriteFile(root / file, "");

    const struct {
        const char *model, *workers, *path, *device, *reason;
    } cases[]{
        {"Stem-Splitter", "bin", "one", "dml", "d3d12 adapter vram >= 4096MB (8192MB, A)"},
        {"mel", "bin", "one/m.ONNX", "dml", "d3d12 adapter vram >= 4096MB (8192MB, A)"},
        {"noise-remover", "bin", "one", "cpu", "model does not support dml"},
        {"mel", "one", "one", "cpu", "missing brisvane"},
        {"mel", "bin", "absent", "cpu", "model path not found"},
        {"mel", "bin", "one/m.xml", "cpu", "model file is not .onnx"},
        {"mel", "bin", "two", "cpu", "multiple .onnx models found"},
        {"mel", "bin", "none", "cpu", "no .onnx model found"},
        {"mel", "bin", "/dev/null", "cpu", "model path is not a file or directory"},
    };
    for (const auto& [model, workers, path, device, reason] : cases) {
        // Joining an absolute path drops root, so the /dev/null row really reaches the device.
        const auto choice = SelectAutoDevice({.model = model, .model_dir_or_xml = root / path}, root / workers);
        EXPECT_EQ(choice.device, device) << reason;
        EXPECT_EQ(choice.reason, reason);
    }
}

} // namespace
} // namespace zqm::sdk
