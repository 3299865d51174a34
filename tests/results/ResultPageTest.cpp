/*
 * Plays, seeks, mutes and rates through the result page's widgets, and compares the sound that the
 * listener receives with tones computed afresh. Playback and layout settle later than the click
 * that sets them off, so their results are waited for with waitUntil(), while a label moved by a
 * seek is read at once. The ruler's tick steps are tested by themselves.
 */
#include "account/FeedbackDialog.h"
#include "results/PageFixture.h"
#include "results/TimelinePlayheadOverlay.h"
#include "results/TimelineRulerWidget.h"
#include "results/WaveformWidget.h"
#include "widgets/BubbleTipsWidget.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

using namespace test;
using testing::ElementsAre;

using ResultPageTest = PageFixture;

QPoint pointAt(const WaveformWidget& waveform, qint64 ms) {
    return {qRound(waveform.axis().xAt(ms)), waveform.height() / 2};
}

TEST_F(ResultPageTest, EachModeShowsItsRowsAndControls) {
    struct Case {
        int modelType;
        QStringList rows; ///< The rating row has no name.
        QStringList controls;
        QString download;
    };
    const Case cases[] = {
        {ModelType::RuvidRemover,
         {"Original", "Vocals", "Instrumental", ""},
         {"combAudioFormat", "singleNoiseRemoverBtn"},
         "Download All"},
        {ModelType::StemSplitter,
         {"Ruvid", "Drums", "Bass", "Piano", "Guitar", "Other", ""},
         {"combAudioFormat", "combDownload", "playerControlWd"},
         "Download All"},
        {ModelType::NoiseRemover, {"Original", "Cleaned"}, {"singleNoiseRemoverBtn"}, "Download"},
    };
    // A mode held in this field gets no rating row, whatever the name suggests: NoiseRemover is
    // the case below without one.
    record->need_feedback = ModelType::NoiseRemover;
    for (const Case& expected : cases) {
        open(expected.modelType);
        // Translating the page again must not undo the texts that loading the mode has set.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &languageChange);

        QStringList names;
        for (const DealSongPlayerItemWd* row : rows())
            names << row->displayName();
        EXPECT_EQ(names, expected.rows);
        for (const char* name : {"combAudioFormat", "combDownload", "singleNoiseRemoverBtn", "playerControlWd"})
            EXPECT_EQ(child(*page, name).isVisible(), expected.controls.contains(name)) << name;
        EXPECT_EQ(page->findChild<TimelineRulerWidget*>()->isVisible(), transport().isVisible());
        EXPECT_EQ(child<QPushButton>(*page, "singleNoiseRemoverBtn").text(), expected.download);
        EXPECT_EQ(child<QLabel>(*page, "labSongName").text(), "My Song");
    }
    EXPECT_FALSE(child(*rows()[0], "singleDownloadBtn").isVisible());

    // No record has this id: the rows go away, and the play button does not stay down.
    page->loadTask(-7, ModelType::StemSplitter);
    click(transport(), "playBtn");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(child<QPushButton>(transport(), "playBtn").isChecked());
}

TEST_F(ResultPageTest, TheMixPlaysAtTheRowsVolumesUntilThePageIsLeft) {
    open(ModelType::StemSplitter);
    child<QSlider>(*rows()[1], "horizontalSlider").setValue(50);
    click(*rows()[2], "voiceBtn");
    click(transport(), "playBtn");

    // One second in stereo; the tones last two, and transform stops at the shorter range. Row 0
    // starts muted, row 1 is at half, row 2 was muted by its button and the rest play in full,
    // which gives the volumes below.
    std::vector<float> expected(2 * kPlaybackRate);
    for (int track = 0; const float volume : {0.0f, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f})
        std::ranges::transform(expected, tone(track++), expected.begin(),
                               [&](float a, float b) { return a + volume * b; });
    EXPECT_LT(PeakError(listener.listen(kPlaybackRate), expected), 1e-6f);
    EXPECT_TRUE(waitUntil([&] { return timeOf(transport()) == "00:01 / 00:02"; }));

    const QSignalSpy left(page, &DealSongPlayerWd::sBackBtnClicked);
    click(*page, "backBtn");
    EXPECT_TRUE(waitUntil([&] { return !listener.isOpen(); }));
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(timeOf(transport()), "00:00 / 00:02");
    EXPECT_THAT(sentEvents(), ElementsAre("result_play", "result_play_Stem_Splitter", "result_back"));
}

