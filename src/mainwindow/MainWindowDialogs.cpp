/*
 * Opens the about and settings dialogs, and places dialogs a little above the window's centre. An
 * update check asked for in the about dialog waits until that dialog is gone. A change of the web
 * language only writes the resulting page address to the log.
 */
#include "app/Addresses.h"
#include "app/AppUrl.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "settings/SettingDialog.h"
#include "widgets/AboutDialog.h"
#include "widgets/WindowPlacement.h"

#include <QDebug>

void RuvidRemoveMainWindow::onOpenAboutDialog() {
    auto about = std::make_unique<AboutDialog>(this);
    about->exec();
    // Has to be read before the reset below destroys the dialog.
    const bool checkRequested = about->isCheckUpdateRequested();
    about.reset(); // Lifts the mask.
    if (checkRequested)
        onManualCheckUpdate();
}

void RuvidRemoveMainWindow::onSettingPageShow() {
    SettingDialog dialog(this);
    placeAboveCentre(&dialog);
    dialog.showGeneralPage();
    dialog.exec();
}

void RuvidRemoveMainWindow::onChangeWebLanguage(const QString& language) {
    // "de" gives "/de/ruvid-remover/?device=client" after the server, while "en" or an empty
    // language adds no part of its own.
    const QString languagePath = language.isEmpty() || language == "en" ? QString() : '/' + language;
    qDebug() << "onChangeWebLanguage:"
             << withoutLogins(AppUrl::instance()->pageServer() + languagePath + "/ruvid-remover/?device=client");
}

void RuvidRemoveMainWindow::placeAboveCentre(QWidget* dialog) const {
    // The 24 pixels are taken off the top, so the dialog sits higher than the exact centre.
    dialog->move(centeredIn(geometry(), dialog->size()) - QPoint(0, 24));
}
