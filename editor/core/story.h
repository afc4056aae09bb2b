// The editor's in-memory story: exactly one story record.
#pragma once

#include <memory>

#include "editor/core/story_record.h"

namespace inkforge {

class TStory {
 public:
  // Every byte of the record zero.
  static std::unique_ptr<TStory> Create();
  // A story built from a record read from a file: texts cut to their limits and NUL-ended, everything
  // behind each NUL and both unused words zero, pixels unchanged.
  static std::unique_ptr<TStory> CreateFromRecord(const TStoryRecord& record);

  TStoryRecord& Record() { return *record_; }
  const TStoryRecord& Record() const { return *record_; }

 private:
  TStory();
  std::unique_ptr<TStoryRecord> record_;  // 49,884 bytes: kept off the stack
};

}  // namespace inkforge
