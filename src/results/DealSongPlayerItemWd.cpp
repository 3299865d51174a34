/*
 * Shows one row of the result page as a stack of three pages: a lone track, a stem of a mix, or a
 * request for a rating. State comes in through the setters, and what the user does goes out as
 * signals, with the file path on those for play and volume. The slider's value is the row's
 * volume, and the mute button works by moving that slider. setTrack has to come before the first
 * position, because setPositionMs writes the time label with the duration text stored there.
 */
#include "results/DealSongPlayerItemWd.h"

#include "ui_DealSongPlayerItemWd.h"

#include "account/FeedbackDialog.h"
#include "app/AnimatedShadowController.h"
#include "app/Theme.h"
#include "app/TimeText.h"
#include "app/WidgetProperties.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/BubbleTipsWidget.h"

#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <array>

namespace {

/// The labels of the mode catalogue.
constexpr std::array kTrackNames{
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Original"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Vocals"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Ruvid"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Instrumental"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Drums"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "No Drum"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Bass"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "No Bass"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Piano"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "No Piano"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Guitar"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "No Guitar"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Other"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Lead Ruvid"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Cleaned"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "No Echo & Reverb"),
    QT_TRANSLATE_NOOP("DealSongPlayerItemWd", "Echo & Reverb"),
};

/// A press on the groove moves the handle straight there. It wraps a style of its own: a proxy deletes what it wraps.
class CSliderStyle : public QProxyStyle {
public:
    // QWidget::setStyle takes no ownership, so the style is made a child of the owner and goes
    // with it.
    explicit CSliderStyle(QObject* owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

/// A glow all around, in place of the shadow that falls to one side.
void installGlow(QWidget* button) {
    // Offsets of zero keep the blur centred on the button. The pair type turns the whole numbers
    // into doubles, so each property holds a double. They are set ahead of install, so the
    // controller can find them from the start.
    constexpr auto kLook = std::to_array<std::pair<const char*, double>>({
        {"shadowHoverBlurRatio", 0.92},
        {"shadowHoverOffsetXRatio", 0},
        {"shadowHoverOffsetYRatio", 0},
        {"shadowHoverAlpha", 160},
        {"shadowPressedBlurRatio", 0.68},
        {"shadowPressedOffsetXRatio", 0},
        {"shadowPressedOffsetYRatio", 0},
        {"shadowPressedAlpha", 132},
    });
    for (const auto& [name, value] : kLook)
        button->setProperty(name, value);
    AnimatedShadowController::install(button);
}

QFont volumeTipFont() {
    return {"Open Sans", 12, QFont::DemiBold};
}

BubbleTipsWidget* createVolumeTip(QWidget* window) {
    auto* tip = new BubbleTipsWidget(window, false);
    const QColor fill(accentColor());
    tip->setBackgroundColor(fill.red(), fill.green(), fill.blue(), 255);
    tip->setArrow(BubbleTipsWidget::ArrowBottom, 0.5);
    tip->setRadius(14);
    tip->setTextAlignment(Qt::AlignCenter);
    tip->setTextFont(volumeTipFont());
    tip->setTipMargins(6, 2, 6);
    // Taking the focus would end the drag that shows it.
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    return tip;
}

// Returns the handle's rectangle in the slider's own coordinates. The option is filled by hand
// because QSlider::initStyleOption is protected; its minimum keeps the default of 0, so the result
// fits a slider that starts at 0. sliderPosition is used because it follows the handle during a
// drag.
QRect handleRect(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.maximum = slider.maximum();
    option.sliderPosition = option.sliderValue = slider.sliderPosition();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}

} // namespace

DealSongPlayerItemWd::DealSongPlayerItemWd(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DealSongPlayerItemWd>()) {
    ui->setupUi(this);
    // The page calls setFocus on the first row when the task is not multitrack; the proxy passes
    // that focus on to the play button.
    setFocusProxy(ui->playBtn);
    connect(ui->playBtn, &QPushButton::toggled, this, &DealSongPlayerItemWd::onPlayBtnToggled);
    for (QPushButton* button : {ui->singleDownloadBtn, ui->moreDownloadBtn}) {
        connect(button, &QPushButton::clicked, this, &DealSongPlayerItemWd::sDownloadBtnClicked);
        installGlow(button);
    }
    for (WaveformWidget* waveform : {ui->frequencyWd, ui->frequencyMoreWd})
        connect(waveform, &WaveformWidget::positionChanged, this, &DealSongPlayerItemWd::positionChanged);
    connect(ui->likeBtn, &QPushButton::clicked, this, [this] { openFeedback(true); });
    connect(ui->dislikeBtn, &QPushButton::clicked, this, [this] { openFeedback(false); });
    setUpVolumeControls();
}

// The tip is created for the window, not for the row, so the row deletes it. If the window went
// first, the QPointer is null and the delete does nothing. The destructor is defined here because
// unique_ptr needs the complete Ui type.
DealSongPlayerItemWd::~DealSongPlayerItemWd() {
    delete m_volumeTip;
}

void DealSongPlayerItemWd::setUpVolumeControls() {
    QSlider* slider = ui->horizontalSlider;
    slider->setStyle(new CSliderStyle(slider));
    showMuteState();
    connect(ui->voiceBtn, &QPushButton::clicked, this, &DealSongPlayerItemWd::onVoiceBtnClicked);
    connect(slider, &QSlider::sliderPressed, this, &DealSongPlayerItemWd::showVolumeTip);
    connect(slider, &QSlider::sliderMoved, this, &DealSongPlayerItemWd::showVolumeTip);
    connect(slider, &QSlider::sliderReleased, this, [this] {
        if (m_volumeTip)
            m_volumeTip->hide();
    });
    // valueChanged also follows the keyboard and the mute button, so each way of changing the
    // volume reaches onVolumeSliderChanged, not just a drag.
    connect(slider, &QSlider::valueChanged, this, &DealSongPlayerItemWd::onVolumeSliderChanged);
}

void DealSongPlayerItemWd::setMultitrackRow(bool multitrack) {
    showPage(multitrack ? ui->morePage : ui->singlePage);
    // A stem row has no playhead of its own; the page hands the position of the mix to its
    // timeline instead.
    ui->frequencyMoreWd->setPlayheadVisible(!multitrack);
}

void DealSongPlayerItemWd::setTrack(const QString& label, const QString& filePath, const QString& durationText) {
    m_label = label;
    m_filePath = filePath;
    m_durationText = durationText;
    showName();
    // The untouched source has nothing to download, so its button is hidden, whatever the letter
    // case of the label.
    ui->singleDownloadBtn->setVisible(label.compare("Original", Qt::CaseInsensitive) != 0);
    // The starting time takes the shape of the total: "03:25" has one colon and gives "00:00 /
    // 03:25", while "01:02:03" gives "00:00:00 / 01:02:03".
    ui->labTime->setText(QString(durationText.count(':') == 1 ? "00:00 / %1" : "00:00:00 / %1").arg(durationText));
    setDurationMs(parseClockTime(durationText) * qint64{1000});
    for (WaveformWidget* waveform : {ui->frequencyWd, ui->frequencyMoreWd})
        waveform->setAudioFile(filePath);
}

void DealSongPlayerItemWd::setTrackColors(const QString& background, const QString& accent) {
    for (WaveformWidget* waveform : {ui->frequencyWd, ui->frequencyMoreWd}) {
        waveform->setStyleSheet(QString("QWidget{border: none; background:%1;}").arg(background));
        waveform->setWaveColor(accent);
    }
}

void DealSongPlayerItemWd::setPositionMs(qint64 ms) {
    // Repeated positions cost nothing. As m_positionMs starts at 0, a new row that is told 0 keeps
    // the label setTrack wrote.
    if (std::exchange(m_positionMs, ms) == ms)
        return;
    for (WaveformWidget* waveform : {ui->frequencyWd, ui->frequencyMoreWd})
        waveform->setPosition(ms);
    const QString elapsed = formatClockTime(static_cast<int>(ms / 1000));
    ui->labTime->setText(QString("%1 / %2").arg(elapsed, m_durationText));
    // The end is recognised by the text, to the whole second, so the button comes up as soon as
    // both halves of the label read the same. setPlaying is silent, so this changes the button
    // without asking for a pause.
    if (elapsed == m_durationText)
        setPlaying(false);
}

void DealSongPlayerItemWd::setDurationMs(qint64 ms) {
    for (WaveformWidget* waveform : {ui->frequencyWd, ui->frequencyMoreWd})
        waveform->setDuration(ms);
}

void DealSongPlayerItemWd::setPlaying(bool playing) {
    // Without the blocker, toggled would run onPlayBtnToggled, and a state reported by the player
    // would go back to it as a request from the user.
    const QSignalBlocker blocker(ui->playBtn);
    ui->playBtn->setChecked(playing);
}

void DealSongPlayerItemWd::setVolume(double volume) {
    const QSignalBlocker blocker(ui->horizontalSlider);
    // Rounding matters: 0.29 * 100 comes out just under 29 as a double and would be cut to 28. The
    // blocker keeps onVolumeSliderChanged from running, which is why showMuteState is called by
    // hand below.
    ui->horizontalSlider->setValue(qRound(volume * 100));
    // Zero is not remembered. A stem that opens muted keeps the initial 100, so the first click on
    // the mute button brings it to full volume.
    if (this->volume() > 0)
        m_rememberedVolume = this->volume();
    showMuteState();
}

// Translates at the time of the call, so a language change needs no new label. The match is
// case-sensitive, and a label outside the catalogue is returned as it is.
QString DealSongPlayerItemWd::displayName() const {
    for (const char* name : kTrackNames) {
        if (m_label == name)
            return tr(name);
    }
    return m_label;
}

int DealSongPlayerItemWd::volume() const {
    return ui->horizontalSlider->value();
}

WaveformWidget* DealSongPlayerItemWd::multitrackWaveform() const {
    return ui->frequencyMoreWd;
}

void DealSongPlayerItemWd::setFeedbackMode(const QString& feedbackType) {
    m_feedbackType = feedbackType;
    showPage(ui->feedPage);
}

// The row keeps the bare pointer without owning it, so the record must outlive the row. A
// modelType of 0 means that nothing will be stored.
void DealSongPlayerItemWd::setFeedbackRecord(int modelType, AudioDealInfo* record) {
    m_feedbackModelType = modelType;
    m_feedbackRecord = record;
}

void DealSongPlayerItemWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi puts back the form's own texts, so the track's name has to be written
        // again after it.
        showName();
    }
    QWidget::changeEvent(event);
}

