#include "account/BaseAuthDialog.h"

#include "account/User.h"
#include "app/AnimatedShadowController.h"
#include "app/WidgetProperties.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLineedit.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {

constexpr int kMaxRetries = 6;
constexpr std::chrono::seconds kRetryDelay{1};
constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 18;

/// A style sheet's text colour is also the placeholder's, so the sheet has to know which of the two is showing.
void markWhileBlank(QLineEdit* edit) {
    const auto mark = [edit] {
        if (const bool blank = edit->text().isEmpty(); edit->property("blank").toBool() != blank)
            setWidgetProperty(edit, "blank", blank);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
    mark();
}

} // namespace

BaseAuthDialog::BaseAuthDialog(QWidget* parent) : ugBaseDialog(parent) {}

void BaseAuthDialog::initDialog(const Form& form) {
    m_form = form;
    if (form.toolWindow)
        setWindowFlags(windowFlags() | Qt::Tool);
    m_loadingWd = new LoadingWd(this);
    m_loadingWd->hide();
    if (form.animateAccent)
        AnimatedShadowController::install(form.submitButton);
    presentAsCard(form.content);

    // A text of several lines makes the card grow. Qt wraps it for the right width only if the margin is the layout's.
    layout()->setContentsMargins(contentsMargins());
    setContentsMargins({});
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(form.closeButton, &QAbstractButton::clicked, this, &BaseAuthDialog::onClose);
    connect(form.submitButton, &QAbstractButton::clicked, this, &BaseAuthDialog::onSubmit);
}

void BaseAuthDialog::addField(StdLineedit* edit, QLabel* tip, std::function<void()> onLeft) {
    m_tips << tip;
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    markWhileBlank(edit);
    connect(edit, &QLineEdit::textEdited, tip, &QLabel::clear);
    connect(edit, &StdLineedit::sEnter, this, &BaseAuthDialog::onSubmit);
    connect(edit, &StdLineedit::sStdLineeditFocusIn, tip, &QLabel::clear);
    connect(edit, &StdLineedit::sStdLineeditFocusOut, &m_fieldWatch, [this, onLeft = std::move(onLeft)] {
        if (isEditing())
            onLeft();
    });
}

void BaseAuthDialog::addPasswordField(StdLineedit* edit, QLabel* tip) {
    addField(edit, tip, [edit, tip] { checkPassword(passwordOf(edit), tip); });
}

void BaseAuthDialog::setPasswordVisible(QLineEdit* edit, bool visible) {
    edit->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
}

void BaseAuthDialog::addEye(QAbstractButton* eye, QLineEdit* edit) {
    connect(eye, &QAbstractButton::toggled, edit, [edit](bool visible) { setPasswordVisible(edit, visible); });
}

void BaseAuthDialog::addHoverEye(StdIconHoverButton* eye, QLineEdit* edit) {
    const auto picture = [eye](const char* name) {
        return QIcon(QString(":/image/usercenter/") + name).pixmap(eye->iconSize());
    };
    eye->setIcon(picture("pwd_normal.png"));
    eye->setNormalPixmap(picture("pwd_normal.png"));
    eye->setHoverPixmap(picture("pwd_normal_active.png"));
    eye->setCheckedPixmap(picture("pwd_open.png"));
    eye->setCheckedHoverPixmap(picture("pwd_open_active.png"));
    addEye(eye, edit);
}

/// A field also loses the focus to a toast and when the dialog closes, which is not the user leaving it.
bool BaseAuthDialog::isEditing() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return isVisible() && m_loadingWd->isHidden() && (!modal || modal == this);
}

void BaseAuthDialog::clearTips() {
    for (QLabel* tip : std::as_const(m_tips))
        tip->clear();
}

// The request

void BaseAuthDialog::onSubmit() {
    if (!m_loadingWd->isHidden()) // The overlay stops the mouse, but not Enter.
        return;
    clearTips();
    if (!takeInput())
        return;
    showLoading();
    onBeginNetworkLogin();
}

