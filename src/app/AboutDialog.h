// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box, made afresh for each showing.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* owner);

  QFrame* panel = nullptr;
  QLabel* programIcon = nullptr;
  QLabel* productName = nullptr;
  QLabel* versionLabel = nullptr;
  QLabel* creditsLabel = nullptr;
  QLabel* teamLabel = nullptr;
  QPushButton* okButton = nullptr;

  void onOkClicked();

 protected:
  void showEvent(QShowEvent* event) override;
};
