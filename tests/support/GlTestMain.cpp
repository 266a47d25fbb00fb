/*
 * Runs all tests after registering the environment that opens the window.
 */
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestEnvironment);
    return RUN_ALL_TESTS();
}
