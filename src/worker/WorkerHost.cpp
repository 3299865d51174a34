/*
 * Runs a worker process for a single job: the main thread reads commands while a second thread
 * does the inference. `RunWorker` opens the channels and gives them to the host, whose loop passes
 * each parsed line to `Obey`. A valid "start" prepares a splitter and moves it into the inference
 * thread. From then on the process ends with a final event, sent by the job or by a "stop", or
 * without one when the command loop ends first. Both threads use the same event sender.
 */
#include "worker/WorkerHost.h"

#include "platform/Console.h"
#include "platform/DraftFile.h"
#include "tasks/ipc/Bootstrap.h"
#include "worker/EventSender.h"
#include "worker/SplitError.h"
#include "worker/WorkerLog.h"

#include <cstdlib>
#include <span>
#include <thread>
#include <utility>

namespace zqm {
namespace {

// The last argument with a recognised value wins; other text, such as "yes", leaves the value
// found so far.
bool SwitchValue(std::span<char*> arguments, std::string_view prefix, bool value) {
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with(prefix))
            continue;
        const std::string_view text = argument.substr(prefix.size());
        if (text == "1" || text == "true" || text == "TRUE")
            value = true;
        else if (text == "0" || text == "false" || text == "FALSE")
            value = false;
    }
    return value;
}

/// Enough of a line to tell it in the log, which would otherwise hold several copies of a huge one.
std::string QuotedLine(const std::string& line) {
    constexpr std::size_t kQuotedBytes = 1024;
    if (line.size() <= kQuotedBytes)
        return line;
    return line.substr(0, kQuotedBytes) + "... (" + std::to_string(line.size()) + " bytes)";
}

class WorkerHost {
public:
    WorkerHost(const WorkerProfile& profile, ipc::LineChannel& event_channel, bool sends_log)
        : profile_(profile), events_(event_channel) {
        if (sends_log)
            log_.SetCallback([this](std::string_view level, const std::string& text) { events_.SendLog(level, text); });
    }

    // The callback holds `this`, and the logger is not the host's own, so the callback must be
    // taken off before the host is gone.
    ~WorkerHost() { log_.SetCallback({}); }

    // The loop ends when the channel closes or on "exit"; a "stop" does not come back here.
    void RunCommandLoop(ipc::LineChannel& commands) {
        for (std::string line; commands.ReadLine(line);) {
            log_.Info(profile_.command_received_prefix + QuotedLine(line));
            if (!Obey(ParseWorkerCommand(line)))
                break;
        }
        // A job was started, and the loop ended by "exit" or by a closed channel. Returning would
        // destroy a joinable thread, which calls `std::terminate`, so the process leaves at once,
        // without destructors or a final event.
        if (inference_thread_.joinable()) {
            log_.Warn(profile_.channel_closed_text);
            std::_Exit(EXIT_SUCCESS);
        }
        log_.Info("Worker main exiting normally.");
    }

private:
    /// False ends the loop.
    bool Obey(const WorkerCommand& command) {
        using enum WorkerCommand::Kind;
        switch (command.kind) {
        case malformed:
            Ignore(command, "Ignored malformed JSON command.");
            break;
        case unnamed:
            Ignore(command, "Ignored command without string 'cmd' field.");
            break;
        case unknown:
            Ignore(command, profile_.unknown_command_prefix + QuotedLine(command.name));
            break;
        case start:
            HandleStartCommand(command);
            break;
        case stop:
            // This call does not return, so control cannot run on into the next case.
            HandleStopCommand(command);
        case exit:
            return false;
        }
        return true;
    }

    void Ignore(const WorkerCommand& command, const std::string& reason) {
        log_.Warn(reason);
        // The log hears of every ignored command, the other end of the channel only if the profile
        // says so.
        if (profile_.answers_bad_commands)
            Refuse(command, reason);
    }

    /// Under the session that the line names, and no other: an error under the running job's session would be taken
    /// for that job's final event.
    void Refuse(const WorkerCommand& command, const std::string& reason,
                AudioSplitterEvent kind = AudioSplitterEvent::error) {
        events_.SendEvent(command.session_id, kind, 0, reason);
    }

    /// The session that a "stop" ends.
    std::string EffectiveSessionId(const WorkerCommand& command) const {
        // A "stop" without a session takes the one set by the accepted "start", and "unknown" if
        // none has been set.
        const std::string id = command.session_id.empty() ? events_.SessionId() : command.session_id;
        return id.empty() ? "unknown" : id;
    }

