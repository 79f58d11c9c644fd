// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "dictionary/T9Word.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TTrackBar;
class TWordEditHost;

// The Edit Word dialog: changes the text and priority of one word, which its host replaces
// by taking it out of the list and adding its edited form again, so the word rules apply to
// every edit. It is placed over `owner`.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  TForm2(QWidget* owner, const TWordEditHost& host);

  // Fills the boxes and the slider for the word at `position` of the host's list.
  void LoadWord(const t9::T9Word& word, std::size_t position);

  // The word's text and usage when the dialog was shown.
  std::u16string OldText;
  std::uint16_t OldUsage = 0;

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label5 = nullptr;
  TTrackBar* TrackBar1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QLineEdit* Edit3 = nullptr;  // the word's position in the list; never shown

  void FormShow();
  bool Edit1KeyPress(QChar& key);  // returns false when the key was swallowed
  void TrackBar1Change();
  void Edit2Change();
  void Button1Click();
  void Button2Click();
  void CheckEdits();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  void CentreOnOwner();

  const TWordEditHost& host_;
  t9::T9Word loaded_;  // the word as LoadWord was given it
};
