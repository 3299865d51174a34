/*
 * Reports the start, the result and the viewing of a task to analytics, first under a general name
 * and then, where the mode has an id, under one that holds this id.
 */
#include "mainwindow/TaskEvents.h"

#include "app/GAnalytics.h"
#include "app/TimeText.h"
#include "tasks/ModelTypeInfo.h"

namespace {

/// The mode's id takes the place of %1.
void sendModeEvent(const QString& name, int modelType) {
    if (const QString id = modelTypeId(modelType); !id.isEmpty())
        sendAnalyticsEvent(name.arg(id));
}

} // namespace

void reportProcessStart(const AudioDealInfo* record, int modelType) {
    sendAnalyticsEvent("process_files_all");
    if (record)
        sendAnalyticsEvent(durationEventName(record->duration));
    sendModeEvent("process_files_%1", modelType);
}

void reportProcessResult(int modelType, bool ok) {
    const QString status = ok ? "success" : "failed";
    sendAnalyticsEvent("process_files_" + status);
    sendModeEvent("process_files_%1_" + status, modelType);
}

void reportViewResults(int modelType) {
    sendAnalyticsEvent("view_results");
    sendModeEvent("view_results_%1", modelType);
}

QString durationEventName(const QString& duration) {
    const int seconds = parseClockTime(duration.trimmed());
    if (seconds <= 0)
        return {};
    // The bounds ascend and belong to the shorter class, so the first that fits decides: 300
    // seconds give 5min, 301 give 10min. Only what is longer than 3600 seconds falls through to
    // 1h.
    for (const int minutes : {5, 10, 20, 30, 60}) {
        if (seconds <= minutes * 60)
            return QString("process_files_duration_%1min").arg(minutes);
    }
    return "process_files_duration_1h";
}
