/*
 * Runs the tests in a private home, without a QApplication.
 */
#include "support/FreshStart.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::PrivateHome home;
    test::FreshStart::install();
    return RUN_ALL_TESTS();
}
