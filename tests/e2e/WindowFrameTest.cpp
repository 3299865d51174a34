#include "e2e/UserTest.h"
#include "support/Qt.h"

namespace test {
namespace {

class WindowFrame : public UserTest {
protected:
    /// As the X server has it: the program hears of a move only when it is over.
    static QRect frame() {
        const QStringList lines =
            Program::output("xdotool", {"getactivewindow", "getwindowgeometry", "--shell"}).split('\n');
        const auto value = [&](int line) { return lines.value(line).section('=', 1).toInt(); };
        return {value(1), value(2), value(3), value(4)};
    }

    static bool frameBecomes(const QRect& wanted) {
        return waitUntil([&] { return frame() == wanted; });
    }

    /// The window manager takes over at a moment that we cannot see, so the pointer travels until the frame follows.
    QRect frameAfterDrag(QPoint from, QPoint step) const {
        const QRect before = frame();
        Screen::movePointer(from);
        Screen::setLeftButtonDown(true);
        EXPECT_TRUE(waitUntil([&] {
            Screen::movePointer(from += step);
            return frame() != before;
        }));
        Screen::setLeftButtonDown(false);
        screen.hover({"addFiles"});
        return frame();
    }

    Program& sonaro = startSonaro();
};

TEST_F(WindowFrame, MovesByItsTitleBarAndResizesByItsEdges) {
    screen.hover({"appTitle"});
    const QRect start = frame();
    const QRect moved = frameAfterDrag(start.topLeft() + QPoint(600, 24), {-4, 0});
    EXPECT_LT(moved.left(), start.left());
    EXPECT_EQ(moved.size(), start.size());

    const QRect grown = frameAfterDrag(moved.bottomRight() - QPoint(2, 2), {2, 2});
    EXPECT_EQ(grown.topLeft(), moved.topLeft());
    EXPECT_GT(grown.width(), moved.width());
    EXPECT_GT(grown.height(), moved.height());

    const QRect raised = frameAfterDrag(grown.topLeft() + QPoint(600, 2), {0, -2});
    EXPECT_LT(raised.top(), grown.top());
    EXPECT_EQ(raised.bottomRight(), grown.bottomRight());
}

TEST_F(WindowFrame, MaximisesRestoresAndMinimises) {
    const QRect desktop(0, 0, 1600, 1000);
    screen.hover({"appTitle"});
    const QRect normal = frame();

    screen.click({"title_maxbtn"});
    ASSERT_TRUE(frameBecomes(desktop));
    screen.doubleClick({"appTitle"});
    ASSERT_TRUE(frameBecomes(normal));
    screen.doubleClick({"appTitle"});
    ASSERT_TRUE(frameBecomes(desktop));
    screen.click({"title_resbtn"});
    ASSERT_TRUE(frameBecomes(normal));

    screen.click({"title_minbtn"});
    EXPECT_TRUE(waitUntil([] { return findWindow("Sonaro").isEmpty(); }));
}

TEST_F(WindowFrame, ClosingAsksFirstAndThenEndsTheProgram) {
    screen.click({"title_closebtn"});
    screen.click({"CloseTipDialog", "closeBtn"});
    screen.awaitGone({"CloseTipDialog"});

    closeWindow("Sonaro");
    screen.click({"CloseTipDialog", "okBtn"});
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

TEST_F(WindowFrame, TheOptionsButtonOpensAndClosesItsMenuInTurn) {
    for (int round = 0; round < 2; ++round) {
        screen.click({"title_optbtn"});
        screen.await({"option_menu", "About"});
        Screen::setLeftButtonDown(true);
        Screen::setLeftButtonDown(false);
        screen.hover({"addFiles"});
        EXPECT_FALSE(screen.find({"option_menu"}));
    }
}

} // namespace
} // namespace test
