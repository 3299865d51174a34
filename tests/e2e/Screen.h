#pragma once

#include "support/PrivateHome.h"

#include <QRect>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace test {

/// A visible widget, an entry of a menu (type "QAction") or a cell of a table (type "Cell", name "<row>,<column>").
struct ScreenItem {
    QString text;
    QRect area; ///< Global.
    bool enabled = false;
    bool hovered = false;
    bool focused = false;
    QVariantList userData; ///< A cell's, from Qt::UserRole on.
};

/// The eyes and hands of a user: sees the widgets of the program that is started while it lives, and works them with
/// the X server's real pointer and keyboard.
///
/// A path names an item and some of its ancestors within its window, outermost first, each by class, object name or
/// text: {"ModelSelectWd", "Start"}. Whatever waits throws when it has waited in vain.
class Screen {
public:
    Screen();

    std::optional<ScreenItem> find(const QStringList& path) const;
    ScreenItem await(const QStringList& path) const;
    void awaitGone(const QStringList& path) const;

    /// Waits until the item is enabled and the pointer has come to rest on it. `offset` counts from its centre.
    void hover(const QStringList& path, QPoint offset = {}) const;
    void click(const QStringList& path, QPoint offset = {}) const;
    void rightClick(const QStringList& path) const;
    void doubleClick(const QStringList& path) const;

    /// Clicks into the field first.
    void type(const QStringList& path, const QString& text) const;
    /// As xdotool names it: "Return", "ctrl+a".
    static void pressKey(const QString& key);

    static void movePointer(QPoint global);
    static void setLeftButtonDown(bool down);

private:
    /// For a wait that gave up: the widget that a click would reach, and the X window under the pointer.
    QString whatIsUnderThePointer() const;

    QString m_socketPath;
    ScopedEnvironment m_plugin;
};

} // namespace test
