// Reading the memory load from /proc/meminfo.
#include "platform/core/memory_load.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Kept as a function-local static so that it is ready even if a static initialiser elsewhere uses
// it first; an empty function means /proc/meminfo is read.
std::function<int()>& Source() {
  static std::function<int()> source;
  return source;
}

// Takes the number after the first occurrence of key; -1 stands for both a missing key and one
// with no number behind it.
long long Field(const char* text, const char* key) {
  const char* at = std::strstr(text, key);
  if (!at) return -1;
  long long value = -1;
  if (std::sscanf(at + std::strlen(key), " %lld", &value) != 1) return -1;
  return value;
}
}  // namespace

int ParseMemoryLoad(const char* meminfo) {
  const long long total = Field(meminfo, "MemTotal:");
  long long available = Field(meminfo, "MemAvailable:");
  if (available < 0) available = Field(meminfo, "MemFree:");
  if (total <= 0 || available < 0) return -1;
  // Without this cap the load could turn negative, which GetMemoryLoad takes for a failed parse.
  if (available > total) available = total;
  // The division drops its fraction, so the load rounds up: total 16000 and available 5000 give
  // 100 - 31 = 69.
  return static_cast<int>(100 - available * 100 / total);
}

int GetMemoryLoad() {
  if (Source()) return Source()();
  std::FILE* file = std::fopen("/proc/meminfo", "r");
  if (!file) return 0;
  char text[4096];
  const size_t n = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  text[n] = '\0';
  const int load = ParseMemoryLoad(text);
  return load < 0 ? 0 : load;
}

void SetMemoryLoadSource(std::function<int()> source) { Source() = std::move(source); }

void ReturnFreeMemory() { malloc_trim(0); }
