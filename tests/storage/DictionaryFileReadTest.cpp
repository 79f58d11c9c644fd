// SPDX-License-Identifier: GPL-3.0-or-later
// Reading dictionary files from disk: what fails, fails at once with the file's name and
// the reason, and a failure leaves the dictionary that was held untouched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"
#include "storage/DictionaryStorage.h"
#include "storage/FileError.h"
#include "support/FileFixtures.h"

namespace fs = std::filesystem;

namespace {

// Sixty three-letter words: each entry takes 10 bytes after the 10-byte header, so the first
// 200 bytes hold exactly 19 whole entries.
std::vector<std::uint8_t> sixtyWords() {
  t9::WordList words;
  for (int i = 0; i < 60; ++i) {
    words.append(
        24, {u'w', static_cast<char16_t>(u'0' + i / 10), static_cast<char16_t>(u'0' + i % 10)});
  }
  t9::DictionaryHeader header;
  header.wordCount = 60;
  return t9::encodeImage(header, words);
}

class ReadDictionaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    held.append(96, u"kept");
  }
  void TearDown() override {
    unsetenv("FAULTSHIM_PATH");
    unsetenv("FAULTSHIM_READ");
  }

  fs::path write(const char* name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = folder / name;
    fixtures::writeAll(path, std::string(bytes.begin(), bytes.end()));
    return path;
  }

  // Reads `path` over the held dictionary; answers the error's text, empty when none.
  std::string read(const fs::path& path) {
    const auto read = storage::readDictionaryFile(path, header, held);
    return read ? std::string() : read.error().message();
  }

  void expectHeldUntouched() {
    EXPECT_EQ(header.wordCount, 7);
    ASSERT_EQ(held.count(), 1u);
    EXPECT_EQ(held.at(0).text, u"kept");
  }

  fixtures::TempFolder folder;
  t9::DictionaryHeader header{4096, 0, 0, 15, 7};
  t9::WordList held;
};

TEST_F(ReadDictionaryFileTest, ReadsAWholeFileInPlaceOfTheHeldOne) {
  EXPECT_EQ(read(write("dict.udb", sixtyWords())), "");
  EXPECT_EQ(held.count(), 60u);
  EXPECT_EQ(header.wordCount, 60);
}

TEST_F(ReadDictionaryFileTest, AReadErrorIsAFailureWhereTheEndOfTheFileIsNot) {
  const std::vector<std::uint8_t> image = sixtyWords();

  // The same 200 bytes: once as a file that ends there, once as a disk that fails there.
  const fs::path shortFile = write("short.udb", {image.begin(), image.begin() + 200});
  EXPECT_EQ(read(shortFile), "");
  EXPECT_EQ(held.count(), 19u);
  EXPECT_EQ(header.wordCount, 60);

  header.wordCount = 7;
  held.clear();
  held.append(96, u"kept");
  const fs::path failing = write("failing.udb", image);
  setenv("FAULTSHIM_PATH", "failing.udb", 1);
  setenv("FAULTSHIM_READ", "5@200", 1);  // EIO
  const std::string error = read(failing);
  EXPECT_EQ(error, "Cannot read file \"" + failing.string() + "\". Input/output error");
  expectHeldUntouched();
}

