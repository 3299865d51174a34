#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class AudioDealInfo;
class BubbleTipsWidget;
class WaveformWidget;

namespace Ui {
class DealSongPlayerItemWd;
}

/// A row of the result page: a track with its own play button, a stem with its volume, or the request for a rating.
/// It owns no player, and none of its setters emits a signal.
class DealSongPlayerItemWd : public QWidget {
    Q_OBJECT

public:
    explicit DealSongPlayerItemWd(QWidget* parent = nullptr);
    ~DealSongPlayerItemWd() override;

    void setMultitrackRow(bool multitrack);

    /// `label` is the catalogue's, untranslated.
    void setTrack(const QString& label, const QString& filePath, const QString& durationText);
    void setTrackColors(const QString& background, const QString& accent);
    void setPositionMs(qint64 ms);
    void setDurationMs(qint64 ms);
    void setPlaying(bool playing);

    /// From 0 to 1.
    void setVolume(double volume);

    QString filePath() const { return m_filePath; }
    QString displayName() const;

    /// In percent.
    int volume() const;

    WaveformWidget* multitrackWaveform() const;

    /// Turns the row into the rating row.
    void setFeedbackMode(const QString& feedbackType);
    void setFeedbackRecord(int modelType, AudioDealInfo* record);

signals:
    void sPlayBtnClicked(const QString& fileName, bool checked);
    void positionChanged(double position);
    void sVolumeChanged(const QString& fileName, double volume);
    void sDownloadBtnClicked();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onPlayBtnToggled(bool checked);
    void onVoiceBtnClicked();
    void onVolumeSliderChanged(int percent);

private:
    void setUpVolumeControls();
    void showPage(QWidget* page);
    void showName();
    void showMuteState();
    void showVolumeTip();
    void openFeedback(bool satisfied);
    void onFeedbackSubmitted();

    std::unique_ptr<Ui::DealSongPlayerItemWd> ui;
    QString m_label;
    QString m_filePath;
    QString m_durationText;
    qint64 m_positionMs = 0;
    int m_rememberedVolume = 100;
    QPointer<BubbleTipsWidget> m_volumeTip;
    QString m_feedbackType;
    int m_feedbackModelType = 0;
    AudioDealInfo* m_feedbackRecord = nullptr;
};
