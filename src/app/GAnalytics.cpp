/*
 * Builds analytics events as JSON and queues them in a worker whose timer paces the sending. Both
 * sendEvent forms end in sendEventWithParam, which adds the client id and calls enqueueMessage.
 * saveQueue and restoreQueue turn the waiting messages into text and back.
 */
#include "app/GAnalytics.h"

#include "app/GAnalyticsWorker.h"
#include "app/JsonText.h"
#include "app/SoleInstance.h"

#include <utility>

namespace {

// Writes and parses the saved times, so a change makes times saved before it unreadable.
constexpr auto kSavedTimeFormat = "yyyy,MM,dd-hh:mm::ss:zzz";

} // namespace

GAnalytics* GAnalytics::instance() {
    return SoleInstance<GAnalytics>::get([] { return new GAnalytics; });
}

GAnalytics::GAnalytics() : m_worker(new GAnalyticsWorker(this)) {}

void GAnalytics::setMeasurementId(const QString& measurementId) {
    m_worker->measurementId = measurementId;
}

void GAnalytics::setApiSecret(const QString& apiSecret) {
    m_worker->apiSecret = apiSecret;
}

int GAnalytics::sendInterval() const {
    return m_worker->timer.interval();
}

void GAnalytics::setSendInterval(int milliseconds) {
    m_worker->timer.setInterval(milliseconds);
}

bool GAnalytics::isSending() const {
    return m_worker->timer.isActive();
}

// Returns the former state, so a caller can pause and later pass the result back in. A running
// timer is not started again, which would restart its interval.
bool GAnalytics::setSending(bool sending) {
    const bool wasSending = isSending();
    if (!sending)
        m_worker->timer.stop();
    else if (!wasSending)
        m_worker->timer.start();
    return wasSending;
}

QStringList GAnalytics::saveQueue() const {
    QStringList saved;
    // Each message takes two strings, its JSON and then its time; restoreQueue relies on this
    // order.
    for (const AnalyticsMessage& waiting : std::as_const(m_worker->messageQueue))
        saved << jsonObjectToText(waiting.message) << waiting.time.toString(kSavedTimeFormat);
    return saved;
}

void GAnalytics::restoreQueue(const QStringList& saved) {
    // A last string without a partner is left out: five strings give two messages.
    for (int i = 0; i + 1 < saved.size(); i += 2)
        m_worker->enqueueMessage(parseJsonObject(saved[i]), QDateTime::fromString(saved[i + 1], kSavedTimeFormat));
}

// The parameter's name is ignored and its value joins the event's name: "click" with "ok" is sent
// as "click_ok", and with an empty value as "click".
void GAnalytics::sendEvent(const QString& category, const QString& eventName, const QString& /*eventParamName*/,
                           const QString& eventParamValue) {
    sendEventWithParam(category, eventParamValue.isEmpty() ? eventName : eventName + '_' + eventParamValue, {}, {});
}

void GAnalytics::sendEventWithParam(const QString& category, const QString& eventName, const QString& eventParamName,
                                    const QString& eventParamValue) {
    QJsonObject params{{"category", category}};
    if (!eventParamName.isEmpty() && !eventParamValue.isEmpty())
        params[eventParamName] = eventParamValue;
    params["engagement_time_msec"] = 100;
    params["session_id"] = m_clientId;
    params["operation_system"] = "Windows";

    const QJsonObject event{{"name", eventName}, {"params", params}};
    m_worker->enqueueMessage({{"client_id", m_clientId}, {"events", QJsonArray{event}}});
}

void GAnalytics::sendEvent(const QString& eventName) {
    sendEvent({}, eventName);
}

void sendAnalyticsEvent(const QString& eventName) {
    if (!eventName.isEmpty())
        GAnalytics::instance()->sendEvent(eventName);
}
