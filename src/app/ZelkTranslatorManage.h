#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class LanguageNotify;
class QTranslator;

/// Owns the application's translator. GUI thread only.
class ZelkTranslatorManage : public QObject {
    Q_OBJECT

public:
    static ZelkTranslatorManage* instance();
    ~ZelkTranslatorManage() override;

    /// The empty code is English. A code without a translation leaves the texts untranslated and tells nobody.
    void loadLanguage(const QString& code);
    QString currentLanguage() const { return m_currentLanguage; }
    void releaseTranslator();

    // Step through the languages of the debug keys; return the code loaded.
    QString nextLanguage();
    QString previousLanguage();

    void addObserver(LanguageNotify* observer);
    void removeObserver(LanguageNotify* observer);
    void notifyObservers();

private:
    ZelkTranslatorManage();
    /// The file dialog, the menus of text fields and so on. They stay English where Qt has no catalogue installed.
    void loadQtTexts(const QString& code);

    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QList<LanguageNotify*> m_observers;
    QString m_currentLanguage;
    const QStringList m_cycle{"en", "it", "de", "fr", "pt", "pl", "sv", "es", "nl", "ja"};
};
