// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dictionary by its path, on this system's own file calls: the bytes arrive whole,
// and what cannot be read as a file throws an error that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"
#include "storage/DictionaryStorage.h"
#include "storage/FileError.h"
#include "support/TemporaryFolder.h"

namespace {

// A ten-byte header, then "hi" at usage 24; the fill after the last entry may be left out.
const std::vector<char> kHi = {0x00, 0x10, 0x3F, 0x10, 0x01, 0x00, 0x18, 0x00, 0x01,
                               0x00, 0x18, 0x00, 0x01, 0x00, 'h',  0x00, 'i',  0x00};

TEST(ReadDictionaryFile, ReadsTheFileAtThePath) {
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "hi.udb";
  std::ofstream(path, std::ios::binary).write(kHi.data(), static_cast<std::streamsize>(kHi.size()));
  t9::DictionaryHeader header;
  t9::WordList words;
  storage::readDictionaryFile(path, header, words);
  ASSERT_EQ(words.count(), 1u);
  EXPECT_EQ(words.at(0).text, u"hi");
  EXPECT_EQ(words.at(0).usage, 24);
}

TEST(ReadDictionaryFile, MissingFileOrFolderFailsNamingIt) {
  TemporaryFolder folder;
  for (const std::filesystem::path& path : {folder.path() / "missing.udb", folder.path()}) {
    t9::DictionaryHeader header;
    t9::WordList words;
    const auto read = storage::readDictionaryFile(path, header, words);
    ASSERT_FALSE(read) << path << " was read";
    EXPECT_NE(read.error().message().find(path.filename().string()), std::string::npos)
        << read.error().message();
  }
}

// A path spelt with forward slashes, as Qt spells every path, shows the system's separators.
TEST(ReadDictionaryFile, MessageShowsTheSystemsSeparators) {
  TemporaryFolder folder;
  const std::string generic = (folder.path() / "sub" / "missing.udb").generic_string();
  std::string shown = generic;
  for (char& c : shown)
    if (c == '/') c = static_cast<char>(std::filesystem::path::preferred_separator);
  t9::DictionaryHeader header;
  t9::WordList words;
  const auto read = storage::readDictionaryFile(generic, header, words);
  ASSERT_FALSE(read) << generic << " was read";
  EXPECT_NE(read.error().message().find('"' + shown + '"'), std::string::npos)
      << read.error().message();
}

}  // namespace
