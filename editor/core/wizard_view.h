// What the story wizard needs of its window: the few things that are widgets, dialogs or messages.
#pragma once

#include <optional>
#include <string>

namespace inkforge {

// All texts are Windows-1252 bytes with CR LF line breaks.
class IWizardView {
 public:
  virtual ~IWizardView() = default;

  // The wizard's state (step, buttons, choices, lists, counters, pictures) changed: show it.
  virtual void StateChanged() = 0;

  // Puts a text into the headline or story editor and then reports it through the wizard's change
  // handler, as a typed change would be (nothing happens when the editor already holds that text).
  virtual void SetHeadlineText(const std::string& text) = 0;
  virtual void SetStoryText(const std::string& text) = 0;

  // The picture open dialog, and the save and open dialogs of story sets starting in folder.
  virtual std::optional<std::string> AskPhotoFile() = 0;
  virtual std::optional<std::string> AskSaveStorySet(const std::string& folder) = 0;
  virtual std::optional<std::string> AskOpenStorySet(const std::string& folder) = 0;

  // A Yes/No question with its title; true for Yes.
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace inkforge
