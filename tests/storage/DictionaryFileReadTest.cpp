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
std::vector<std::uint8_t> SixtyWords() {
  t9::WordList words;
  for (int i = 0; i < 60; ++i) {
    words.Append(
        24, {u'w', static_cast<char16_t>(u'0' + i / 10), static_cast<char16_t>(u'0' + i % 10)});
  }
  t9::DictionaryHeader header;
  header.WordCount = 60;
  return t9::EncodeImage(header, words);
}

class ReadDictionaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    held.Append(96, u"kept");
  }
  void TearDown() override {
    unsetenv("FAULTSHIM_PATH");
    unsetenv("FAULTSHIM_READ");
  }

  fs::path Write(const char* name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = folder / name;
    fixtures::WriteAll(path, std::string(bytes.begin(), bytes.end()));
    return path;
  }

  // Reads `path` over the held dictionary; answers the error's text, empty when none.
  std::string Read(const fs::path& path) {
    const auto read = storage::ReadDictionaryFile(path, header, held);
    return read ? std::string() : read.Error().Message();
  }

  void ExpectHeldUntouched() {
    EXPECT_EQ(header.WordCount, 7);
    ASSERT_EQ(held.Count(), 1u);
    EXPECT_EQ(held.At(0).Text, u"kept");
  }

  fixtures::TempFolder folder;
  t9::DictionaryHeader header{4096, 0, 0, 15, 7};
  t9::WordList held;
};

TEST_F(ReadDictionaryFileTest, ReadsAWholeFileInPlaceOfTheHeldOne) {
  EXPECT_EQ(Read(Write("dict.udb", SixtyWords())), "");
  EXPECT_EQ(held.Count(), 60u);
  EXPECT_EQ(header.WordCount, 60);
}

TEST_F(ReadDictionaryFileTest, AReadErrorIsAFailureWhereTheEndOfTheFileIsNot) {
  const std::vector<std::uint8_t> image = SixtyWords();

  // The same 200 bytes: once as a file that ends there, once as a disk that fails there.
  const fs::path shortFile = Write("short.udb", {image.begin(), image.begin() + 200});
  EXPECT_EQ(Read(shortFile), "");
  EXPECT_EQ(held.Count(), 19u);
  EXPECT_EQ(header.WordCount, 60);

  header.WordCount = 7;
  held.Clear();
  held.Append(96, u"kept");
  const fs::path failing = Write("failing.udb", image);
  setenv("FAULTSHIM_PATH", "failing.udb", 1);
  setenv("FAULTSHIM_READ", "5@200", 1);  // EIO
  const std::string error = Read(failing);
  EXPECT_EQ(error, "Cannot read file \"" + failing.string() + "\". Input/output error");
  ExpectHeldUntouched();
}

struct RefusedCase {
  const char* name;
  fs::path (*make)(const fs::path& dir);  // answers the path to read
  const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// Each makes the thing to read in `dir` and answers its path.
fs::path Fifo(const fs::path& dir) {
  return fixtures::MakeFifo(dir / "fifo.udb") ? dir / "fifo.udb" : "";
}

fs::path LinkTo(const fs::path& dir, const fs::path& target) {
  return fixtures::MakeLink(dir / "link.udb", target) ? dir / "link.udb" : "";
}

fs::path LinkToFifo(const fs::path& dir) { return LinkTo(dir, Fifo(dir)); }

fs::path LinkToDevice(const fs::path& dir) { return LinkTo(dir, "/dev/zero"); }

fs::path Socket(const fs::path& dir) {
  return fixtures::MakeSocket(dir / "socket.udb") ? dir / "socket.udb" : "";
}

fs::path Folder(const fs::path& dir) {
  fs::create_directory(dir / "folder.udb");
  return dir / "folder.udb";
}

fs::path Missing(const fs::path& dir) { return dir / "missing.udb"; }

class ReadDictionaryFileRefusedTest : public ReadDictionaryFileTest,
                                      public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReadDictionaryFileRefusedTest, AtOnceNamingTheFileAndTheReason) {
  const fs::path path = GetParam().make(folder.Path());
  ASSERT_FALSE(path.empty());
  alarm(10);  // a read that blocks ends the test as a failure
  const std::string error = Read(path);
  alarm(0);
  EXPECT_EQ(error, "Cannot open file \"" + path.string() + "\". " + GetParam().reason);
  ExpectHeldUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Special, ReadDictionaryFileRefusedTest,
    ::testing::Values(RefusedCase{"Fifo", Fifo, "It is not a regular file."},
                      RefusedCase{"LinkToFifo", LinkToFifo, "It is not a regular file."},
                      RefusedCase{"LinkToDevice", LinkToDevice, "It is not a regular file."},
                      RefusedCase{"Socket", Socket, "It is not a regular file."},
                      RefusedCase{"Folder", Folder, "It is not a regular file."},
                      RefusedCase{"Missing", Missing, "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest a dictionary can be: 65535 words of the longest word adding allows, 2040 code
// units, after the header. One byte more is refused before anything is read.
TEST_F(ReadDictionaryFileTest, OnlyAFileLongerThanAnyDictionaryIsRefusedUnread) {
  constexpr std::uintmax_t kLongest = 10 + std::uintmax_t{65535} * (4 + 2 * 2040);
  const fs::path path = Write("long.udb", SixtyWords());
  fs::resize_file(path, kLongest + 1);  // sparse
  EXPECT_EQ(Read(path), "Cannot open file \"" + path.string() + "\". It is not a T9 dictionary.");
  ExpectHeldUntouched();
  fs::resize_file(path, kLongest);
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(held.Count(), 60u);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressLimitWorks = false;  // the sanitizer reserves terabytes of addresses
#else
constexpr bool kAddressLimitWorks = true;
#endif

// A sparse file whose 1024 entries each claim 65,536 distinct code units: 128 MiB to read and
// twice that to hold, while it takes only a few blocks on disk.
fs::path HungryFile(const fs::path& dir) {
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
rlim_t AddressSpace() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(ReadDictionaryFileTest, RunningOutOfMemoryIsAFailureThatNamesTheFile) {
  if (!kAddressLimitWorks) GTEST_SKIP() << "an address-space limit cannot be set under ASan";
  const fs::path path = HungryFile(folder.Path());
  ASSERT_FALSE(path.empty());
  const auto answer = fixtures::RunInChild([&] {
    // 64 MiB to spare: far less than the file needs.
    const rlim_t limit = AddressSpace() + (rlim_t{64} << 20);
    const rlimit small{limit, limit};
    setrlimit(RLIMIT_AS, &small);
    const std::string error = Read(path);
    const bool untouched = header.WordCount == 7 && held.Count() == 1;
    return error + (untouched ? "" : " (the held dictionary changed)");
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "Cannot load file \"" + path.string() +
                         "\". There is not enough memory to hold its words.");
}

}  // namespace
