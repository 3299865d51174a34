#include "startup/StartupTask.h"

#include "account/User.h"
#include "app/Geolocation.h"

#include <QtConcurrentRun>

namespace {

void runStartupLocationTask(const std::stop_token& stop) {
    QString city;
    QString country;
    fetchCountry(city, country, stop);
    User::instance()->setLocation(country, city);
    User::uploadHardWare(stop);
}

} // namespace

StartupTask::StartupTask() : m_done(QtConcurrent::run(runStartupLocationTask, m_stop.get_token())) {}

StartupTask::~StartupTask() {
    m_stop.request_stop();
    m_done.waitForFinished();
}
