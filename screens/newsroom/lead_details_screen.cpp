// The lead details screen in both forms: its pictures, the story view, photos, staff panels, the discard
// buttons with their boxes and the way back. The word-game view is in word_game.cpp.
#include "screens/newsroom/lead_details_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/staff_member.h"
#include "model/tutorial.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/lead_card.h"
#include "screens/newsroom/texts.h"


namespace {


// The buttons with rollovers, in the order of their rollovers in the sprite set (kRandomRoll on).
const SButton kButtons[] = {
    {SLeadDetailsBase::Layout::kRandomRoll, "random roll", 307, 484, kSfxSwitch},
    {SLeadDetailsBase::Layout::kDiscardLead, "discard button roll", 602, 484, kSfxSwitch},
    {SLeadDetailsBase::Layout::kDone, "done button roll", 678, 484, kSfxSwitch},
};

// The fixed pictures from kOpenWordBox on, then the slots that follow the lead and its staff.
const SSpriteRow kPictures[] = {
    {"word group box open", 0, 0},
    {"selected photo frame", SLeadDetailsBase::Layout::kFrameX[0], SLeadDetailsBase::Layout::kFrameY[0]},
    {"unview lead overlay", 351, 443},
    {nullptr, 39, 443},  // the custom story button
    {nullptr, 0, 0},     // the photographer's portrait
    {nullptr, 0, 0},     // the reporter's portrait
    {nullptr, 0, 0},     // the lead's state
    {nullptr, 0, 0},     // the lead's difficulty
};

void DrawFigure(int value, const SRect& rect) { DrawIntFitted(value, rect, DT_CENTER, 1, 2, 0, kTransparentBackground); }

}  // namespace

SLeadDetailsBase::SLeadDetailsBase(SLead* shown, bool withHud) : hasHud(withHud), lead(shown) {
  screenId = withHud ? SLeadDetailsScreen::kScreenId : SLeadDetailsNoHudScreen::kScreenId;
  // Remembered so that Run can notice when another game has replaced this player.
  company = GetGame()->player;
  blankCount = lead ? lead->storyText.chosenWords.count : 0;
  // A lead with a player's story opens in the story view, any other in the word game.
  showWordGame = lead && !UsesPlayerStory(*lead) ? 1 : 0;
  currentPhoto = lead ? lead->SelectedPhoto() : nullptr;
  headlineBox = withHud ? SRect{456, 70, 609, 107} : SRect{456, 70, 609, 104};
  storyRect = withHud ? SRect{46, 139, 380, 445} : SRect{46, 172, 380, 465};
}

SLeadDetailsBase::~SLeadDetailsBase() = default;

SCompany* SLeadDetailsBase::Company() const { return company; }

int SLeadDetailsBase::WordRows() const {
  if (!lead) return 0;
  const SWordList& words = lead->storyText.chosenWords;
  // The count may exceed the records present, so the smaller one is used: a count of 5 with 3
  // records gives at most 3 rows. A negative count gives none.
  const int count = std::min<int>(words.count, static_cast<int>(words.records.size()));
  return std::clamp(count, 0, kWordRows);
}

void SLeadDetailsBase::Start() {
  SScreen::Start();
  background = hasHud ? ReplaceSprite(background, "Lead Details", 0, 0)
                      : ReplaceSprite(background, "Lead Details - no HUD", 0, 0);
  // The pictures are addressed by index, so the set is emptied and refilled in a fixed order: the
  // rollovers, then kPictures, then the word boxes. Changing that order would make the picture
  // constants point at the wrong sprites.
  sprites.ReleaseAll();
  AddButtonRollovers(sprites, kButtons);
  sprites.Add(kPictures);
  for (int i = 0; i < kWordRows; ++i) sprites.Add("word group box closed", 164, Layout::WordBoxY(i));
  const bool own = lead && UsesPlayerStory(*lead);
  sprites.Replace(kCustomStoryButton, own ? "custom story button" : "no custom story button", 39, 443);
  PlacePhotoFrame();
  if (company && lead) {
    // The assignment is read from the member's side. The list is walked to its end, so the last
    // member whose lead matches is shown; the reporters below work the same way.
    for (SStaffMember* member : company->photographers) {
      if (!member || member->lead != lead) continue;
      photographer = member;
      sprites.Replace(kPhotographerPortrait, member->smallPortrait, Layout::kPhotographerPortraitX,
                      Layout::kPhotographerPortraitY);
    }
    for (SStaffMember* member : company->reporters) {
      if (!member || member->lead != lead) continue;
      reporter = member;
      sprites.Replace(kReporterPortrait, member->smallPortrait, Layout::kReporterPortraitX, Layout::kReporterPortraitY);
    }
  }
  if (lead) {
    // The details show the blank icon of a fading lead too (the lists leave it out).
    const char* state = lead->state == kLeadFading ? RV_BITMAP("new lead blank icon") : LeadStatusIcon(lead->state);
    sprites.Replace(kStateIcon, state, 611, 72);
    // The limits 1 and 10 match the range of LeadDifficultyWord, so a difficulty outside it has
    // neither picture nor word here.
    sprites.Replace(kDifficultyIcon, LeadDifficultyPicture(lead->startDifficulty, 1, 10), hasHud ? 733 : 736, 72);
  }
  PlaceThumbnails();
}

