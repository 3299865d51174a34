#include "fuzz/Targets.h"

#include "app/AppUrl.h"
#include "app/Edition.h"
#include "app/HttpTransfer.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadOptions.h"
#include "models/downloader/DownloadPlan.h"
#include "models/downloader/RemoteProbe.h"
#include "models/downloader/ResponseHeaders.h"
#include "models/downloader/ZipArchive.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "services/Server.h"
#include "support/Files.h"
#include "tasks/SongListCheck.h"
#include "tasks/WavLength.h"
#include "tasks/client/Protocol.h"
#include "worker/EncryptedModelContainer.h"
#include "worker/WorkerCommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

void Promise(bool kept, const char* promise) {
    if (!kept)
        throw std::logic_error(promise);
}

fs::path EmptyFolder() {
    const fs::path folder = fs::temp_directory_path() / "fuzz";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return lines;
}

using Clock = std::chrono::steady_clock;

/// A connection to the loopback address and the port; -1 when there is none.
int Connect(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    close(connection);
    return -1;
}

/// What arrives until the peer closes, or nothing more once the deadline has passed.
std::string ReceiveUntilClosed(int connection, Clock::time_point deadline) {
    std::string received;
    std::array<char, 4096> block{};
    while (Clock::now() < deadline) {
        pollfd watched{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 10) <= 0)
            continue;
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0)
            return received;
        received.append(block.data(), count);
    }
    throw std::logic_error("the peer keeps the connection open");
}

/// Answers every connection on a loopback port with the reply that it is given, as it is, after the request's head,
/// and then closes it.
class RawServer {
public:
    RawServer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("No port to listen on.");
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach(); // For the life of the fuzzer.
    }

    int Port() const { return port_; }

    void Answer(std::string reply) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            std::string head;
            std::array<char, 4096> block{};
            for (ssize_t count = 0; head.find("\r\n\r\n") == std::string::npos &&
                                    (count = recv(connection, block.data(), block.size(), 0)) > 0;)
                head.append(block.data(), count);
            std::string reply;
            {
                const std::lock_guard lock(mutex_);
                reply = reply_;
            }
            (void)!send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string reply_;
};

} // namespace

void ContentRange(const std::string& bytes) {
    curl_downloader::ResponseHeaders headers;
    for (const std::string_view line : Lines(bytes))
        headers.CollectHeader(line);
    headers.ContentLength();
    headers.ContentRangeTotal();
    const auto range = headers.OnlyContentRange();
    if (!range)
        return;
    Promise(range->first >= 0 && range->first <= range->last, "a range runs forwards from a place in the file");
    Promise(range->total == -1 || range->total > range->last, "a range lies within the file");

    curl_downloader::ResponseHeaders again;
    const std::string total = range->total < 0 ? "*" : std::to_string(range->total);
    again.CollectHeader("Content-Range: bytes " + std::to_string(range->first) + '-' + std::to_string(range->last) +
                        '/' + total + "\r\n");
    const auto reread = again.OnlyContentRange();
    Promise(reread && reread->first == range->first && reread->last == range->last && reread->total == range->total,
            "a range reads back as it was written");
}

void ModelContainer(const std::string& bytes) {
    using namespace zqm::EncryptedModelContainer;
    Promise(!Open(bytes, "a key that sealed no input"), "a forged container does not open");
    Promise(Open(Seal(bytes, "key"), "key") == bytes, "any model survives sealing");
}

void PipeLines(const std::string& bytes) {
    const zqm::sdk::WorkerLine line = zqm::sdk::ParseWorkerLine(bytes, "1", 1);
    if (const auto* event = std::get_if<zqm::sdk::Event>(&line))
        zqm::sdk::DescribeEvent(*event);
    const zqm::WorkerCommand command = zqm::ParseWorkerCommand(bytes);
    Promise(!command.start || command.kind == zqm::WorkerCommand::Kind::start, "only a start carries a job");

    const std::string start = zqm::sdk::BuildStartCommand(
        {.model = "m", .input_audio = "/" + bytes, .output_dir = "/out", .model_dir_or_xml = "/model"}, "1");
    Promise(start.find('\n') == std::string::npos, "a path cannot add a line");
    const bool whole = bytes.find('\0') == std::string::npos;
    Promise(zqm::ParseWorkerCommand(start).start.has_value() == whole,
            "the worker understands every start with absolute paths, unless a NUL cuts one");
}

void RemoteConfig(const std::string& bytes) {
    const platform::Deployment keys{.client_config_key = std::string(64, 'a'),
                                    .client_config_iv = std::string(16, 'b')};
    test::WriteFile(platform::DeploymentFile(), platform::ToJson(keys));
    QLoggingCategory::setFilterRules("default.debug=false");

    const QJsonObject built_in{{"pageServer", "built in"}};
    editionUrls() = built_in;
    AppUrl::instance()->applyClientConfig(QString::fromStdString(bytes));
    Promise(editionUrls() == built_in, "a reply without the key changes nothing");

    const auto cipher = platform::EncryptAesCbc(keys.client_config_key.substr(0, 32), keys.client_config_iv, bytes);
    AppUrl::instance()->applyClientConfig(QString::fromStdString(R"({"data":")" + platform::ToBase64(cipher) + "\"}"));
    const bool is_object = QJsonDocument::fromJson(QString(bytes.c_str()).toUtf8()).isObject();
    Promise(is_object || editionUrls() == built_in, "only an object replaces the configuration");
}

