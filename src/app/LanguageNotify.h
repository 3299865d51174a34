#pragma once

/// Base of a widget that builds texts in code: for as long as it lives, it hears of each change of the UI language.
class LanguageNotify {
public:
    LanguageNotify();
    virtual ~LanguageNotify();
    LanguageNotify(const LanguageNotify&) = delete;
    LanguageNotify& operator=(const LanguageNotify&) = delete;

    virtual void retranslate() = 0;
};
