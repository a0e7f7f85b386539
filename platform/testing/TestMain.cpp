/*
 * Prepares the test environment before GoogleTest starts and runs the tests.
 */
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing_env::Prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