void BaseAuthDialog::onBeginNetworkLogin() {
    const QPointer<QObject> context = m_request.context();
    const AccountRequest attempt = request(); // May wait for a token, during which the dialog can be closed.
    if (context)
        AccountRequests::send(attempt, context,
                              [this](const auto& reply) { reply ? onReply(*reply) : retryRequest(); });
}

void BaseAuthDialog::onReply(const AccountReply& reply) {
    if (!reply.ok())
        return showFailure(reply.message);
    m_check.drop();
    clearTips();
    onAccepted(reply);
}

void BaseAuthDialog::retryRequest() {
    if (++m_retryCount > kMaxRetries)
        showFailure("Network error. Please try again.");
    else if (m_form.retry == Retry::Delayed)
        QTimer::singleShot(kRetryDelay, m_request.context(), [this] { onBeginNetworkLogin(); });
    else
        onBeginNetworkLogin();
}

void BaseAuthDialog::sendEmailCheck(const AccountRequest& check, QLabel* tip) {
    m_check.drop();
    AccountRequests::send(check, m_check.context(), [tip](const auto& reply) {
        if (!reply || reply->ok())
            return;
        const QString ownText = User::errorText(reply->codeText());
        tip->setText(ownText.isEmpty() ? reply->message : ownText);
    });
}

void BaseAuthDialog::done(int result) {
    ugBaseDialog::done(result);
    m_request.drop();
    m_check.drop();
}

void BaseAuthDialog::showLoading() {
    m_loadingWd->setGeometry(m_form.content->geometry());
    m_loadingWd->show();
    m_loadingWd->raise();
}

void BaseAuthDialog::hideLoading() {
    m_loadingWd->hide();
}

void BaseAuthDialog::showFailure(const QString& text) {
    m_retryCount = 0;
    hideLoading();
    m_form.failureTip->setText(text);
}

void BaseAuthDialog::showSuccess(const QString& text, int durationMs) {
    hideLoading();
    if (isVisible())
        AutoCloseMessageBox::showMessage(text, geometry(), this, 0, durationMs, false, true,
                                         AutoCloseMessageBox::kGreenStyle);
}

// The input rules

bool BaseAuthDialog::checkFilled(const QString& value, QLabel* tip, const QString& objection) {
    if (value.isEmpty())
        tip->setText(objection);
    return !value.isEmpty();
}

bool BaseAuthDialog::checkEmailFilled(const QString& email, QLabel* tip) {
    return checkFilled(email, tip, "Please enter your email.");
}

bool BaseAuthDialog::checkPassword(const QString& password, QLabel* tip) {
    if (!checkFilled(password, tip, "Please enter your password."))
        return false;
    const bool fits = password.size() >= kShortestPassword && password.size() <= kLongestPassword;
    if (!fits)
        tip->setText("Password must be 6-18 characters.");
    return fits;
}

bool BaseAuthDialog::checkNewPassword(const QString& password, QLabel* tip, const QString& repeated,
                                      QLabel* repeatedTip) {
    if (!checkPassword(password, tip) || !checkPassword(repeated, repeatedTip))
        return false;
    if (password != repeated)
        repeatedTip->setText("The password does not match the previous one.");
    return password == repeated;
}

QString BaseAuthDialog::passwordOf(const QLineEdit* edit) {
    return edit->text().simplified();
}

QString BaseAuthDialog::unquotedTextOf(const QLineEdit* edit) {
    return edit->text().simplified().remove('"');
}

void BaseAuthDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    ugBaseDialog::changeEvent(event);
}

void BaseAuthDialog::resizeEvent(QResizeEvent* event) {
    ugBaseDialog::resizeEvent(event);
    if (m_loadingWd)
        m_loadingWd->setGeometry(m_form.content->geometry());
}
