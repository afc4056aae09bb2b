// One frame of the investigation screen with a full page of leads (each with four photos and a reporter)
// and a full page of reporters; compare with BM_MemcpyOfOneScreen in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/screen_bench.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/staff_member.h"
#include "screens/newsroom/investigation_screen.h"

namespace {

void BM_InvestigationFrame(benchmark::State& state) {
  SScreenBench bench(1);
  SCompany* player = GetGame()->player;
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
    if (i < player->reporters.size() && !player->reporters[i]->lead) player->reporters[i]->AssignToLead(lead);
  }
  bench.Show(new SInvestigationScreen);
  bench.MoveMouse(600, 120);
  bench.Frame();
  bench.Frame();
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InvestigationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
