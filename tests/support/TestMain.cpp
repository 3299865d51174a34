#include "support/PrivateHome.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::PrivateHome home;
    return RUN_ALL_TESTS();
}
