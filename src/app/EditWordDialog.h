// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "core/T9Word.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TrackBar;
class WordEditHost;

// The Edit Word dialog: changes the text and priority of one word, which its host replaces
// by taking it out of the list and adding its edited form again, so the word rules apply to
// every edit. It is placed over `owner`.
class EditWordDialog : public QDialog {
  Q_OBJECT

 public:
  EditWordDialog(QWidget* owner, const WordEditHost& host);

  // Fills the boxes and the slider for the word at `position` of the host's list.
  void LoadWord(const t9::T9Word& word, std::size_t position);

  // The word's text and usage when the dialog was shown.
  std::u16string OldText;
  std::uint16_t OldUsage = 0;

  QLabel* wordLabel = nullptr;
  QLineEdit* wordEdit = nullptr;
  QLabel* priorityLabel = nullptr;
  QLineEdit* priorityEdit = nullptr;
  QLabel* warningLabel = nullptr;
  TrackBar* prioritySlider = nullptr;
  QLabel* lowLabel = nullptr;
  QLabel* highLabel = nullptr;
  QPushButton* saveButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QLineEdit* positionEdit = nullptr;  // the word's position in the list; never shown

  void onShow();
  bool onWordKeyPress(QChar& key);  // returns false when the key was swallowed
  void onPrioritySliderChanged();
  void onPriorityEditChanged();
  void onSaveClicked();
  void onCancelClicked();
  void CheckEdits();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  void CentreOnOwner();

  const WordEditHost& host_;
  t9::T9Word loaded_;  // the word as LoadWord was given it
};
