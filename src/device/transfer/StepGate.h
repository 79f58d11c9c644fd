// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Hands a worker's step to the user-interface thread and runs it there only at a quiet moment:
// never inside a modal window or a popup menu of the program (their event loops would run it
// in the middle of whatever the user is doing), never while another step runs, and only once
// the window has painted what the step before it showed.
class StepGate : public QObject {
 public:
  // Runs a step on the user-interface thread; the window's runner shows what the step did not
  // catch, as it does for its commands.
  using Runner = std::function<void(const std::function<void()>&)>;
  explicit StepGate(Runner run = RunDirectly, QObject* parent = nullptr);

  // From a worker thread: runs `step` on the user-interface thread and waits until it has
  // returned. False when the gate closed first; the step then never runs.
  bool Run(const std::function<void()>& step);

  // On the user-interface thread: from now on no step runs, and waiting workers go on.
  void Close();
  // From any thread: true once closed.
  bool Closed();

  // Called before each device call: inside a step, gives the event loop a turn, so the window
  // repaints while the step holds its thread. The user's input waits until the step has ended.
  static void TurnBetweenCalls();

 private:
  struct Request {
    const std::function<void()>* step;
    bool finished = false;
    bool ran = false;
  };

  static void RunDirectly(const std::function<void()>& step) { step(); }
  void RunPending();
  Request* TakePending();
  void Finish(Request& request);  // after the step ran
  static bool UserIsBusy();

  Runner run_;
  std::mutex lock_;
  std::condition_variable finished_;
  std::deque<Request*> pending_;
  bool closed_ = false;
  QTimer retry_;
};
