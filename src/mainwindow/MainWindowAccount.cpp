/*
 * Opens the account dialogs and leads from one to the next. Each dialog lives on the stack and
 * runs modally; when it has closed, its flags tell where the user wants to go, and a signal of the
 * window, connected through the event queue, opens that dialog. Going back and forth between
 * log-in and sign-up therefore does not nest event loops. The prompt to replace a default password
 * stands apart and is kept from opening twice.
 */
#include "ui_RuvidRemoveMainWindow.h"

#include "account/ChangeDefaultPasswordWindow.h"
#include "account/ChangePasswordWindow.h"
#include "account/ForgetpwdWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "account/User.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "widgets/WindowPlacement.h"

#include <QScopedValueRollback>

void RuvidRemoveMainWindow::connectAccount() {
    using Window = RuvidRemoveMainWindow;
    connect(ui->titleWd, &RuvidMainTitleWd::sLoginBtnClicked, this, &Window::onLoginBtnClicked);
    connect(ui->titleWd, &RuvidMainTitleWd::sChangePwd, this, &Window::onOpenChangePwdDialog);
    connect(User::instance(), &User::sShowLoginWindow, this, &Window::onLoginBtnClicked);

    // Queued, so that each dialog is gone before the one that it leads to opens.
    connect(User::instance(), &User::sUserChangePwd, this, &Window::onUserChangePwd, Qt::QueuedConnection);
    connect(this, &Window::sOpenLoginDialog, this, &Window::onOpenLoginDialog, Qt::QueuedConnection);
    connect(this, &Window::sOpenForgetPwdDialog, this, &Window::onOpenForgetPwdDialog, Qt::QueuedConnection);
    connect(this, &Window::sOpenSignupDialog, this, &Window::onOpenSignupDialog, Qt::QueuedConnection);
}

void RuvidRemoveMainWindow::onLoginBtnClicked() {
    onOpenLoginDialog({});
}

void RuvidRemoveMainWindow::onOpenLoginDialog(const QString& email) {
    // A request can come from the title bar, from the user object or from another dialog, so the
    // state is checked here for all of them.
    if (User::instance()->isLoggedIn())
        return;
    LoginWindow dialog(this);
    if (!email.isEmpty())
        dialog.setEmail(email);
    centerOverWidgetAndExec(this, &dialog);
    // The flags are read after the dialog has closed but before it is destroyed. A wish to reset
    // the password goes before one to sign up.
    if (dialog.m_bForgetPwd)
        emit sOpenForgetPwdDialog();
    else if (dialog.m_bSignup)
        emit sOpenSignupDialog();
}

void RuvidRemoveMainWindow::onOpenForgetPwdDialog() {
    ForgetpwdWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
    // The empty address makes the log-in dialog keep whatever it shows by itself.
    if (dialog.m_bToLogin)
        emit sOpenLoginDialog({});
}

void RuvidRemoveMainWindow::onOpenSignupDialog() {
    SignupWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
    // The queued connection copies the address, which therefore outlives this dialog. The user
    // finds it filled in at log-in.
    if (dialog.m_bToLogin)
        emit sOpenLoginDialog(dialog.email());
}

void RuvidRemoveMainWindow::onOpenChangePwdDialog() {
    ChangePasswordWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
}

void RuvidRemoveMainWindow::onUserChangePwd() {
    // The dialog below runs an event loop, in which the same signal can arrive again; a second
    // prompt would open on top of the first.
    if (changeDefaultPwdOpen)
        return;
    // Declared before the dialog and so undone after it is destroyed, on every way out.
    const QScopedValueRollback open(changeDefaultPwdOpen, true);
    ChangeDefaultPasswordWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
}
