// One frame of the investigation screen with a full page of leads (each with four photos) and a full page
// of reporters, drawn by the whole headless shell with the real bundles, against a memcpy of one 16-bit
// 800 x 600 frame in the same run: the ratio says what the screen costs over the bare frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/staff_member.h"
#include "screens/newsroom/investigation_screen.h"
#include "tests/support/headless_game.h"

namespace {

constexpr size_t kOneFrameBytes = static_cast<size_t>(kScreenWidth) * kScreenHeight * 2;

void BM_InvestigationFrame(benchmark::State& state) {
  SHeadlessGame shell(MakeGameShellHooks());
  SGameChoice choice;
  choice.seed = 7;
  SGame* game = StartChosenGame(choice);
  SCompany* player = game->player;
  while (player->reporters.size() < 7) {
    auto* member = new SStaffMember(kReporter);
    member->owner = player;
    member->hired = 1;
    player->reporters.push_back(member);
  }
  while (player->leads.size() < 11) {
    auto* lead = new SLead();
    lead->Generate(kPlayerIndex);
    player->leads.push_back(lead);
  }
  for (size_t i = 0; i < player->leads.size(); ++i) {
    SLead* lead = player->leads[i];
    while (lead->photos.size() < 4) {
      auto photo = std::make_shared<SPhoto>();
      photo->Compose(lead->storyText);
      lead->photos.push_back(photo);
    }
    lead->selectedPhoto = 1;
    if (i < player->reporters.size()) player->reporters[i]->AssignToLead(lead);
  }
  for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
    if (!node->Has(Dead)) node->End();
  gScreenQueue->AddChild(new SInvestigationScreen);
  shell.backend.input.MoveMouseTo(600, 120);
  shell.Frames(3);
  for (auto _ : state) {
    shell.Frame();
    benchmark::ClobberMemory();
  }
  DeleteGame();
}
BENCHMARK(BM_InvestigationFrame)->Unit(benchmark::kMicrosecond);

void BM_InvestigationMemcpyOfOneFrame(benchmark::State& state) {
  std::vector<uint8_t> from(kOneFrameBytes, 1), to(kOneFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kOneFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InvestigationMemcpyOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
