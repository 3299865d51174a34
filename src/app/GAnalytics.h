#pragma once

#include <QObject>
#include <QStringList>

class GAnalyticsWorker;

/// Reports usage events by the GA4 Measurement Protocol. They wait in memory only. GUI thread only.
class GAnalytics : public QObject {
    Q_OBJECT

public:
    static GAnalytics* instance();

    void setClientId(const QString& clientId) { m_clientId = clientId; }
    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);

    int logLevel() const { return m_logLevel; }
    void setLogLevel(int level) { m_logLevel = level; }

    int sendInterval() const;
    void setSendInterval(int milliseconds);

    bool isSending() const;

    /// Returns the state before.
    bool setSending(bool sending);

    /// The waiting messages, each as its JSON body followed by its time.
    QStringList saveQueue() const;
    void restoreQueue(const QStringList& saved);

public slots:
    /// A parameter value is appended to the event's name; the parameter's own name is not sent.
    void sendEvent(const QString& category, const QString& eventName, const QString& eventParamName = {},
                   const QString& eventParamValue = {});
    void sendEventWithParam(const QString& category, const QString& eventName, const QString& eventParamName,
                            const QString& eventParamValue);
    void sendEvent(const QString& eventName);

private:
    GAnalytics();

    GAnalyticsWorker* m_worker;
    QString m_clientId;
    int m_logLevel = 2;
};

/// Sends nothing for an empty name.
void sendAnalyticsEvent(const QString& eventName);
