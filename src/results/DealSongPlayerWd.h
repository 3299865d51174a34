#pragma once

#include "results/playback/AudioSink.h"

#include <QWidget>

#include <memory>

class AudioDealInfo;
class AudioExporterFacade;
class DealSongPlayerItemWd;
class Playback;
class TimelineController;
struct ModelTrackInfo;

namespace Ui {
class DealSongPlayerWd;
}

/// The result page: the tracks of one finished task, to be listened to and exported.
class DealSongPlayerWd : public QWidget {
    Q_OBJECT

public:
    explicit DealSongPlayerWd(QWidget* parent = nullptr, SinkFactory openSink = openSoundDevice);
    ~DealSongPlayerWd() override;

    /// The page stays empty for an id without a record.
    void loadTask(int audioId, int modelType);

    /// Falls silent at once and lets go of the files.
    void shutdownPlayers();

signals:
    void sBackBtnClicked();
    void sShowMainMask(bool isShow);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onSeekRequested(double posMs);
    void onPlayPauseClicked();
    void onSinglePlayPauseClicked(const QString& fileName, bool checked);

private:
    void setUpExportControls();
    void setUpTransport();
    bool isMultitrack() const;

    void showSongName(const AudioDealInfo* record);
    void updateDownloadControls();
    void clearRows();
    void addTrackRow(const ModelTrackInfo& track, const AudioDealInfo& record);
    void addRatingRow(AudioDealInfo* record);
    void setupPlayers(const AudioDealInfo& record);

    int sendingTrack() const;
    void skip(qint64 ms);
    void showPlayback();

    void leave();

    std::unique_ptr<Ui::DealSongPlayerWd> ui;
    Playback* m_playback;
    AudioExporterFacade* m_exporter;
    TimelineController* m_timeline = nullptr;
    int m_modelType = 0;
    QList<DealSongPlayerItemWd*> m_trackRows;
};
