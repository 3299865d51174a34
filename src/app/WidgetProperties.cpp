/*
 * Writes dynamic properties that style sheets select on, and reads numeric ones back with a
 * fallback.
 */
#include "app/WidgetProperties.h"

#include <QStyle>
#include <QWidget>

void setWidgetProperty(QWidget* widget, const QString& name, const QVariant& value) {
    if (!widget)
        return;
    widget->setProperty(name.toUtf8().constData(), value);
    // Property selectors are not matched again when a property changes; taking the style off and
    // putting it on again forces that.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

double realPropertyOr(const QObject* object, const char* name, double fallback) {
    bool isNumber = false;
    // With a null object the flag stays false, which selects the fallback.
    const double value = object ? object->property(name).toDouble(&isNumber) : 0;
    return isNumber ? value : fallback;
}

int intPropertyOr(const QObject* object, const char* name, int fallback) {
    bool isNumber = false;
    const int value = object ? object->property(name).toInt(&isNumber) : 0;
    return isNumber ? value : fallback;
}
