// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>

class QDropEvent;
class QWidget;

// Makes its owner widget accept files dropped on it and reports their names.
// It takes over the owner's event handling with an event filter: drag-enter and drop of
// local files are handled here, every other event passes on unchanged. An owner that is not
// a widget leaves the component inert.
class FileDrag : public QObject {
  Q_OBJECT

 public:
  using TNotifyEvent = std::function<void(FileDrag* sender)>;

  explicit FileDrag(QObject* owner);
  ~FileDrag() override;

  // The full local path of every file of the last drop, in the order the drop gave them.
  const QStringList& Files() const { return files_; }
  int FileCount() const { return fileCount_; }
  // Where the last drop landed, in the owner's coordinates.
  QPoint DropPoint() const { return dropPoint_; }

  bool EnableDrop() const { return enableDrop_; }
  // Every write switches the owner's drop acceptance, also when the value stays the same.
  void SetEnableDrop(bool enable);

  // Raised once per drop, after Files, FileCount and DropPoint describe it.
  const TNotifyEvent& OnDrop() const { return onDrop_; }
  void SetOnDrop(TNotifyEvent handler) { onDrop_ = std::move(handler); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the event carries local files this component may take.
  bool Takes(const QDropEvent& event) const;
  void HandleDrop(QDropEvent& event);

  QStringList files_;
  int fileCount_ = 0;
  bool enableDrop_ = true;
  QPointer<QWidget> ownerWindow_;
  TNotifyEvent onDrop_;
  QPoint dropPoint_;
};
