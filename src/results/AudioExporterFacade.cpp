/*
 * Connects the download controls of a result page to AudioExporter. The slots either open a popup
 * or choose an operation and hand it to runExport, where all exports meet. That takes a snapshot
 * of the task and settings, runs the operation on a pool thread and spins a nested event loop
 * until it ends, so other slots can run in between; m_exporting is what keeps them from starting a
 * second export.
 */
#include "results/AudioExporterFacade.h"

#include "app/Config.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "results/DealSongPlayerItemWd.h"
#include "results/DownloadChangeWd.h"
#include "results/DownloadEvents.h"
#include "results/DownloadFormatWd.h"
#include "results/DownloadingOverlay.h"
#include "results/PopupPlacement.h"
#include "results/export/AudioExporter.h"
#include "results/export/SixStems.h"
#include "results/export/Transcoder.h"
#include "tasks/ModelType.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace {

struct ExportOutcome {
    bool succeeded = false;
    QString outPath;
    QString error;
};

/// Keeps the window alive meanwhile. Should the program quit, the export is still finished.
ExportOutcome waitFor(const QFuture<ExportOutcome>& job) {
    QEventLoop loop;
    QFutureWatcher<ExportOutcome> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(job);
    loop.exec();
    return job.result();
}

/// True when the popup was open.
bool closeIfOpen(QWidget* popup) {
    return popup && popup->isVisible() && popup->close();
}

} // namespace

AudioExporterFacade::AudioExporterFacade(QWidget* page) : QObject(page), m_page(page) {}

// Keeps the pointer and makes no copy, so the record must outlive its use here or be replaced by
// another call. Null means no record.
void AudioExporterFacade::setTask(const AudioDealInfo* record, int modelType) {
    m_record = record;
    m_modelType = modelType;
}

void AudioExporterFacade::onCombAudioFormatClicked() {
    if (m_exporting || closeIfOpen(m_formatPopup))
        return;
    sendAnalyticsEvent("results_download_settings_popup");
    auto* popup = new DownloadFormatWd(m_page, m_formatCombo && m_formatCombo->currentText() == "wav");
    m_formatPopup = popup;
    // The popup is both sender and captured pointer, so the lambda cannot run after it is
    // destroyed.
    connect(popup, &DownloadFormatWd::sPopupSizeChanged, this,
            [this, popup] { placePopupBelow(popup, m_formatCombo); });
    if (m_formatCombo)
        connect(popup, &DownloadFormatWd::sAudioFormatSelected, m_formatCombo, &QComboBox::setCurrentText);
    showPopupBelow(popup, m_formatCombo);
}

void AudioExporterFacade::onCombDownloadClicked() {
    // The stem splitter lets the user choose between stems and a mix first; other models export
    // all tracks at once.
    if (isStemSplitter())
        toggleChooser();
    else
        runExport(nullptr, &AudioExporter::exportAllTracks, allTracksDownloadEvents(m_modelType));
}

void AudioExporterFacade::onItemDownloadRequested(DealSongPlayerItemWd* item) {
    runExport(item, &AudioExporter::exportTrack, trackDownloadEvents(m_record, m_modelType, item->filePath()));
}

void AudioExporterFacade::onMixVolumeChanged(const QString& path, double volume) {
    // The chooser counts in whole percent. Rounding matters: 0.29 * 100 is slightly below 29 in
    // floating point and would be cut to 28.
    if (m_chooser)
        m_chooser->setVolumes({{stemLabelForPath(path), qRound(volume * 100)}});
}

bool AudioExporterFacade::isStemSplitter() const {
    return m_modelType == ModelType::StemSplitter;
}

void AudioExporterFacade::toggleChooser() {
    if (m_exporting || closeIfOpen(m_chooser))
        return;
    m_chooser = new DownloadChangeWd(m_page);
    // A new chooser starts from the volumes of the rows; while it exists, onMixVolumeChanged
    // passes later changes on.
    m_chooser->setVolumes(collectStemVolumes());
    connect(m_chooser, &DownloadChangeWd::sDownloadStemsRequested, this, &AudioExporterFacade::exportStems);
    connect(m_chooser, &DownloadChangeWd::sDownloadMixRequested, this, &AudioExporterFacade::exportMix);
    showPopupBelow(m_chooser, m_downloadCombo);
}

