#pragma once

#include <QSqlError>

/// SQLite's result codes, as its driver gives them in `QSqlError::nativeErrorCode`.
namespace sqlite {

// Primary codes, the low byte of the extended ones.
constexpr int kPermission = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kInputOutput = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCannotOpen = 14;
constexpr int kNotADatabase = 26;
/// A connection that only reads meets a journal which would have to be played into the file.
constexpr int kReadOnlyRollback = kReadOnly | (3 << 8);

/// The extended code, or -1 for an error that does not come from SQLite.
inline int extendedCode(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    return isNumber ? code : -1;
}

inline int primaryCode(const QSqlError& error) {
    const int code = extendedCode(error);
    return code < 0 ? code : code & 0xFF;
}

} // namespace sqlite
