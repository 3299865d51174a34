#pragma once

#include <QDropEvent>
#include <QWidget>

#include <memory>

namespace Ui {
class GuidSonaroWd;
}

/// The home page's drop zone. Its dashed frame lights up under the pointer.
class GuidSonaroWd : public QWidget {
    Q_OBJECT

public:
    explicit GuidSonaroWd(QWidget* parent = nullptr);
    ~GuidSonaroWd() override;

signals:
    void sAddFiles();
    /// The event lives only while the signal is delivered.
    void sFileDropped(QDropEvent* event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setLit(bool lit);

    std::unique_ptr<Ui::GuidSonaroWd> ui;
    bool m_lit = false;
};
