#include "tasks/ipc/NamedPipeChannel.h"

#include <chrono>
#include <thread>
#include <utility>

namespace zqm::ipc {
namespace {

constexpr std::size_t kBufferBytes = 65536;
constexpr std::chrono::milliseconds kConnectPollInterval{1};

} // namespace

std::string FormatLastError(std::string_view message, std::error_code error) {
    return std::string(message) + " error=" + std::to_string(error.value());
}

NamedPipeChannel::NamedPipeChannel(std::filesystem::path path, platform::PipeEnd::Direction direction,
                                   std::shared_ptr<platform::PipeFolder> folder)
    : pipe_(std::move(path), direction), folder_(std::move(folder)) {}

bool NamedPipeChannel::WriteLine(const std::string& text) {
    return state_ == State::connected && pipe_.Write(text + '\n');
}

bool NamedPipeChannel::ReadLine(std::string& line) {
    line.clear();
    bool terminated = false;
    while (!terminated && (!unread_.empty() || Refill())) {
        const std::size_t end = unread_.find('\n');
        terminated = end != std::string_view::npos;
        line += unread_.substr(0, end);
        unread_.remove_prefix(terminated ? end + 1 : unread_.size());
    }
    std::erase(line, '\r');
    return terminated || !line.empty();
}

bool NamedPipeChannel::Refill() {
    if (state_ != State::connected)
        return false;
    buffer_.resize(kBufferBytes);
    unread_ = {buffer_.data(), pipe_.Read(buffer_)};
    return !unread_.empty();
}

bool NamedPipeChannel::EnsureConnected(std::string& error, const KeepWaiting& keep_waiting) {
    if (state_ == State::closed)
        error = "Named pipe handle is invalid.";
    else if (const std::error_code reason = Connect(keep_waiting))
        error = FormatLastError("ConnectNamedPipe failed.", reason);
    return state_ == State::connected;
}

std::error_code NamedPipeChannel::Connect(const KeepWaiting& keep_waiting) {
    while (state_ == State::waiting) {
        // Asked before the attempt, so that a peer that connected, spoke and ended in between still counts.
        const bool last_attempt = !keep_waiting();
        std::error_code error;
        if (pipe_.TryConnect(error))
            state_ = State::connected;
        else if (error || last_attempt)
            return error ? error : std::make_error_code(std::errc::not_connected);
        else
            std::this_thread::sleep_for(kConnectPollInterval);
    }
    folder_.reset();
    return {};
}

void NamedPipeChannel::Close() {
    state_ = State::closed;
    unread_ = {};
    pipe_.Close();
    folder_.reset();
}

} // namespace zqm::ipc
