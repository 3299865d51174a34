#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace platform {

/// A new folder for pipes that only the user can enter. It goes away, with the pipes' names, when the object does.
class PipeFolder {
public:
    PipeFolder() = default;
    ~PipeFolder();
    PipeFolder(const PipeFolder&) = delete;
    PipeFolder& operator=(const PipeFolder&) = delete;

    /// Returns the path under which both ends find the new pipe.
    std::filesystem::path CreatePipe(std::string_view name, std::error_code& error);

private:
    std::filesystem::path path_;
    int owner_lock_ = -1;
};

/// One end of a one-way named pipe. The two ends may come in either order.
class PipeEnd {
public:
    enum class Direction { read, write };

    PipeEnd(std::filesystem::path path, Direction direction);
    ~PipeEnd();
    PipeEnd(const PipeEnd&) = delete;
    PipeEnd& operator=(const PipeEnd&) = delete;

    /// Opens this end as far as it can without waiting. True once the other end is, or has been, open too.
    /// False without an error means "not yet". It is an error when the process that made the PipeFolder has died.
    bool TryConnect(std::error_code& error);

    /// Waits for at least one byte. Returns 0 when the writer has gone, and on failure.
    std::size_t Read(std::span<char> buffer);

    /// Waits until every byte is taken. A reader that has gone is a failure and raises no signal.
    bool Write(std::string_view bytes);

    void Close();

private:
    bool Open(std::error_code& error);
    bool WriterHasCome();

    std::filesystem::path path_;
    Direction direction_;
    int descriptor_ = -1;
    /// Only reading tells whether a writer is there, and that may already yield a byte.
    std::optional<char> first_byte_;
};

} // namespace platform
