/*
 * Composes the names of the analytics events for a download without sending them. The public
 * functions reduce a download to a model type and short names, and downloadEvents builds the list:
 * the general event, one for the file format, then those of the mode.
 */
#include "results/DownloadEvents.h"

#include "app/Config.h"
#include "results/export/SixStems.h"
#include "tasks/ModelTypeInfo.h"

namespace {

// WAV at 48 kHz and 24 bits gives "results_download_wav_48k_24bit"; MP3 leaves out the depth. A
// rate without "48" counts as 44.1k and a depth without "24" as 16bit. Other formats give an empty
// string, which downloadEvents skips.
QString downloadFormatEventName() {
    const Config* config = Config::instance();
    const QString format = config->getSettingDownloadFormat().trimmed().toLower();
    const QString rate = config->getSettingDownloadSampleRate().contains("48") ? "48k" : "44.1k";
    const QString depth = config->getSettingDownloadBitDepth().contains("24") ? "24bit" : "16bit";
    if (format == "mp3")
        return "results_download_mp3_" + rate;
    return format == "wav" ? "results_download_wav_" + rate + '_' + depth : QString();
}

/// `details` are the stems' short names, or the word for several of them.
QStringList downloadEvents(int modelType, const QStringList& details) {
    QStringList events{"results_download"};
    if (const QString format = downloadFormatEventName(); !format.isEmpty())
        events << format;
    const QString id = modelTypeId(modelType);
    if (id.isEmpty())
        return events;
    events << id + "_download";
    for (const QString& detail : details) {
        if (!detail.isEmpty())
            events << id + "_download_" + detail;
    }
    return events;
}

// The first match wins; without one the result is empty and adds no event.
template <class Matches> QString shortNameOfStem(int modelType, Matches matches) {
    for (const ModelStemInfo& stem : modelTypeInfo(modelType).stems) {
        if (matches(stem))
            return stem.shortName;
    }
    return {};
}

} // namespace

QStringList trackDownloadEvents(const AudioDealInfo* record, int modelType, const QString& path) {
    // Without a record no stem matches, so the events stay at the level of the mode.
    const auto hasPath = [&](const ModelStemInfo& stem) { return record && record->*stem.recordPathField == path; };
    return downloadEvents(modelType, {shortNameOfStem(modelType, hasPath)});
}

QStringList allTracksDownloadEvents(int modelType) {
    return downloadEvents(modelType, {modelType == ModelType::NoiseRemover ? "" : "All"});
}

QStringList stemsDownloadEvents(const QStringList& stemKeys) {
    // A full selection is reported as "All" instead of as a list of stems.
    if (stemKeys.size() >= std::ssize(kSixStems))
        return allTracksDownloadEvents(ModelType::StemSplitter);
    QStringList names;
    for (const QString& key : stemKeys) {
        // The catalogue's key for this stem is "drum", while the popup sends "drums"; without the
        // change the lookup would find nothing.
        const QString catalogueKey = key == "drums" ? "drum" : key;
        names << shortNameOfStem(ModelType::StemSplitter, [&](const auto& stem) { return stem.key == catalogueKey; });
    }
    return downloadEvents(ModelType::StemSplitter, names);
}

QStringList mixDownloadEvents() {
    return downloadEvents(ModelType::StemSplitter, {"Mix"});
}
