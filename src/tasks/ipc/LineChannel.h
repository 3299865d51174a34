#pragma once

#include <functional>
#include <string>

namespace zqm::ipc {

/// Asked again and again while a channel waits for its peer; false gives the wait up.
using KeepWaiting = std::function<bool()>;

/// Carries lines of text one way between two processes. A channel has no lock: one thread at a time uses it.
class LineChannel {
public:
    virtual ~LineChannel() = default;

    /// Writes the text and "\n". False when the peer has gone.
    virtual bool WriteLine(const std::string& text) = 0;

    /// Waits for a line of any length and yields it without "\n" and without any "\r". A last line needs no
    /// terminator. False at the end of the stream.
    virtual bool ReadLine(std::string& line) = 0;

    /// Waits until the peer has opened its end. Reading and writing fail before that.
    virtual bool EnsureConnected(std::string& error, const KeepWaiting& keep_waiting) = 0;

    virtual void Close() = 0;
};

} // namespace zqm::ipc