void DealSongPlayerItemWd::showPage(QWidget* page) {
    ui->stackedWidget->setCurrentWidget(page);
    // The row is as tall as the page's maximum height, so each page needs a finite maximum in the
    // form.
    ui->stackedWidget->setFixedHeight(page->maximumHeight());
}

void DealSongPlayerItemWd::showName() {
    ui->labType->setText(displayName());
    ui->labMoreType->setText(displayName());
}

void DealSongPlayerItemWd::showMuteState() {
    setWidgetProperty(ui->voiceBtn, "customState", volume() > 0 ? "exist" : "none");
}

void DealSongPlayerItemWd::onPlayBtnToggled(bool checked) {
    emit sPlayBtnClicked(m_filePath, checked);
}

void DealSongPlayerItemWd::onVolumeSliderChanged(int percent) {
    showMuteState();
    emit sVolumeChanged(m_filePath, percent / 100.0);
}

// Toggles between silence and the remembered volume: at 70 a click stores 70 and moves the slider
// to 0, and the next click finds 0 and moves it back to 70. The slider's signal is not blocked, so
// the listeners hear of both moves.
void DealSongPlayerItemWd::onVoiceBtnClicked() {
    if (volume() > 0)
        m_rememberedVolume = volume();
    ui->horizontalSlider->setValue(volume() > 0 ? 0 : m_rememberedVolume);
}

