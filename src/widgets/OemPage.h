#pragma once

/// Where a partner's web site takes the place of the edition's, opens its product page and returns true.
bool openOemPageIfUsed();
