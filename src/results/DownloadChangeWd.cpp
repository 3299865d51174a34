/*
 * Lets the user download either chosen stems or their mix, and stores the choice in the database.
 * m_stems, kSixStems and kChoices run in the same order, so one index finds a stem's widgets, key
 * and setting. A change by the user goes through onChoiceChanged, which refreshes the popup and
 * then saves. The download button emits one of two signals, after which the popup deletes itself.
 */
#include "results/DownloadChangeWd.h"

#include "ui_DownloadChangeWd.h"

#include "results/PopupPlacement.h"
#include "results/export/SixStems.h"
#include "tasks/SonaroDatabase.h"

#include <QPointer>

namespace {

// Pairs a label with a pointer to the setting it stands for, so loading and saving can loop over
// the stems instead of naming each field.
struct StemChoice {
    const char* name;
    bool StemDownloadSettings::*chosen;
};

/// In the order of kSixStems.
constexpr std::array<StemChoice, kSixStems.size()> kChoices{{
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Vocals"), &StemDownloadSettings::ruvid},
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Drums"), &StemDownloadSettings::drums},
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Bass"), &StemDownloadSettings::bass},
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Piano"), &StemDownloadSettings::piano},
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Guitar"), &StemDownloadSettings::guitar},
    {QT_TRANSLATE_NOOP("DownloadChangeWd", "Other"), &StemDownloadSettings::otherStem},
}};

// Brings a key or a display name to one form: " Vocals " becomes "vocals" and then "ruvid", while
// "Drums" just becomes "drums".
QString normalizeStemKey(const QString& text) {
    const QString key = text.trimmed().toLower();
    return key == "vocals" ? "ruvid" : key;
}

QLabel* addLabel(QBoxLayout* row, const char* name, int stretch = 0) {
    auto* label = new QLabel;
    label->setObjectName(name);
    row->addWidget(label, stretch, Qt::AlignVCenter);
    return label;
}

} // namespace

DownloadChangeWd::DownloadChangeWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DownloadChangeWd>()) {
    ui->setupUi(this);
    makePopup(this);
    // The stems come first, because the calls below loop over m_stems. The connections come last:
    // checking mixBtn in loadSettings would otherwise run onChoiceChanged and save the boxes
    // before they had been loaded.
    for (std::size_t index = 0; index < kSixStems.size(); ++index)
        addStem(index);
    retranslateDynamicTexts();
    loadSettings();
    updateTabState();

    connect(ui->mixBtn, &QPushButton::toggled, this, &DownloadChangeWd::onChoiceChanged);
    connect(ui->allCheckBox, &QCheckBox::clicked, this, &DownloadChangeWd::onAllBoxClicked);
    connect(ui->downloadBtn, &QPushButton::clicked, this, &DownloadChangeWd::onDownloadButtonClicked);
}

DownloadChangeWd::~DownloadChangeWd() = default;

void DownloadChangeWd::addStem(std::size_t index) {
    auto* checkBox = new QCheckBox;
    checkBox->setProperty("stemKey", kSixStems[index].key);
    checkBox->setCursor(Qt::PointingHandCursor);
    ui->stemsLayout->addWidget(checkBox);
    connect(checkBox, &QCheckBox::clicked, this, &DownloadChangeWd::onChoiceChanged);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    (index < kSixStems.size() / 2 ? ui->leftVolumesLayout : ui->rightVolumesLayout)->addLayout(row);
    addLabel(row, "bullet")->setFixedSize(4, 4);
    QLabel* nameLabel = addLabel(row, "nameLabel", 1);
    QLabel* valueLabel = addLabel(row, "valueLabel");
    valueLabel->setFixedHeight(21);
    // Stands until setVolumes is called: the first stem, the voice, is shown as silent and the
    // others at full volume.
    valueLabel->setText(index == 0 ? "0%" : "100%");
    m_stems.push_back({checkBox, nameLabel, valueLabel});
}