void SLeadDetailsBase::End() {
  // Word entry and the shared End come first, while the lead still exists; LetGoOfLead may dispose
  // of it and has to be last.
  EndEntry();
  SScreen::End();
  LetGoOfLead();
}

void SLeadDetailsBase::LetGoOfLead() {
  currentPhoto = nullptr;
  photographer = nullptr;
  reporter = nullptr;
  // Only a lead that DiscardLead marked is disposed of. The mark is cleared first, so a second
  // call finds nothing to do.
  if (SLead* gone = discardedLead) {
    // The whole frame that discarded it has run: nothing reads the lead any more.
    discardedLead = nullptr;
    // The investigation screen finds its last lead by address, so the address is forgotten before
    // the lead goes and a new lead may reuse it.
    if (gInvestigationLastLead == gone) gInvestigationLastLead = nullptr;
    // The screen's own pointer is dropped too, so that the null tests elsewhere hold after the
    // disposal.
    if (lead == gone) lead = nullptr;
    // The company is passed on only while it is still the current game's player; otherwise the
    // remembered pointer may be stale and null goes in its place.
    DisposeDiscardedLead(gGame && gGame->player == company ? company : nullptr, gone);
  }
}

void SLeadDetailsBase::Leave() {
  // Several controls can ask to leave in one frame; once leaving is set, the later requests do
  // nothing.
  if (leaving) return;
  if (hasHud) {
    // The HUD form returns to the investigation screen, the other to paper assembly, with the
    // office as its fallback.
    GoTo(SDestination::Investigation);
  } else if (!GoTo(SDestination::PaperAssembly)) {
    GoTo(SDestination::Office);
  }
}

// Called after each edit of the lead. Only the form without the HUD, which returns to paper
// assembly, passes the change on to the story placed in the current issue.
void SLeadDetailsBase::ChangedLead() {
  if (hasHud || !company || !company->currentIssue || !lead) return;
  RefreshPlacedStory(*company->currentIssue, *lead);
}

void SLeadDetailsBase::ReportTutorial(const STutorialAction& action, bool bothForms) {
  // With bothForms false the action counts only in the HUD form.
  if (!hasHud && !bothForms) return;
  ReportTutorialAction(action);
}

SSprite* SLeadDetailsBase::OwnSmallPhoto() const {
  SUserContent& store = GetUserContent();
  if (!lead || !store.Names(lead->userStoryIndex) || !store.HasOwnPhoto(lead->userStoryIndex)) return nullptr;
  // The small photo is given only when the large one exists too, and OwnLargePhoto asks the same
  // in reverse. The thumbnails and the large picture therefore switch to the player's photo
  // together.
  return store.LargePhoto(lead->userStoryIndex) ? store.SmallPhoto(lead->userStoryIndex) : nullptr;
}

SSprite* SLeadDetailsBase::OwnLargePhoto() const {
  SUserContent& store = GetUserContent();
  if (!lead || !store.Names(lead->userStoryIndex) || !store.HasOwnPhoto(lead->userStoryIndex)) return nullptr;
  return store.SmallPhoto(lead->userStoryIndex) ? store.LargePhoto(lead->userStoryIndex) : nullptr;
}

// Needs a lead, which Run has checked before any view runs. A generated story gets random words, a
// player's story is rolled anew.
void SLeadDetailsBase::RandomRollClicked() {
  ReportTutorial(tutorial_actions::kRandomStory, false);
  if (!UsesPlayerStory(*lead))
    lead->storyText.FillRandomly();
  else
    RollPlayerStory(*lead);
  ChangedLead();
}

void SLeadDetailsBase::ViewToggleClicked() {
  // A player's story has no word game to switch to, so the click is ignored.
  if (UsesPlayerStory(*lead)) return;
  // The text is built from the current choices before the views change places, so the story view
  // shows what was chosen in the word game.
  lead->storyText.FillFromChoices();
  showWordGame = showWordGame ? 0 : 1;
  ChangedLead();
}