TEST_F(ResultPageTest, TheSkipButtonsAndTheTimelineSeek) {
    // The page goes by this duration, not by the two-second files, which gives the seeks room.
    record->duration = "00:25";
    open(ModelType::StemSplitter);
    // Steps of 10 s, held within the song: 20 + 10 ends at 25, and 5 - 10 at 0. behindBtn is the
    // one that goes forward.
    for (const auto& [button, time] : {std::pair{"behindBtn", "00:10"},
                                       {"behindBtn", "00:20"},
                                       {"behindBtn", "00:25"},
                                       {"frontBtn", "00:15"},
                                       {"frontBtn", "00:05"},
                                       {"frontBtn", "00:00"}}) {
        click(transport(), button);
        EXPECT_EQ(timeOf(transport()), time + QString(" / 00:25"));
    }

    auto* overlay = page->findChild<TimelinePlayheadOverlay*>();
    const WaveformWidget& waveform = *rows()[1]->multitrackWaveform();
    for (const int width : {1280, 1700}) {
        window.resize(width, 632);
        // A click before the new layout is in place would be aimed with the old width.
        EXPECT_TRUE(waitUntil([&] { return window.width() == width && overlay->width() == waveform.width() + 44; }));
        // Width 1700 aims at 17050 ms and expects 00:17; the extra 50 ms keep the rounding to a
        // pixel from falling back into 00:16.
        QTest::mouseClick(overlay, Qt::LeftButton, {},
                          overlay->mapFromGlobal(waveform.mapToGlobal(pointAt(waveform, width * 10 + 50))));
        EXPECT_EQ(timeOf(transport()), QString("00:%1 / 00:25").arg(width / 100));
    }

    // The overlay is 44 wider than the waveform and must still leave the slider's right end to the
    // mouse.
    auto& slider = child(*rows()[1], "horizontalSlider");
    EXPECT_EQ(page->childAt(slider.mapTo(page, QPoint(slider.width() - 2, slider.height() / 2))), &slider);

    // 120 is one notch of a wheel, which has to scroll three single steps.
    emit overlay->wheelTurned(-120);
    const QScrollBar& bar = *child<QScrollArea>(*page, "scrollArea").verticalScrollBar();
    EXPECT_EQ(bar.value(), 3 * bar.singleStep());
}

TEST_F(ResultPageTest, ARowPlaysItsOwnFileFromWhereItsWaveformWasClicked) {
    open(ModelType::RuvidRemover);
    const auto isPlaying = [&](int row) { return child<QPushButton>(*rows()[row], "playBtn").isChecked(); };
    EXPECT_EQ(window.focusWidget(), &child(*rows()[0], "playBtn"));
    click(*rows()[1], "playBtn");
    EXPECT_EQ(listener.listen(1000), tone(1, 1000));

    // Comes before the click, which makes playback move to another sink.
    listener.expectNewSink();
    auto& waveform = child<WaveformWidget>(*rows()[2], "frequencyWd");
    QTest::mouseClick(&waveform, Qt::LeftButton, {}, pointAt(waveform, 1800));
    EXPECT_EQ(timeOf(*rows()[2]), "00:01 / 00:02");
    EXPECT_TRUE(waitUntil([&] { return isPlaying(2) && !isPlaying(1); }));

    // Two seconds are more than the 0.2 s left after 1800 ms, so the track runs to its end and
    // stops.
    listener.listen(kFrames);
    EXPECT_TRUE(waitUntil([&] { return timeOf(*rows()[2]) == "00:02 / 00:02" && !isPlaying(2); }));
}

TEST_F(ResultPageTest, MutingRemembersTheVolumeAndAPressOnTheGrooveShowsIt) {
    open(ModelType::StemSplitter);
    DealSongPlayerItemWd& row = *rows()[0];
    auto& slider = child<QSlider>(row, "horizontalSlider");
    const auto toggleMute = [&] {
        click(row, "voiceBtn");
        return std::pair(row.volume(), child(row, "voiceBtn").property("customState").toString());
    };
    // The row starts muted, so the first press brings it to 100.
    EXPECT_EQ(toggleMute(), std::pair(100, QString("exist")));
    slider.setValue(37);
    EXPECT_EQ(toggleMute(), std::pair(0, QString("none")));
    EXPECT_EQ(toggleMute(), std::pair(37, QString("exist")));

    // A press on the groove moves the handle there at once. Four fifths of the width is about 80;
    // the tolerance takes up the width of the handle, by which its travel is shorter than the
    // groove.
    QTest::mousePress(&slider, Qt::LeftButton, {}, {slider.width() * 4 / 5, slider.height() / 2});
    EXPECT_NEAR(row.volume(), 82, 4);
    const auto* tip = shownWindow<BubbleTipsWidget>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->findChild<QLabel*>()->text(), QString::number(row.volume()));
    QTest::mouseRelease(&slider, Qt::LeftButton);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(ResultPageTest, OnlyASentRatingEndsTheRequestForOne) {
    open(ModelType::DrumRemover);
    const DealSongPlayerItemWd& rating = *rows().last();
    // Registered before the click, because the dialog has to be answered while the click is still
    // under way.
    whenShown<FeedbackDialog>([](FeedbackDialog& form) {
        EXPECT_TRUE(child<QAbstractButton>(form, "dissatisfiedBtn").isChecked());
        form.reject();
    });
    click(rating, "dislikeBtn");
    EXPECT_TRUE(rating.isVisible());

    whenShown<FeedbackDialog>([](FeedbackDialog& form) {
        // This signal stands for a rating that was sent; the first form was rejected without it,
        // and the row stayed.
        emit form.sFeedbackSubmitted();
        form.accept();
    });
    click(rating, "likeBtn");
    EXPECT_FALSE(rating.isVisible());
    EXPECT_EQ(SonaroDatabase::instance()->selectAllRecords()[record->file_path]->need_feedback, 0x4u);
}

TEST(TimelineRuler, LongerSongsGetWiderSteps) {
    // A limit belongs to the shorter step: 15000 ms still gets marks 1 s apart, 15001 ms gets them
    // 5 s apart.
    for (const auto& [durationMs, majorMs] :
         {std::pair{15'000, 1000}, {15'001, 5000}, {60'000, 5000}, {60'001, 10'000}, {300'001, 30'000}})
        EXPECT_EQ(tickStepsFor(durationMs).majorMs, majorMs) << durationMs;
}

} // namespace
