// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer's outcome never arrives inside a modal window of the program, and never inside
// another's box; driven with the real windows and message boxes, none of them recorded.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "DeviceWindowTest.h"

namespace {

// Runs `inside` from within the event loop of the next modal window that opens.
void whenModalOpens(const std::function<void(QWidget&)>& inside) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, inside] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll->stop();
    poll->deleteLater();
    inside(*modal);
  });
  poll->start(10);
}

class RealWindowsTest : public DeviceWindowTest {
 protected:
  void SetUp() override {
    DeviceWindowTest::SetUp();
    platform::setMessageSink({});
    platform::setFileChooser({});
  }

 public:
  void openEditWord() {
    clickRow("xtwo");
    action("Edit2")->trigger();
  }
  void openFileDialog() { action("Open1")->trigger(); }
  void openAboutBox() { action("About1")->trigger(); }
  void openMessageBox() { platform::showInformation(QStringLiteral("Over to you")); }
};

struct ModalCase {
  const char* name;
  void (RealWindowsTest::*open)();  // returns once the window has closed
};

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.name; }

class TransferModalTest : public RealWindowsTest,
                          public ::testing::WithParamInterface<ModalCase> {};

TEST_P(TransferModalTest, ReceiveWaitsUntilTheModalWindowCloses) {
  writeFile(phoneFile("Storage"), udb::oracleImage({u"xthree"}));
  loadWords({{u"xone", 1}, {u"xtwo", 1}});
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "100");
  clickOpenFromPhone();

  bool waited = false;
  whenModalOpens([&](QWidget& modal) {
    // The transfer runs whole meanwhile; only its outcome waits for the window to close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return countCalls("CeRapiUninit") == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(listedWords(), (std::vector<QString>{"xone", "xtwo"}));
    EXPECT_EQ(shownStatus(), "Receiving Smartphone Dictionary...");
    waited = true;
    if (auto* edit = modal.findChild<QLineEdit*>("Edit1"); edit && modal.objectName() == "Form2") {
      // Save from Edit Word acts on the list the user saw, the step's list comes after.
      edit->setText("xedited");
      QTest::mouseClick(modal.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    } else {
      ASSERT_NE(qobject_cast<QDialog*>(&modal), nullptr);
      qobject_cast<QDialog*>(&modal)->reject();
    }
  });
  (this->*GetParam().open)();

  EXPECT_TRUE(waited);
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"xthree"});
  ASSERT_TRUE(waitForUninit());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TransferModalTest,
    ::testing::Values(ModalCase{"EditWord", &RealWindowsTest::openEditWord},
                      ModalCase{"FileDialog", &RealWindowsTest::openFileDialog},
                      ModalCase{"AboutBox", &RealWindowsTest::openAboutBox},
                      ModalCase{"MessageBox", &RealWindowsTest::openMessageBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealWindowsTest, NothingRunsInsideTheBoxOfAStep) {
  writeFile(phoneFile("Storage"), udb::oracleImage({u"phone"}));
  typeText("desk");
  clickSaveToPhone();
  // A receive asked for at once is turned away, not run later under the send's box.
  clickOpenFromPhone();
  EXPECT_EQ(shownStatus(), "Please wait, a transfer is in progress");

  bool shown = false;
  whenModalOpens([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Transfer complete!");
    QTest::qWait(300);
    EXPECT_EQ(shownStatus(), "Dictionary updated on Smartphone");
    EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
    shown = true;
    box->accept();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }));
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(countCalls("CeRapiInitEx"), 1);
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"desk"}));
}

}  // namespace
