// The window soak on the offscreen platform under Polish regional settings.
#include "polish_test_run.h"
#include "window_soak_test.h"

int main(int argc, char* argv[]) {
    WindowSoakTest soak;
    return RunTestsUnderPolishSettings(argc, argv, {&soak});
}
