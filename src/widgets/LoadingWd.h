#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class LoadingWd;
}

/// A dimmed overlay with a spinner. Its owner places, shows and hides it.
class LoadingWd : public QWidget {
    Q_OBJECT

public:
    explicit LoadingWd(QWidget* parent = nullptr);
    ~LoadingWd() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LoadingWd> ui;
};
