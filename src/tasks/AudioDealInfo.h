#pragma once

#include <QString>

/// A song that the user has added, with its tasks and their results. Each field bears the name of its column in the
/// table `sonaro_files`; the mode catalogue says which fields belong to which mode.
class AudioDealInfo {
public:
    using PathField = QString AudioDealInfo::*;
    using OrderField = qint64 AudioDealInfo::*;

    bool hasModelType(int modelType) const;
    void addModelType(int modelType);
    /// Also forgets that feedback was sent for the mode.
    void removeModelType(int modelType);
    void clearModelType(int modelType) { removeModelType(modelType); }
    void setModelOrder(int modelType, qint64 order);
    bool hasFeedback(int modelType) const;

    bool operator==(const AudioDealInfo&) const = default;

    /// -1 until the record has been stored.
    int id = -1;
    /// The source file, and the record's identity.
    QString file_path;
    QString cover;
    QString title;
    /// "mm:ss" or "hh:mm:ss".
    QString duration;
    /// The modes for which the song has a task, in whatever state.
    quint32 task_flags = 0;

    // The result files, which stay in their task's output folder.
    QString ruvid_path;
    QString instrumental_path;
    QString stem_ruvid_path;
    QString stem_drums_path;
    QString stem_bass_path;
    QString stem_piano_path;
    QString stem_guitar_path;
    QString stem_other_path;
    QString drum_path;
    QString no_drum_path;
    QString bass_path;
    QString no_bass_path;
    QString piano_path;
    QString no_piano_path;
    QString guitar_path;
    QString no_guitar_path;
    QString lead_ruvid_path;
    QString lb_instrumental_path;
    QString cleaned_path;
    QString no_echo_reverb_path;
    QString echo_reverb_path;

    // The queue lists tasks by ascending order value.
    qint64 ruvid_order = 0;
    qint64 stem_order = 0;
    qint64 drum_order = 0;
    qint64 bass_order = 0;
    qint64 piano_order = 0;
    qint64 guitar_order = 0;
    qint64 lead_back_order = 0;
    qint64 noise_order = 0;
    qint64 echo_reverb_order = 0;

    qint64 addplay = 0;
    /// The modes for which the user has already sent feedback.
    quint32 need_feedback = 0;
};