struct RefusedCase {
  const char* name;
  fs::path (*make)(const fs::path& dir);  // answers the path to read
  const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// Each makes the thing to read in `dir` and answers its path.
fs::path fifo(const fs::path& dir) {
  return fixtures::makeFifo(dir / "fifo.udb") ? dir / "fifo.udb" : "";
}

fs::path linkTo(const fs::path& dir, const fs::path& target) {
  return fixtures::makeLink(dir / "link.udb", target) ? dir / "link.udb" : "";
}

fs::path linkToFifo(const fs::path& dir) { return linkTo(dir, fifo(dir)); }

fs::path linkToDevice(const fs::path& dir) { return linkTo(dir, "/dev/zero"); }

fs::path socket(const fs::path& dir) {
  return fixtures::makeSocket(dir / "socket.udb") ? dir / "socket.udb" : "";
}

fs::path copiesFolder(const fs::path& dir) {
  fs::create_directory(dir / "folder.udb");
  return dir / "folder.udb";
}

fs::path missing(const fs::path& dir) { return dir / "missing.udb"; }

class ReadDictionaryFileRefusedTest : public ReadDictionaryFileTest,
                                      public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReadDictionaryFileRefusedTest, AtOnceNamingTheFileAndTheReason) {
  const fs::path path = GetParam().make(folder.path());
  ASSERT_FALSE(path.empty());
  alarm(10);  // a read that blocks ends the test as a failure
  const std::string error = read(path);
  alarm(0);
  EXPECT_EQ(error, "Cannot open file \"" + path.string() + "\". " + GetParam().reason);
  expectHeldUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Special, ReadDictionaryFileRefusedTest,
    ::testing::Values(RefusedCase{"Fifo", fifo, "It is not a regular file."},
                      RefusedCase{"LinkToFifo", linkToFifo, "It is not a regular file."},
                      RefusedCase{"LinkToDevice", linkToDevice, "It is not a regular file."},
                      RefusedCase{"Socket", socket, "It is not a regular file."},
                      RefusedCase{"Folder", copiesFolder, "It is not a regular file."},
                      RefusedCase{"Missing", missing, "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest a dictionary can be: 65535 words of the longest word adding allows, 2040 code
// units, after the header. One byte more is refused before anything is read.
TEST_F(ReadDictionaryFileTest, OnlyAFileLongerThanAnyDictionaryIsRefusedUnread) {
  constexpr std::uintmax_t kLongest = 10 + std::uintmax_t{65535} * (4 + 2 * 2040);
  const fs::path path = write("long.udb", sixtyWords());
  fs::resize_file(path, kLongest + 1);  // sparse
  EXPECT_EQ(read(path), "Cannot open file \"" + path.string() + "\". It is not a T9 dictionary.");
  expectHeldUntouched();
  fs::resize_file(path, kLongest);
  EXPECT_EQ(read(path), "");
  EXPECT_EQ(held.count(), 60u);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressLimitWorks = false;  // the sanitizer reserves terabytes of addresses
#else
constexpr bool kAddressLimitWorks = true;
#endif

// A sparse file whose 1024 entries each claim 65,536 distinct code units: 128 MiB to read and
// twice that to hold, while it takes only a few blocks on disk.
fs::path hungryFile(const fs::path& dir) {
  const fs::path path = dir / "hungry.udb";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  constexpr off_t kEntry = 4 + 2 * 65536;
  const std::uint8_t header[10] = {0, 0x10, 0, 0, 0, 0, 15, 0, 0x00, 0x04};
  bool written = pwrite(fd, header, sizeof header, 0) == sizeof header;
  for (off_t i = 0; i < 1024; ++i) {
    const std::uint8_t entry[6] = {24,
                                   0,
                                   0xFF,
                                   0xFF,
                                   static_cast<std::uint8_t>(i & 0xFF),
                                   static_cast<std::uint8_t>(0x40 + (i >> 8))};
    written = written && pwrite(fd, entry, sizeof entry, 10 + i * kEntry) == sizeof entry;
  }
  written = written && ftruncate(fd, 10 + 1024 * kEntry) == 0;
  close(fd);
  return written ? path : fs::path();
}

// The process's address space now, in bytes.
rlim_t addressSpace() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(ReadDictionaryFileTest, RunningOutOfMemoryIsAFailureThatNamesTheFile) {
  if (!kAddressLimitWorks) GTEST_SKIP() << "an address-space limit cannot be set under ASan";
  const fs::path path = hungryFile(folder.path());
  ASSERT_FALSE(path.empty());
  const auto answer = fixtures::runInChild([&] {
    // 64 MiB to spare: far less than the file needs.
    const rlim_t limit = addressSpace() + (rlim_t{64} << 20);
    const rlimit small{limit, limit};
    setrlimit(RLIMIT_AS, &small);
    const std::string error = read(path);
    const bool untouched = header.wordCount == 7 && held.count() == 1;
    return error + (untouched ? "" : " (the held dictionary changed)");
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "Cannot load file \"" + path.string() +
                         "\". There is not enough memory to hold its words.");
}

}  // namespace
