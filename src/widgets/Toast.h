#pragma once

#include <QDialog>

#include <chrono>
#include <memory>

namespace Ui {
class Toast;
}

/// A line of plain text in a small frameless window that closes itself.
class Toast : public QDialog {
    Q_OBJECT

public:
    ~Toast() override;

    /// Returns the width by which the toast is placed.
    int setMessage(const QString& text);

protected:
    enum class Look { Success, Dark, Failure };

    static constexpr std::chrono::milliseconds kDefaultLifetime{2500};

    Toast(QWidget* parent, std::chrono::milliseconds lifetime, Look look);

    void setLook(Look look);
    QString elided(const QString& text, int width) const;

    /// `area` is in global coordinates. The toast deletes itself when it has closed; a modal one returns only then.
    void pop(const QString& text, const QRect& area, bool alignLeft, bool modal);

private:
    QFont textFont() const;

    std::unique_ptr<Ui::Toast> ui;
    int m_widthAroundText = 0;
};
