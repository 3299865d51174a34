#include "widgets/AboutDialog.h"

#include "ui_AboutDialog.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Desktop.h"
#include "app/Theme.h"
#include "widgets/OemPage.h"

AboutDialog::AboutDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::AboutDialog>()) {
    ui->setupUi(this);
    ui->labAppName->setText(AppInfo::instance()->appName());
    ui->labelVersion->setText(AppInfo::instance()->version());
    ui->labelDate->setText(AppInfo::instance()->upgradeDate());
    showLearnMoreLine();

    connect(ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(ui->learnMoreLabel, &StdLabel::sClicked, this, &AboutDialog::onLearnMoreClicked);
    connect(ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);

    dimMainWindow();
    presentAsCard(ui->centreWd);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showLearnMoreLine();
    }
    ugBaseDialog::changeEvent(event);
}

void AboutDialog::showLearnMoreLine() {
    const QString line = R"(<span style="font-size:11pt;">%1<span style="color:%2;">%3&nbsp;&gt;</span></span>)";
    const QString website = tr("%1 official website: ").arg(AppInfo::instance()->appName());
    const QString link = tr("Learn More").toHtmlEscaped().replace(' ', "&nbsp;");
    ui->learnMoreLabel->setText(line.arg(website.toHtmlEscaped(), accentColor(), link));
}

void AboutDialog::onLearnMoreClicked() {
    if (openOemPageIfUsed())
        return;
    const AppUrl* urls = AppUrl::instance();
    openUrl(urls->pageServer() + urls->languagePath() + urls->productPage());
    close();
}

void AboutDialog::onCheckUpdateBtnClicked() {
    m_checkUpdateRequested = true;
    close();
}
