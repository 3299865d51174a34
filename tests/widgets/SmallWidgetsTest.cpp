/*
 * Checks the small widgets one by one through their geometry, painted pixels and signals. Events
 * are sent straight to a widget and painting is read back with grab, so the expected positions and
 * colours can be worked out from the sizes set in each test. Toasts free themselves, so those
 * tests look for them under their parent.
 */
#include "app/TextLayout.h"
#include "support/Widgets.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/CornerGrip.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/StdLineedit.h"
#include "widgets/StdLoading.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace test;

TEST(Toast, ShowsPlainElidedTextInTheAreaAndFreesItself) {
    QWidget parent;
    const QString text = "<b>" + QString(300, 'x') + "</b>";
    // Each pair is a style and the horizontal space the toast adds around its text.
    for (const auto& [style, aroundText] : {std::pair{0, 68}, {1, 28}, {2, 68}}) {
        AutoCloseMessageBox::showMessage(text, {100, 200, 1000, 700}, &parent, 520, 20, false, false, style);
        const auto& toast = child<Toast>(parent, "AutoCloseMessageBox");
        const auto& label = child<QLabel>(toast, "msgText");
        const int advance = textWidth(label.text(), label.font());
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        // The text is too long for 520 pixels and is shortened in the middle. Both tags survive as
        // visible characters, because the label shows plain text.
        EXPECT_TRUE(label.text().startsWith("<b>") && label.text().endsWith("</b>"));
        EXPECT_LE(advance, 520);
        EXPECT_GE(label.width(), advance);
        // The toast is centred in the area, which starts at 100 and is 1000 wide. A text 500 wide
        // with 68 around it would start at 100 + (1000 - 568) / 2 = 316.
        EXPECT_EQ(toast.pos(), QPoint(100 + (1000 - advance - aroundText) / 2, 534));
        EXPECT_TRUE(waitUntil([&] { return !parent.findChild<Toast*>(); }));
    }
}

TEST(Toast, AModalOneHoldsItsCallerUntilItCloses) {
    QWidget parent;
    bool seen = false;
    // Registered first, because the modal call below returns only after the toast has closed.
    whenShown<AutoCloseFailedBox>([&](QWidget& toast) {
        seen = true;
        QTest::keyClick(&toast, Qt::Key_Escape);
    });
    AutoCloseFailedBox::showMessage("No", {0, 0, 500, 500}, &parent, true);
    EXPECT_TRUE(seen);
    EXPECT_EQ(parent.findChild<Toast*>(), nullptr);
}

TEST(BubbleTipsWidget, AHoverTipFollowsThePointerAndPointsAtItsTarget) {
    QWidget target;
    target.setGeometry(100, 200, 40, 30);
    auto* bubble = new BubbleTipsWidget(&target, false);
    bubble->setFixedSize(120, 50);
    bubble->setTargetWidget(&target);
    QEvent enter(QEvent::Enter);
    // The target covers 40 by 30 pixels from (100, 200), so its middle is (120, 215). Side 1 puts
    // the bubble to the right, at x = 140 and y = 215 - 25 = 190. Side 2 puts it below, at x = 120
    // - 60 = 60 and y = 230. Sides 3 and 4 put it to the left and above.
    for (const auto& [side, corner] :
         {std::pair{1, QPoint(140, 190)}, {2, {60, 230}}, {3, {-20, 190}}, {4, {60, 150}}}) {
        bubble->setArrow(side, 0.5);
        QApplication::sendEvent(&target, &enter);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->pos(), corner) << side;
        // The pointer entering the bubble itself hides it, which also resets it for the next side.
        QApplication::sendEvent(bubble, &enter);
        EXPECT_FALSE(bubble->isVisible());
    }
}

TEST(BubbleTipsWidget, AClosableOneStaysUntilItsButtonIsClicked) {
    QWidget target;
    auto* bubble = new BubbleTipsWidget(&target, true);
    const QSignalSpy closed(bubble, &BubbleTipsWidget::sTipResult);
    bubble->setTargetWidget(&target);
    bubble->showAtTarget();
    QEvent leave(QEvent::Leave);
    // Leaving the target must not hide a bubble that has its own button.
    QApplication::sendEvent(&target, &leave);
    EXPECT_TRUE(bubble->isVisible());
    bubble->findChild<QPushButton*>()->click();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(closed.size(), 1);
}

TEST(StdLoading, ItsLargestDotTravelsClockwise) {
    StdLoading spinner;
    spinner.setFixedSize(48, 48);
    spinner.setColor(Qt::red);
    const auto isRed = [](const QImage& image, int x, int y) { return image.pixelColor(x, y) == Qt::red; };
    const QImage first = spinner.grab().toImage();
    // Every painting moves the spinner on, so this image is thrown away just to take a step. From
    // the first to the third the largest dot makes a quarter turn, from three to six o'clock, as y
    // grows downwards.
    spinner.grab();
    const QImage third = spinner.grab().toImage();
    EXPECT_TRUE(isRed(first, 40, 25)); // Near the rim of the largest dot, at three o'clock.
    EXPECT_FALSE(isRed(third, 40, 25));
    EXPECT_TRUE(isRed(third, 25, 40));
}

TEST(StdLineedit, ReturnDoesNotReachTheDefaultButton) {
    QDialog dialog;
    auto* edit = new StdLineedit(&dialog);
    auto* button = new QPushButton(&dialog);
    // QDialog clicks its default button on a Return or Enter key that reaches it, so the edit has
    // to consume both keys.
    button->setDefault(true);
    dialog.show();
    const QSignalSpy entered(edit, &StdLineedit::sEnter);
    const QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(entered.size(), 2);
    EXPECT_EQ(clicked.size(), 0);
}

TEST(CornerGrip, ResizesItsTargetWithinItsLimits) {
    QWidget target;
    target.resize(400, 300);
    target.setMinimumSize(200, 150);
    CornerGrip grip(&target);
    // The pointer moves by (30, -500). With the left button the width becomes 430, while the
    // height would be -200 and stops at the minimum of 150. The middle button comes first and must
    // leave the size alone.
    for (const auto& [button, size] : {std::pair{Qt::MiddleButton, QSize(400, 300)}, {Qt::LeftButton, {430, 150}}}) {
        sendMouse(grip, QEvent::MouseButtonPress, {600, 600}, button);
        sendMouse(grip, QEvent::MouseMove, {630, 100}, button);
        EXPECT_EQ(target.size(), size);
    }
}

TEST(CustomShadowEffect, FadesOutwardsAndLeavesTheWidgetAsItIs) {
    QWidget window;
    window.setFixedSize(200, 150);
    window.setStyleSheet("background: white");
    auto* card = new QWidget(&window);
    card->setGeometry(50, 50, 100, 50);
    card->setStyleSheet("background: red");
    card->setGraphicsEffect(new CustomShadowEffect);

    const QImage image = window.grab().toImage();
    // Samples along the middle height of the card, whose left edge is at x = 50. The columns 48,
    // 44 and 30 lie 2, 6 and 20 pixels outside it, so each must be lighter than the one before,
    // and the last is plain white background.
    const auto lightness = [&](int x) { return image.pixelColor(x, 75).lightness(); };
    EXPECT_EQ(image.pixelColor(51, 75), Qt::red);
    EXPECT_LT(lightness(48), lightness(44));
    EXPECT_LT(lightness(44), lightness(30));
    EXPECT_EQ(lightness(30), 255);
}

} // namespace
