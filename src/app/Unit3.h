// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Pointers need only these declarations; the full headers are included where the controls are
// made.
class QFrame;
class QLabel;
class QPushButton;

// The About box, made afresh for each showing.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  // Each control has a Qt parent, which deletes it, so none is deleted here.
  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Credits = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* OKButton = nullptr;

  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
};
