/*
 * Asks the user about a model download in modal dialogs and reports whether to go on. The public
 * questions build their texts and share ask(), which blocks until the dialog closes. Each sends an
 * analytics event before its popup, and the two confirmations send another when the user accepts.
 * No answer is kept between calls.
 */
#include "models/DownloadPrompts.h"

#include "app/GAnalytics.h"
#include "models/ModelSelectWd.h"
#include "tasks/ModelInstallStore.h"
#include "widgets/MessageTitleDialog.h"

namespace {

// The result is rich text. Spaces become non-breaking so that number and unit stay on one line,
// and escaping comes first, or it would turn the ampersand of the inserted entity into visible
// text.
QString highlightedSize(qint64 bytes) {
    const QString unbroken = formatMegabytes(bytes).toHtmlEscaped().replace(' ', "&nbsp;");
    return QString("<span style=\"color:#FFFFFF;\">%1</span>").arg(unbroken);
}

} // namespace

bool DownloadPrompts::confirmDownload(int modelType) const {
    sendAnalyticsEvent("download_model_popup");
    const QString message =
        ModelSelectWd::tr("This feature requires downloading an AI model (%1).")
            .arg(highlightedSize(modelDownloadBytes(modelType))) +
        "<br>" + ModelSelectWd::tr("Recommended free space: %1").arg(highlightedSize(requiredFreeBytes(modelType)));
    const bool confirmed = ask("model_download_required", ModelSelectWd::tr("Model Download Required"), message,
                               ModelSelectWd::tr("Download"), ModelSelectWd::tr("Saved to: %1").arg(modelsRootDir()));
    if (confirmed)
        sendAnalyticsEvent("download_model_popup_dl");
    return confirmed;
}

bool DownloadPrompts::confirmDownloadRetry() const {
    sendAnalyticsEvent("download_model_failed_popup");
    const bool confirmed =
        ask("model_download_failed", ModelSelectWd::tr("Download Failed"),
            ModelSelectWd::tr("Please check your internet connection and try again."), ModelSelectWd::tr("Retry"));
    if (confirmed)
        sendAnalyticsEvent("download_model_failed_popup_retry");
    return confirmed;
}

bool DownloadPrompts::ensureFreeSpace(const QString& folder, qint64 requiredBytes) const {
    // Free space equal to the need is enough. With 500 bytes needed and 300 free the user is
    // asked; if Retry then finds 600, the loop ends with true, while any other answer ends it with
    // false.
    for (qint64 available = freeBytesAt(folder); available < requiredBytes; available = freeBytesAt(folder)) {
        sendAnalyticsEvent("download_model_disk_popup");
        const QString message =
            ModelSelectWd::tr("Not enough disk space to download the AI model.\n\nRequired: %1\nAvailable: %2\n\n"
                              "Please free up storage and try again.")
                .arg(formatMegabytes(requiredBytes), formatMegabytes(available));
        if (!ask("insufficient_disk_space", ModelSelectWd::tr("Insufficient Disk Space"), message,
                 ModelSelectWd::tr("Retry")))
            return false;
    }
    return true;
}

bool DownloadPrompts::ask(const QString& objectName, const QString& title, const QString& message,
                          const QString& confirmText, const QString& tip) const {
    // Closing the dialog in any way other than accepting it counts as no.
    return MessageTitleDialog::showChoice(message, confirmText, m_parent, 0, objectName, ModelSelectWd::tr("Cancel"),
                                          title, tip, false)
               ->exec() == QDialog::Accepted;
}