void AudioExporterFacade::exportStems(const QStringList& stemKeys) {
    // Captures the keys by value, since the operation runs on another thread.
    const auto operation = [stemKeys](const AudioExporter& exporter, QString* outPath, QString* error) {
        return exporter.exportStems(stemKeys, outPath, error);
    };
    runExport(nullptr, operation, stemsDownloadEvents(stemKeys));
}

void AudioExporterFacade::exportMix() {
    runExport(nullptr, &AudioExporter::exportMix, mixDownloadEvents());
}

// Copies the record and reads widgets and settings, so it must run on the GUI thread before the
// job starts. Without an item the track's label and path stay empty. The format is normalised, `
// WAV ` becoming `wav`.
ExportRequest AudioExporterFacade::buildExportRequest(const DealSongPlayerItemWd* item) const {
    return {.record = m_record ? std::optional(*m_record) : std::nullopt,
            .modelType = m_modelType,
            .saveFolder = StoragePath::instance()->nativeSaveLocationOrDownloads(),
            .trackLabel = item ? item->displayName() : QString(),
            .trackPath = item ? item->filePath() : QString(),
            .volumes = collectStemVolumes(),
            .format = Config::instance()->getSettingDownloadFormat().trimmed().toLower(),
            .sampleRate = exportSampleRateSetting(),
            .bitDepth = exportBitDepthSetting()};
}

void AudioExporterFacade::runExport(const DealSongPlayerItemWd* item, const Operation& operation,
                                    const QStringList& successEvents) {
    if (m_exporting)
        return;
    // Sets m_exporting, and so must come before waitFor, whose event loop can deliver further
    // clicks.
    showDownloadingOverlay();
    // The page may be destroyed while the nested loop runs, and this object with it as its child.
    // No member may be touched after waitFor until this has been checked.
    const QPointer self(this);
    // The request is built while the lambda is created, on the calling thread; the job uses only
    // its own copies, so `item` and m_record may change meanwhile.
    const ExportOutcome outcome = waitFor(QtConcurrent::run([operation, request = buildExportRequest(item)] {
        ExportOutcome result;
        result.succeeded = operation(AudioExporter(request), &result.outPath, &result.error);
        return result;
    }));
    if (!self)
        return;
    hideDownloadingOverlay();

    if (outcome.succeeded) {
        for (const QString& name : successEvents)
            sendAnalyticsEvent(name);
        showToast(tr("Saved to %1").arg(QDir::toNativeSeparators(outcome.outPath)));
    } else if (!outcome.error.isEmpty()) {
        AutoCloseFailedBox::showMessage(outcome.error, m_page->window()->geometry(), m_page->window(), false);
    }
}

void AudioExporterFacade::showToast(const QString& text) {
    AutoCloseMessageBox::showNotice(text, m_page, AutoCloseMessageBox::kGreenStyle);
}

// The overlay is a child of the window and is reused between exports. The QPointer turns null if
// it is destroyed, and the next export then makes another.
void AudioExporterFacade::ensureDownloadingOverlay() {
    if (!m_overlay)
        m_overlay = new DownloadingOverlay(m_page->window());
}

void AudioExporterFacade::showDownloadingOverlay() {
    m_exporting = true;
    ensureDownloadingOverlay();
    emit showMainMaskRequested(true);
    m_overlay->showWithText(tr("Downloading"));
}

void AudioExporterFacade::hideDownloadingOverlay() {
    m_exporting = false;
    m_overlay->hide();
    emit showMainMaskRequested(false);
}

// Empty for models other than the stem splitter. Rows whose path is none of the record's stems are
// left out.
QMap<QString, int> AudioExporterFacade::collectStemVolumes() const {
    QMap<QString, int> volumes;
    if (!isStemSplitter() || !m_rowsContainer)
        return volumes;
    for (const DealSongPlayerItemWd* row : m_rowsContainer->findChildren<DealSongPlayerItemWd*>()) {
        if (const QString label = stemLabelForPath(row->filePath()); !label.isEmpty())
            volumes[label] = row->volume();
    }
    return volumes;
}

QString AudioExporterFacade::stemLabelForPath(const QString& path) const {
    for (const SixStem& stem : kSixStems) {
        // Each stem holds a pointer to the record's member with its path. The check for an empty
        // path is needed because a stem that the record lacks may have an empty path too, and
        // would match.
        if (m_record && !path.isEmpty() && m_record->*stem.path == path)
            return stem.volumeKey;
    }
    return {};
}
