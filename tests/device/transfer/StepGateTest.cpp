// SPDX-License-Identifier: GPL-3.0-or-later
// The gate on its own, without a window: a worker's step runs on the user-interface thread, at
// a quiet moment, once; a closed gate runs nothing and lets its workers go.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include "device/transfer/StepGate.h"

namespace {

// Runs `step` through the gate from a worker thread; the worker's answer lands in `ran`.
std::thread RunFromWorker(StepGate& gate, std::function<void()> step, std::atomic<int>& ran) {
  return std::thread([&gate, step = std::move(step), &ran] { ran = gate.Run(step) ? 1 : 0; });
}

TEST(StepGateTest, StepRunsOnTheUserInterfaceThreadAndTheWorkerWaitsForIt) {
  StepGate gate;
  std::atomic<int> ran{-1};
  QThread* stepThread = nullptr;
  std::thread worker = RunFromWorker(
      gate, [&] { stepThread = QThread::currentThread(); }, ran);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran != -1; }));
  worker.join();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(stepThread, QThread::currentThread());
}

TEST(StepGateTest, NoStepRunsInsideAModalWindow) {
  StepGate gate;
  std::atomic<int> ran{-1};
  bool stepRan = false;
  bool insideModal = false;
  QDialog dialog;
  QTimer::singleShot(0, [&] {
    // Long enough for the step to have run here, were it let in.
    QTimer::singleShot(300, &dialog, &QDialog::accept);
  });
  std::thread worker = RunFromWorker(
      gate,
      [&] {
        stepRan = true;
        insideModal = dialog.isVisible();
      },
      ran);
  dialog.exec();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran != -1; }));
  worker.join();
  EXPECT_TRUE(stepRan);
  EXPECT_FALSE(insideModal);
}

TEST(StepGateTest, ClosedGateRunsNothingAndLetsTheWorkersGo) {
  StepGate gate;
  std::atomic<int> ran{-1};
  bool stepRan = false;
  QDialog dialog;  // holds the step back until the gate has closed
  QTimer::singleShot(100, [&] {
    gate.Close();
    dialog.accept();
  });
  std::thread worker = RunFromWorker(
      gate, [&] { stepRan = true; }, ran);
  dialog.exec();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran != -1; }));
  worker.join();
  EXPECT_EQ(ran, 0);
  QTest::qWait(100);
  EXPECT_FALSE(stepRan);

  std::atomic<int> later{-1};
  std::thread next = RunFromWorker(
      gate, [&] { stepRan = true; }, later);
  next.join();
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(stepRan);
}

}  // namespace
