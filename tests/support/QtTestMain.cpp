#include "app/Edition.h"
#include "app/Fonts.h"
#include "app/Theme.h"
#include "support/PrivateHome.h"

#include <QApplication>
#include <QLoggingCategory>

#include <gmock/gmock.h>

namespace {

/// Sets the application up as the program does before it opens a window.
class ProgramEnvironment : public testing::Environment {
    void SetUp() override {
        ASSERT_TRUE(loadEditionConfig());
        QApplication::setApplicationName(capitalizedAppName());
        QApplication::setQuitOnLastWindowClosed(false);
        applyDarkTheme();
        QLoggingCategory::setFilterRules("default.debug=false");
        installApplicationFonts();
        QLoggingCategory::setFilterRules({});
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    testing::AddGlobalTestEnvironment(new ProgramEnvironment);
    return RUN_ALL_TESTS();
}