void SLeadDetailsBase::RunStoryView() {
  // The clicks come before the text is drawn, so a new roll shows in the same frame. A change of
  // view shows from the next frame, because Run has already picked this one.
  if (ButtonClicked(kButtons[kRandomRoll])) RandomRollClicked();
  if (WasRectClicked(0, &Layout::kViewToggle, false, kSfxSwitch)) ViewToggleClicked();
  // A player's own story can be longer than the page: the headline keeps above the story and the story
  // above the page's foot, each a size smaller when it would run on, and ending in "..." past that.
  const SRect headline{Layout::kStoryHeadline.left, Layout::kStoryHeadline.top, Layout::kStoryHeadline.right,
                       std::min(Layout::kStoryHeadline.bottom, storyRect.top)};
  DrawTextFitted(lead->GetHeadline(), headline, DT_WORDBREAK | DT_WORD_ELLIPSIS, 0, 1, 0, kTransparentBackground);
  DrawTextFitted(lead->GetStoryBody(), storyRect, DT_WORDBREAK | DT_WORD_ELLIPSIS, 1, 2, 0, kTransparentBackground);
}

void SLeadDetailsBase::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  // The company is only compared by address here, so a pointer left from an earlier game is not
  // followed.
  if (!lead || !company || company != GetGame()->player) {
    // The game this screen was built for is gone.
    if (!GoTo(SDestination::Office)) leaving = 1;
    SScreen::Run(0);
    return;
  }
  // Read anew each frame, so the photo drawn is the one the lead has selected now.
  currentPhoto = lead->SelectedPhoto();

  if (background) background->Draw();
  if (!showWordGame) sprites.Draw(kViewOverlay);

  // A player's story forces the story view even while showWordGame is still set.
  if (!showWordGame || UsesPlayerStory(*lead))
    RunStoryView();
  else
    RunWordGameView();

  RunDiscardLeadButton();
  RunLargePhoto();
  // The HUD form reads Done here and the other form reads it after the close box; Leave lets only
  // the first request count.
  if (hasHud && ButtonClicked(kButtons[kDoneRoll])) Leave();
  RunThumbnails();
  RunDiscardPhotoButton();
  RunStaffPanels();
  RunCustomStoryButton();

  if (gInputActive && !gModalCapture) {
    // The index selects both the button and its sprite, so the table and the sprite set must keep
    // the same order.
    for (int i : {1, 2, 0}) DrawButtonRollover(kButtons[i], sprites, kRandomRoll + i);
  }

  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) Leave();
  if (!hasHud && ButtonClicked(kButtons[kDoneRoll])) Leave();

  if (hasHud) {
    if (!leaving) DrawHudRollovers();
    DrawHudStatus();
    HandleHudInput();
  }
  // The boxes run after the page, so they are drawn over it, and a question opened earlier in this
  // frame appears at once.
  if (box.IsOpen(kDiscardLeadBox) || box.IsOpen(kDiscardPhotoBox)) RunBox();
  if (hasHud) RunHudBoxes();
  // Ending comes last: a discard early in the frame sets leaving, but the panels after it still
  // read the lead, and End may dispose of it.
  if (leaving && !HasEnded()) End();
}

void SLeadDetailsBase::RunDiscardLeadButton() {
  if (!ButtonClicked(kButtons[kDiscardRoll])) return;
  // A switch of 0 discards at once; any other value asks first.
  if (GetOptions()->switches[kSwitchDiscardLead] == 0)
    DiscardLead();
  else
    box.OpenQuestion(kDiscardLeadBox, RV_BITMAP("db discard lead"), kSwitchDiscardLead);
}

void SLeadDetailsBase::RunLargePhoto() {
  if (!currentPhoto) return;
  DrawPhotoRatings();
  // The frame is drawn only when the selected index is one of the slots on screen.
  if (lead->selectedPhoto >= 0 && lead->selectedPhoto < kPhotoSlots) sprites.Draw(kPhotoFrame);
  // The player's own photo replaces the picture only; the ratings drawn above are still those of
  // the lead's photo.
  if (SSprite* ownLarge = OwnLargePhoto()) {
    ownLarge->x = Layout::kLargeX;
    ownLarge->y = Layout::kLargeY;
    ownLarge->Draw();
  } else {
    currentPhoto->PlaceSprites(Layout::kLargeX, Layout::kLargeY);
    currentPhoto->DrawLarge();
  }
  // PlaceSprites has just moved the chosen photo to the large picture's place, so the thumbnail
  // positions are restored.
  PlaceThumbnails();
}

