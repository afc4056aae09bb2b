// The office screen: rooms with their rollovers and tooltips, the day's notices, and the HUD bar.
#include "screens/newsroom/office_screen.h"

#include <cstring>
#include <string>

#include "engine/bitmap_manager.h"
#include "engine/frame_animation.h"
#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/enterprise.h"
#include "model/game.h"
#include "model/randomness.h"
#include "model/risk_event.h"
#include "model/scenario.h"
#include "model/tutorial.h"
#include "screens/newsroom/texts.h"

// Runs the hub of the game. Each frame Run serves at most one pending notice, first the day's
// event, then the scenario briefing, then the Enterprise level box, and the rooms do not react
// while one is up. Answering a notice clears its flag in the game, which lets the next one or the
// rooms through on a later frame. Room rollovers are small state machines: the screen starts child
// animations, and these count the room's state down as they end.
uint8_t gOfficeRolloversPinned = 0;

namespace {

constexpr const char* kEnterpriseBoxes[3] = {RV_BITMAP("db enterprise 1"), RV_BITMAP("db enterprise 2"),
                                             RV_BITMAP("db enterprise 3")};

// The office's own pictures, by Picture; the Enterprise level box and its OK replace two of them.
const SSpriteRow kPictures[] = {
    {"help close button", 456, 343},
    {"help close button roll", 454, 341},
    {"scenario briefing box", 246, 146},
    {nullptr, 507, 403},  // the level box's OK rollover
    {nullptr, 0, 0},      // the risk event's picture
};

// The day's notices: the random event and a risk event's outcome (OK), and a risk event's question.
const SBoxLayout kEventNoticeBox = WithSound(kNoticeBox, kSfxSwitch);
const SBoxLayout kEventQuestionBox = WithSound(kTallQuestionBox, kSfxSwitch);

void DrawIf(SSprite* sprite) {
  if (sprite) sprite->Draw();
}

}  // namespace

SOfficeScreen::SOfficeScreen() {
  screenId = kScreenOffice;
  SGame* game = GetGame();
  // Done at construction, ahead of any frame in which HandleEventDialog can show the event's text.
  if (game->eventPending && game->weekEnded) game->randomEvent.Trigger();
  if (!gOfficeRolloversPinned) {
    SBitmapManager* cache = GetBitmapManager();
    for (int i = 0; i < kOfficeRolloverCount; ++i)
      cache->PinBitmapsPermanently(gOfficeRolloverFrames[i], gOfficeRolloverFrameCounts[i]);
    gOfficeRolloversPinned = 1;
  }
}

SOfficeScreen::~SOfficeScreen() {
  // Covers an office destroyed without End. One that never started has not raised the flag and
  // must leave it alone.
  if (!HasEnded() && Has(Started)) gOfficeShown = 0;
}

void SOfficeScreen::Start() {
  SHudScreen::Start();
  sprites.ReleaseAll();
  sprites.Add(kPictures);
  // The risk picture's slot has just been emptied. With the old name kept, DrawRiskPicture would
  // take the picture as loaded and draw the empty slot.
  riskPictureName = nullptr;
  background = ReplaceSprite(background, "Office Management main room", 0, 0);
  SGame* game = GetGame();
  if (game->modeObject && gGameMode == kModeEnterprise) {
    sprites.Replace(kLevelOkRoll, "db ok 1 button roll", 507, 403);
    boxCloseRect = Layout::kLevelOkRect;
    uint32_t level = 1;
    if (const auto* enterprise = dynamic_cast<const SEnterprise*>(game->modeObject)) level = enterprise->level;
    // Keeps the index into the three box pictures between 0 and 2; an unusable level shows the
    // first box.
    if (level < 1 || level > 3) level = 1;
    sprites.Replace(kBriefingBox, kEnterpriseBoxes[level - 1], 204, 145);
  }
  gOfficeShown = 1;
}

void SOfficeScreen::End() {
  if (HasEnded()) return;
  gOfficeShown = 0;
  // The rollover animations are children: SNode::End ends them, and each lowers its room's state here.
  SHudScreen::End();
}