void DownloadChangeWd::setVolumes(const QMap<QString, int>& volumes) {
    for (auto entry = volumes.begin(); entry != volumes.end(); ++entry) {
        for (std::size_t i = 0; i < m_stems.size(); ++i) {
            // A key that matches no stem is ignored. Values are limited to the range shown, so 130
            // reads "100%" and -5 reads "0%".
            if (normalizeStemKey(entry.key()) == kSixStems[i].key)
                m_stems[i].valueLabel->setText(QString::number(qBound(0, entry.value(), 100)) + '%');
        }
    }
}

void DownloadChangeWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateDynamicTexts();
        updateTabState();
    }
    QWidget::changeEvent(event);
}

void DownloadChangeWd::loadSettings() {
    const StemDownloadSettings settings = SonaroDatabase::instance()->loadStemDownloadSettings();
    (settings.selectedTab == "mix" ? ui->mixBtn : ui->allBtn)->setChecked(true);
    for (std::size_t i = 0; i < m_stems.size(); ++i)
        m_stems[i].checkBox->setChecked(settings.*kChoices[i].chosen);
}

void DownloadChangeWd::saveSettings() const {
    StemDownloadSettings settings{.selectedTab = ui->mixBtn->isChecked() ? "mix" : "all"};
    for (std::size_t i = 0; i < m_stems.size(); ++i)
        settings.*kChoices[i].chosen = m_stems[i].checkBox->isChecked();
    SonaroDatabase::instance()->saveStemDownloadSettings(settings);
}

QStringList DownloadChangeWd::checkedStemKeys() const {
    QStringList keys;
    for (const StemWidgets& stem : m_stems) {
        if (stem.checkBox->isChecked())
            keys.append(stem.checkBox->property("stemKey").toString());
    }
    return keys;
}

void DownloadChangeWd::retranslateDynamicTexts() {
    for (std::size_t i = 0; i < m_stems.size(); ++i) {
        m_stems[i].checkBox->setText(tr(kChoices[i].name));
        m_stems[i].nameLabel->setText(tr(kChoices[i].name));
    }
}

// Derives the box from the stems: of six, none gives unchecked, one to five give partially
// checked, six give checked. setCheckState does not emit clicked, so onAllBoxClicked is not run
// from here.
void DownloadChangeWd::syncAllCheckBox() {
    const int checked = checkedStemKeys().size();
    if (checked == std::ssize(m_stems))
        ui->allCheckBox->setCheckState(Qt::Checked);
    else
        ui->allCheckBox->setCheckState(checked > 0 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DownloadChangeWd::updateTabState() {
    const bool mix = ui->mixBtn->isChecked();
    syncAllCheckBox();
    ui->stackedWidget->setCurrentWidget(mix ? ui->mixPage : ui->allPage);
    ui->downloadBtn->setText(mix ? tr("Download Mix") : tr("Download Stems"));
    // A mix can be downloaded at any time, but stems need at least one checked box.
    ui->downloadBtn->setEnabled(mix || !checkedStemKeys().isEmpty());
}

void DownloadChangeWd::onChoiceChanged() {
    updateTabState();
    saveSettings();
}

void DownloadChangeWd::onAllBoxClicked() {
    // The stems are counted because the click has already changed the state of the box itself.
    // With four of six checked, a click checks the rest; with six, it clears them.
    const bool someAreLeftOut = checkedStemKeys().size() < std::ssize(m_stems);
    for (const StemWidgets& stem : m_stems)
        stem.checkBox->setChecked(someAreLeftOut);
    onChoiceChanged();
}

void DownloadChangeWd::onDownloadButtonClicked() {
    // The receivers run an event loop, in which the page, and with it this popup, may be destroyed.
    const QPointer self(this);
    // The popup disappears before the receivers start, since an emit may last as long as their
    // event loop. Afterwards no member is touched unless self is still set.
    hide();
    if (ui->mixBtn->isChecked())
        emit sDownloadMixRequested();
    else
        emit sDownloadStemsRequested(checkedStemKeys());
    if (self)
        deleteLater();
}
