/*
 * Builds the result page for one task and links its rows, the Playback object, the timeline and
 * the exporter. loadTask unloads the previous task, replaces the rows and loads Playback with
 * their file paths. A row's index in m_trackRows is also its track number in Playback, and seeks,
 * volumes and play states rely on that match. User actions become requests to Playback, whose
 * changed signal runs showPlayback to bring the rows, the transport and the timeline up to date.
 */
#include "results/DealSongPlayerWd.h"

#include "ui_DealSongPlayerWd.h"

#include "app/AnimatedShadowController.h"
#include "app/Config.h"
#include "app/GAnalytics.h"
#include "app/TimeText.h"
#include "results/AudioExporterFacade.h"
#include "results/DealSongPlayerItemWd.h"
#include "results/TimelineController.h"
#include "results/playback/Playback.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/SonaroDatabase.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextDocument>

namespace {

constexpr qint64 kSkipMs = 10000;

/// The transport and the timeline serve the mix, for which any of its tracks stands.
constexpr int kMix = 0;

// Sends the general event first, then one for the mode; a model type without an id is counted in
// the general one alone.
void reportPlayEvent(int modelType) {
    sendAnalyticsEvent("result_play");
    if (const QString id = modelTypeId(modelType); !id.isEmpty())
        sendAnalyticsEvent("result_play_" + id);
}

/// The mix opens as a backing track, without the voice.
double initialStemVolume(const AudioDealInfo& record, const QString& path) {
    // The path is checked for being empty first, because an empty one would equal an empty
    // stem_ruvid_path and mute a track that has no file.
    return !path.isEmpty() && path == record.stem_ruvid_path ? 0 : 1;
}

QString songDisplayName(const AudioDealInfo& record) {
    // completeBaseName drops just the last suffix, so "a.b.mp3" gives "a.b". A name that is empty
    // after trimming falls back to the record's title.
    const QString name = QFileInfo(record.file_path).completeBaseName().trimmed();
    return name.isEmpty() ? record.title : name;
}

QString clockText(qint64 ms) {
    // The division drops the started second: 61999 ms is shown as 61 seconds.
    return formatClockTime(static_cast<int>(ms / 1000));
}

} // namespace

DealSongPlayerWd::DealSongPlayerWd(QWidget* parent, SinkFactory openSink)
    : QWidget(parent),
      ui(std::make_unique<Ui::DealSongPlayerWd>()),
      m_playback(new Playback(std::move(openSink), this)),
      m_exporter(new AudioExporterFacade(this)) {
    ui->setupUi(this);
    connect(ui->backBtn, &QPushButton::clicked, this, &DealSongPlayerWd::leave);
    setUpExportControls();
    setUpTransport();
}

// Unloads while the form and the rows still exist, since showPlayback, which is connected to
// Playback, uses both.
DealSongPlayerWd::~DealSongPlayerWd() {
    shutdownPlayers();
}

void DealSongPlayerWd::setUpExportControls() {
    m_exporter->setFormatCombo(ui->combAudioFormat);
    m_exporter->setDownloadCombo(ui->combDownload);
    m_exporter->setRowsContainer(ui->scrollAreaWidgetContents);
    connect(m_exporter, &AudioExporterFacade::showMainMaskRequested, this, &DealSongPlayerWd::sShowMainMask);
    connect(ui->combAudioFormat, &ButtonComboBox::clicked, m_exporter, &AudioExporterFacade::onCombAudioFormatClicked);
    connect(ui->combDownload, &ButtonComboBox::clicked, m_exporter, &AudioExporterFacade::onCombDownloadClicked);
    // Both download buttons lead to the same slot, as updateDownloadControls shows just one of
    // them at a time.
    connect(ui->singleNoiseRemoverBtn, &QPushButton::clicked, m_exporter, &AudioExporterFacade::onCombDownloadClicked);
    AnimatedShadowController::install(ui->singleNoiseRemoverBtn);
    AnimatedShadowController::install(ui->combDownload);
    ui->combAudioFormat->setCurrentText(Config::instance()->getSettingDownloadFormat().toLower());
}

