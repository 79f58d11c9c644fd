// The core's reading and writing, from a full 4096-byte image up to the most entries a
// header can declare.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "BenchData.h"
#include "DictionaryFile.h"

namespace {

void Sizes(benchmark::internal::Benchmark* b) {
  for (long n : {64L, 681L, 4096L, 16384L, 65535L}) b->Arg(n);
  b->Complexity()->Unit(benchmark::kMicrosecond);
}

void BM_LoadDictionary(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::uint8_t> image = bench::MakeImage(bench::MakeWords(n));
  const std::string bytes(image.begin(), image.end());
  std::size_t heap = 0;
  t9::WordList words;
  for (auto _ : state) {
    state.PauseTiming();  // the list a load replaces is emptied first, untimed
    words.Clear();
    std::istringstream in(bytes);
    t9::DictionaryHeader header;
    const std::size_t before = bench::HeapInUse();
    state.ResumeTiming();
    t9::LoadDictionary(in, header, words);
    heap = bench::HeapInUse() - before;
    benchmark::DoNotOptimize(words.Count());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.counters["heap_bytes_per_word"] = static_cast<double>(heap) / static_cast<double>(n);
}
BENCHMARK(BM_LoadDictionary)->Apply(Sizes);

// A save: count and checksums, then the image.
void BM_SaveImage(benchmark::State& state) {
  const t9::WordList words = bench::MakeWords(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    t9::DictionaryHeader header;
    t9::StampTotals(header, words);
    std::vector<std::uint8_t> image = t9::EncodeImage(header, words);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveImage)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
