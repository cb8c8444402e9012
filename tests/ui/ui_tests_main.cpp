// Runs every UI test class on the offscreen platform under Polish regional
// settings.
#include "application_rules_test.h"
#include "main_window_test.h"
#include "message_box_test.h"
#include "polish_test_run.h"

int main(int argc, char* argv[]) {
    ApplicationRulesTest rules;
    MainWindowTest window;
    MessageBoxTest messageBox;
    return RunTestsUnderPolishSettings(argc, argv, {&rules, &window, &messageBox});
}
