#include "signal_safe_temporary_posix.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace ubrr {
namespace {

namespace fs = std::filesystem;

class SignalSafeTemporaryTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "ubrr-signal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

    fs::path folder_;
};

class EndingSignal : public SignalSafeTemporaryTest, public testing::WithParamInterface<int> {};

// Half written when the signal comes, as a write past the file size limit
// (SIGXFSZ) leaves it: gone, and the run ends by the signal itself.
TEST_P(EndingSignal, RemovesTheTemporaryAndEndsTheRunByIt) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            SignalSafeTemporary temporary(folder_.string());
            if (temporary.descriptor() < 0 || ::write(temporary.descriptor(), "#def", 4) != 4 ||
                names().size() != 1) {
                std::_Exit(1);
            }
            std::raise(signal);
            std::_Exit(0);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(names(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachSignal, EndingSignal,
                         testing::Values(SIGTERM, SIGINT, SIGHUP, SIGXFSZ),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Under nohup a hangup is ignored; catching it for the temporary's sake
// would make it end the run. The handlers are given back after the rename.
TEST_F(SignalSafeTemporaryTest, AnIgnoredSignalStaysIgnoredAndTheDefaultComesBack) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            SignalSafeTemporary temporary(folder_.string());
            std::raise(SIGHUP);
            ::close(temporary.descriptor());
            if (temporary.renameTo((folder_ / "target.h").string()) != 0) {
                std::_Exit(1);
            }
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(names(), std::vector<std::string>{"target.h"});
}

TEST_F(SignalSafeTemporaryTest, AFailedRenameRemovesTheTemporary) {
    fs::create_directory(folder_ / "taken");
    fs::create_directory(folder_ / "taken" / "inside");
    {
        SignalSafeTemporary temporary(folder_.string());
        ASSERT_GE(temporary.descriptor(), 0);
        ::close(temporary.descriptor());
        EXPECT_NE(temporary.renameTo((folder_ / "taken").string()), 0);
        EXPECT_EQ(names(), std::vector<std::string>{"taken"});
    }
    EXPECT_EQ(names(), std::vector<std::string>{"taken"});
}

TEST_F(SignalSafeTemporaryTest, AMissingFolderSaysWhy) {
    const SignalSafeTemporary temporary((folder_ / "missing").string());
    EXPECT_EQ(temporary.descriptor(), -1);
    EXPECT_EQ(temporary.error(), ENOENT);
}

} // namespace
} // namespace ubrr
