// The names screen.
#include "frontend/names_screen.h"

#include <cstdio>
#include <cstring>

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "frontend/texts.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/mastheads.h"

uint8_t gCompanyNamePromptShown = 0;

namespace {
// Back and OK; OK's rollover shows only while there is a name.
constexpr SButton kBack{SNamesScreen::Layout::kBack, "nm back button roll", 480, 415, kSfxSwitch};
constexpr SButton kOk{SNamesScreen::Layout::kOk, "nm ok button roll", 556, 415, kSfxSwitch};

// Scan codes 0 to 254 count as keys for clearing the prompt.
constexpr int kLastPromptKey = 254;
}  // namespace

SNamesScreen::SNamesScreen() {
  screenId = kScreenId;
  leaving = 0;
  identity_ = 0;
  const SRect& field = Layout::kNameField;
  nameField_ = new STextEntry(field.left, field.top, field.right, field.bottom, kNameLength);
  AddChild(nameField_);
  gCompanyNamePromptShown = 1;
}

SNamesScreen::~SNamesScreen() {
  if (nameField_ && firstChild == nameField_) {
    firstChild = nameField_->next;
    nameField_->End();
    nameField_->Destroy(true);
  }
  nameField_ = nullptr;
}

const char* SNamesScreen::Name() const { return nameField_ ? nameField_->text : ""; }

void SNamesScreen::Start() {
  SScreen::Start();
  sprites.Add("Names Menu", 0, 0);
  sprites.Add("nm ok gosted", 558, 417);
  sprites.Add(nullptr, Layout::kMastheadX, Layout::kMastheadY);
  ShowMasthead();
  AddButtonRollovers(sprites, &kBack, 1);
  AddButtonRollovers(sprites, &kOk, 1);
  // The field empties itself when it starts, so it starts here, before the tree would start it, and the
  // prompt goes in afterwards: it shows from the first frame.
  if (nameField_ && !nameField_->Has(Started)) nameField_->Start();
  if (nameField_) std::snprintf(nameField_->text, sizeof nameField_->text, "%s", names_texts::kPrompt);
  gCompanyNamePromptShown = 1;
}

void SNamesScreen::ShowMasthead() {
  const int identity = identity_ >= 0 && identity_ < kIdentityCount ? identity_ : 0;
  sprites.Replace(kMasthead, gMastheadLargeNames[identity], Layout::kMastheadX, Layout::kMastheadY);
}

void SNamesScreen::AcceptNames() {
  SGame* game = GetGame();
  if (SCompany* player = game->player) {
    // The name is kept exactly as typed: it is text, never a format.
    std::snprintf(player->name, sizeof player->name, "%.*s", kNameLength, Name());
    player->identity = identity_;
  }
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* rival = game->competitors[i];
    if (!rival) continue;
    const int identity = game->PickFreeMastheadIndex(i);
    if (identity < 0 || identity >= kIdentityCount) continue;
    rival->identity = identity;
    std::snprintf(rival->name, sizeof rival->name, "%s", gNewspaperNames[identity]);
  }
  // The newsroom's music starts with the office (while there is none to open, the player stays here).
  if (GoTo(SDestination::Office)) PlayMusic(kMusicAmbientCues);
}

void SNamesScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);

  const bool named = Name()[0] != '\0';
  // The click is answered here and the rollover drawn below, over the masthead.
  if (RunButton(kOk, nullptr) && named) AcceptNames();

  if (gCompanyNamePromptShown) {
    for (int key = 0; key <= kLastPromptKey; ++key) {
      if (!(gKeyState[key] & 0x80)) continue;
      // The field's own Run, later in this frame, types the key's character into the empty field.
      gCompanyNamePromptShown = 0;
      if (nameField_) std::memset(nameField_->text, 0, sizeof nameField_->text);
      break;
    }
  }

  if (!leaving && RunButton(kBack, nullptr)) GoTo(SDestination::GameSelect, -1);

  if (WasRectClicked(0, &Layout::kNext, false, kSfxSwitch)) {
    identity_ = identity_ >= kIdentityCount - 1 ? 0 : identity_ + 1;
    ShowMasthead();
  }
  if (WasRectClicked(0, &Layout::kPrevious, false, kSfxSwitch)) {
    identity_ = identity_ <= 0 ? kIdentityCount - 1 : identity_ - 1;
    ShowMasthead();
  }

  sprites.Draw(kMasthead);
  char counter[32];
  std::snprintf(counter, sizeof counter, names_texts::kImageCounter, identity_ + 1, kIdentityCount);
  // Between the arrows the two-digit counts fit only in the smaller face.
  DrawTextFitted(counter, Layout::kCounter, DT_CENTER, 1, 2, 0, kTransparentBackground);
  if (Name()[0] != '\0') {
    DrawButtonRollover(kOk, sprites.At(kOkRoll));
  } else {
    sprites.Draw(kOkGreyed);
  }
  DrawButtonRollover(kBack, sprites.At(kBackRoll));

  if (leaving) End();
}

void SNamesScreen::End() {
  if (HasEnded()) return;
  if (nameField_) nameField_->End();
  nameField_ = nullptr;
  SScreen::End();
}
