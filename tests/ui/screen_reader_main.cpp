// Runs the screen-reader test on the display given, under Polish settings.
#include "polish_test_run.h"
#include "screen_reader_test.h"

int main(int argc, char* argv[]) {
    ScreenReaderTest test;
    return RunTestsUnderPolishSettings(argc, argv, {&test});
}
