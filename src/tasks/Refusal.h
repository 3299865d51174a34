#pragma once

#include <QString>

/// Ends an operation that answers a failure with false and, for a caller who wants it, a text.
inline bool refuse(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}
