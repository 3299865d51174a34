/*
 * Builds Qt style sheets from colors and sizes and sets them on the given widget, replacing the
 * style sheet it had. Sliders and scroll bars run the same templates once for each orientation and
 * take the differing words from Direction. Radio buttons and check boxes share indicatorRules.
 * Round marks are radial gradients made by disc, so no image files are needed. Colors go into the
 * text as they are given, without a check.
 */
#include "app/StyleBuilders.h"

#include <QWidget>

#include <array>

namespace {

/// The style-sheet words that differ between a horizontal and a vertical control.
struct Direction {
    // The orientation as a style-sheet state, written after the colon of a selector.
    QString name;
    // The dimension that holds the bar's thickness.
    QString across;
    // The dimension in which the handle moves.
    QString along;
    // The two edges that bound the thickness; the slider's handle gets its margins there.
    QString firstSide;
    QString secondSide;
};

std::array<Direction, 2> directions() {
    return {{{"horizontal", "height", "width", "top", "bottom"}, {"vertical", "width", "height", "left", "right"}}};
}

QString px(int size) {
    return QString::number(size) + "px";
}

// The gradient is centered and its radius is half the box, so stop 0 is the middle and stop 1
// touches the edges.
QString disc(const QString& stops) {
    return "qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5," + stops + ")";
}

QString indicatorRules(const QString& type, const QString& unchecked, const QString& checked, int size, int radius) {
    // White up to 0.6 of the radius and the unchecked color from 0.7 outwards leave a ring.
    const QString ring = disc("stop:0.6 #FFFFFF,stop:0.7 " + unchecked);
    // The checked color up to 0.3, white from 0.4 to 0.6 and the color again from 0.7 make a dot
    // inside a ring. The gaps between stops blend, which softens the edges.
    const QString dot =
        disc(QString("stop:0 %1,stop:0.3 %1,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %1").arg(checked));
    // Passing all values to one arg call fills the places in a single pass, so a percent sign
    // inside a value is not taken for a place.
    return QString("%1::indicator{border-radius:%2;width:%3;height:%3;}"
                   "%1::indicator::unchecked{background:%4;}"
                   "%1::indicator::checked{background:%5;}")
        .arg(type, px(radius), px(size), ring, dot);
}

} // namespace

void setPushButtonStyle(QWidget* widget, const QString& background, const QString& text, const QString& hoverBackground,
                        const QString& hoverText, const QString& pressedBackground, const QString& pressedText) {
    // For each state the text color comes before the background, the reverse of the parameter
    // order.
    widget->setStyleSheet(
        QString("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}"
                "QPushButton:hover{color:%3;background:%4;}"
                "QPushButton:pressed{color:%5;background:%6;}")
            .arg(text, background, hoverText, hoverBackground, pressedText, pressedBackground));
}

void setLineEditStyle(QWidget* widget, const QString& border, const QString& focusBorder) {
    // The later border declaration overrides border-style:none within the same rule.
    widget->setStyleSheet(QString("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}"
                                  "QLineEdit:focus{border:2px solid %2;}")
                              .arg(border, focusBorder));
}

void setProgressBarStyle(QWidget* widget, const QString& background, const QString& chunk, int size) {
    // The size serves as both the greatest height and the corner radius of bar and chunk. The
    // border has the background's color, so it does not stand out.
    widget->setStyleSheet(
        QString("QProgressBar{font:9pt;max-height:%3;background:%1;border-radius:%3;text-align:center;"
                "border:1px solid %1;}"
                "QProgressBar:chunk{border-radius:%3;background-color:%2;}")
            .arg(background, chunk, px(size)));
}

void setSliderStyle(QWidget* widget, const QString& groove, const QString& filled, const QString& handle,
                    int thickness) {
    // Integer arithmetic: a thickness of 6 gives 9 + 1 = 10.
    const int handleSize = 3 * thickness / 2 + thickness / 5;
    QString rules;
    for (const Direction& direction : directions()) {
        const auto bar = [&](const QString& part, const QString& color) {
            return QString("QSlider::%1:%2{%3:%4;border-radius:%5;background:%6;}")
                .arg(part, direction.name, direction.across, px(thickness), px(thickness / 2), color);
        };
        rules += bar("groove", groove) + bar("add-page", groove) + bar("sub-page", filled);
        // Negative margins let the handle stand out of the groove on both sides. For a thickness
        // of 6 they are -10/4 = -2 each, so the handle is 6 + 2 + 2 = 10 across, as it is along,
        // and a radius of 5 makes it round.
        rules += QString("QSlider::handle:%1{%2:%3;margin-%4:-%6;margin-%5:-%6;border-radius:%7;background:%8;}")
                     .arg(direction.name, direction.along, px(handleSize), direction.firstSide, direction.secondSide,
                          px(handleSize / 4), px(handleSize / 2), disc("stop:0.6 #FFFFFF,stop:0.8 " + handle));
    }
    widget->setStyleSheet(rules);
}

void setRadioButtonStyle(QWidget* widget, const QString& unchecked, const QString& checked, int size, int radius) {
    widget->setStyleSheet(indicatorRules("QRadioButton", unchecked, checked, size, radius));
}

void setCheckBoxStyle(QWidget* widget, const QString& unchecked, const QString& checked, int size, int radius) {
    widget->setStyleSheet(indicatorRules("QCheckBox", unchecked, checked, size, radius));
}

void setScrollBarStyle(QWidget* widget, const QString& track, const QString& handle, const QString& hover,
                       const QString& pressed, int minimumLength, int radius, int thickness) {
    const QString corners = "border-radius: " + px(radius) + ';';
    QString rules;
    for (const Direction& direction : directions()) {
        rules += QString("QScrollBar:%1{background:%2;padding:0px 0px 0px 0px;%3%4:%5;}")
                     .arg(direction.name, track, corners, direction.across, px(thickness));
        // The minimum applies along the bar, as min-width or min-height, and keeps the handle from
        // shrinking further when the content is long.
        rules += QString("QScrollBar::handle:%1{background:%2;min-%3:%4;%5}"
                         "QScrollBar::handle:%1:hover{background:%6;}"
                         "QScrollBar::handle:%1:pressed{background:%7;}")
                     .arg(direction.name, handle, direction.along, px(minimumLength), corners, hover, pressed);
        // The third place holds the corner radius for the vertical bar and nothing for the
        // horizontal one, so only vertical pages are rounded.
        rules += QString("QScrollBar::add-page:%1{background:%2;%3}QScrollBar::sub-page:%1{background:%2;%3}"
                         "QScrollBar::add-line:%1{background:none;}QScrollBar::sub-line:%1{background:none;}")
                     .arg(direction.name, track, direction.name == "vertical" ? corners : QString());
    }
    widget->setStyleSheet(rules);
}
