#pragma once

#include <QPushButton>

/// A button whose icon is one of four pictures, by its checked state and the pointer.
class StdIconHoverButton : public QPushButton {
    Q_OBJECT

public:
    explicit StdIconHoverButton(QWidget* parent = nullptr);

    /// These leave the current icon as it is.
    void setNormalPixmap(const QPixmap& pixmap) { m_normal = pixmap; }
    void setCheckedPixmap(const QPixmap& pixmap) { m_checked = pixmap; }
    void setHoverPixmap(const QPixmap& pixmap) { m_hover = pixmap; }
    void setCheckedHoverPixmap(const QPixmap& pixmap) { m_checkedHover = pixmap; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void onToggled();

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
