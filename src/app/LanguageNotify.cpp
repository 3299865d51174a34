/*
 * Registers each object with the translator manager on construction and removes it on destruction.
 */
#include "app/LanguageNotify.h"

#include "app/ZelkTranslatorManage.h"

LanguageNotify::LanguageNotify() {
    ZelkTranslatorManage::instance()->addObserver(this);
}

LanguageNotify::~LanguageNotify() {
    ZelkTranslatorManage::instance()->removeObserver(this);
}
