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
void WhenModalOpens(const std::function<void(QWidget&)>& inside) {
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
    platform::SetMessageSink({});
    platform::SetFileChooser({});
  }

 public:
  void OpenEditWord() {
    ClickRow("xtwo");
    Action("Edit2")->trigger();
  }
  void OpenFileDialog() { Action("Open1")->trigger(); }
  void OpenAboutBox() { Action("About1")->trigger(); }
  void OpenMessageBox() { platform::ShowInformation(QStringLiteral("Over to you")); }
};

struct ModalCase {
  const char* name;
  void (RealWindowsTest::*open)();  // returns once the window has closed
};

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.name; }

class TransferModalTest : public RealWindowsTest,
                          public ::testing::WithParamInterface<ModalCase> {};

TEST_P(TransferModalTest, ReceiveWaitsUntilTheModalWindowCloses) {
  WriteFile(PhoneFile("Storage"), udb::OracleImage({u"xthree"}));
  LoadWords({{u"xone", 1}, {u"xtwo", 1}});
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "100");
  ClickOpenFromPhone();

  bool waited = false;
  WhenModalOpens([&](QWidget& modal) {
    // The transfer runs whole meanwhile; only its outcome waits for the window to close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CountCalls("CeRapiUninit") == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(Words(), (std::vector<QString>{"xone", "xtwo"}));
    EXPECT_EQ(Status(), "Receiving Smartphone Dictionary...");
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
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"xthree"});
  ASSERT_TRUE(WaitForUninit());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TransferModalTest,
    ::testing::Values(ModalCase{"EditWord", &RealWindowsTest::OpenEditWord},
                      ModalCase{"FileDialog", &RealWindowsTest::OpenFileDialog},
                      ModalCase{"AboutBox", &RealWindowsTest::OpenAboutBox},
                      ModalCase{"MessageBox", &RealWindowsTest::OpenMessageBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealWindowsTest, NothingRunsInsideTheBoxOfAStep) {
  WriteFile(PhoneFile("Storage"), udb::OracleImage({u"phone"}));
  Type("desk");
  ClickSaveToPhone();
  // A receive asked for at once is turned away, not run later under the send's box.
  ClickOpenFromPhone();
  EXPECT_EQ(Status(), "Please wait, a transfer is in progress");

  bool shown = false;
  WhenModalOpens([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Transfer complete!");
    QTest::qWait(300);
    EXPECT_EQ(Status(), "Dictionary updated on Smartphone");
    EXPECT_EQ(Words(), std::vector<QString>{"desk"});
    shown = true;
    box->accept();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }));
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(CountCalls("CeRapiInitEx"), 1);
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"desk"}));
}

}  // namespace
