// The main of every test program: points the program's folders at the test tree before any test
// runs, so tests never touch the user's own settings, whether run through ctest or by hand.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const char* vars[][2] = {
        {"GLIM_DATA_DIR", GLIM_TEST_ENV_DATA_DIR},
        {"GLIM_TEST_DATA", GLIM_TEST_ENV_TEST_DATA},
        {"XDG_CONFIG_HOME", GLIM_TEST_ENV_HOME "/config"},
        {"XDG_CACHE_HOME", GLIM_TEST_ENV_HOME "/cache"},
        {"HOME", GLIM_TEST_ENV_HOME},
        {"QT_QPA_PLATFORM", "offscreen"},
    };
    for (const auto& v : vars) setenv(v[0], v[1], 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
