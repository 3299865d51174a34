#include "models/ModelItemWd.h"

#include "models/ProgressRing.h"
#include "support/Qt.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using enum ModelItemState;

TEST(ModelItemWd, ItsButtonAsksForWhatTheStateNeeds) {
    struct Case {
        ModelItemState state;
        bool enabled;
        const char* button;
        int downloads;
        int retries;
    };
    for (const Case c :
         {Case{NotDownloaded, true, "notDownloadedBtn", 1, 0}, Case{NotDownloaded, false, "notDownloadedBtn", 0, 0},
          Case{Downloading, false, "downloadingBtn", 1, 0}, Case{DownloadFailed, true, "downloadFailedBtn", 0, 1},
          Case{DownloadFailed, false, "downloadFailedBtn", 0, 0},
          Case{InstalledJustNow, true, "installedJustNowBtn", 0, 0}}) {
        SCOPED_TRACE(c.button);
        ModelItemWd card(nullptr, false);
        const QSignalSpy downloads(&card, &ModelItemWd::downloadRequested);
        const QSignalSpy retries(&card, &ModelItemWd::retryRequested);
        card.setActionVisible(true);
        card.setActionEnabled(c.enabled);
        card.setState(c.state);

        auto* button = card.findChild<QPushButton*>(c.button);
        ASSERT_TRUE(button && button->isVisibleTo(&card));
        EXPECT_FALSE(button->icon().pixmap(16).isNull());
        button->click();
        EXPECT_EQ(downloads.size(), c.downloads);
        EXPECT_EQ(retries.size(), c.retries);
    }
}

TEST(ModelItemWd, TheInstalledMarkGoesAwayUnlessTheStateHasMovedOn) {
    ModelItemWd movedOn(nullptr, true);
    movedOn.setState(InstalledJustNow);
    movedOn.setProgress(10);
    ModelItemWd card(nullptr, true);
    card.setActionVisible(true);
    card.setState(InstalledJustNow);

    ASSERT_TRUE(test::waitUntil([&] { return card.state() == Installed; }));
    EXPECT_TRUE(test::child<QPushButton>(card, "installedJustNowBtn").isHidden());
    EXPECT_EQ(movedOn.state(), Downloading);
}

TEST(ModelItemWd, GrowsUntilWrappedTextsFit) {
    for (const auto& [size, name] : {std::pair{QSize(361, 74), "explainWLab"}, {QSize(174, 122), "explainCLab"}}) {
        for (int words = 1; words < 30; ++words) {
            ModelItemWd card(nullptr, size.width() > 200);
            card.setCardSize(size);
            card.setTitle("Title");
            card.setSubtitle(QString("Echo + ").repeated(words).trimmed());
            card.setActionVisible(true);
            card.setProgress(50);
            card.show();
            QCoreApplication::processEvents(); // Nested layouts settle through posted events.
            const auto* subtitle = card.findChild<QLabel*>(name);
            EXPECT_EQ(subtitle->width(), card.isWide() ? 252 : 129);
            EXPECT_GE(subtitle->height(), subtitle->heightForWidth(subtitle->width())) << name << ' ' << words;
        }
    }
}

TEST(ProgressRing, FillsClockwiseFromTheTop) {
    const auto isFilled = [](int percent, QPoint point) {
        return progressRingPixmap(percent, 100).toImage().pixelColor(point).alpha() > 200;
    };
    const QPoint threeOClock(90, 50);
    const QPoint nineOClock(10, 50);
    EXPECT_FALSE(isFilled(-5, threeOClock) || isFilled(-5, nineOClock));
    EXPECT_TRUE(isFilled(40, threeOClock));
    EXPECT_FALSE(isFilled(40, nineOClock));
    EXPECT_TRUE(isFilled(150, nineOClock));
}

} // namespace
