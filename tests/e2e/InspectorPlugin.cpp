// Lets a test see the widgets of a running program, which needs no code of its own for that, and changes nothing.
// With QT_QPA_GENERIC_PLUGINS=inspector:<socket>, each connection to the socket receives what is on the screen as a
// JSON tree. The line "shown" goes to the standard output once the first window has been painted.

#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include <iostream>

namespace {

/// The widget that a click would reach now. `underMouse` won't do: it misses the first widget entered after a popup.
const QWidget* clickTarget() {
    const QWidget* target = QApplication::widgetAt(QCursor::pos());
    const QWidget* popup = QApplication::activePopupWidget();
    const QWidget* exclusive = popup ? popup : QApplication::activeModalWidget();
    return target && (!exclusive || exclusive == target->window()) ? target : nullptr;
}

/// Something that takes up an area of the widget.
QJsonObject item(const QWidget& widget, const QRect& area, const QString& type, const QString& name,
                 const QString& text, const QWidget* target) {
    const QRect global = area.translated(widget.mapToGlobal({}));
    return {{"type", type},
            {"name", name},
            {"text", text},
            {"area", QJsonArray{global.x(), global.y(), global.width(), global.height()}},
            {"enabled", widget.isEnabled()},
            {"hovered", target == &widget || widget.isAncestorOf(target)}};
}

void addEntries(QJsonArray& items, const QMenu& menu, const QWidget* target) {
    for (QAction* action : menu.actions())
        items << item(menu, menu.actionGeometry(action), "QAction", action->objectName(), action->text(), target);
}

/// Each is named "<row>,<column>".
void addCells(QJsonArray& items, const QTableWidget& table, const QWidget* target) {
    for (const QTableWidgetItem* cell : table.findItems({}, Qt::MatchContains)) {
        if (!cell || table.isRowHidden(cell->row()))
            continue;
        const QString name = QString("%1,%2").arg(cell->row()).arg(cell->column());
        QJsonObject entry = item(*table.viewport(), table.visualItemRect(cell), "Cell", name, cell->text(), target);
        QJsonArray userData;
        for (int role = Qt::UserRole; role < Qt::UserRole + 5; ++role)
            userData << cell->data(role).toJsonValue();
        entry["userData"] = userData;
        items << entry;
    }
}

QJsonObject describe(const QWidget& widget, const QWidget* target) {
    QJsonArray children;
    for (const QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            children << describe(*child, target);
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&widget))
        addEntries(children, *menu, target);
    if (const auto* table = qobject_cast<const QTableWidget*>(&widget))
        addCells(children, *table, target);

    QJsonObject entry = item(widget, widget.rect(), widget.metaObject()->className(), widget.objectName(),
                             widget.property("text").toString(), target);
    entry["focused"] = widget.hasFocus();
    entry["children"] = children;
    return entry;
}

QString nameOf(const QWidget* widget) {
    return widget ? QString("%1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName()) : "nothing";
}

/// What a click would reach, and what holds the clicks of the program for itself, for a test that waits in vain.
QJsonObject pointerEntry(const QWidget* target) {
    QString holder;
    if (const QWidget* popup = QApplication::activePopupWidget())
        holder = ", the popup " + nameOf(popup);
    else if (const QWidget* modal = QApplication::activeModalWidget())
        holder = ", the modal " + nameOf(modal);
    return {{"type", "Pointer"},
            {"text", "a click reaches " + nameOf(target) + " below " + nameOf(QApplication::widgetAt(QCursor::pos())) +
                         holder}};
}

QByteArray describeScreen() {
    const QWidget* target = clickTarget();
    QJsonArray windows;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle()->isExposed())
            windows << describe(*window, target);
    }
    windows << pointerEntry(target);
    return QJsonDocument(windows).toJson(QJsonDocument::Compact);
}

class Inspector : public QObject {
public:
    explicit Inspector(const QString& socketPath) {
        qApp->installEventFilter(this);
        connect(&m_server, &QLocalServer::newConnection, this, &Inspector::answer);
        if (!socketPath.isEmpty()) {
            // Plug-ins are loaded before the application has an event dispatcher for the socket.
            const auto listen = [this, socketPath] {
                QLocalServer::removeServer(socketPath);
                m_server.listen(socketPath);
            };
            QMetaObject::invokeMethod(this, listen, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [] { std::cout << "shown\n" << std::flush; });
        }
        return false;
    }

private:
    void answer() {
        QLocalSocket* socket = m_server.nextPendingConnection();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(describeScreen());
        socket->disconnectFromServer();
    }

    QLocalServer m_server;
};

} // namespace

class InspectorPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "InspectorPlugin.json")

public:
    QObject* create(const QString& /*key*/, const QString& socketPath) override { return new Inspector(socketPath); }
};

#include "InspectorPlugin.moc"
