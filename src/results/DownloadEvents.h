#pragma once

#include <QStringList>

class AudioDealInfo;

// The names of the analytics events that a successful export sends, in their order. They include the stored format.

QStringList trackDownloadEvents(const AudioDealInfo* record, int modelType, const QString& path);
QStringList allTracksDownloadEvents(int modelType);

/// The keys are those of kSixStems.
QStringList stemsDownloadEvents(const QStringList& stemKeys);
QStringList mixDownloadEvents();
