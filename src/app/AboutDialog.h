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

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int buildNotice();
  void onOkClicked();
  void onLicenceClicked();

  QFrame* panel_ = nullptr;
  QLabel* programIcon_ = nullptr;
  QLabel* productName_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* creditsLabel_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* copyrightLabel_ = nullptr;
  QLabel* warrantyLabel_ = nullptr;
  QLabel* helpLanguageLabel_ = nullptr;  // only where the box is translated
  QPushButton* licenceButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPlainTextEdit* licenceWindow_ = nullptr;  // made at the first click of licenceButton_
};
