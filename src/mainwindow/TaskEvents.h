#pragma once

#include <QString>

class AudioDealInfo;

// The analytics events of a task's course.

/// The record may be null.
void reportProcessStart(const AudioDealInfo* record, int modelType);
void reportProcessResult(int modelType, bool ok);
void reportViewResults(int modelType);

/// Names the class of length that a clock text falls in; empty when it gives no length.
QString durationEventName(const QString& duration);
