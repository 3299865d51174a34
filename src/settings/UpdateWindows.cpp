#include "settings/UpdateWindows.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/Desktop.h"
#include "settings/UpdateRules.h"
#include "widgets/MainWindowInstance.h"
#include "widgets/OemPage.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowDragger.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

class DismissalFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Close)
            event->ignore();
        return event->type() == QEvent::Close || event->type() == QEvent::KeyPress;
    }
};

} // namespace

void makeFramelessCard(QWidget* window) {
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    new WindowDragger(window);
    const QWidget* host = mainWindowInstance;
    centerOverWidget(host && host->isVisible() && !host->isMinimized() ? host : nullptr, window);
}

void makeInescapable(QWidget* window) {
    window->setWindowFlags(window->windowFlags() | Qt::Tool);
    window->setWindowModality(Qt::ApplicationModal);
    window->installEventFilter(new DismissalFilter(window));
    centerOverWidget(nullptr, window);
}

void askToQuit(QWidget* parent) {
    const QString question = QCoreApplication::translate(
        "UpgradeForce10Dlg", "Exit will close %1 and stop update. \nAre you sure you want to exit?");
    const bool stay = StdMessageBox::execAsk(question.arg(AppInfo::instance()->appName()),
                                             QCoreApplication::translate("UpgradeForce10Dlg", "NO"),
                                             QCoreApplication::translate("UpgradeForce10Dlg", "YES"), parent);
    if (!stay)
        Config::instance()->quitApplication();
}

void openDownloadPage() {
    if (openOemPageIfUsed())
        return;
    const QUrl page =
        AppUrl::addressOn(AppUrl::instance()->pageServer(), AppUrl::instance()->downloadPage(), "downloadPageWin");
    if (!page.isEmpty())
        openUrl(page.toString(QUrl::FullyEncoded));
}
