/*
 * Runs a list of named steps one after another on a pool thread, each behind its own exception
 * barrier. The location steps pass city and country on through one shared object, so their order
 * matters: lookup, then hand-over.
 */
#include "startup/StartupTask.h"

#include "account/User.h"
#include "app/Geolocation.h"

#include <QDebug>
#include <QtConcurrentRun>

#include <exception>
#include <memory>

namespace {

struct Location {
    QString city;
    QString country;
};

void runStartupLocationTask(const std::vector<StartupStep>& steps, const std::stop_token& stop) {
    for (const StartupStep& step : steps)
        runStartupStep(step, stop);
}

} // namespace

void runStartupStep(const StartupStep& step, const std::stop_token& stop) {
    try {
        step.run(stop);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The start-up step" << step.name << "failed:" << error.what();
    } catch (...) {
        qWarning().noquote() << "The start-up step" << step.name << "failed.";
    }
}

std::vector<StartupStep> startupLocationSteps() {
    // The location stays empty where its lookup fails, and is handed over all the same.
    const auto location = std::make_shared<Location>();
    // The lambdas share ownership of the location, because they run after this function has
    // returned.
    return {{"location", [location](const auto& stop) { fetchCountry(location->city, location->country, stop); }},
            {"location hand-over",
             [location](const auto&) { User::instance()->setLocation(location->country, location->city); }},
            {"hardware report", [](const auto& stop) { User::uploadHardWare(stop); }}};
}

// m_stop is declared before m_done, so it exists when the thread is given its token.
StartupTask::StartupTask(const std::vector<StartupStep>& steps)
    : m_done(QtConcurrent::run(runStartupLocationTask, steps, m_stop.get_token())) {}

StartupTask::~StartupTask() {
    // The stop comes before the wait, or the wait would last until the requests ended by
    // themselves.
    m_stop.request_stop();
    m_done.waitForFinished();
}
