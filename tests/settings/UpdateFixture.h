/*
 * Gives each test its own local services and a way to write the update description that their
 * server hands out when an update check asks for it.
 */
#pragma once

#include "services/UpdateRoutes.h"
#include "support/Files.h"
#include "support/TestServices.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

namespace test {

class UpdateFixture : public testing::Test {
protected:
    services::Server& server() { return m_services.server(); }
    std::filesystem::path stateFolder() const { return m_services.site().state_folder; }

    void describe(std::string_view description) { WriteFile(stateFolder() / "update.json", description); }

private:
    TestServices m_services;
};

} // namespace test
