// A wizard view without widgets: records what the wizard shows and answers its dialogs from queues.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/story_wizard.h"

// Stands in for the window in wizard tests. Text set by the wizard or typed by a test is stored
// and passed to the wizard's change handlers, as real widgets would do. Dialogs take their answers
// from queues that the test fills beforehand, and questions, messages and errors are kept for
// checking.
class FakeWizardView : public inkforge::IWizardView {
 public:
  // Not owned. It must be set before a text changes, as the handlers are called without a null
  // check.
  inkforge::TStoryWizard* wizard = nullptr;
  std::string headlineWidget, storyWidget;
  // A queued nullopt is a cancelled dialog, as is an empty queue.
  std::deque<std::optional<std::string>> photoAnswers, saveAnswers, openAnswers;
  std::deque<bool> yesNoAnswers;
  std::vector<std::string> questions, messages, errors;
  int stateChanges = 0;

  void StateChanged() override { ++stateChanges; }
  void SetHeadlineText(const std::string& text) override {
    // An unchanged text fires no handler. This also ends the recursion if the handler sets the
    // same text again, because the widget's text is stored before the call.
    if (text == headlineWidget) return;
    headlineWidget = text;
    wizard->edtHeadlineTextChange(text);
  }
  void SetStoryText(const std::string& text) override {
    if (text == storyWidget) return;
    storyWidget = text;
    wizard->memStoryChange(text);
  }
  // As the player types: the widget changes, then its change handler runs.
  void TypeHeadline(const std::string& text) {
    headlineWidget = text;
    wizard->edtHeadlineTextChange(text);
  }
  void TypeStory(const std::string& text) {
    storyWidget = text;
    wizard->memStoryChange(text);
  }
  std::optional<std::string> AskPhotoFile() override { return Pop(photoAnswers); }
  std::optional<std::string> AskSaveStorySet(const std::string&) override { return Pop(saveAnswers); }
  std::optional<std::string> AskOpenStorySet(const std::string&) override { return Pop(openAnswers); }
  bool AskYesNo(const std::string&, const std::string& text) override {
    questions.push_back(text);
    // The question is recorded even when no answer is left, and then counts as answered no.
    if (yesNoAnswers.empty()) return false;
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }

 private:
  // Answers leave in the order they were queued, one for each dialog.
  static std::optional<std::string> Pop(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto a = q.front();
    q.pop_front();
    return a;
  }
};
