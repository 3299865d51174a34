#include "support/Qt.h"

#include "support/TimeBounds.h"

#include <QDebug>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

template <class Value> void printAsQtDoes(const Value& value, std::ostream* out) {
    QString text;
    QDebug(&text).nospace() << value;
    *out << text;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out) {
    printAsQtDoes(text, out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    printAsQtDoes(bytes, out);
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    printAsQtDoes(texts, out);
}

void PrintTo(const QVariant& value, std::ostream* out) {
    printAsQtDoes(value, out);
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

bool test::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return QTest::qWaitFor(condition, WidenedMs(limit));
}

void test::letPass(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