void DealSongPlayerWd::setUpTransport() {
    // The timeline is created before Playback's changed signal is connected, because showPlayback
    // uses it without a null check.
    m_timeline = new TimelineController(ui->verticalLayout_2, ui->scrollArea);
    connect(m_timeline, &TimelineController::seekRequested, this, &DealSongPlayerWd::onSeekRequested);
    // A click arrives after a checkable button has changed its state, so onPlayPauseClicked reads
    // the state the user asked for.
    connect(ui->playBtn, &QPushButton::clicked, this, &DealSongPlayerWd::onPlayPauseClicked);
    connect(ui->frontBtn, &QPushButton::clicked, this, [this] { skip(-kSkipMs); });
    connect(ui->behindBtn, &QPushButton::clicked, this, [this] { skip(kSkipMs); });
    connect(m_playback, &Playback::changed, this, &DealSongPlayerWd::showPlayback);
    connect(m_playback, &Playback::playStarted, this, [this] { reportPlayEvent(m_modelType); });
}

bool DealSongPlayerWd::isMultitrack() const {
    return m_modelType == ModelType::StemSplitter;
}

// Replaces whatever the page showed. Playback is unloaded before the rows it plays for are
// deleted, and m_modelType is set early because isMultitrack, updateDownloadControls, addRatingRow
// and setupPlayers depend on it. Without a record or tracks it stops once the old rows are gone.
void DealSongPlayerWd::loadTask(int audioId, int modelType) {
    AudioDealInfo* record = SonaroDatabase::instance()->findRecordById(audioId);
    const ModelTypeInfo& mode = modelTypeInfo(modelType);
    m_playback->unload();
    m_modelType = modelType;
    m_exporter->setTask(record, modelType);
    showSongName(record);
    updateDownloadControls();
    ui->bottomWd->setVisible(mode.showPlayerControls);
    ui->widget_3->setVisible(mode.tracks.size() >= 3);
    clearRows();
    if (!record || mode.tracks.isEmpty())
        return;

    for (const ModelTrackInfo& track : mode.tracks)
        addTrackRow(track, *record);
    // The rating row is left out of m_trackRows, so it never takes a track number. It is offered
    // while the record has no feedback for this mode.
    if (!record->hasFeedback(modelType))
        addRatingRow(record);
    ui->verticalLayout_3->addStretch(1);
    setupPlayers(*record);
    if (isMultitrack()) {
        m_timeline->setRows(m_trackRows);
        ui->playBtn->setFocus();
    } else {
        // There is at least one row here, since a mode without tracks has returned above.
        m_trackRows.first()->setFocus();
    }
}

void DealSongPlayerWd::shutdownPlayers() {
    m_playback->unload();
}

void DealSongPlayerWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi puts back the form's texts, so the caption that depends on the mode is
        // chosen again.
        updateDownloadControls();
    }
    QWidget::changeEvent(event);
}

void DealSongPlayerWd::showSongName(const AudioDealInfo* record) {
    const QString name = record ? songDisplayName(*record) : QString();
    QLabel* label = ui->labSongName;
    // The style sheet may change the font when the label is polished. Doing that first makes the
    // width used for eliding the one that will be drawn.
    label->ensurePolished();
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->contentsRect().width()));
    // A tool tip that looks like markup is shown as such.
    label->setToolTip(Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name);
}

void DealSongPlayerWd::updateDownloadControls() {
    ui->singleNoiseRemoverBtn->setText(m_modelType == ModelType::NoiseRemover ? tr("Download") : tr("Download All"));
    ui->singleNoiseRemoverBtn->setVisible(!isMultitrack());
    ui->combDownload->setVisible(isMultitrack());
    ui->combDownload->updateGeometry();
}

void DealSongPlayerWd::clearRows() {
    // The list and the timeline drop their row pointers before the widgets are deleted, so neither
    // is left holding a dangling one.
    m_trackRows.clear();
    m_timeline->setRows({});
    // takeAt hands over the layout item but not its widget: the unique_ptr frees the item, the
    // delete frees the row. For the stretch at the end widget() is null, and deleting null does
    // nothing.
    while (const std::unique_ptr<QLayoutItem> item{ui->verticalLayout_3->takeAt(0)})
        delete item->widget();
    ui->scrollArea->verticalScrollBar()->setValue(0);
}

