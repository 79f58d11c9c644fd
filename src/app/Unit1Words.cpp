// The word list operations of the main window: each applies a rule of the core and sets
// the window texts.
#include <QAction>
#include <QLineEdit>

#include "MessageBoxes.h"
#include "Priority.h"
#include "Unit1.h"
#include "Unit1ListModel.h"
#include "WordRules.h"
#include "WordText.h"

// The text is cleaned and put in lower case before either check, so the list is searched for the
// same form that would be stored. A word already there is dropped without a message; only a lack
// of room is told. True comes back only when AppendWord, which PutWordBack also uses, has run.
bool TForm1::AddWordToList(const QString& text, unsigned usage) {
  if (text.isEmpty()) return false;
  const std::u16string cleaned = t9::CleanWord(WordFromQString(text));
  if (cleaned.empty()) {
    Edit1->clear();
    return false;
  }
  const std::u16string lowered = t9::LowerWord(cleaned);
  bool appended = false;
  if (!NewtoList(lowered)) {
    Edit1->clear();
  } else if (!CheckForOverflow(WordToQString(lowered))) {
    platform::ShowInformation(
        QStringLiteral("Not enough space in Dictionary to add word!\r\nPlease delete one or more "
                       "words and try again"));
  } else {
    AppendWord(static_cast<std::uint16_t>(usage), lowered);
    appended = true;
  }
  ShowWordCount("Unsaved Changes... ", WordList->Count());
  Edit1->clear();
  return appended;
}

void TForm1::PutWordBack(std::uint16_t usage, const std::u16string& text) {
  AppendWord(usage, text);
  ShowWordCount("Unsaved Changes... ", WordList->Count());
}

void TForm1::AppendWord(std::uint16_t usage, const std::u16string& text) {
  // CurrentWord points at the list's own record, not at a copy, so whatever removes records must
  // clear it first.
  CurrentWord = &WordList->Append(usage, text);
  MarkUnsaved();
  RefreshWordList();
  Edit1->clear();
  SetSelectAllPending();
}

bool TForm1::NewtoList(const std::u16string& text) const { return !WordList->Contains(text); }

bool TForm1::CheckForOverflow(const QString& text) const {
  return t9::FitsInDictionary(*WordList, WordFromQString(text));
}

void TForm1::DeleteWordFromList() {
  // The checked positions are taken before RefreshWordList renews the rows they come from.
  RemoveWordsAt(rows_->CheckedPositions());
  ShowWordCount("Unsaved Changes... ", WordList->Count());
  MarkUnsaved();
  RefreshWordList();
  SetSelectAllPending();
}

std::uint16_t TForm1::RoundUsage(std::uint16_t usage) { return t9::RoundUsage(usage); }

// Title and status stay as they are; only the priorities and the rows change.
void TForm1::ResetAllToBase() {
  WordList->SetAllUsages(t9::kBaseUsage);
  RefreshWordList();
}

void TForm1::clearlist() {
  CurrentWord = nullptr;
  WordList->Clear();
}

// The comparison needs the records still in place: after RemoveEach a position may name another
// word or none. Each position must therefore be valid on entry.
void TForm1::RemoveWordsAt(const std::vector<std::size_t>& positions) {
  for (std::size_t position : positions) {
    if (CurrentWord == &WordList->At(position)) CurrentWord = nullptr;
  }
  WordList->RemoveEach(positions);
}

void TForm1::RemoveWordAt(std::size_t index) {
  if (CurrentWord == &WordList->At(index)) CurrentWord = nullptr;
  WordList->RemoveAt(index);
}
