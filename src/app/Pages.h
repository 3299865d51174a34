/*
 * Turns plain calls into signals: each request method emits its own signal with the arguments
 * unchanged and stores nothing. A caller needs only the shared instance, and a receiver only
 * connects to the signal, so neither has to know the other. A request with nothing connected has
 * no effect.
 */
#pragma once

#include <QObject>

/// Carries requests for a page or a dialog from deep in the window tree to the main window.
class Pages : public QObject {
    Q_OBJECT

public:
    static Pages* instance();

    // A directly connected receiver runs inside the emit, before the method returns; a queued one
    // runs later, from its thread's event loop.
    void browseFirstPage() { emit sBrowseFirstPage(); }
    void openFrameUrl(const QString& url) { emit sOpenFrameUrl(url); }
    void openGiftWebView() { emit sOpenGiftWebView(); }
    void openFullWebviewUrl(const QString& url) { emit sOpenFullWebviewUrl(url); }
    void gotoHome() { emit sGotoHome(); }
    void gotoDownloaded() { emit sGotoDownloaded(); }
    void gotoHelp() { emit sGotoHelp(); }
    void openAboutDialog() { emit sOpenAboutDialog(); }
    void showSettingPage() { emit sShowSettingPage(); }
    void searchPlaylistUrl(const QString& url) { emit sSearchPlaylistUrl(url); }
    void browseUrl(const QString& url, bool bnew) { emit sBrowseUrl(url, bnew); }

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(const QString& url);
    void sOpenGiftWebView();
    void sOpenFullWebviewUrl(const QString& url);
    void sGotoHome();
    void sGotoDownloaded();
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sSearchPlaylistUrl(const QString& url);
    void sBrowseUrl(const QString& url, bool bnew);

private:
    Pages() = default;
};
