/*
 * Covers the way from a user's model name and path to a model: the name gives a kind, the path
 * gives one file, and an encrypted file needs a key. The folders built here hold empty files,
 * since resolving is expected to go by names alone. Failures must arrive as SplitError with a text
 * that tells the user what is wrong.
 */
#include "worker/ModelRegistry.h"

#include "support/Files.h"
#include "worker/EncryptedModelContainer.h"
#include "worker/SplitError.h"

#include <gmock/gmock.h>

namespace zqm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string FolderWith(std::initializer_list<const char*> files) {
    const std::filesystem::path folder = test::NewFolder();
    for (const char* file : files)
        test::WriteFile(folder / file, "");
    return folder;
}

TEST(ModelRegistry, NamesIgnoreCaseAndTakeDashes) {
    EXPECT_EQ(FindModelKind("BS-Roformer-EP-368-sdr-12.9628"), ModelKind::audio_track_separation);
    EXPECT_EQ(FindModelKind("UVR_DeEcho"), ModelKind::reverb_remover);
    // A trailing blank is not trimmed, so this name is unknown.
    EXPECT_EQ(FindModelKind("bs "), std::nullopt);
}

TEST(ModelRegistry, TakesThePreferredKindOfFileAndOtherwiseTheOther) {
    // The preferred file lies two folders down with its extension in capitals, so the search must
    // descend and ignore case.
    const std::string both = FolderWith({"a/b/model.ONNX", "model.dat", "model.xml"});
    EXPECT_EQ(ResolveModelFile(both, ".onnx"), both + "/a/b/model.ONNX");
    EXPECT_EQ(ResolveModelFile(both, ".dat"), both + "/model.dat");
    // A path to a file is taken as it is, even against the preferred extension.
    EXPECT_EQ(ResolveModelFile(both + "/model.dat", ".onnx"), both + "/model.dat");

    const std::string plain = FolderWith({"model.onnx"});
    EXPECT_EQ(ResolveModelFile(plain, ".dat"), plain + "/model.onnx");
}

TEST(ModelRegistry, SaysWhyAFolderYieldsNoModel) {
    // A folder called folder.onnx is no model file. In the second case two .onnx files are an
    // error, although the single c.dat could have been taken instead.
    const std::pair<std::string, const char*> cases[] = {
        {FolderWith({"readme.txt", "folder.onnx/file"}), "No .onnx or .dat model file"},
        {FolderWith({"a.onnx", "below/b.onnx", "c.dat"}), "More than one .onnx"},
        {FolderWith({"model.xml", "model.bin"}), "OpenVINO"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { ResolveModelFile(row.first, ".onnx"); }, ThrowsMessage<SplitError>(HasSubstr(row.second)));
}

TEST(ModelRegistry, AnEncryptedModelNeedsAKeyEvenIfSealedWithoutOne) {
    const std::string file = test::WriteFile(test::NewFolder() / "m.dat", EncryptedModelContainer::Seal("model", ""));
    EXPECT_THAT([&] { ReadEncryptedModel(file); }, ThrowsMessage<SplitError>(HasSubstr("no modelKey")));
}

} // namespace
} // namespace zqm
