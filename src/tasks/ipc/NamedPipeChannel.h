#pragma once

#include "platform/Pipe.h"
#include "tasks/ipc/LineChannel.h"

#include <memory>

namespace zqm::ipc {

/// The message, " error=" and the system's number of the error.
std::string FormatLastError(std::string_view message, std::error_code error);

class NamedPipeChannel final : public LineChannel {
public:
    /// The side that made the pipe passes its folder, which is let go as soon as the peer has found the pipe: not even
    /// a crash leaves anything behind after that.
    NamedPipeChannel(std::filesystem::path path, platform::PipeEnd::Direction direction,
                     std::shared_ptr<platform::PipeFolder> folder = nullptr);

    bool WriteLine(const std::string& text) override;
    bool ReadLine(std::string& line) override;
    bool EnsureConnected(std::string& error, const KeepWaiting& keep_waiting) override;
    void Close() override;

    /// `EnsureConnected` with the bare reason of a failure.
    std::error_code Connect(const KeepWaiting& keep_waiting);

private:
    enum class State { waiting, connected, closed };

    bool Refill();

    platform::PipeEnd pipe_;
    std::shared_ptr<platform::PipeFolder> folder_;
    State state_ = State::waiting;
    std::string buffer_;
    /// The tail of `buffer_` that no line has taken yet.
    std::string_view unread_;
};

} // namespace zqm::ipc
