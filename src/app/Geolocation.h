#pragma once

#include <QString>

#include <stop_token>

/// Where the user is, by the geolocation service; its answer is kept in the settings for a day, and for longer when
/// the service fails. Blocks for at most 10 s.
void fetchCountry(QString& city, QString& country, const std::stop_token& stop = {});
