// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrackBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// Both ends of a line are drawn, so a mark covers four pixel rows: in a height of 24 it runs from
// 20 to 23.
constexpr int kTickLength = 3;
}

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setTickPosition(QSlider::NoTicks);  // the style's own ticks would be evenly spaced
}

void TrackBar::setTick(int value) {
  ticks_.insert(value);
  update();
}

// Placed values outside the present range stay in ticks_ and count again once the range takes them
// in.
std::set<int> TrackBar::ticks() const {
  std::set<int> all;
  for (int value : ticks_)
    if (value >= minimum() && value <= maximum()) all.insert(value);
  all.insert(minimum());
  all.insert(maximum());
  return all;
}

// The x of the handle's centre when the slider stands at `value`.
int TrackBar::tickX(int value) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect handle =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // The handle's left edge travels over this span, and half a handle leads to its centre. With a
  // width of 210, a handle of 10 and a range of 0 to 20, value 5 gives 5 + 50 = 55.
  const int span = width() - handle.width();
  return handle.width() / 2 +
         QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, option.upsideDown);
}

void TrackBar::paintEvent(QPaintEvent* event) {
  // The slider is painted first so that the marks lie on top of it.
  QSlider::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const int bottom = height() - 1;
  for (int value : ticks()) {
    const int x = tickX(value);
    painter.drawLine(x, bottom - kTickLength, x, bottom);
  }
}
