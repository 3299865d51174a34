#include "results/ButtonComboBox.h"

#include <QKeyEvent>
#include <QStyleOptionComboBox>

QSize ButtonComboBox::sizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, {widest, fontMetrics().height()}, this);
}

// A combo box steps through its items on keys and on the wheel, and would then show what nobody has chosen.

void ButtonComboBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_F4 || key == Qt::Key_Down || key == Qt::Key_Up)
        showPopup();
    else
        event->ignore();
}

void ButtonComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
