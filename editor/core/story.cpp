// The editor's in-memory story.
#include "editor/core/story.h"

#include <cstring>

#include "editor/core/picture.h"

namespace inkforge {

TStory::TStory() : record_(std::make_unique<TStoryRecord>()) { std::memset(record_.get(), 0, sizeof(TStoryRecord)); }

std::unique_ptr<TStory> TStory::Create() { return std::unique_ptr<TStory>(new TStory()); }

std::unique_ptr<TStory> TStory::CreateFromRecord(const TStoryRecord& record) {
  std::unique_ptr<TStory> story = Create();
  TStoryRecord& out = story->Record();
  StringToCharArray(CharArrayToString(record.Headline, kHeadlineLimit), out.Headline, kHeadlineLimit);
  StringToCharArray(CharArrayToString(record.Story, kStoryLimit), out.Story, kStoryLimit);
  // Through a bitmap of the same size, as the wizard does: every pixel comes out unchanged.
  TPicture small, large;
  PixelsToBitmap(small, kSmallPhotoWidth, kSmallPhotoHeight, record.SmallPhoto);
  GraphicToPixels(&small, kSmallPhotoWidth, kSmallPhotoHeight, out.SmallPhoto);
  PixelsToBitmap(large, kLargePhotoWidth, kLargePhotoHeight, record.LargePhoto);
  GraphicToPixels(&large, kLargePhotoWidth, kLargePhotoHeight, out.LargePhoto);
  return story;
}

}  // namespace inkforge
