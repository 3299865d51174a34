/*
 * Shows a short message that closes by itself. The look, set in the constructor, fixes the height,
 * margins and icon and the width that `setMessage` adds to the text. `pop` then uses that width to
 * place the toast in an area, and shows it with or without blocking the caller.
 */
#include "widgets/Toast.h"

#include "ui_Toast.h"

#include "app/TextLayout.h"
#include "app/WidgetProperties.h"
#include "widgets/WindowPlacement.h"

#include <QIcon>
#include <QTimer>

#include <array>

namespace {

struct Measures {
    const char* name; ///< The style sheet selects by it.
    // Null for a look without an icon: `setLook` then hides the icon's label and centres the text.
    const char* icon;
    int height;
    QMargins margins;
    int spacing;
    int widthAroundText;
};

/// In the order of Toast::Look.
constexpr std::array kMeasures{
    Measures{"success", ":/image/setting/tip.png", 32, {12, 2, 12, 2}, 12, 68},
    Measures{"dark", nullptr, 32, {10, 6, 10, 6}, 0, 28},
    Measures{"failure", ":/image/dialog/msg_failed_icon.png", 42, {21, 2, 20, 2}, 11, 68},
};

} // namespace

Toast::Toast(QWidget* parent, std::chrono::milliseconds lifetime, Look look)
    : QDialog(parent), ui(std::make_unique<Ui::Toast>()) {
    ui->setupUi(this);
    setLook(look);
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The lifetime counts from construction, not from the first show. With `this` as context, the
    // timer does nothing if the toast is destroyed earlier.
    QTimer::singleShot(lifetime, this, &QWidget::close);
}

Toast::~Toast() = default;

int Toast::setMessage(const QString& text) {
    ui->msgText->setText(text);
    // Returns the width the toast needs but doesn't resize it: a text 100 pixels wide needs 128 in
    // the dark look.
    return textWidth(text, textFont()) + m_widthAroundText;
}

void Toast::setLook(Look look) {
    const Measures& measures = kMeasures[static_cast<int>(look)];
    for (QWidget* styled : {ui->widget_2, static_cast<QWidget*>(ui->msgText)})
        setWidgetProperty(styled, "look", measures.name);
    ui->msgText_2->setPixmap(QIcon(measures.icon).pixmap(ui->msgText_2->maximumSize()));
    ui->msgText_2->setVisible(measures.icon != nullptr);
    ui->msgText->setAlignment(measures.icon ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    ui->horizontalLayout_3->setContentsMargins(measures.margins);
    ui->horizontalLayout_3->setSpacing(measures.spacing);
    // Only the height belongs to the look; the width is left as it was.
    resize(width(), measures.height);
    m_widthAroundText = measures.widthAroundText;
}

QString Toast::elided(const QString& text, int width) const {
    return elideMiddle(text, textFont(), width);
}

void Toast::pop(const QString& text, const QRect& area, bool alignLeft, bool modal) {
    // The toast deletes itself on closing, so it must have been created with `new`.
    setAttribute(Qt::WA_DeleteOnClose);
    // `setMessage` both sets the text and gives the width for centring, so it has to run before
    // the `sizeHint` below is read.
    const QPoint corner = centeredIn(area, {setMessage(text), height()});
    move(alignLeft ? area.left() : corner.x(), corner.y());
    resize(sizeHint().width(), height());
    if (modal)
        exec();
    else
        show();
}

QFont Toast::textFont() const {
    // Applies the style sheet first, as its font may differ from the one the label has before it
    // is shown.
    ui->msgText->ensurePolished();
    return ui->msgText->font();
}
