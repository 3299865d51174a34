#pragma once

#include "services/LocalServices.h"

namespace test {

/// The local services, in this process, with the test's deployment file pointing at them.
class TestServices : public services::LocalServices {
public:
    TestServices() : LocalServices(platform::DeploymentFile().parent_path()) {}
};

} // namespace test