void DealSongPlayerWd::addTrackRow(const ModelTrackInfo& track, const AudioDealInfo& record) {
    // The index is taken before the append, so it is the place this row will get. Rows are
    // appended or cleared together, so the copy held by the lambda below stays right for the row's
    // life.
    const int index = m_trackRows.size();
    const QString path = track.recordPathField ? record.*track.recordPathField : QString();
    auto* row = new DealSongPlayerItemWd(ui->scrollAreaWidgetContents);
    row->setMultitrackRow(track.multitrackRow);
    row->setTrack(track.label, path, record.duration);
    row->setTrackColors(track.background, track.accent);
    // This emits nothing, so Playback does not learn the volume from here; setupPlayers passes it
    // on after loading.
    row->setVolume(initialStemVolume(record, path));

    connect(row, &DealSongPlayerItemWd::positionChanged, this, &DealSongPlayerWd::onSeekRequested);
    connect(row, &DealSongPlayerItemWd::sPlayBtnClicked, this, &DealSongPlayerWd::onSinglePlayPauseClicked);
    connect(row, &DealSongPlayerItemWd::sVolumeChanged, this, [this, index](const QString& file, double volume) {
        m_playback->setVolume(index, volume);
        m_exporter->onMixVolumeChanged(file, volume);
    });
    connect(row, &DealSongPlayerItemWd::sDownloadBtnClicked, this,
            [this, row] { m_exporter->onItemDownloadRequested(row); });
    ui->verticalLayout_3->addWidget(row);
    m_trackRows.append(row);
}

void DealSongPlayerWd::addRatingRow(AudioDealInfo* record) {
    auto* row = new DealSongPlayerItemWd(ui->scrollAreaWidgetContents);
    row->setFeedbackMode(modelTypeInfo(m_modelType).title);
    row->setFeedbackRecord(m_modelType, record);
    ui->verticalLayout_3->addWidget(row);
}

// Loads the tracks in row order, which gives each row its track number. The volumes follow the
// load and are read back from the rows as percent: 35 becomes 0.35.
void DealSongPlayerWd::setupPlayers(const AudioDealInfo& record) {
    QStringList paths;
    for (const DealSongPlayerItemWd* row : std::as_const(m_trackRows))
        paths.append(row->filePath());
    m_playback->load(isMultitrack() ? Playback::Mode::Multitrack : Playback::Mode::Single, paths,
                     parseClockTime(record.duration) * qint64{1000});
    for (int track = 0; track < m_trackRows.size(); ++track)
        m_playback->setVolume(track, m_trackRows[track]->volume() / 100.0);
}

/// The track whose row sent the signal being handled; the mix for any other sender.
int DealSongPlayerWd::sendingTrack() const {
    // The cast gives null for other senders, which is in no row and yields -1. So the second row
    // gives track 1, while the timeline gives kMix.
    const int track = m_trackRows.indexOf(qobject_cast<DealSongPlayerItemWd*>(sender()));
    return track < 0 ? kMix : track;
}

void DealSongPlayerWd::onSeekRequested(double posMs) {
    m_playback->requestSeek(sendingTrack(), static_cast<qint64>(posMs));
}

void DealSongPlayerWd::onPlayPauseClicked() {
    m_playback->setPlaying(kMix, ui->playBtn->isChecked());
}

void DealSongPlayerWd::onSinglePlayPauseClicked(const QString& /*fileName*/, bool checked) {
    m_playback->setPlaying(sendingTrack(), checked);
}

void DealSongPlayerWd::skip(qint64 ms) {
    // The sum goes on without being clamped here: a step back from 4000 ms asks for -6000.
    m_playback->requestSeek(kMix, m_playback->positionMs(kMix) + ms);
}

// Runs on each change of Playback and copies its state to the widgets. For a row the position
// comes after the play state, because setPositionMs may release the button on reaching the end.
void DealSongPlayerWd::showPlayback() {
    const qint64 durationMs = m_playback->durationMs();
    for (int track = 0; track < m_trackRows.size(); ++track) {
        m_trackRows[track]->setDurationMs(durationMs);
        m_trackRows[track]->setPlaying(m_playback->isPlaying(track));
        m_trackRows[track]->setPositionMs(m_playback->positionMs(track));
    }
    const qint64 positionMs = m_playback->positionMs(kMix);
    // setChecked emits toggled but not clicked, so this does not come back as a request through
    // onPlayPauseClicked.
    ui->playBtn->setChecked(m_playback->isPlaying(kMix));
    ui->labTime->setText(clockText(positionMs) + " / " + clockText(durationMs));
    m_timeline->update(durationMs, positionMs);
}

void DealSongPlayerWd::leave() {
    sendAnalyticsEvent("result_back");
    // Unloading comes before the signal, so playback has been told to stop by the time a receiver
    // switches pages.
    m_playback->unload();
    emit sBackBtnClicked();
}
