/*
 * Switches the application's language while it runs. A successful load picks the font, loads Qt's
 * own texts, installs the translator and only then tells the observers, so they retranslate with
 * everything in place. Stepping through the languages goes through the same load.
 */
#include "app/ZelkTranslatorManage.h"

#include "app/Edition.h"
#include "app/Fonts.h"
#include "app/LanguageNotify.h"
#include "app/SoleInstance.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

ZelkTranslatorManage* ZelkTranslatorManage::instance() {
    return SoleInstance<ZelkTranslatorManage>::get([] { return new ZelkTranslatorManage; });
}

ZelkTranslatorManage::ZelkTranslatorManage() = default;
ZelkTranslatorManage::~ZelkTranslatorManage() = default;

void ZelkTranslatorManage::loadLanguage(const QString& code) {
    // Created on demand, so a language can be loaded again after releaseTranslator().
    if (!m_translator)
        m_translator = std::make_unique<QTranslator>();
    // A failed load has already emptied the translator, yet m_currentLanguage keeps its former
    // value.
    if (!m_translator->load(QString(":/%1/ts/%1/%2.qm").arg(kEditionKey, code.isEmpty() ? "en" : code)))
        return;
    useFallbackFontFor(code);
    loadQtTexts(code);
    QCoreApplication::removeTranslator(m_translator.get()); // Qt would list it once for each installation.
    QCoreApplication::installTranslator(m_translator.get());
    m_currentLanguage = code;
    notifyObservers();
}

void ZelkTranslatorManage::loadQtTexts(const QString& code) {
    // Destroying the former translator also takes it off the application, so Qt texts of the last
    // language don't linger.
    m_qtTranslator = std::make_unique<QTranslator>();
    if (m_qtTranslator->load(QLocale(code), "qtbase", "_", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTranslator.get());
}

// No removal calls are needed, as a QTranslator uninstalls itself when destroyed. The observers
// are not told.
void ZelkTranslatorManage::releaseTranslator() {
    m_qtTranslator.reset();
    m_translator.reset();
}

QString ZelkTranslatorManage::nextLanguage() {
    // From "ja", index 9, (9 + 1) % 10 leads back to "en". A code outside the list has index -1
    // and also leads to "en".
    const QString code = m_cycle[(m_cycle.indexOf(m_currentLanguage) + 1) % m_cycle.size()];
    loadLanguage(code);
    return code;
}

QString ZelkTranslatorManage::previousLanguage() {
    // From "en" the index is -1, which is out of range, so value() returns the last entry, "ja".
    const QString code = m_cycle.value(m_cycle.indexOf(m_currentLanguage) - 1, m_cycle.last());
    loadLanguage(code);
    return code;
}

void ZelkTranslatorManage::addObserver(LanguageNotify* observer) {
    // Not checked for duplicates: an observer added twice is told twice and must be removed twice.
    m_observers.append(observer);
}

void ZelkTranslatorManage::removeObserver(LanguageNotify* observer) {
    m_observers.removeOne(observer);
}

void ZelkTranslatorManage::notifyObservers() {
    // An observer may create or delete others while it retranslates.
    const QList<LanguageNotify*> observers = m_observers;
    // The copy keeps the loop valid while the list changes. The check skips observers removed
    // meanwhile, and ones added during the pass are not called.
    for (LanguageNotify* observer : observers) {
        if (m_observers.contains(observer))
            observer->retranslate();
    }
}
