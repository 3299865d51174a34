#pragma once

#include "account/PendingWork.h"
#include "widgets/ugBaseDialog.h"

class QCheckBox;
struct HttpResponse;

namespace Ui {
class FeedbackDialog;
}

/// Rates a separation result. Made with `new`; it deletes itself when it is closed.
class FeedbackDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit FeedbackDialog(QWidget* parent = nullptr);
    ~FeedbackDialog() override;

    /// Also fills in the remembered account's address.
    void setSatisfied(bool satisfied);
    /// The mode's untranslated title.
    void setFeedbackType(const QString& type) { m_typeText = type; }

    void done(int result) override;

signals:
    /// The service has taken the form.
    void sFeedbackSubmitted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addResizeGrip();
    void buildOptionBoxes();
    void updateSubmitEnabled();
    QString satisfactionText() const;
    QStringList checkedOptionTexts() const;
    QByteArray buildFeedbackJson() const;
    void onSubmitClicked();
    void onRequestFinished(const HttpResponse& response);
    void setSending(bool sending);
    void showFailure(const QString& text);

    std::unique_ptr<Ui::FeedbackDialog> ui;
    QList<QCheckBox*> m_optionBoxes;
    QString m_typeText;
    bool m_sending = false;
    PendingWork m_request;
};
