// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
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
  QLabel* copyrightLabel = nullptr;
  QLabel* warrantyLabel = nullptr;
  QLabel* helpLanguageLabel = nullptr;  // only where the box is translated
  QPushButton* licenceButton = nullptr;
  QPushButton* okButton = nullptr;
  QPlainTextEdit* licenceWindow = nullptr;  // made at the first click of licenceButton

  void onOkClicked();
  void onLicenceClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int BuildNotice();
};
