#include "app/SystemInformation.h"

#include "platform/GraphicsAdapters.h"
#include "platform/Memory.h"
#include "platform/SystemInfo.h"

#include <QStringList>

namespace {

QString adapterNames() {
    QStringList names;
    for (const platform::GraphicsAdapter& adapter : platform::GraphicsAdapters())
        names.append(QString::fromStdString(adapter.name));
    // Nameless adapters would leave bare separators in the joined text. Two cards of the same name
    // are listed once.
    names.removeAll({});
    names.removeDuplicates();
    return names.isEmpty() ? "Unknown GPU" : names.join(" | ");
}

} // namespace

SystemHardwareInfo systemHardwareInfo() {
    // A double, so that the division below keeps its fraction: 8589934592 bytes give "8.00 GB".
    constexpr double kGibibyte = 1 << 30;
    const QString cpu = QString::fromStdString(platform::ProcessorName()).trimmed();
    const auto memoryBytes = platform::QueryMemory().value_or(platform::MemoryFigures{}).total_bytes;
    return {.cpu = cpu.isEmpty() ? "Unknown CPU" : cpu,
            .ram = QString::number(memoryBytes / kGibibyte, 'f', 2) + " GB",
            .gpu = adapterNames()};
}

QString windowsVersionName() {
    return QString::fromStdString(platform::SystemVersionName());
}

QString windowsMajorName() {
    return QString::fromStdString(platform::SystemReleaseName());
}
