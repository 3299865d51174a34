#pragma once

#include <QVariant>

class QWidget;

/// Sets a dynamic property and has the style-sheet rules that select on it take effect. A null widget is ignored.
void setWidgetProperty(QWidget* widget, const QString& name, const QVariant& value);

// The fallback stands in for a null object, a missing property and one that is not a number.
double realPropertyOr(const QObject* object, const char* name, double fallback);
int intPropertyOr(const QObject* object, const char* name, int fallback);
