#pragma once

#include <QWidget>

#include <memory>

class StdLoading;

namespace Ui {
class NetworkError;
}

/// A white "Network Error" panel. Its spinner shows from a click on Retry until `hideLoading` or the next show.
class NetworkError : public QWidget {
    Q_OBJECT

public:
    explicit NetworkError(QWidget* parent = nullptr);
    ~NetworkError() override;

    void hideLoading();

signals:
    void sRetry();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onRetryButtonClicked();

    std::unique_ptr<Ui::NetworkError> ui;
    StdLoading* m_spinner;
};
