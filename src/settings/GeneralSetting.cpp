/*
 * Keeps two folders, the one picked and the one in force, and writes to the storage settings only
 * when they differ. The label shows a shortened path that is worked out again whenever its width
 * changes.
 */
#include "settings/GeneralSetting.h"

#include "ui_GeneralSetting.h"

#include "app/AnimatedShadowController.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/TextLayout.h"
#include "widgets/FileDialogs.h"

#include <QDir>

GeneralSetting::GeneralSetting(QWidget* parent)
    : QFrame(parent),
      ui(std::make_unique<Ui::GeneralSetting>()),
      m_appliedFolder(StoragePath::instance()->nativeSaveLocationOrDownloads()),
      m_chosenFolder(m_appliedFolder) {
    ui->setupUi(this);
    AnimatedShadowController::install(ui->settingChangeLocation);
    // The label gets its width from the layout later, so the path is first shown on its resize
    // event.
    ui->settingDownloadLocation->installEventFilter(this);
    connect(ui->settingChangeLocation, &QPushButton::clicked, this, &GeneralSetting::onChangeLocationBtnClicked);
}

GeneralSetting::~GeneralSetting() {
    // Qt deletes the label after `ui` is gone, so the filter comes off while this object is whole.
    ui->settingDownloadLocation->removeEventFilter(this);
}

void GeneralSetting::applyLocation() {
    if (m_chosenFolder == m_appliedFolder)
        return;
    StoragePath::instance()->setSaveLocation(m_chosenFolder);
    m_appliedFolder = m_chosenFolder;
    GAnalytics::instance()->sendEvent("User", "set_chage_location", "id", "Setting");
}

void GeneralSetting::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}

bool GeneralSetting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        showLocation();
    return QFrame::eventFilter(watched, event);
}

void GeneralSetting::onChangeLocationBtnClicked() {
    const QString folder = chooseFolder(this, tr("Select Save Location"), m_chosenFolder);
    if (folder.isEmpty())
        return;
    // Brought to the same form as the applied folder, or applyLocation() could take one folder for
    // two.
    m_chosenFolder = QDir::toNativeSeparators(folder);
    showLocation();
    applyLocation();
}

void GeneralSetting::showLocation() {
    QLabel* label = ui->settingDownloadLocation;
    // Shortened from the full path each time, so a wider label shows more again.
    label->setText(elideMiddle(m_chosenFolder, label->font(), label->contentsRect().width()));
}
