/*
 * Sets up what the page tests share: a stored song record, a listener in place of the sound
 * output, and the page in a shown window. A test calls open() to write the track files and load a
 * mode, then works on the widgets that rows() and transport() find.
 */
#pragma once

#include "app/GAnalytics.h"
#include "results/DealSongPlayerItemWd.h"
#include "results/DealSongPlayerWd.h"
#include "results/playback/Listener.h"
#include "support/AudioFiles.h"
#include "support/Signals.h"
#include "support/Widgets.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/SonaroDatabase.h"

#include <QJsonDocument>
#include <QLabel>

#include <gmock/gmock.h>

namespace test {

/// The result page in a window, and a song of two seconds whose tracks are tones of different pitch.
class PageFixture : public testing::Test {
protected:
    static constexpr int kFrames = 2 * kPlaybackRate;

    PageFixture() {
        SonaroDatabase::instance()->initSchema();
        record->file_path = toQString(std::filesystem::absolute(" My Song .wav"));
        record->duration = "00:02";
        SonaroDatabase::instance()->upsertRecord(record);
        SonaroDatabase::instance()->cacheRecord(record);
        window.setCentralWidget(page);
        window.resize(1280, 632);
        window.show();
    }

    static std::vector<float> tone(int track, int frames = kFrames) {
        // Track 3, for instance, is 800 Hz. Six tracks at 0.15 add up to 0.9 at most, so their mix
        // is not clipped.
        return Tone(200.0 * (track + 1), frames, kPlaybackRate, 2, 0.15f);
    }

    void open(int modelType) {
        const QList<ModelTrackInfo>& tracks = modelTypeInfo(modelType).tracks;
        for (int i = 0; i < tracks.size(); ++i) {
            // The path stays in the record, so a later open() that shares the field writes to the
            // same file.
            QString& path = record->*tracks[i].recordPathField;
            if (path.isEmpty())
                path = tracks[i].label + ".wav";
            WriteAudio(toPath(path), tone(i));
        }
        page->loadTask(record->id, modelType);
        // Handling an event can post another, so a single pass might leave the page unfinished.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    QList<DealSongPlayerItemWd*> rows() const { return page->findChildren<DealSongPlayerItemWd*>(); }
    QWidget& transport() const { return child(*page, "playerControlWd"); }
    static QString timeOf(const QWidget& owner) { return child<QLabel>(owner, "labTime").text(); }

    static QStringList sentEvents() {
        QStringList names;
        const QStringList queue = GAnalytics::instance()->saveQueue();
        for (int i = 0; i < queue.size(); i += 2)
            names << QJsonDocument::fromJson(queue[i].toUtf8())["events"][0]["name"].toString();
        return names;
    }

    AudioDealInfo* record = new AudioDealInfo;
    // Declared before the window: the page, which the window deletes, has the listener's sinks
    // until then.
    Listener listener;
    QMainWindow window;
    DealSongPlayerWd* page = new DealSongPlayerWd(nullptr, listener.sinks());
};

} // namespace test
