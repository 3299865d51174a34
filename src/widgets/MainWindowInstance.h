#pragma once

class QMainWindow;

/// Null while there is no main window. Dialogs place themselves on it and call its slot `onIsShowMainMask` by name.
inline QMainWindow* mainWindowInstance = nullptr;
