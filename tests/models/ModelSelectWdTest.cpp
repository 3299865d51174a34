#include "models/ModelSelectWd.h"

#include "models/DownloadProgressDialog.h"
#include "models/ModelItemWd.h"
#include "models/downloader/DownloadManager.h"
#include "support/Files.h"
#include "support/TestServices.h"
#include "support/Widgets.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelType.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "widgets/MessageTitleDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using enum ModelItemState;
using namespace ModelType;
using testing::ElementsAre;

constexpr const char* kPackages = "/model/packages/*";

class ModelSelection : public testing::Test {
protected:
    ModelSelection() {
        m_popupWatch.callOnTimeout([this] { answerPopup(); });
        m_popupWatch.start(1);
        dialog.show();
    }

    ModelItemWd* card(int modelType) const {
        const auto cards = dialog.findChildren<ModelItemWd*>();
        return *std::ranges::find(cards, modelType, &ModelItemWd::modelType);
    }

    void click(int modelType) const { QTest::mouseClick(card(modelType), Qt::LeftButton); }
    bool becomesIdle() const {
        return test::waitUntil([this] { return !dialog.isBusy(); });
    }

    int modesIn(ModelItemState state) const {
        int mask = 0;
        for (const ModelItemWd* item : dialog.findChildren<ModelItemWd*>())
            mask |= item->state() == state ? item->modelType() : 0;
        return mask;
    }

    test::TestServices services;
    RuvidSeparationSdkRunner runner{nullptr};
    std::unique_ptr<curl_downloader::IDownloadManager> manager = curl_downloader::CreateDownloadManager();
    ModelSelectWd dialog{manager.get(), nullptr};
    QPushButton* start = dialog.findChild<QPushButton*>("startBtn");
    DownloadProgressDialog* progress = dialog.findChild<DownloadProgressDialog*>();

    int popupsToConfirm = 0; ///< Later ones are cancelled.
    QStringList popups;
    QString lastMessage;

private:
    void answerPopup() {
        if (auto* popup = test::shownWindow<MessageTitleDialog>()) {
            popups << popup->objectName();
            lastMessage = test::child<QLabel>(*popup, "msgLab").text();
            test::child<QPushButton>(*popup, popupsToConfirm-- > 0 ? "tryBtn" : "cancelBtn").click();
        }
    }

    QTimer m_popupWatch;
};

TEST_F(ModelSelection, DecliningTheDownloadLeavesTheCardSelectedButNotStartable) {
    EXPECT_EQ(dialog.selectedModelType(), RuvidRemover);
    click(BassRemover);
    EXPECT_THAT(popups, ElementsAre("model_download_required"));
    EXPECT_TRUE(lastMessage.contains(">341&nbsp;MB<") && lastMessage.contains(">852.5&nbsp;MB<")) << lastMessage;
    EXPECT_EQ(dialog.selectedModelType(), BassRemover);
    EXPECT_FALSE(card(RuvidRemover)->isSelected());
    EXPECT_EQ(modesIn(NotDownloaded), 0x1FF);
    EXPECT_FALSE(start->isEnabled() || dialog.isBusy());
    EXPECT_TRUE(services.server().Requests("/model/*").empty());
}

TEST_F(ModelSelection, ScrollsOnlyWhenTheCardsDoNotFit) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QScrollBar* bar = test::child<QScrollArea>(dialog, {}).verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_FALSE(bar->isEnabled());

    card(NoiseRemover)->setMinimumCardHeight(200);
    EXPECT_TRUE(test::waitUntil([bar] { return bar->isEnabled() && bar->maximum() > 0; }));
}

TEST_F(ModelSelection, OneDownloadInstallsAllFiveStemCards) {
    services.server().Script(kPackages, {.stall = true});
    popupsToConfirm = 1;
    click(StemSplitter);
    EXPECT_TRUE(progress->isVisible());
    test::click(*progress, "hideBtn");

    click(DrumRemover);
    EXPECT_THAT(popups, ElementsAre("model_download_required"));
    EXPECT_EQ(modesIn(Downloading), StemSplitter);
    EXPECT_FALSE(test::child<QPushButton>(*card(NoiseRemover), "notDownloadedBtn").isEnabled());
    EXPECT_FALSE(start->isEnabled());

    services.server().ClearFaults();
    ASSERT_TRUE(becomesIdle());
    EXPECT_EQ(modesIn(InstalledJustNow), StemSplitter | DrumRemover | BassRemover | PianoRemover | GuitarRemover);
    EXPECT_EQ(test::child<QLabel>(*progress, "messageLab").text(), "Installing...Please wait (100% finished)");
    EXPECT_TRUE(test::child<QPushButton>(*card(NoiseRemover), "notDownloadedBtn").isEnabled());
    start->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedModelType(), DrumRemover);
}

