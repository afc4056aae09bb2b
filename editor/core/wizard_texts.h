// The texts the story editor shows, byte-exact.
#pragma once

namespace inkforge::texts {

// Holds the wording of the window and its dialogs in one place, as plain constants without logic.
// Some are whole sentences, others are pieces with a space at one end, to be joined with a number,
// a name or a reason. The file filters and extensions are kept in a notation that the window
// converts before it hands them to Qt.
inline constexpr const char* kCaption = "Rumorvale Inkforge";
// Indexed by step number, 0 to 6, in the same order as the window's panels; moving an entry puts
// the wrong title over a step.
inline constexpr const char* kSmallTitles[7] = {
    "Choose one of your existing stories to edit or start creating a new one!",
    "Develop a creative headline and text for your story!",
    "Choose your favorite photo to include with the story or let the game choose for you!",
    "Review your story creation and click OK to save!",
    "Choose your favorite stories to share with your friends!",
    "Choose your friends stories to import into your game!",
    "Choose the stories that you want to delete!",
};
// The limit is part of the wording here and in the story's text below, so a changed limit has to
// be changed in the text as well.
inline constexpr const char* kHeadlineLeft = " of 255 characters left";
inline constexpr const char* kStoryLeft = " of 1023 characters left";
inline constexpr const char* kSaveTitle = "Save Changes?";
inline constexpr const char* kSaveQuestion = "Do you want to save the changes you may have made?";
inline constexpr const char* kExportSaved = "Your exported stories have been saved.";
inline constexpr const char* kSpellComplete = "Spell Check Complete!";
// Description and pattern are separated by a bar; the window passes this through FilterToQt before
// use.
inline constexpr const char* kStoryFilter = "Rumorvale Stories (*.rv)|*.rv";
// Kept with its dot. The file dialogs drop the first character, because Qt's default suffix is set
// without it.
inline constexpr const char* kStoryExtension = ".rv";
// One filter entry with two patterns, separated by a semicolon.
inline constexpr const char* kPhotoFilter = "JPEG Images, (*.jpg), Bitmaps (*.bmp)|*.jpg;*.bmp";
inline constexpr const char* kPhotoExtension = ".bmp";
inline constexpr const char* kUserContentFileName = "userdata.rv";

// Our own messages for what the editor refuses or cannot do.
inline constexpr const char* kCappedPrefix = "Only the first ";
inline constexpr const char* kCappedSuffix = " stories of this file were read.";
inline constexpr const char* kExportOverUserContent =
    "Your own stories file cannot be used for an export. Please choose another file name.";
inline constexpr const char* kKeptRecordsSuffix =
    " Inkforge shows the first ones; the others stay in the file as they are.";
inline constexpr const char* kPartialRecordSuffix =
    " ends in a partial story record; those bytes are not shown and stay in the file as they are.";
// Ends in a colon and a space so that one of the three lower-case reasons below can follow.
inline constexpr const char* kNoStoriesInFile = " holds no stories: ";
inline constexpr const char* kNoWholeRecords = "its size is not a whole number of story records.";
inline constexpr const char* kEmptyStoryFile = "it is empty.";
inline constexpr const char* kNoPlausibleRecord = "none of its records looks like a story.";
inline constexpr const char* kUserContentNotReplaced =
    "Not all of your stories could be read when Inkforge started, so your stories file was not replaced.";
inline constexpr const char* kReplaceTitle = "Replace File?";
inline constexpr const char* kReplaceQuestion = "The file already exists. Do you want to replace it?";
inline constexpr const char* kSpellStartFailed = "The spell checker could not be started.";
// The message below spells this name out again, so both must change together.
inline constexpr const char* kHelpFileName = "Inkforge.chm";
inline constexpr const char* kHelpViewerMissing =
    "The help cannot be shown: no viewer for its file (Inkforge.chm) could be started. "
    "Please install a CHM viewer, such as xchm.";
inline constexpr const char* kSpellStopped = "The spell checker stopped answering; the check was ended.";

}  // namespace inkforge::texts
