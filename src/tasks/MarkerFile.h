#pragma once

class QString;

/// Creates or replaces a file whose presence says something about its folder. It holds our process id, which is there
/// for people only.
bool writeMarkerFile(const QString& path);
