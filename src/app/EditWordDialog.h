// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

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
  void loadWord(const t9::T9Word& word, std::size_t position);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void connectHandlers();
  void centreOnOwner();

  bool onWordKeyPress(QChar& key);  // returns false when the key was swallowed
  void onPrioritySliderChanged();
  void onPriorityEditChanged();
  void onSaveClicked();
  void onCancelClicked();
  void checkEdits();

  const WordEditHost& host_;

  QLabel* wordLabel_ = nullptr;
  QLineEdit* wordEdit_ = nullptr;
  QLabel* priorityLabel_ = nullptr;
  QLineEdit* priorityEdit_ = nullptr;
  QLabel* warningLabel_ = nullptr;
  TrackBar* prioritySlider_ = nullptr;
  QLabel* lowLabel_ = nullptr;
  QLabel* highLabel_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLineEdit* positionEdit_ = nullptr;  // the word's position in the list; never shown
};
