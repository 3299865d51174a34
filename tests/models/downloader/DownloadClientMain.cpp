// Usage: download_client URL OUTPUT
// One download in a process of its own, in four segments, for a test to kill.

#include "models/downloader/DownloadTask.h"

int main(int argc, char** argv) {
    using namespace curl_downloader;
    if (argc != 3)
        return 2;
    DownloadOptions options = BuildDownloadOptions(argv[1], argv[2], false);
    options.max_connections = 4;
    options.min_split_size = 1;
    DownloadTask task(options);
    task.Start();
    task.Join();
    return task.Snapshot().state == DownloadTaskState::Completed ? 0 : 1;
}
