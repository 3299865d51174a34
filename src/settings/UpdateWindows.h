#pragma once

#include <QRect>

class QWidget;

// What the windows of the software update share.

/// Of the main button where a required update leaves it no neighbour.
inline constexpr QRect kLoneButtonGeometry(100, 400, 260, 48);

/// Leaves of the window only what its widgets paint, and lets the user drag it by that.
/// Centres it on the main window, or on the screen while that is not on show.
void makeFramelessCard(QWidget* window);

/// For a required update: a modal tool window in the middle of the screen, deaf to keys and to requests to close.
void makeInescapable(QWidget* window);

/// The way out of a required update. Every answer but "NO" quits the program.
void askToQuit(QWidget* parent);

/// Opens the web page from which the new version can be fetched by hand.
void openDownloadPage();
