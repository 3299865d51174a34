#pragma once

#include <stdexcept>

namespace zqm {

/// A failure that a job can meet in the ordinary course of things. Its text becomes the error event's message.
class SplitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The model file is missing, empty, cannot be read or decrypted, or is no model that the runtime can parse: the
/// package is unusable.
class ModelFileError : public SplitError {
public:
    using SplitError::SplitError;
};

/// Unwinds a job that was asked to stop.
class SplitCanceled : public std::runtime_error {
public:
    SplitCanceled() : std::runtime_error("Canceled.") {}
};

} // namespace zqm