void ReplyHead(const std::string& bytes) {
    constexpr qint64 kHeldBytes = 64 << 10;
    static RawServer server;
    server.Answer(bytes);

    std::mutex mutex;
    std::condition_variable arrived;
    bool announced = false;
    HttpTransfer transfer({.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/reply",
                           .timeLimit = std::chrono::seconds(5),
                           .followRedirects = true,
                           .allowsRedirect = [](const std::string&, const std::string&) { return false; },
                           .heldBodyLimit = kHeldBytes},
                          [&] {
                              const std::lock_guard lock(mutex);
                              announced = true;
                              arrived.notify_all();
                          });
    qint64 held = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [&] { return announced; });
            announced = false;
        }
        const HttpTransfer::Arrivals arrivals = transfer.take();
        held += static_cast<qint64>(arrivals.bytes.size());
        Promise(held <= kHeldBytes, "no more of a body arrives than its limit");
        Promise(arrivals.bytes.empty() || arrivals.status != 0, "a body comes after a head");
        if (arrivals.outcome == HttpTransfer::Outcome::Running)
            continue;
        Promise(arrivals.outcome != HttpTransfer::Outcome::TimedOut, "a reply that ends is read to its end at once");
        Promise(arrivals.outcome != HttpTransfer::Outcome::Finished ||
                    (arrivals.status >= 200 && arrivals.status <= 599),
                "a finished exchange has the status of a final reply");
        return;
    }
}

void RequestHead(const std::string& bytes) {
    static const auto server = [] {
        auto made = std::make_unique<services::Server>();
        made->Get("/json", [](const services::Request&) { return services::Reply::Json("{}"); });
        return made;
    }();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    const int connection = Connect(server->Port());
    Promise(connection >= 0, "the server takes every connection");
    (void)!send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
    std::string reply;
    try {
        reply = ReceiveUntilClosed(connection, deadline);
    } catch (...) {
        close(connection);
        throw;
    }
    close(connection);
    Promise(reply.empty() || reply.starts_with("HTTP/1.1 "), "an answer is an HTTP reply");

    const int ordinary = Connect(server->Port());
    const std::string_view request = "GET /json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    (void)!send(ordinary, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string answer = ReceiveUntilClosed(ordinary, deadline);
    close(ordinary);
    Promise(answer.starts_with("HTTP/1.1 200 "), "the server answers the next request as before");
}

void ResumeState(const std::string& bytes) {
    using namespace curl_downloader;
    fs::current_path(EmptyFolder());
    const DownloadOptions options = BuildDownloadOptions("https://models.example/a.zip", "a.zip", false);
    const ProbeResult remote{.ok = true, .total_bytes = 1000, .supports_range_requests = true};
    const DownloadPlan fresh = CreatePlan(options, remote);

    // The fuzzer could not guess the task's identity.
    const std::string identity =
        "\ntask_id \"" + fresh.task_id + "\"\nurl \"" + fresh.url + "\"\noutput_path a.zip\ntemp_root x\n";
    test::WriteFile(stateFilePath(fresh.temp_root), bytes + identity);

    const PreparedPlan prepared = LoadOrCreatePlan(options, remote);
    Promise(prepared.ok, "a bad state file costs only the progress");
    std::int64_t covered = 0;
    for (const DownloadSegment& segment : prepared.plan.segments) {
        Promise(segment.part_path.parent_path() == fresh.temp_root, "parts stay in the task's folder");
        Promise(segment.begin == covered && segment.end < remote.total_bytes, "segments follow one another");
        covered = segment.end < 0 ? remote.total_bytes : segment.end + 1;
    }
    Promise(covered == remote.total_bytes, "segments cover the file");
}

void SongJournal(const std::string& bytes) {
    const QByteArray journal = QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size()));
    const bool whole = isWholeJournal(journal);
    if (bytes.empty() || whole)
        return;
    std::string unmarked = bytes;
    unmarked[0] = static_cast<char>(unmarked[0] ^ 0x80);
    Promise(isWholeJournal(QByteArray::fromRawData(unmarked.data(), static_cast<int>(unmarked.size()))),
            "a journal without its mark at the start plays nothing, and so is whole");
}

void WholeWav(const std::string& bytes) {
    const fs::path folder = EmptyFolder();
    const fs::path track = test::WriteFile(folder / "track.wav", bytes);
    const auto isWhole = [](const fs::path& file) { return isWholeWav(QString::fromStdString(file.string())); };
    if (!isWhole(track))
        return;
    std::uint64_t riffBytes = 0;
    for (int index = 7; index >= 4; --index)
        riffBytes = (riffBytes << 8) | static_cast<unsigned char>(bytes[index]);
    Promise(bytes.starts_with("RIFF") && riffBytes + 8 == bytes.size(), "a whole track is as long as its header says");
    fs::create_symlink(track, folder / "link.wav");
    Promise(!isWhole(folder / "link.wav"), "a link in a track's place is not a track");
    fs::resize_file(track, bytes.size() - 1);
    Promise(!isWhole(track), "a track cut short by a byte is not whole");
}

void ZipEntries(const std::string& bytes) {
    const fs::path place = curl_downloader::sanitizeZipEntryPath(bytes).lexically_normal();
    Promise(place.empty() || (place.is_relative() && *place.begin() != ".."), "a name stays below the destination");

    const fs::path folder = EmptyFolder();
    std::string error;
    const bool unpacked =
        curl_downloader::extractZipArchive(test::WriteFile(folder / "a.zip", bytes), folder / "in/here", error);
    Promise(unpacked || !error.empty(), "a failure has a text");
    Promise(test::NamesIn(folder).size() <= 2 && test::NamesIn(folder / "in").size() <= 1, "nothing lands outside");
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "in", absent))
        Promise(!entry.is_symlink(), "no link is made");
}

} // namespace fuzz
