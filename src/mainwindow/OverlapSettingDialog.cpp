/*
 * Lets the user pick one of three split modes and writes the choice to SonaroConfig as soon as it
 * changes. A press on a row checks its radio button, the button group reports the new id, and
 * setMode stores it, sends the analytics event and emits sSplitModeChanged. The mode is also the
 * index into m_radios and kModeEvents, so it has to stay within 0 to 2.
 */
#include "mainwindow/OverlapSettingDialog.h"

#include "ui_OverlapSettingDialog.h"

#include "app/GAnalytics.h"
#include "app/WidgetProperties.h"

#include <QButtonGroup>

namespace {

constexpr std::array kModeEvents{"settings_standard", "settings_pro", "settings_studio"};

} // namespace

OverlapSettingDialog::OverlapSettingDialog(QWidget* parent)
    : ugBaseDialog(parent),
      ui(std::make_unique<Ui::OverlapSettingDialog>()),
      m_mode(SonaroConfig::instance()->getSplitMode()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->closeBtn, &QPushButton::clicked, this, &OverlapSettingDialog::onCloseBtnClicked);

    m_radios = {ui->standardRadio, ui->proRadio, ui->studioRadio};
    // Each radio has its own row as parent, and Qt's automatic exclusivity covers only siblings,
    // so the group is what unchecks the others.
    auto* group = new QButtonGroup(this);
    group->setObjectName("buttonGroup");
    for (int mode = 0; QRadioButton * radio : m_radios) {
        group->addButton(radio, mode++);
        radio->parentWidget()->installEventFilter(this);
    }
    showMode();
    connect(group, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (checked)
            setMode(mode);
    });

    dimMainWindow();
    presentAsCard(ui->centerWd);
}

OverlapSettingDialog::~OverlapSettingDialog() = default;

void OverlapSettingDialog::setMode(int mode) {
    // Checking the radio in showMode can come back here through idToggled with the same mode, and
    // this ends that second call.
    if (std::exchange(m_mode, mode) == mode)
        return;
    showMode();
    SonaroConfig::instance()->setSplitMode(mode);
    sendAnalyticsEvent(kModeEvents.at(mode));
    emit sSplitModeChanged(static_cast<SplitMode>(mode));
}

bool OverlapSettingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        watched->findChild<QRadioButton*>()->setChecked(true);
    return ugBaseDialog::eventFilter(watched, event);
}

void OverlapSettingDialog::showMode() {
    m_radios.at(m_mode)->setChecked(true);
    for (const QRadioButton* radio : m_radios)
        setWidgetProperty(radio->parentWidget(), "isClicked", radio->isChecked() ? "true" : "false");
}
