/*
 * A popup lets the user choose mp3 or wav together with a sample rate and a bit depth. The
 * constructor fills the controls from Config; saving writes them back, announces the format and
 * closes the popup. A change of format or of language goes through updatePopupSize, which fits the
 * window to the rows that are visible.
 */
#include "results/DownloadFormatWd.h"

#include "ui_DownloadFormatWd.h"

#include "app/Config.h"
#include "results/PopupPlacement.h"

#include <QListView>

namespace {

/// A list that the style sheet can round, without the frame and shadow of its window.
void setupComboPopupView(QComboBox* combo) {
    combo->setView(new QListView(combo));
    QWidget* window = combo->view()->window();
    window->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

void select(QComboBox* combo, const QString& text) {
    // findText returns -1 for a stored value that the list does not have, and max turns that into
    // 0, the first entry.
    combo->setCurrentIndex(std::max(0, combo->findText(text, Qt::MatchFixedString)));
}

} // namespace

DownloadFormatWd::DownloadFormatWd(QWidget* parent, bool wav)
    : QWidget(parent), ui(std::make_unique<Ui::DownloadFormatWd>()) {
    ui->setupUi(this);
    makePopup(this);
    setupComboPopupView(ui->comboSampleRate);
    setupComboPopupView(ui->comboBitDepth);
    (wav ? ui->wavBtn : ui->mp3Btn)->setChecked(true);
    select(ui->comboSampleRate, Config::instance()->getSettingDownloadSampleRate());
    select(ui->comboBitDepth, Config::instance()->getSettingDownloadBitDepth());
    // Needed here because setChecked ran before the toggled signal was connected.
    updatePopupSize();

    connect(ui->wavBtn, &QPushButton::toggled, this, &DownloadFormatWd::updatePopupSize);
    connect(ui->saveBtn, &QPushButton::clicked, this, &DownloadFormatWd::onSaveBtnClicked);
}

DownloadFormatWd::~DownloadFormatWd() = default;

void DownloadFormatWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updatePopupSize();
    }
    QWidget::changeEvent(event);
}

void DownloadFormatWd::updatePopupSize() {
    ui->bItDepthWd->setVisible(ui->wavBtn->isChecked());
    ensurePolished();
    // A layout keeps its size hint, so it is discarded before the hint is read, or the window
    // could keep the size it had before bItDepthWd was shown or hidden.
    ui->verticalLayout_2->invalidate();
    setFixedSize(ui->verticalLayout_2->sizeHint());
    emit sPopupSizeChanged();
}

void DownloadFormatWd::onSaveBtnClicked() {
    const QString format = ui->wavBtn->isChecked() ? "wav" : "mp3";
    Config* config = Config::instance();
    config->setSettingDownloadFormat(format);
    config->setSettingDownloadSampleRate(ui->comboSampleRate->currentText());
    config->setSettingDownloadBitDepth(ui->comboBitDepth->currentText());
    emit sAudioFormatSelected(format);
    // Comes last, since makePopup set WA_DeleteOnClose and closing leads to deletion.
    close();
}
