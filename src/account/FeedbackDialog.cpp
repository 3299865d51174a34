#include "account/FeedbackDialog.h"

#include "ui_FeedbackDialog.h"

#include "app/Addresses.h"
#include "app/AnimatedShadowController.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/DeploymentSetting.h"
#include "app/HttpClient.h"
#include "app/JsonText.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/CornerGrip.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QJsonDocument>

#include <array>

namespace {

struct FeedbackOption {
    const char* key;
    const char* reportText; ///< Shown translated, sent as it is.
};

constexpr std::array kOptions{
    FeedbackOption{"better_result", QT_TRANSLATE_NOOP("FeedbackDialog", "Better separate result")},
    FeedbackOption{"faster_speed", QT_TRANSLATE_NOOP("FeedbackDialog", "Faster processing speed")},
    FeedbackOption{"multi_track", QT_TRANSLATE_NOOP("FeedbackDialog", "Multi-track playback")},
    FeedbackOption{"mixed_download", QT_TRANSLATE_NOOP("FeedbackDialog", "Mixed track download")},
    FeedbackOption{"left_right_balance", QT_TRANSLATE_NOOP("FeedbackDialog", "Left/right balance")},
    FeedbackOption{"drum_separation", QT_TRANSLATE_NOOP("FeedbackDialog", "Drum separation")},
};

constexpr int kOptionColumns = 3;
constexpr int kOptionSpacing = 20;
constexpr int kSuggestionsHeight = 40;
constexpr int kThanksMs = 800;
constexpr std::chrono::seconds kRequestLimit{10};

/// The service need not answer with its envelope; where it does, the code counts.
bool isDelivered(const HttpResponse& response) {
    return response.ok() && parseJsonObject(response.body).value("code").toInt(200) == 200;
}

} // namespace

FeedbackDialog::FeedbackDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::FeedbackDialog>()) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    addResizeGrip();
    buildOptionBoxes();
    AnimatedShadowController::install(ui->submitBtn);
    presentAsCard(ui->centerWd);

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->submitBtn, &QPushButton::clicked, this, &FeedbackDialog::onSubmitClicked);
    connect(ui->emailEdit, &QLineEdit::textChanged, this, &FeedbackDialog::updateSubmitEnabled);
    for (const QRadioButton* rating : {ui->satisfiedBtn, ui->neutralBtn, ui->dissatisfiedBtn})
        connect(rating, &QRadioButton::toggled, this, &FeedbackDialog::updateSubmitEnabled);
}

FeedbackDialog::~FeedbackDialog() = default;

void FeedbackDialog::setSatisfied(bool satisfied) {
    (satisfied ? ui->satisfiedBtn : ui->dissatisfiedBtn)->setChecked(true);
    ui->emailEdit->setText(Config::instance()->getMemberRememberLoginAccount());
}

void FeedbackDialog::done(int result) {
    m_request.drop();
    ugBaseDialog::done(result);
}

void FeedbackDialog::showEvent(QShowEvent* event) {
    ugBaseDialog::showEvent(event);
    ui->suggestionsEdit->setFixedHeight(kSuggestionsHeight);
}

void FeedbackDialog::addResizeGrip() {
    QTextEdit* edit = ui->suggestionsEdit;
    edit->document()->setDocumentMargin(0);
    auto* grip = new CornerGrip(edit->viewport(), this);
    auto* grid = new QGridLayout(edit);
    grid->setContentsMargins(0, 0, 4, 0);
    grid->addWidget(grip, 0, 0, Qt::AlignBottom | Qt::AlignRight);
    grip->raise();
    connect(grip, &CornerGrip::resizeStarted, edit, [edit] { edit->setMaximumHeight(QWIDGETSIZE_MAX); });
}

void FeedbackDialog::buildOptionBoxes() {
    auto* grid = new QGridLayout(ui->improvementOptionsWidget);
    grid->setContentsMargins({});
    grid->setSpacing(kOptionSpacing);
    QWidget* previous = ui->dissatisfiedBtn;
    for (const FeedbackOption& option : kOptions) {
        auto* box = new QCheckBox(tr(option.reportText));
        box->setObjectName(QString(option.key) + "Btn");
        box->setCursor(Qt::PointingHandCursor);
        grid->addWidget(box, m_optionBoxes.size() / kOptionColumns, m_optionBoxes.size() % kOptionColumns);
        setTabOrder(std::exchange(previous, box), box);
        m_optionBoxes << box;
    }
}

void FeedbackDialog::updateSubmitEnabled() {
    ui->submitBtn->setEnabled(!m_sending && !satisfactionText().isEmpty() && !ui->emailEdit->text().isEmpty());
}

QString FeedbackDialog::satisfactionText() const {
    if (ui->satisfiedBtn->isChecked())
        return "Satisfied";
    if (ui->neutralBtn->isChecked())
        return "Neutral";
    return ui->dissatisfiedBtn->isChecked() ? "Dissatisfied" : "";
}

QStringList FeedbackDialog::checkedOptionTexts() const {
    QStringList texts;
    for (int i = 0; i < m_optionBoxes.size(); ++i) {
        if (m_optionBoxes[i]->isChecked())
            texts << kOptions.at(i).reportText;
    }
    return texts;
}

QByteArray FeedbackDialog::buildFeedbackJson() const {
    const QString system = AppUrl::instance()->argPlatformNameWin();
    const QJsonObject form{{"cont_one", satisfactionText()},
                           {"cont_two", checkedOptionTexts().join(',')},
                           {"device", "Client-local-" + system},
                           {"type", m_typeText},
                           {"suggest", ui->suggestionsEdit->toPlainText()},
                           {"email", ui->emailEdit->text()},
                           {"platform", system.left(1).toUpper() + system.mid(1)},
                           {"task_id", ""}};
    return QJsonDocument(form).toJson();
}

void FeedbackDialog::onSubmitClicked() {
    if (ui->emailEdit->text().isEmpty())
        return showFailure(tr("Please enter your email."));
    if (!isValidEmail(ui->emailEdit->text()))
        return showFailure(tr("Please enter a valid email address."));

    setSending(true);
    HttpClient::send({.method = HttpRequest::Post,
                      .url = deploymentSetting(&platform::Deployment::account_server) + "/gu/feedback",
                      .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                      .body = buildFeedbackJson(),
                      .timeLimit = kRequestLimit},
                     m_request.context(), [this](const HttpResponse& response) { onRequestFinished(response); });
}

void FeedbackDialog::onRequestFinished(const HttpResponse& response) {
    qDebug().noquote() << "feedbackUrlData status" << response.status << response.error;
    if (!isDelivered(response)) {
        setSending(false);
        return showFailure(tr("Network error. Please try again."));
    }
    AutoCloseMessageBox::showMessage(tr("Thank you! The form was submitted successfully."), geometry(), this, 0,
                                     kThanksMs, false, true, AutoCloseMessageBox::kGreenStyle);
    emit sFeedbackSubmitted();
    accept();
}

void FeedbackDialog::setSending(bool sending) {
    m_sending = sending;
    updateSubmitEnabled();
}

void FeedbackDialog::showFailure(const QString& text) {
    AutoCloseFailedBox::showMessage(text, geometry(), this, true);
}
