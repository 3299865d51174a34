#pragma once

#include "platform/Deployment.h"

#include <QString>

/// One of the deployment's addresses or keys, such as `&platform::Deployment::login_key`. Any thread.
inline QString deploymentSetting(std::string platform::Deployment::*setting) {
    return QString::fromStdString(platform::ReadDeployment().*setting);
}
