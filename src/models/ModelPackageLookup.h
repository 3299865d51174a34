#pragma once

#include <QString>

#include <functional>

class QObject;

struct PackageLookup {
    QString url;   ///< Of the package's archive; empty after a failure.
    QString error; ///< May be empty even then.
};

/// Asks the API service where the mode's package for this machine's device is. `done` is called once, from the event
/// loop, unless `context` is gone by then.
void requestModelPackageUrl(int modelType, QObject* context, std::function<void(const PackageLookup&)> done);

PackageLookup parseModelListReply(const QByteArray& body, const QString& slug);