void SLeadDetailsBase::RunThumbnails() {
  PlaceThumbnails();
  SSprite* ownSmall = OwnSmallPhoto();
  const int photoCount = static_cast<int>(lead->photos.size());
  for (int i = 0; i < kPhotoSlots && i < photoCount; ++i) {
    SPhoto* photo = lead->photos[i].get();
    // The frame, the current photo and the placed story follow only when SelectLeadPhoto reports
    // success.
    if (WasRectClicked(0, &Layout::kPhotoSlot[i], false, kSfxSwitch) && SelectLeadPhoto(*lead, i)) {
      currentPhoto = lead->SelectedPhoto();
      PlacePhotoFrame();
      ChangedLead();
    }
    // One sprite stands in for all thumbnails: it is moved and drawn once for each photo, so a
    // lead with three photos shows it three times.
    if (ownSmall) {
      ownSmall->x = Layout::kThumbX[i];
      ownSmall->y = Layout::kThumbY[i];
      ownSmall->Draw();
    } else if (photo) {
      photo->DrawSmall();
    }
  }
  if (!hasHud) return;
  for (int i = 0; i < kPhotoSlots && i < photoCount; ++i) {
    const SPhoto* photo = lead->photos[i].get();
    if (!photo) continue;
    char hover[96];
    FormatPhotoFigures(*photo, hover, sizeof hover);
    ShowTooltip(Layout::kPhotoSlot[i], -12, hover);
  }
}

void SLeadDetailsBase::RunDiscardPhotoButton() {
  if (!WasRectClicked(0, &Layout::kDiscardPhoto, false, kSfxSwitch)) return;
  // Only a switch of 1 asks first; any other value discards at once.
  if (GetOptions()->switches[kSwitchDiscardPhoto] == 1)
    box.OpenQuestion(kDiscardPhotoBox, RV_BITMAP("db discard photo"), kSwitchDiscardPhoto);
  else
    DiscardPhoto();
}

void SLeadDetailsBase::RunStaffPanels() {
  DrawLeadStatus();
  DrawPhotographerPanel();
  DrawReporterPanel();
  // The click is read after the panels are drawn, so an unassigned member disappears from the next
  // frame on. A click on an empty panel changes nothing.
  if (WasRectClicked(0, &Layout::kReporterUnassign, false, kSfxSwitch) && reporter) {
    reporter->Unassign();
    reporter = nullptr;
    ChangedLead();
  }
  if (WasRectClicked(0, &Layout::kPhotographerUnassign, false, kSfxSwitch) && photographer) {
    photographer->Unassign();
    photographer = nullptr;
    ChangedLead();
  }
}

void SLeadDetailsBase::RunCustomStoryButton() {
  if (!GetUserContent().enabled) return;
  sprites.Draw(kCustomStoryButton);
  if (!WasRectClicked(0, &Layout::kCustomStory, false, kSfxSwitch)) return;
  // The story view takes over: a word being typed or a list left open ends first.
  CloseWordEditing();
  // True means that the lead now uses a player's story, which needs the story view. When the story
  // is turned off, showWordGame is left alone, so the story view stays until the player toggles
  // it.
  if (TogglePlayerStory(*lead)) {
    sprites.Replace(kCustomStoryButton, "custom story button", 39, 443);
    showWordGame = 0;
  } else {
    sprites.Replace(kCustomStoryButton, "no custom story button", 39, 443);
  }
  ChangedLead();
}

void SLeadDetailsBase::DiscardLead() {
  if (!company || !lead) return;
  // The lead must outlive this call: the lines below and the rest of the frame still use it.
  const bool found = ::DiscardLead(*company, lead);
  // Cleared at once, because RunStaffPanels may still run in this frame and would otherwise show
  // the members as assigned.
  reporter = nullptr;
  photographer = nullptr;
  // The issue's stories of this lead are removed here while the lead can still be read.
  if (!hasHud && company->currentIssue) RemovePlacedStories(*company->currentIssue, *lead);
  if (found) {
    // Marked now and disposed of in LetGoOfLead. A lead the company did not have is not marked,
    // and the screen stays open.
    discardedLead = lead;
    Leave();
  }
}

void SLeadDetailsBase::DiscardPhoto() {
  DiscardLeadPhoto(*lead, currentPhoto);
  // The old pointer names the discarded photo, so it is replaced before anything draws; it becomes
  // null when no photo is selected.
  currentPhoto = lead->SelectedPhoto();
  ChangedLead();
  PlacePhotoFrame();
}

