/*
 * Declares one styling function per kind of control. The caller passes a widget with its colours
 * and measures, and the result lands on that widget alone. Two calls on one widget don't add up:
 * the later sheet takes the place of the earlier one.
 */
#pragma once

#include <QString>

// Enough for the declarations below. A caller that passes a derived widget needs that widget's own
// header for the conversion to QWidget*.
class QWidget;

// Each replaces the widget's own style sheet. Colours are style-sheet texts and sizes are pixels.

void setPushButtonStyle(QWidget* widget, const QString& background, const QString& text, const QString& hoverBackground,
                        const QString& hoverText, const QString& pressedBackground, const QString& pressedText);
void setLineEditStyle(QWidget* widget, const QString& border, const QString& focusBorder);
void setProgressBarStyle(QWidget* widget, const QString& background, const QString& chunk, int size);
void setSliderStyle(QWidget* widget, const QString& groove, const QString& filled, const QString& handle,
                    int thickness);
void setRadioButtonStyle(QWidget* widget, const QString& unchecked, const QString& checked, int size, int radius);
void setCheckBoxStyle(QWidget* widget, const QString& unchecked, const QString& checked, int size, int radius);
void setScrollBarStyle(QWidget* widget, const QString& track, const QString& handle, const QString& hover,
                       const QString& pressed, int minimumLength, int radius, int thickness);
