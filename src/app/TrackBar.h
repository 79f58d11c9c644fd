// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>
#include <set>

// A horizontal slider that marks only the positions the program places, plus its two ends,
// instead of Qt's evenly spaced ticks.
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TrackBar(QWidget* parent = nullptr);

  void setTick(int value);
  // Every marked position, ascending: the placed ticks and both ends.
  std::set<int> ticks() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int tickX(int value) const;

  std::set<int> ticks_;
};
