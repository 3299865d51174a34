#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DownloadFormatWd;
}

/// The "Download Settings" popup. Nothing is stored unless the user saves.
class DownloadFormatWd : public QWidget {
    Q_OBJECT

public:
    DownloadFormatWd(QWidget* parent, bool wav);
    ~DownloadFormatWd() override;

signals:
    /// "mp3" or "wav", once the settings are stored.
    void sAudioFormatSelected(const QString& format);
    void sPopupSizeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updatePopupSize();
    void onSaveBtnClicked();

    std::unique_ptr<Ui::DownloadFormatWd> ui;
};