    void HandleStartCommand(const WorkerCommand& command) {
        // The flag is set by the first "start" even if that is refused below, so a corrected
        // second try needs a new process.
        if (std::exchange(start_received_, true)) {
            log_.Warn("Duplicate start command rejected. session_id=" + command.session_id);
            Refuse(command, "Worker only supports one start per process.");
            return;
        }
        // The specific reason goes first. When the refusal is empty as well, a required member was
        // missing.
        if (!command.start && !command.start_refusal.empty()) {
            log_.Error(command.start_refusal);
            Refuse(command, command.start_refusal);
            return;
        }
        if (!command.start) {
            log_.Error("Invalid start command. Missing required fields.");
            Refuse(command, "Invalid start command.");
            return;
        }
        // This must come before the thread starts, since the thread reads its session from
        // `events_`.
        events_.SetSessionId(command.session_id);
        try {
            PreparedJob job = profile_.prepare_job(*command.start);
            // Throwing sends rejected parameters down the same path as other failures: a log line,
            // an error event and no thread.
            if (!job.splitter->SetParams(job.params))
                throw SplitError(profile_.set_params_failed_text);
            // The thread owns the splitter from here on. If an earlier step throws, there is no
            // thread, and the loop goes on reading commands.
            inference_thread_ = std::thread(&WorkerHost::InferenceThreadMain, this, std::move(job.splitter));
        } catch (const ModelFileError& failure) {
            // This handler must stand before the general one, which would also catch a
            // `ModelFileError` and report it as a plain error.
            log_.Error(failure.what());
            Refuse(command, failure.what(), AudioSplitterEvent::model_error);
        } catch (const std::exception& failure) {
            log_.Error(failure.what());
            Refuse(command, failure.what());
        }
    }

    // Runs on the thread that reads commands and neither asks the splitter to stop nor joins its
    // thread; the end of the process ends the job.
    [[noreturn]] void HandleStopCommand(const WorkerCommand& command) {
        const std::string session_id = EffectiveSessionId(command);
        log_.Info("Stop command received. requested_session_id=" + command.session_id +
                  ", effective_session_id=" + session_id);
        // Freeing the unfinished stems would hold up the exit; their folder is removed as an incomplete one.
        platform::NameUnfinishedDrafts();
        events_.SendEventAndExit(session_id, AudioSplitterEvent::stopped, 100, "Stop requested. Worker will exit.",
                                 EXIT_SUCCESS);
    }

    /// The final event ends the process, so that a late "stop" cannot add a second one.
    void InferenceThreadMain(const std::unique_ptr<IAudioSplitter>& splitter) {
        using enum AudioSplitterEvent;
        const std::string session_id = events_.SessionId();
        int last_progress = 0;
        splitter->SetEventCallback([&](AudioSplitterEvent kind, int percent, const std::string& text) {
            // Kept for the error event at the end, which has no percentage of its own.
            last_progress = percent;
            // These two kinds leave the job running. Every other kind is final and ends the
            // process from within the callback, with success for `completed` alone.
            if (kind == started || kind == progress)
                return events_.SendEvent(session_id, kind, percent, text);
            events_.SendEventAndExit(session_id, kind, percent, text,
                                     kind == completed ? EXIT_SUCCESS : profile_.failed_job_exit_code);
        });

        // This text stands if `Start` returns without having sent a final event.
        std::string failure = profile_.unknown_exception_text;
        try {
            splitter->Start();
        } catch (const std::exception& exception) {
            failure = profile_.exception_prefix + exception.what();
        } catch (...) {
            failure = profile_.unknown_exception_text;
        }
        // Reached when `Start` throws or returns without a final event, so that the job still gets
        // one. It repeats the last percentage reported, or 0 if there was none.
        events_.SendEventAndExit(session_id, error, last_progress, failure, EXIT_FAILURE);
    }

    // Held by reference, so the profile must outlive the host.
    const WorkerProfile& profile_;
    WorkerLog& log_ = worker_file_logger();
    EventSender events_;
    bool start_received_ = false;
    /// Never joined: the process ends first.
    std::thread inference_thread_;
};

} // namespace

int RunWorker(int argc, char** argv, const WorkerProfile& profile) {
    const std::span arguments(argv, argc);
    // Set before the channels are opened, so that the log of a failure there already follows the
    // switch.
    worker_file_logger().SetConsole(SwitchValue(arguments, "--zqm-log-console=", false));

    ipc::IpcChannels channels;
    if (std::string error; !ipc::OpenWorkerChannels(argc, argv, channels, error)) {
        platform::WriteConsoleLine("[WORKER][IPC] init failed: " + error);
        worker_file_logger().Error(profile.transport_failed_prefix + error);
        return EXIT_FAILURE;
    }

    // Log events are sent unless switched off, while the console is off unless switched on.
    // `channels` is declared before the host and so outlives it.
    WorkerHost host(profile, *channels.event_channel, SwitchValue(arguments, "--zqm-log-callback=", true));
    host.RunCommandLoop(*channels.command_channel);
    // Reached only when no job thread was started; a refused "start" also ends in success here.
    return EXIT_SUCCESS;
}

} // namespace zqm
