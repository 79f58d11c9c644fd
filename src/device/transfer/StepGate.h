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
// in the middle of whatever the user is doing) and never while another step runs.
class StepGate : public QObject {
 public:
  explicit StepGate(QObject* parent = nullptr);

  // From a worker thread: runs `step` on the user-interface thread and waits until it has
  // returned. False when the gate closed first; the step then never runs.
  bool Run(const std::function<void()>& step);

  // On the user-interface thread: from now on no step runs, and waiting workers go on.
  void Close();
  // From any thread: true once closed.
  bool Closed();

 private:
  struct Request {
    const std::function<void()>* step;
    bool finished = false;
    bool ran = false;
  };

  void RunPending();
  void Finish(Request& request);  // after the step ran
  static bool UserIsBusy();

  std::mutex lock_;
  std::condition_variable finished_;
  std::deque<Request*> pending_;
  bool closed_ = false;
  bool running_ = false;  // user-interface thread only
  QTimer retry_;
};
