#pragma once

#include "widgets/ugBaseDialog.h"

#include <QUrl>

class QPushButton;
class QStackedWidget;
class StdLabel;

/// A message over a row of buttons, which is either a choice between two or a single OK. Subclasses bring the form.
class PagedMessageDialog : public ugBaseDialog {
    Q_OBJECT

public:
    static constexpr int kChoicePage = 0;
    static constexpr int kOkPage = 1;

    QPushButton* tryButton() const { return m_controls.tryBtn; }
    void setPageMessage(int page, const QString& message);
    void setOkText(const QString& text);
    void setCancelText(const QString& text);

    /// Shows the message as rich text, and opens the address when it is clicked.
    void setMessageUrl(const QUrl& url);

    /// Shows the dialog on its parent as a choice that deletes itself when it is closed.
    void showAsChoice(const QString& objectName, const QString& okText, const QString& cancelText);

protected:
    struct Controls {
        StdLabel* message = nullptr;
        QStackedWidget* pages = nullptr;
        QPushButton* closeBtn = nullptr;
        QPushButton* cancelBtn = nullptr;
        QPushButton* tryBtn = nullptr;
        QPushButton* okBtn = nullptr;
    };

    PagedMessageDialog(QWidget* parent, bool stayOnTop);

    void adopt(const Controls& controls, int page, const QString& message);

private:
    void openMessageUrl();

    Controls m_controls;
    QUrl m_url;
};

/// The calls that build, show and run a `Dialog` in one go.
template <class Dialog> class MessageCalls {
public:
    static void execMessage(const QString& message, QWidget* parent) {
        Dialog(message, parent, Dialog::kOkPage, false).exec();
    }

    static bool execOk(const QString& message, const QString& okText, QWidget* parent) {
        Dialog dialog(message, parent, Dialog::kOkPage, false);
        dialog.setOkText(okText);
        return dialog.exec() == QDialog::Accepted;
    }

    /// The dialog deletes itself when it is closed.
    static Dialog* showUrlMessage(const QString& message, const QUrl& url, QWidget* parent, int page) {
        auto* dialog = new Dialog(message, parent, page, false);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setMessageUrl(url);
        dialog->show();
        return dialog;
    }

    static bool execChoice(const QString& message, const QString& okText, QWidget* parent, int page,
                           const QString& objectName, const QString& cancelText, bool stayOnTop) {
        auto* dialog = new Dialog(message, parent, page, stayOnTop);
        dialog->showAsChoice(objectName, okText, cancelText);
        return dialog->exec() == QDialog::Accepted;
    }

private:
    friend Dialog;
    MessageCalls() = default;
};
