/*
 * Finds items in a JSON tree that the tested program sends over a local socket, and works them by
 * running xdotool. Each find() opens a new connection and searches one whole reply; the waits
 * repeat it through waitUntil() and throw with the item's path when it never comes out as wanted.
 * Clicks go through hover(), which returns only when the item rests, enabled, under the pointer.
 * The constructor sets the variable that loads the plugin, so a Screen must exist before the
 * program is started.
 */
#include "e2e/Screen.h"

#include "e2e/Program.h"
#include "support/Qt.h"
#include "support/TimeBounds.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <stdexcept>

namespace test {
namespace {

// Returns once the tool has ended, so successive actions are sent in order. Whether one took
// effect is judged from the screen.
void xdotool(const QStringList& arguments) {
    Program::output("xdotool", arguments);
}

/// `seen` tells how the item was when the wait gave up.
void waitOrThrow(const QStringList& path, const char* expectation, const std::function<bool()>& condition,
                 const std::function<QString()>& seen = {}) {
    if (!waitUntil(condition)) {
        throw std::runtime_error(path.join(" > ").toStdString() + " never " + expectation +
                                 (seen ? " (" + seen().toStdString() + ")" : ""));
    }
}

QString describe(const std::optional<ScreenItem>& item) {
    if (!item)
        return "gone";
    const QRect& area = item->area;
    return QString("last seen at %1,%2 %3x%4, %5, %6")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height())
        .arg(item->enabled ? "enabled" : "disabled")
        .arg(item->hovered ? "under the pointer" : "not under the pointer");
}

// Keys that a node lacks give empty text, zeros and false. The area is x, y, width, height.
ScreenItem toItem(const QJsonValue& node) {
    const QJsonValue area = node["area"];
    return {node["text"].toString(),  {area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt()},
            node["enabled"].toBool(), node["hovered"].toBool(),
            node["focused"].toBool(), node["userData"].toArray().toVariantList()};
}

// Searches depth first and returns the first hit. A matching node uses up one step, any other
// passes the whole path down, so a path may skip levels: {"A", "B"} finds B in A > X > B. The path
// must not be empty, and recursion never makes it so, because a match on the last step returns.
std::optional<ScreenItem> search(const QJsonArray& nodes, const QStringList& path) {
    const QString& step = path.first();
    for (const QJsonValue& node : nodes) {
        const bool matches = node["type"] == step || node["name"] == step || node["text"] == step;
        if (matches && path.size() == 1)
            return toItem(node);
        if (auto found = search(node["children"].toArray(), path.mid(matches ? 1 : 0)))
            return found;
    }
    return {};
}

} // namespace

// The second initializer reads m_socketPath, which therefore has to stay declared before m_plugin.
Screen::Screen()
    : m_socketPath(QDir::temp().filePath("inspector")),
      m_plugin("QT_QPA_GENERIC_PLUGINS", "inspector:" + m_socketPath.toStdString()) {}

std::optional<ScreenItem> Screen::find(const QStringList& path) const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    QByteArray reply;
    // Reads until the program closes the connection. With no program listening the reply stays
    // empty, parses to an empty array and finds nothing, so callers simply go on polling.
    while (socket.waitForReadyRead(WidenedMs(std::chrono::seconds(30))))
        reply += socket.readAll();
    return search(QJsonDocument::fromJson(reply).array(), path);
}

ScreenItem Screen::await(const QStringList& path) const {
    std::optional<ScreenItem> item;
    waitOrThrow(path, "appeared", [&] { return (item = find(path)).has_value(); });
    return item.value_or(ScreenItem());
}

void Screen::awaitGone(const QStringList& path) const {
    waitOrThrow(path, "went away", [&] { return !find(path); });
}

// Each wait below first awaits the item, so that the time which a loaded machine takes to show it is not taken from
// the time that the item has to become as wanted, and then only looks, never waits within the wait.

void Screen::hover(const QStringList& path, QPoint offset) const {
    std::optional<ScreenItem> item = await(path);
    QRect area = item->area;
    // The area is compared with that of the look before, so a moving item is not clicked where it
    // used to be. If it shifts from y 100 to 140, this look fails, the new area is kept and the
    // next look aims at the new centre.
    waitOrThrow(
        path, "became clickable",
        [&] {
            // In two steps, so that the program hears of a move even when the pointer was there already.
            movePointer(area.center() + offset + QPoint(1, 0));
            movePointer(area.center() + offset);
            item = find(path);
            if (!item)
                return false;
            const bool still = item->area == area;
            area = item->area;
            return still && item->enabled && item->hovered;
        },
        [&] { return describe(item) + "; " + whatIsUnderThePointer(); });
}

QString Screen::whatIsUnderThePointer() const {
    const std::optional<ScreenItem> pointer = find({"Pointer"});
    // The output ends like "window:123"; the part after "window:" is the id that xwininfo takes.
    const QString location = Program::output("xdotool", {"getmouselocation"}).trimmed();
    const QString window = location.section("window:", 1).trimmed();
    const QStringList tree = Program::output("xwininfo", {"-tree", "-id", window}).split('\n');
    return (pointer ? pointer->text : "no answer from the program") + "; the X pointer: " + location + ", " +
           tree.filter("Window id:").join("").simplified() + ", holding " + tree.filter("\": (").join(",").simplified();
}

void Screen::click(const QStringList& path, QPoint offset) const {
    hover(path, offset);
    xdotool({"click", "1"});
}

void Screen::rightClick(const QStringList& path) const {
    hover(path);
    xdotool({"click", "3"});
}

void Screen::doubleClick(const QStringList& path) const {
    hover(path);
    // One run sends both clicks 10 ms apart; two runs could drift beyond the double-click
    // interval.
    xdotool({"click", "--repeat", "2", "--delay", "10", "1"});
}

void Screen::type(const QStringList& path, const QString& text) const {
    click(path);
    // Keys go to whatever has the focus, so typing any sooner could lose the first ones.
    waitOrThrow(path, "got the focus", [&] {
        const std::optional<ScreenItem> item = find(path);
        return item && item->focused;
    });
    // The "--" lets a text begin with a dash without being read as an option.
    xdotool({"type", "--delay", "2", "--", text});
    waitOrThrow(path, "showed the typed text", [&] {
        const std::optional<ScreenItem> item = find(path);
        // Text that was in the field before may stay in front: "x" and then "abc" shows "xabc".
        return item && item->text.endsWith(text);
    });
}

void Screen::pressKey(const QString& key) {
    xdotool({"key", key});
}

void Screen::movePointer(QPoint global) {
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

void Screen::setLeftButtonDown(bool down) {
    xdotool({down ? "mousedown" : "mouseup", "1"});
}

} // namespace test
