#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

/// Reads the edition's web configuration as it stands at each call. A missing key gives an empty text, 0 or false.
class AppUrl {
public:
    static AppUrl* instance();

    /// `path` on `server`: the server's address with the path, which begins with "/", after it, or the path itself
    /// where it is a whole address. Empty where the result would not reach that server (another scheme, host, port or
    /// login), so that no configuration can send a request, and what it carries, elsewhere; the log names the refused
    /// `key`.
    static QUrl addressOn(const QString& server, const QString& path, const QString& key);

    /// Asks the client configuration service, blocking for at most 3 s. True when it answered, however uselessly.
    bool fetchClientConfig();

    /// Replaces the web configuration when the service's reply decrypts to a JSON object.
    void applyClientConfig(const QString& reply);

    // Base addresses. One that the deployment does not name is empty, and a request to it fails at once.
    QString accountServer() const;
    QString apiServer() const;
    QString jsServer() const;
    QString installerServer() const;
    QString pageServer() const { return text("pageServer"); }

    /// The UI language; never empty.
    QString language() const;

    /// What goes between pageServer() and the path of a page: "" or, for example, "/de".
    QString languagePath() const;

    // Paths.
    QString productPage() const { return logged("productPage", text("productPage")); }
    QString downloadPage() const { return logged("downloadPage", text("downloadPageWin")); }
    QString downloadFileUrl() const { return logged("downloadFileUrl", text("downloadFileUrlWin")); }
    QString upgradeJson() const { return logged("upgradeJson", text("upgradeJsonWin")); }
    QString about() const { return logged("about", text("about")); }
    QString jsServerDirectory() const { return logged("jsServerDirectory", text("jsServerDirectory")); }
    QString sitesDefaultUrl() const { return logged("sitesDefaultUrl", text("sitesDefaultUrl")); }

    // Whole addresses of the account service.
    QString registerUser() const { return endpoint("registerUser"); }
    QString resetPassword() const { return endpoint("resetPassword"); }
    QString changeEmail() const { return endpoint("changeEmail"); }
    QString checkEmail() const { return endpoint("checkEmail"); }
    QString login() const { return endpoint("login"); }
    QString logout() const { return endpoint("logout"); }
    QString getUserInfo() const { return endpoint("getUserInfo"); }
    QString forgetPasswordEmail() const { return endpoint("forgetPasswordEmail"); }
    QString setPassword() const { return endpoint("setPassword"); }
    QString getOnlineSearch() const { return endpoint("getOnlineSearch"); }
    QString downloadRecord() const { return endpoint("downloadRecord"); }
    QString addFeedback() const { return endpoint("addFeedback"); }
    QString getAdvertisement() const { return logged("getAdvertisement", endpoint("getAdvertisement")); }
    QString homeSitesData() const { return logged("homeSitesData", endpoint("homeSitesData")); }

    // What identifies the product in requests.
    int argSite() const { return value("argSite").toInt(); }
    int argProduct() const { return value("argProduct").toInt(); }
    int argPlatformWin() const { return value("argPlatformWin").toInt(); }
    QString argProductName() const { return text("argProductName"); }
    QString argPlatformNameWin() const { return text("argPlatformNameWin"); }

    // A partner's web site in the place of the edition's.
    bool useOemSitePage() const { return value("useOemSitePage").toBool(); }
    bool useSysBrowseOemSitePage() const { return value("useSysBrowseOemSitePage").toBool(); }
    QString oemApiServer() const { return text("oemApiServer"); }
    QString oemJsServer() const { return text("oemJsServer"); }
    QString oemProductPage() const { return localizedText("oemProductPage"); }
    QString oemHelpCenterPage() const { return localizedText("oemHelpCenterPage"); }
    QString oemProductsRecommendPage() const { return localizedText("oemProductsRecommendPage"); }

    // Contact and promotion.
    QString shareFacebook() const { return text("shareFacebook"); }
    QString shareTwitter() const { return text("shareTwitter"); }
    QString shareYoutube() const { return text("shareYoutube"); }
    QString supportEmail() const { return text("supportEmail"); }
    QString contactUs() const { return text("contactUs"); }
    QString productTabUrl() const { return text("productTabUrl"); }
    bool showProductTab() const { return value("showProductTab").toBool(); }
    QJsonObject homePageAd() const { return value("homePageAd").toObject(); }
    QJsonObject targetDownloaded() const { return value("target").toObject().value("downloaded").toObject(); }

private:
    AppUrl() = default;

    static QJsonValue value(const QString& key);
    static QString text(const QString& key);
    static QString logged(const char* getter, const QString& result);
    QString localizedText(const QString& key) const;
    QString endpoint(const QString& key) const;
};
