/*
 * Checks the looks that the styling helpers give to real widgets. The shadow tests feed events
 * straight into the controller's filter and read the effect back as one string after its animation
 * has stopped. The other tests call a helper and look at what Qt then holds: a palette colour,
 * pixels or style sheet text.
 */
#include "app/AnimatedShadowController.h"
#include "app/StyleBuilders.h"
#include "app/TintPixmap.h"
#include "app/WidgetProperties.h"
#include "support/Qt.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVariantAnimation>

#include <gmock/gmock.h>

namespace {

class Shadow : public testing::Test {
protected:
    void send(QEvent::Type type) {
        QEvent event(type);
        controller->eventFilter(&widget, &event);
    }

    /// Blur, vertical offset and colour once the animation has ended.
    QString settled() {
        const auto* animation = controller->findChild<QVariantAnimation*>();
        EXPECT_TRUE(test::waitUntil([&] { return animation->state() == QAbstractAnimation::Stopped; }));
        // The cast is unchecked, so this may be called only while the controller's drop shadow is
        // on the widget.
        const auto* effect = static_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect());
        return QString("%1 %2 %3")
            .arg(effect->blurRadius())
            .arg(effect->yOffset())
            .arg(effect->color().name(QColor::HexArgb));
    }

    QWidget widget;
    // Declared after the widget, whose address it takes.
    AnimatedShadowController* controller = AnimatedShadowController::install(&widget);
};

TEST_F(Shadow, FollowsThePointerWithinItsLimits) {
    widget.setGeometry(300, 300, 100, 40);
    for (const auto& [type, look] : {std::pair{QEvent::Enter, "23.2 4 #5cd869ff"},
                                     {QEvent::MouseButtonPress, "16.8 2.4 #70d869ff"},
                                     {QEvent::MouseButtonRelease, "6 0 #00d869ff"}}) {
        send(type);
        EXPECT_EQ(settled(), look);
    }
    // Above, 23.2 is 0.58 of the height 40. The same share of 200 would be 116, so 34 shows the
    // upper limit.
    widget.resize(20, 200);
    send(QEvent::HoverEnter);
    EXPECT_EQ(settled(), "34 8 #5cd869ff");
}

TEST_F(Shadow, ObeysTheWidgetsPropertiesAndVanishesWhenItIsDisabled) {
    widget.resize(100, 40);
    widget.setProperty("shadowHoverBlurRatio", "0.5");
    widget.setProperty("shadowHoverAlpha", "not a number");
    send(QEvent::Enter);
    // Half of the height 40 makes 20, and text that is no number leaves the alpha at 5c.
    EXPECT_EQ(settled(), "20 4 #5cd869ff");
    // No event is sent by hand here: the property change itself has to reach the shadow.
    widget.setProperty("shadowColor", "#FF0000");
    EXPECT_EQ(settled(), "20 4 #5cff0000");

    send(QEvent::MouseButtonPress);
    widget.setEnabled(false);
    EXPECT_EQ(settled(), "1 0 #00ff0000");
}

TEST_F(Shadow, GivesWayToAnotherEffect) {
    send(QEvent::Enter);
    // Qt deletes the old effect here, so the controller must neither touch it nor put a new one in
    // its place.
    widget.setGraphicsEffect(nullptr);
    controller->updateShadow(0.5);
    send(QEvent::Leave);
    EXPECT_EQ(widget.graphicsEffect(), nullptr);
}

TEST(WidgetProperties, ARuleThatSelectsOnAPropertyAppliesAtOnce) {
    QLabel label;
    label.setStyleSheet("QLabel { color: blue; } QLabel[isClicked=true] { color: red; }");
    // Applies the sheet while the property is still unset. Qt does not evaluate such selectors
    // again by itself when a property changes.
    label.ensurePolished();
    setWidgetProperty(&label, "isClicked", true);
    EXPECT_EQ(label.palette().color(QPalette::WindowText).name(), "#ff0000");
}

TEST(TintPixmap, KeepsShapeAndDensity) {
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 0, 255, 255));
    source.setPixel(1, 0, 0);
    const QImage tinted = tintPixmap(QPixmap::fromImage(source), Qt::red).toImage();
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 0);
    source.setDevicePixelRatio(2);
    EXPECT_EQ(tintPixmap(QPixmap::fromImage(source), Qt::red).devicePixelRatio(), 2);
}

TEST(StyleBuilders, SizeTheHandleAndTurnTheRulesForEachDirection) {
    QWidget widget;
    // Thickness 6 gives the radius 3. The handle is 6 + 2 * 2 = 10 with radius 5, and its margins
    // of -2 let it stand out on both sides.
    setSliderStyle(&widget, "gray", "blue", "red", 6);
    for (const char* rule :
         {"QSlider::sub-page:horizontal{height:6px;border-radius:3px;background:blue;}",
          "QSlider::handle:vertical{height:10px;margin-left:-2px;margin-right:-2px;border-radius:5px;"})
        EXPECT_THAT(widget.styleSheet().toStdString(), testing::HasSubstr(rule));
    setScrollBarStyle(&widget, "gray", "blue", "red", "green", 30, 4, 8);
    for (const char* rule : {"QScrollBar::handle:vertical{background:blue;min-height:30px;border-radius: 4px;}",
                             "QScrollBar::add-page:horizontal{background:gray;}"})
        EXPECT_THAT(widget.styleSheet().toStdString(), testing::HasSubstr(rule));
}

} // namespace
