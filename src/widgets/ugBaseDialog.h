#pragma once

#include <QDialog>

class WindowDragger;

/// A frameless, translucent dialog that the user can drag. What shows of it is a card, by convention `centreWd`, with
/// a shadow in the transparent margin around it.
class ugBaseDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool m_bNoUseMaskLayer READ noUseMaskLayer WRITE setNoUseMaskLayer NOTIFY myNoUseMaskLayerChanged)

public:
    explicit ugBaseDialog(QWidget* parent = nullptr);
    ~ugBaseDialog() override;

    /// Adds the margin and puts the shadow on `target`.
    void setShadow(QWidget* target, double opacity = 0.2);

    /// On the parent; on the first screen when asked to, or when there is no parent.
    void moveToCenter(bool onScreen = false);

    void setCanMove(bool canMove);

    bool noUseMaskLayer() const { return m_bNoUseMaskLayer; }
    void setNoUseMaskLayer(bool noUse);

signals:
    void myNoUseMaskLayerChanged();
    void sShowMainMask(bool show);

protected:
    /// Dims the main window from now until the dialog is destroyed.
    void dimMainWindow();

    /// Gives the card its shadow, and the dialog its preferred size in the middle of its parent.
    void presentAsCard(QWidget* card);

    /// Centres the dialog once the event loop has laid it out.
    void centerWhenLaidOut();

    /// Makes the dialog a tool window above all others, which the window manager leaves alone.
    void floatAboveAll();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool bypassesWindowManager() const;

    WindowDragger* m_dragger;
    bool m_bNoUseMaskLayer = true;
    bool m_dimsMainWindow = false;
};
