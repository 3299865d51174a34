#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

class AudioDealInfo;
class AudioExporter;
class DealSongPlayerItemWd;
class DownloadChangeWd;
class DownloadFormatWd;
class DownloadingOverlay;
class QComboBox;
struct ExportRequest;

/// Serves the result page's download controls: opens their popups, runs an export on the thread pool behind an overlay,
/// and tells how it went. A slot that exports returns when the export is over; until then further requests are ignored.
class AudioExporterFacade : public QObject {
    Q_OBJECT

public:
    explicit AudioExporterFacade(QWidget* page);

    void setFormatCombo(QComboBox* combo) { m_formatCombo = combo; }
    void setDownloadCombo(QComboBox* combo) { m_downloadCombo = combo; }
    void setRowsContainer(QWidget* container) { m_rowsContainer = container; }
    void setTask(const AudioDealInfo* record, int modelType);

signals:
    void showMainMaskRequested(bool isShow);

public slots:
    void onCombAudioFormatClicked();
    void onCombDownloadClicked();
    void onItemDownloadRequested(DealSongPlayerItemWd* item);
    void onMixVolumeChanged(const QString& path, double volume);

private:
    using Operation = std::function<bool(const AudioExporter&, QString* outPath, QString* error)>;

    bool isStemSplitter() const;
    void toggleChooser();
    void exportStems(const QStringList& stemKeys);
    void exportMix();
    ExportRequest buildExportRequest(const DealSongPlayerItemWd* item) const;
    void runExport(const DealSongPlayerItemWd* item, const Operation& operation, const QStringList& successEvents);
    void showToast(const QString& text);
    void ensureDownloadingOverlay();
    void showDownloadingOverlay();
    void hideDownloadingOverlay();
    QMap<QString, int> collectStemVolumes() const;
    QString stemLabelForPath(const QString& path) const;

    QWidget* m_page;
    const AudioDealInfo* m_record = nullptr;
    int m_modelType = 0;
    bool m_exporting = false;
    QComboBox* m_formatCombo = nullptr;
    QComboBox* m_downloadCombo = nullptr;
    QWidget* m_rowsContainer = nullptr;
    QPointer<DownloadingOverlay> m_overlay;
    QPointer<DownloadFormatWd> m_formatPopup;
    QPointer<DownloadChangeWd> m_chooser;
};
