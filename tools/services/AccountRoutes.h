#pragma once

#include "services/LocalServices.h"

namespace services {

/// Accounts, feedback and the hardware report. In the state folder, "accounts.json" holds the accounts, "mail.txt"
/// stands in for the last mail sent, and "feedback.jsonl" collects the forms.
void AddAccountRoutes(Server& server, const Site& site);

} // namespace services
