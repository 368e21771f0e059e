/*
 * Checks on a real temporary folder that writing the head of a file keeps the bytes behind it,
 * that a write which fails midway leaves the old content, and that paths which are no plain files
 * are refused.
 */
#include "platform/qt/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <csignal>

#include "platform/qt/convert.h"

namespace brenvik::qt {
namespace {

class RealFiles : public testing::Test {
protected:
    QTemporaryDir folder;
    Path file = ToPath(folder.filePath("моя игра"));
};

TEST_F(RealFiles, WritingGrowsAFileButNeverShortensIt) {
    EXPECT_EQ(ReadHead(file, 10), std::nullopt);
    // The steps build on one another: the single 7 replaces only the first of the four bytes
    // written before it.
    for (const auto& [head, whole] : {std::pair{Bytes{}, Bytes{}},
                                      {{1, 2}, {1, 2}},
                                      {{3, 4, 5, 6}, {3, 4, 5, 6}},
                                      {{7}, {7, 4, 5, 6}}}) {
        ASSERT_TRUE(WriteHead(file, head));
        EXPECT_EQ(ReadHead(file, 10), whole);
    }
    EXPECT_EQ(ReadHead(file, 2), (Bytes{7, 4}));
}

TEST_F(RealFiles, AWriteThatIsCutOffLeavesTheOldFileWhole) {
    const Bytes old(440, 1);
    ASSERT_TRUE(WriteHead(file, old));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{100, usual.rlim_max};
    // Writing past the size limit raises this signal, which by default ends the process; ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = WriteHead(file, Bytes(440, 2));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadHead(file, 1000), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(RealFiles, WhatIsNoPlainFileFailsWithoutHanging) {
    // Opening a pipe that has no other end normally blocks, so a plain open would hang here.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadHead(file, 86), std::nullopt);
    EXPECT_FALSE(WriteHead(file, {1}));
    EXPECT_FALSE(WriteHead(ToPath(folder.filePath("no such folder/game")), {1}));
}

}  // namespace
}  // namespace brenvik::qt