TEST_F(ModelSelection, AFailureOffersRetryAtOnceAndLaterFromTheCard) {
    services.server().Script(kPackages, {.reply = services::Reply::Status(503)});
    popupsToConfirm = 2;
    click(NoiseRemover);
    ASSERT_TRUE(becomesIdle());
    EXPECT_THAT(popups, ElementsAre("model_download_required", "model_download_failed", "model_download_failed"));
    EXPECT_EQ(modesIn(DownloadFailed), NoiseRemover);
    EXPECT_FALSE(progress->isVisible() || start->isEnabled());

    services.server().ClearFaults();
    popups.clear();
    popupsToConfirm = 1;
    test::click(*card(NoiseRemover), "downloadFailedBtn");
    ASSERT_TRUE(becomesIdle());
    EXPECT_THAT(popups, ElementsAre("model_download_failed"));
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(ModelSelection, EveryWayOfHidingTheProgressLiftsTheMasksAndTheDownloadOutlastsTheDialog) {
    services.server().Script(kPackages, {.stall = true});
    const QSignalSpy mask(&dialog, &ModelSelectWd::sShowMainMask);
    const auto* overlay = dialog.findChild<QWidget*>("busyOverlay");
    popupsToConfirm = 1;
    const std::function<void()> ways[] = {[&] { test::click(*progress, "hideBtn"); },
                                          [&] { QTest::keyClick(progress, Qt::Key_Escape); },
                                          [&] { progress->close(); }};
    for (const auto& hide : ways) {
        click(RuvidRemover);
        EXPECT_TRUE(progress->isVisible() && overlay->isVisible() && mask.last()[0].toBool());
        EXPECT_EQ(dialog.childAt(card(RuvidRemover)->mapTo(&dialog, {9, 9})), overlay);
        hide();
        EXPECT_FALSE(progress->isVisible() || overlay->isVisible() || mask.last()[0].toBool());
    }

    dialog.reject();
    EXPECT_TRUE(dialog.isBusy());
    services.server().ClearFaults();
    ASSERT_TRUE(becomesIdle());
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(ModelSelection, StartRefusesAModelThatHasVanished) {
    const auto folder = test::toPath(modelInstallDir("audio-track-separation"));
    test::WriteFile(folder / "model.onnx", "put here by hand");
    dialog.refresh();
    EXPECT_EQ(modesIn(Installed), RuvidRemover);

    std::filesystem::remove_all(folder);
    start->click();
    EXPECT_TRUE(lastMessage.startsWith("SDK model path does not exist")) << lastMessage;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(card(RuvidRemover)->state(), NotDownloaded);
}

TEST_F(ModelSelection, PutsBackAModelThatAKilledUnpackingHadSetAside) {
    const auto folder = test::toPath(modelInstallDir("audio-track-separation"));
    test::WriteFile(folder / "model.onnx", "cut");
    const auto aside = folder / ".sonaro-unpack-0123456789abcdef";
    test::WriteFile(aside / "0", "installed");
    test::WriteFile(aside / "places", std::string("model.onnx", sizeof "model.onnx"));
    dialog.refresh();
    EXPECT_EQ(test::ReadFile(folder / "model.onnx"), "installed");
    EXPECT_FALSE(std::filesystem::exists(aside));
    EXPECT_EQ(card(RuvidRemover)->state(), Installed);
}

TEST_F(ModelSelection, RemovesTheResumeStatesThatAKillLeftBehindAnInstall) {
    const auto installed = test::toPath(modelInstallDir("audio-track-separation"));
    test::WriteFile(installed / ".model_install_complete_cpu", "1");
    test::WriteFile(installed / "model.onnx", "installed");
    const auto unfinished = test::toPath(modelInstallDir("reverb-remover"));
    test::WriteFile(unfinished / ".model_install_incomplete", "1");
    for (const auto& folder : {installed, unfinished}) {
        test::WriteFile(folder / ".tmp_1f/segment_0.part", "parts");
        test::WriteFile(folder / ".tmp_/mine", "not a resume state");
        test::WriteFile(folder / ".tmp_1F/mine", "not a resume state");
    }
    dialog.refresh();
    EXPECT_THAT(test::NamesIn(installed), ElementsAre(".model_install_complete_cpu", ".tmp_", ".tmp_1F", "model.onnx"));
    EXPECT_THAT(test::NamesIn(unfinished), ElementsAre(".model_install_incomplete", ".tmp_", ".tmp_1F", ".tmp_1f"));
    EXPECT_EQ(card(RuvidRemover)->state(), Installed);
}

TEST_F(ModelSelection, TooLittleSpaceIsMeasuredAgainUntilTheUserGivesUp) {
    popupsToConfirm = 1;
    EXPECT_FALSE(DownloadPrompts(&dialog).ensureFreeSpace(modelsRootDir(), 1LL << 60));
    EXPECT_THAT(popups, ElementsAre("insufficient_disk_space", "insufficient_disk_space"));
    EXPECT_TRUE(lastMessage.contains("Required: 1099511627776 MB\n")) << lastMessage;
}

} // namespace
