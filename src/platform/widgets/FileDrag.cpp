// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FileDrag.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/files/FilePaths.h"

namespace {

// URLs that are not local files are skipped, so a drop of web links alone gives an empty list,
// which Takes refuses.
QStringList LocalFiles(const QMimeData* data) {
  QStringList names;
  if (data == nullptr) return names;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) names << platform::LocalFileOf(url);
  return names;
}

}  // namespace

FileDrag::FileDrag(QObject* owner) : QObject(owner), ownerWindow_(qobject_cast<QWidget*>(owner)) {
  if (ownerWindow_) ownerWindow_->installEventFilter(this);
  // Besides the flag, this sets the widget's own acceptDrops, without which Qt sends it no drag
  // events for the filter to see.
  SetEnableDrop(true);
}

FileDrag::~FileDrag() {
  // The QPointer reads null once the widget is gone, as when the owner's destruction deletes this
  // child; the widget is then left alone.
  if (ownerWindow_) ownerWindow_->removeEventFilter(this);
  SetEnableDrop(false);
}

void FileDrag::SetEnableDrop(bool enable) {
  enableDrop_ = enable;
  if (ownerWindow_) ownerWindow_->setAcceptDrops(enable);
}

bool FileDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ownerWindow_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter: {
      auto& enter = static_cast<QDragEnterEvent&>(*event);
      if (!Takes(enter)) return false;
      // Qt delivers the later drop only to a widget that accepted the drag on entry; returning
      // false instead leaves the event to the widget's own handling.
      enter.acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto& drop = static_cast<QDropEvent&>(*event);
      if (!Takes(drop)) return false;
      HandleDrop(drop);
      return true;
    }
    default:
      return false;
  }
}

bool FileDrag::Takes(const QDropEvent& event) const {
  return enableDrop_ && !LocalFiles(event.mimeData()).isEmpty();
}

void FileDrag::HandleDrop(QDropEvent& event) {
  // Assigning the new names replaces the last drop's, so names never pile up.
  const QStringList names = LocalFiles(event.mimeData());
  fileCount_ = static_cast<int>(names.size());
  dropPoint_ = event.position().toPoint();
  files_ = names;
  event.acceptProposedAction();
  // The handler runs last because it reads the drop through the sender; with none set, the names
  // are still kept.
  if (onDrop_) onDrop_(this);
}