void DealSongPlayerItemWd::showVolumeTip() {
    if (!m_volumeTip)
        m_volumeTip = createVolumeTip(window());
    const QSlider& slider = *ui->horizontalSlider;
    const QString text = QString::number(slider.sliderPosition());
    const QFontMetrics metrics(volumeTipFont());
    m_volumeTip->setRichText(text, "QLabel{background:transparent;color:#FFFFFF;font-size:12px;font-weight:580;}");
    // The minimum keeps the bubble's shape for short numbers: a text 10 pixels wide gives max(60,
    // 54) = 60, one 25 wide gives 69.
    m_volumeTip->setFixedSize(std::max(60, metrics.horizontalAdvance(text) + 44), std::max(42, metrics.height() + 22));

    const QRect handle = handleRect(slider);
    const QPoint arrowTip = slider.mapToGlobal(QPoint(handle.center().x(), handle.top()));
    // The arrow sits at the middle of the bottom edge, so the bubble goes half its width left and
    // its full height up from the top of the handle: 30 and 42 for a bubble of 60 by 42.
    m_volumeTip->move(arrowTip - QPoint(m_volumeTip->width() / 2, m_volumeTip->height()));
    m_volumeTip->show();
    m_volumeTip->raise();
}

void DealSongPlayerItemWd::openFeedback(bool satisfied) {
    auto* dialog = new FeedbackDialog(window());
    connect(dialog, &FeedbackDialog::sFeedbackSubmitted, this, &DealSongPlayerItemWd::onFeedbackSubmitted);
    dialog->setSatisfied(satisfied);
    dialog->setFeedbackType(m_feedbackType);
    // exec blocks in an event loop of its own, so what the dialog shows has to be set before it.
    dialog->exec();
}

void DealSongPlayerItemWd::onFeedbackSubmitted() {
    if (m_feedbackRecord && m_feedbackModelType != 0) {
        // Model types are combined as bits, so ratings given for other modes stay: 2 with 4 added
        // becomes 6. The row is hidden below even when there is no record to update.
        m_feedbackRecord->need_feedback |= m_feedbackModelType;
        SonaroDatabase::instance()->upsertRecord(m_feedbackRecord);
    }
    hide();
}
