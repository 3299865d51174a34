#include "app/AppUrl.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "widgets/AboutDialog.h"
#include "widgets/WindowPlacement.h"

#include <QDebug>

void RuvidRemoveMainWindow::onOpenAboutDialog() {
    AboutDialog(this).exec();
}

void RuvidRemoveMainWindow::onChangeWebLanguage(const QString& language) {
    const QString languagePath = language.isEmpty() || language == "en" ? QString() : '/' + language;
    qDebug() << "onChangeWebLanguage:"
             << AppUrl::instance()->pageServer() + languagePath + "/ruvid-remover/?device=client";
}

void RuvidRemoveMainWindow::placeAboveCentre(QWidget* dialog) const {
    dialog->move(centeredIn(geometry(), dialog->size()) - QPoint(0, 24));
}