void SOfficeScreen::Run(double dt) {
  // A rollover that started late (it waited in the queue of children) cleared the capture of an open box.
  box.KeepCapture();
  SGame* game = GetGame();
  DrawIf(background);
  if (!leaving) {
    DrawHudRollovers();
    DrawHudStatus();
  }
  if (game->eventPending && !leaving) {
    HandleEventDialog();
  } else if (game->scenarioBriefingPending && !leaving) {
    HandleBriefingBox();
  } else if (game->enterpriseBriefingPending && !leaving) {
    HandleEnterpriseLevelBox();
  } else {
    for (int room = 0; room < kRoomCount; ++room) AnimateRoomRollover(room, Layout::kRoomRects[room]);
    if (gInputActive) {
      for (OfficeRoom room : Layout::kClickOrder) {
        if (WasRectClicked(0, &Layout::kRoomRects[room], false, kSfxSwitch)) GoTo(Layout::kRoomTargets[room]);
      }
    }
    HandleHudInput();
  }
  RunHudBoxes();
  SHudScreen::Run(dt);
}

void SOfficeScreen::Update(int mask, double dt) {
  SNode::Update(mask, dt);
  // Not over a dialog that runs behind the office in the queue, and not once the office has gone.
  if (!Has(Started) || HasEnded() || leaving || gCheatDialogOpen || gTutorialBoxOpen) return;
  const SGame* game = GetGame();
  // The same flags that keep Run from animating the rooms, so no room tooltip appears over a
  // notice.
  if (game->eventPending || game->scenarioBriefingPending || game->enterpriseBriefingPending) return;
  for (int room = 0; room < kRoomCount; ++room)
    ShowTooltip(Layout::kRoomRects[room], 0, office_texts::kRoomTooltips[room]);
}

void SOfficeScreen::StartRoomAnimation(int room, int animation, bool loop) {
  // The animation is given the address of the room's state and lowers it by one on ending, so
  // callers must have the state right before an animation ends.
  auto* node = new SFrameAnimation(gOfficeRolloverFrames[animation], gOfficeRolloverPositions[animation],
                                   gOfficeRolloverFrameTimes[animation], &roomStates[room], loop,
                                   gOfficeRolloverFrameCounts[animation]);
  roomAnimations[room] = node;
  AddChild(node);
}

void SOfficeScreen::AnimateRoomRollover(int room, const SRect& rect) {
  if (room < 0 || room >= kRoomCount) return;
  // While a modal box holds the mouse, no room counts as hovered, and open rollovers run out.
  const bool hovered = gInputActive && !gModalCapture && IsMouseInRect(&rect, false);
  int& state = roomStates[room];
  // For room 2, hovering sets state 4 and starts animation 6, whose end lowers the state to 3. If
  // the mouse is still there, state 2 loops animation 7. When it leaves, ending that gives 1 and
  // starts animation 8, whose end gives 0.
  switch (state) {
    case kRolloverIdle:
      if (hovered) {
        state = kRolloverEntering;
        StartRoomAnimation(room, 3 * room, false);
      }
      break;
    case kRolloverEntering:
      if (!hovered) {
        // Must come before the state is set to idle: ending the animation afterwards would lower 0
        // to -1, a state no case handles. The exit animation is skipped.
        if (roomAnimations[room]) roomAnimations[room]->End();  // lowers the state to entered
        roomAnimations[room] = nullptr;
        state = kRolloverIdle;
      }
      break;
    case kRolloverEntered:
      if (hovered) {
        state = kRolloverHolding;
        StartRoomAnimation(room, 3 * room + 1, true);
      } else {
        // The mouse left just as the enter animation finished, so the hold is passed over.
        state = kRolloverExiting;
        StartRoomAnimation(room, 3 * room + 2, false);
      }
      break;
    case kRolloverHolding:
      if (!hovered) {
        // No state is set here, since ending the hold already turns 2 into 1. It must precede the
        // next start, which overwrites the pointer to the hold.
        if (roomAnimations[room]) roomAnimations[room]->End();  // lowers the state to exiting
        StartRoomAnimation(room, 3 * room + 2, false);
      }
      break;
    // An exiting room waits for its animation to bring the state to idle; hovering over it has no
    // effect until then.
    default:
      break;
  }
}

void SOfficeScreen::DrawRiskPicture() {
  const char* name = gRiskEventPicture;
  if (!name || !*name) {
    sprites.Replace(kRiskPicture, nullptr, 0, 0);
    riskPictureName = nullptr;
    return;
  }
  // The names are compared as text, and the sprite is remade only on a change, not every frame.
  // Only the pointer is remembered, so the string behind it must stay intact.
  if (!riskPictureName || std::strcmp(riskPictureName, name) != 0) {
    sprites.Replace(kRiskPicture, name, Layout::kRiskPictureX, Layout::kRiskPictureY);
    riskPictureName = name;
  }
  sprites.Draw(kRiskPicture);
}