void SLeadDetailsBase::RunBox() {
  // Taken before the box runs and closes, so the answer can still be matched to its question.
  const int tag = box.Tag();
  const SBoxAnswer answer = box.Run();
  if (answer == SBoxAnswer::None) return;
  box.Close();
  // Any answer but Yes closes the box and changes nothing.
  if (answer != SBoxAnswer::Yes) return;
  if (tag == kDiscardLeadBox)
    DiscardLead();
  else
    DiscardPhoto();
}

void SLeadDetailsBase::DrawLeadStatus() {
  // The lead's figures as its story carries them, with its chosen photo's added in (as the lead lists and
  // the paper show them); the photo row below shows the photo's own share.
  const SLeadFigures story = LeadCardFigures(*lead);
  const int ratings[5] = {story.a, story.b, story.c, story.d, story.truth};
  for (int k = 0; k < 5; ++k) DrawFigure(ratings[k], Layout::kRatings[k]);
  sprites.Draw(kDifficultyIcon);
  ShowTooltip(Layout::kDifficultyHover, 0, LeadDifficultyWord(lead->startDifficulty));
  DrawTextInRect(lead->GetHeadline(), headlineBox, DT_WORDBREAK | DT_VCENTER | DT_WORD_ELLIPSIS, 2, 0,
                 kTransparentBackground);
  sprites.Draw(kStateIcon);
  // A fading lead has its blank icon here but no hover text.
  if (lead->state != kLeadFading) ShowTooltip(Layout::kStateIcon, 0, LeadStatusText(lead->state));
}

void SLeadDetailsBase::DrawPhotoRatings() {
  if (!currentPhoto) return;
  int values[5] = {currentPhoto->ratingA, currentPhoto->ratingB, currentPhoto->ratingC, currentPhoto->ratingD,
                   currentPhoto->truth};
  // The form without the HUD caps the photo's figures: a rating of 12 shows 10 there and 12 in the
  // HUD form. Only the local copy changes, and negative values stay as they are.
  if (!hasHud) {
    for (int k = 0; k < 4; ++k) values[k] = std::min(values[k], 10);
    values[4] = std::min(values[4], 100);
  }
  for (int k = 0; k < 5; ++k) DrawFigure(values[k], Layout::kPhotoRatings[k]);
}

void SLeadDetailsBase::DrawStaffPanel(const SStaffMember* member, SSprite* portrait, const SRect& name, int top,
                                      int bottom) {
  // An empty panel draws nothing, not even the portrait, so the sprite of an unassigned member may
  // stay in the set unseen.
  if (!member) return;
  DrawTextInRect(member->name.c_str(), name, DT_LEFT | DT_TOP, 1, 0, kTransparentBackground);
  const int skills[5] = {member->GetSkillA(), member->GetSkillB(), member->GetSkillC(), member->GetSkillD(),
                         member->GetMainSkill()};
  for (int k = 0; k < 5; ++k) DrawFigure(skills[k], Layout::SkillRect(k, top, bottom));
  if (portrait) portrait->Draw();
}

void SLeadDetailsBase::DrawReporterPanel() {
  DrawStaffPanel(reporter, sprites.At(kReporterPortrait), Layout::kReporterName, Layout::kReporterSkillTop,
                 Layout::kReporterSkillBottom);
}

void SLeadDetailsBase::DrawPhotographerPanel() {
  DrawStaffPanel(photographer, sprites.At(kPhotographerPortrait), Layout::kPhotographerName, Layout::kPhotographerSkillTop,
                 Layout::kPhotographerSkillBottom);
}

void SLeadDetailsBase::PlaceThumbnails() {
  if (!lead) return;
  for (int i = 0; i < kPhotoSlots && i < static_cast<int>(lead->photos.size()); ++i)
    if (SPhoto* photo = lead->photos[i].get()) photo->PlaceSprites(Layout::kThumbX[i], Layout::kThumbY[i]);
}

void SLeadDetailsBase::PlacePhotoFrame() {
  SSprite* photoFrame = sprites.At(kPhotoFrame);
  if (!lead || !photoFrame) return;
  const int index = lead->selectedPhoto;
  // A selection outside the slots leaves the frame where it was; RunLargePhoto makes the same test
  // before drawing, so the old position is not shown.
  if (index < 0 || index >= kPhotoSlots) return;
  photoFrame->x = Layout::kFrameX[index];
  photoFrame->y = Layout::kFrameY[index];
}
