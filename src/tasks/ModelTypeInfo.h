#pragma once

#include "tasks/AudioDealInfo.h"
#include "tasks/ModelType.h"

#include <QList>
#include <QString>

/// A result file of a mode.
struct ModelStemInfo {
    AudioDealInfo::PathField recordPathField = nullptr;
    QString key;
    QString shortName;
    QString label;
};

/// A row of the result page.
struct ModelTrackInfo {
    QString label;
    AudioDealInfo::PathField recordPathField = nullptr;
    bool multitrackRow = false;
    QString background;
    QString accent;
};

/// Everything that tells one separation mode from another. Titles and labels are untranslated.
struct ModelTypeInfo {
    int modelType = 0;
    /// Analytics names are formed from these two.
    QString key;
    QString id;
    AudioDealInfo::OrderField orderField = nullptr;
    QList<ModelStemInfo> stems;
    bool reportsDownloadEvent = false;
    /// The six-stem modes of a song share their result files.
    bool usesSixStemModel = false;
    /// The split quality setting applies.
    bool usesSplitMode = false;
    QList<ModelTrackInfo> tracks;
    QString title;
    bool showPlayerControls = false;
    /// The name of the model package and of its folder.
    QString slug;
    qint64 downloadBytes = 0;
};

/// An empty entry for anything but one of the nine bits. Any thread may ask; the reference stays valid.
const ModelTypeInfo& modelTypeInfo(int modelType);

/// The modes whose bits are set, in ascending order.
QList<int> modelTypesInMask(int mask);

QString modelTypeId(int modelType);
QString modelNameForType(int modelType);
bool usesSplitMode(int modelType);
bool usesSixStemModel(int modelType);

qint64 orderValueForType(const AudioDealInfo& record, int modelType);

/// Whether the song's task of that mode is done: every one of its result files exists.
bool hasAllOutputFiles(const AudioDealInfo& record, int modelType);
/// As `hasAllOutputFiles`, and every result is a whole track (`isWholeWav`). Reads each file's header, so it is for a
/// task that the user acts on, not for every task of the list.
bool hasWholeOutputFiles(const AudioDealInfo& record, int modelType);

bool isExistingFile(const QString& path);
