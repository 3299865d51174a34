#pragma once

#include "account/AccountRequests.h"
#include "account/PendingWork.h"
#include "widgets/ugBaseDialog.h"

class LoadingWd;
class QAbstractButton;
class QLabel;
class QLineEdit;
class StdIconHoverButton;
class StdLineedit;

/// What the account dialogs share: a form whose fields are judged as the user leaves them, and one request that is sent
/// behind a loading overlay, up to seven times. A subclass says what the request is and what follows its acceptance.
class BaseAuthDialog : public ugBaseDialog {
    Q_OBJECT

public:
    /// Also drops what is under way: a reply to a closed dialog changes nothing.
    void done(int result) override;

protected:
    enum class Retry { AtOnce, Delayed };

    struct Form {
        QWidget* content;
        QAbstractButton* closeButton;
        QAbstractButton* submitButton;
        QLabel* failureTip; ///< Shows a refusal and a network failure.
        Retry retry;
        bool toolWindow = true;
        bool animateAccent = true;
    };

    explicit BaseAuthDialog(QWidget* parent);

    /// Once, right after the form is built.
    void initDialog(const Form& form);
    /// Enter submits the form, entering or editing the field clears its tip, and leaving it runs `onLeft`.
    void addField(StdLineedit* edit, QLabel* tip, std::function<void()> onLeft);
    void addPasswordField(StdLineedit* edit, QLabel* tip);
    static void setPasswordVisible(QLineEdit* edit, bool visible);
    static void addEye(QAbstractButton* eye, QLineEdit* edit);
    static void addHoverEye(StdIconHoverButton* eye, QLineEdit* edit);

    /// Judges the fields, whose tips are empty by now, and keeps their values. True when the request may go out.
    virtual bool takeInput() = 0;
    /// Asked anew for each attempt.
    virtual AccountRequest request() = 0;
    /// Any reply but a failed one. Shows a refusal, or calls onAccepted.
    virtual void onReply(const AccountReply& reply);
    virtual void onAccepted(const AccountReply& reply) = 0;
    virtual void retranslateTexts() = 0;
    /// The close button, but not Escape.
    virtual void onClose() { reject(); }

    void retryRequest();
    void hideLoading();
    /// Puts the service's objection, if it has one, into the tip. A failure is ignored.
    void sendEmailCheck(const AccountRequest& check, QLabel* tip);
    /// Returns when the toast has gone.
    void showSuccess(const QString& text, int durationMs);

    // Each rule writes its objection into the tip.
    static bool checkFilled(const QString& value, QLabel* tip, const QString& objection);
    static bool checkEmailFilled(const QString& email, QLabel* tip);
    static bool checkPassword(const QString& password, QLabel* tip);
    static bool checkNewPassword(const QString& password, QLabel* tip, const QString& repeated, QLabel* repeatedTip);

    // What is sent of a field's text.
    static QString passwordOf(const QLineEdit* edit);
    static QString unquotedTextOf(const QLineEdit* edit);

    static constexpr int kShortToastMs = 800;
    static constexpr int kLongToastMs = 2500;

    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Of the latest submission.
    QString m_email;
    QString m_password;

private:
    void onSubmit();
    void onBeginNetworkLogin();
    void showLoading();
    void showFailure(const QString& text);
    void clearTips();
    bool isEditing() const;

    Form m_form{};
    LoadingWd* m_loadingWd = nullptr;
    QList<QLabel*> m_tips;
    QObject m_fieldWatch; ///< Goes before ~QDialog, which takes the focus from the fields.
    int m_retryCount = 0;
    PendingWork m_request;
    PendingWork m_check;
};
