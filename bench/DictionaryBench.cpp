// SPDX-License-Identifier: GPL-3.0-or-later
// The core's reading and writing, from a full 4096-byte image up to the most entries a
// header can declare.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "BenchData.h"
#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "core/WordRules.h"

namespace {

void sizes(benchmark::internal::Benchmark* b) {
  for (long n : {64L, 681L, 1024L, 4096L, 16384L, 32768L, 65535L}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMicrosecond);
}

// The heap a load into an empty list takes, per word.
double heapPerWord(const std::string& bytes) {
  t9::WordList words;
  std::istringstream in(bytes);
  t9::DictionaryHeader header;
  const std::size_t before = bench::heapInUse();
  t9::loadDictionary(in, header, words);
  return static_cast<double>(bench::heapInUse() - before) / static_cast<double>(words.count());
}

void bmLoadDictionary(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::uint8_t> image = bench::makeImage(bench::makeWords(n));
  const std::string bytes(image.begin(), image.end());
  t9::WordList words;
  for (auto _ : state) {
    state.PauseTiming();  // the list a load replaces is emptied first, untimed
    words.clear();
    std::istringstream in(bytes);
    t9::DictionaryHeader header;
    state.ResumeTiming();
    t9::loadDictionary(in, header, words);
    benchmark::DoNotOptimize(words.count());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.counters["heap_bytes_per_word"] = heapPerWord(bytes);
}
BENCHMARK(bmLoadDictionary)->Apply(sizes);

std::uint16_t valueAt(const char* at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]) |
                                    static_cast<unsigned char>(at[1]) << 8);
}

// The baselines for the loader: the same bytes from the same kind of stream, read at once and
// decoded into the same records (usage rounded) with nothing else: no duplicate test and no
// guard against what a broken file may claim. `Record` puts one record where it belongs.
template <typename Records, typename Record>
void plainDecodingLoop(benchmark::State& state, Record record) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::uint8_t> image = bench::makeImage(bench::makeWords(n));
  const std::string bytes(image.begin(), image.end());
  Records records;
  for (auto _ : state) {
    state.PauseTiming();  // the records of the previous round are freed first, untimed
    records = Records();
    std::istringstream in(bytes);
    state.ResumeTiming();
    std::vector<char> data(bytes.size());
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    const char* at = data.data() + 10;
    for (unsigned entry = valueAt(data.data() + 8); entry > 0; --entry) {
      const std::size_t units = std::size_t{valueAt(at + 2)} + 1;
      std::u16string text(units, u'\0');
      for (std::size_t i = 0; i < units; ++i)
        text[i] = static_cast<char16_t>(valueAt(at + 4 + 2 * i));
      record(records, t9::roundUsage(valueAt(at)), std::move(text));
      at += t9::entryBytes(units);
    }
    benchmark::DoNotOptimize(&records);
  }
  state.SetComplexityN(state.range(0));
}

// Into a WordList, as the loader builds it: the result is the same list.
void bmPlainDecodingLoop(benchmark::State& state) {
  plainDecodingLoop<t9::WordList>(
      state, [](t9::WordList& words, std::uint16_t usage, std::u16string text) {
        words.append(usage, std::move(text));
      });
}
BENCHMARK(bmPlainDecodingLoop)->Apply(sizes);

// Into a bare vector of heap records, without the list's text index.
void bmPlainDecodingLoopIntoVector(benchmark::State& state) {
  using Records = std::vector<std::unique_ptr<t9::T9Word>>;
  plainDecodingLoop<Records>(state, [](Records& records, std::uint16_t usage, std::u16string text) {
    auto record = std::make_unique<t9::T9Word>();
    record->usage = usage;
    record->lastIndex = static_cast<std::uint16_t>(text.size() - 1);
    record->text = std::move(text);
    records.push_back(std::move(record));
  });
}
BENCHMARK(bmPlainDecodingLoopIntoVector)->Apply(sizes);

// A save: count and checksums, then the image.
void bmSaveImage(benchmark::State& state) {
  const t9::WordList words = bench::makeWords(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    t9::DictionaryHeader header;
    t9::stampTotals(header, words);
    std::vector<std::uint8_t> image = t9::encodeImage(header, words);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(bmSaveImage)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