void SOfficeScreen::ShowEventBox(int tag) {
  // Called on every frame of a notice; this keeps the box from being opened again while it waits
  // for its answer.
  if (box.IsOpen(tag)) return;
  // The day's notices are drawn by the office itself: they leave the capture alone, and their buttons
  // click like the rooms.
  if (tag == kRiskQuestionBox)
    box.OpenQuestion(tag, RV_BITMAP("db event yesno"), kNoDontAsk, kEventQuestionBox, false);
  else
    box.OpenNotice(tag, RV_BITMAP("db event"), kEventNoticeBox, false);
}

void SOfficeScreen::HandleEventDialog() {
  SGame* game = GetGame();
  // A pending event is the random one when publishing is due or the week has ended, and a risk
  // event otherwise.
  if (game->publishingDue || game->weekEnded) {
    ShowEventBox(kEventBox);
    box.Draw();
    // The length is capped at the buffer's size, so a text that fills it without a terminator is
    // not read past its end.
    const std::string text(game->randomEvent.text, strnlen(game->randomEvent.text, kRandomEventTextSize));
    DrawTextFitted(text.c_str(), eventTextRect, DT_WORDBREAK | DT_WORD_ELLIPSIS, 1, 2, 0, kTransparentBackground);
    if (box.Answer() == SBoxAnswer::Ok) {
      game->eventPending = 0;
      box.Close();
    }
    return;
  }
  char text[kRiskEventTextSize];
  // State 0 means the question is still open, 1 that it was declined, and 2 or 3 are the two
  // results of accepting.
  if (gRiskEventState == 0) {
    ShowEventBox(kRiskQuestionBox);
    box.Draw();
    DrawRiskPicture();
    // Formatted before the answer changes the state, so the last frame of the box still shows the
    // question.
    FormatRiskEventText(text, sizeof text);
    const SBoxAnswer answer = box.Answer();
    if (answer == SBoxAnswer::Yes) {
      // The outcome does not follow at once: it waits, with the state set below, until
      // eventPending is raised again.
      game->eventPending = 0;
      // A draw of 50 still gives 3, and 51 gives 2.
      gRiskEventState = RandomBetween(1, 100) <= 50 ? 3 : 2;
    } else if (answer == SBoxAnswer::No) {
      game->eventPending = 0;
      gRiskEventState = 1;
    }
    if (answer != SBoxAnswer::None) box.Close();
    DrawTextFitted(text, eventTextRect, DT_WORDBREAK | DT_WORD_ELLIPSIS, 1, 2, 0, kTransparentBackground);
    return;
  }
  ShowEventBox(kRiskOutcomeBox);
  box.Draw();
  // States 1 to 3 become outcomes 0 to 2. This runs on every frame the outcome box is up, ahead of
  // the picture and the text.
  ResolveRiskEvent(int(gRiskEventState) - 1);
  DrawRiskPicture();
  FormatRiskEventText(text, sizeof text);
  DrawTextFitted(text, eventTextRect, DT_WORDBREAK | DT_WORD_ELLIPSIS, 1, 2, 0, kTransparentBackground);
  if (box.Answer() == SBoxAnswer::Ok) {
    game->eventPending = 0;
    // Back to 0, so that the next risk event begins with its question.
    gRiskEventState = 0;
    gRiskEventAnswered = 0;
    box.Close();
  }
}

void SOfficeScreen::HandleBriefingBox() {
  SGame* game = GetGame();
  sprites.Draw(kBriefingBox);
  sprites.Draw(kHelpClose);
  const bool closed = RunButton(SButton{boxCloseRect, "", 0, 0, kSfxSwitch}, sprites, kHelpCloseRoll);
  // Without a mode object the box stays empty but can still be closed, so the pending flag cannot
  // block the office.
  if (game->modeObject)
    DrawTextInRect(game->modeObject->introText.c_str(), briefingTextRect, DT_WORDBREAK, 1, 0,
                   kTransparentBackground);
  if (closed) game->scenarioBriefingPending = 0;
}

void SOfficeScreen::HandleEnterpriseLevelBox() {
  SGame* game = GetGame();
  // Start has put the level's own picture into this slot and moved boxCloseRect to its OK, but
  // only in Enterprise mode.
  sprites.Draw(kBriefingBox);
  if (RunButton(SButton{boxCloseRect, "", 0, 0, kSfxSwitch}, sprites, kLevelOkRoll))
    game->enterpriseBriefingPending = 0;
}
