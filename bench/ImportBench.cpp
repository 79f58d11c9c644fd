// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's import of a full dictionary's worth of words: beneath the program (the
// list read, every word added under the window's rules, the file saved to disk), and the whole
// program as a terminal runs it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchData.h"
#include "core/Priority.h"
#include "document/DictionaryDocument.h"
#include "document/WordImport.h"
#include "document/WordListText.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace {

std::string listOf(const t9::WordList& words) {
  std::string list;
  for (std::size_t i = 0; i < words.count(); ++i) list += *wordlist::listLineOf(words.at(i));
  return list;
}

// 680 one-letter words, the most that adding leaves below 4096 bytes. Their checksums do not
// fit (those of no full dictionary of letters do), so this saves the image regardless, to time
// the write.
constexpr std::size_t kMostAdded = bench::kFullDictionaryWords - 1;

void bmImportIntoEmptyDictionary(benchmark::State& state) {
  const std::string list = listOf(bench::makeWords(kMostAdded));
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "d.udb";
  for (auto _ : state) {
    std::istringstream in(list);
    DictionaryDocument document;
    WordImport import(document, false);
    importInput(in, import, [](InputKind, std::size_t, WordImport::Refusal) {});
    document.stampChecksums();
    if (document.save(file) || import.tally().added != kMostAdded)
      state.SkipWithError("the import failed");
  }
}
BENCHMARK(bmImportIntoEmptyDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program itself: 509 words of two characters fill the image to 4082 bytes, with checksums
// that fit, into a dictionary made anew each time.
void bmImportCommand(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string characters = "!\"#$%&'()*+,-./0123456789";
  std::string list;
  for (std::size_t i = 0; i < 509; ++i)
    list += {characters[i / characters.size()], characters[i % characters.size()], '\n'};
  const std::filesystem::path listFile = folder.path() / "list.txt";
  std::ofstream(listFile, std::ios::binary) << list;
  const std::string file = (folder.path() / "d.udb").string();
  const std::string listName = listFile.string();
  const char* argv[] = {QUILLIX_PROGRAM, "--import",   listName.c_str(),
                        "--into",        file.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    std::filesystem::remove(file);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, QUILLIX_PROGRAM, &quiet, nullptr, const_cast<char**>(argv), environ) !=
            0 ||
        waitpid(child, &status, 0) != child || status != 0)
      state.SkipWithError("the program failed");
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(bmImportCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
