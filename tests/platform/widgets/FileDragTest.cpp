// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/widgets/FileDrag.h"

namespace {

// QEvent::User is the first type value Qt leaves to applications, so no Qt class gives this event
// a meaning and its answer can come from probeAnswer alone.
const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 1);

// An owner that records every event that reaches it, answers the probe event as told and,
// when asked, takes every drag itself.
class RecordingWidget : public QWidget {
 public:
  std::vector<QEvent::Type> seen;
  bool probeAnswer = false;
  bool takesDrags = false;

 protected:
  bool event(QEvent* event) override {
    // Recorded before any handling, so a type that is absent from seen was stopped before it got
    // to the owner, not merely left unaccepted by it.
    seen.push_back(event->type());
    if (event->type() == kProbe) return probeAnswer;
    // The base class passes drags on to dragEnterEvent and dropEvent below, so takesDrags has no
    // effect without this call.
    return QWidget::event(event);
  }
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (takesDrags) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    if (takesDrags) event->acceptProposedAction();
  }
};

// The local paths come first and the extra links after them. A drag event keeps only a pointer to
// the data, so the result must outlive the send; a temporary passed to SendDrop lives until that
// whole call ends.
std::unique_ptr<QMimeData> FileData(const QStringList& paths, const QList<QUrl>& extra = {}) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data->setUrls(urls + extra);
  return data;
}

// sendEvent delivers at once and returns after handling, so the event can live on the stack and
// its verdict be read straight away.
bool SendDragEnter(QObject* target, const QMimeData& data) {
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  return enter.isAccepted();
}

// A whole drag: Qt delivers a drop only to the widget that accepted the drag's entry.
bool SendDrop(QObject* target, const QMimeData& data, QPoint point = QPoint(17, 23)) {
  SendDragEnter(target, data);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

bool Saw(const RecordingWidget& widget, QEvent::Type type) {
  return std::find(widget.seen.begin(), widget.seen.end(), type) != widget.seen.end();
}

// What OnDrop saw when it ran.
struct DropRecord {
  FileDrag* sender = nullptr;
  QStringList files;
  int fileCount = -1;
  QPoint point;
};

// Each test sends drags to the owner and then compares two records: drops, filled by the
// component's callback, and owner.seen, filled by what got through to the widget itself.
class FileDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drag = new FileDrag(&owner);  // owned and destroyed by its owner
    drag->SetOnDrop([this](FileDrag* sender) {
      // The getters are read inside the callback, so a record shows what a handler finds at that
      // moment, not what is set afterwards.
      drops.push_back({sender, sender->Files(), sender->FileCount(), sender->DropPoint()});
    });
  }

  // Declared before drops and so destroyed after it. The component dies with its owner, when the
  // list its callback writes to is already gone.
  RecordingWidget owner;
  FileDrag* drag = nullptr;
  std::vector<DropRecord> drops;
};

TEST_F(FileDragTest, StartsEmptyAndSwitchesDropsOn) {
  // A QWidget takes no drops by default, so a true here comes from creating the component.
  EXPECT_TRUE(owner.acceptDrops());
  EXPECT_TRUE(drag->EnableDrop());
  EXPECT_TRUE(drag->Files().isEmpty());
  EXPECT_EQ(drag->FileCount(), 0);
  EXPECT_EQ(drag->DropPoint(), QPoint(0, 0));
}

TEST_F(FileDragTest, DropOfThreeFilesReportsFullNamesInOrderThenRaisesOnDropOnce) {
  // A name far longer than any fixed buffer must arrive whole.
  const QString longName = QStringLiteral("/tmp/") + QString(300, QLatin1Char('n')) + ".udb";
  const QStringList paths{"/tmp/b dir/first.udb", "/tmp/a.txt", longName};
  // A link that is not a local file is no file of the drop.
  const auto data = FileData(paths, {QUrl(QStringLiteral("https://example.org/x.udb"))});

  EXPECT_TRUE(SendDragEnter(&owner, *data));
  EXPECT_TRUE(SendDrop(&owner, *data));

  // The owner got two drag entries, one sent alone and one within SendDrop, but a single drop;
  // entering must not raise the callback.
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].sender, drag);
  EXPECT_EQ(drops[0].files, paths);
  // Four links were sent, three of them local files.
  EXPECT_EQ(drops[0].fileCount, 3);
  EXPECT_EQ(drops[0].point, QPoint(17, 23));
  EXPECT_EQ(drag->Files(), paths);
  EXPECT_FALSE(Saw(owner, QEvent::DragEnter));
  EXPECT_FALSE(Saw(owner, QEvent::Drop));
}

TEST_F(FileDragTest, DropIsEndedBeforeOnDropRuns) {
  const auto data = FileData({"/tmp/a.udb"});
  QDropEvent drop(QPoint(1, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  // Starts false, so the test also fails if the callback never runs. The callback looks at the
  // very event being sent, which is why SendDrop is not used here.
  bool acceptedWhenRaised = false;
  drag->SetOnDrop([&](FileDrag*) { acceptedWhenRaised = drop.isAccepted(); });
  SendDragEnter(&owner, *data);
  QApplication::sendEvent(&owner, &drop);
  EXPECT_TRUE(acceptedWhenRaised);
}

TEST_F(FileDragTest, SecondDropReplacesTheFirst) {
  SendDrop(&owner, *FileData({"/tmp/one.udb", "/tmp/two.udb", "/tmp/three.udb"}));
  SendDrop(&owner, *FileData({"/tmp/four.udb"}), QPoint(40, 2));

  ASSERT_EQ(drops.size(), 2u);
  // A list that was added to instead of replaced would hold four names here.
  EXPECT_EQ(drag->Files(), QStringList{"/tmp/four.udb"});
  EXPECT_EQ(drag->FileCount(), 1);
  EXPECT_EQ(drag->DropPoint(), QPoint(40, 2));
}

TEST_F(FileDragTest, DropsAreRefusedWhileDisabledAndTakenAgainWhenEnabled) {
  const auto data = FileData({"/tmp/a.udb"});
  drag->SetEnableDrop(false);
  EXPECT_FALSE(owner.acceptDrops());
  EXPECT_FALSE(SendDragEnter(&owner, *data));
  EXPECT_FALSE(SendDrop(&owner, *data));
  // Switched on behind the component's back, the owner still gets no drops from it.
  owner.setAcceptDrops(true);
  EXPECT_FALSE(SendDragEnter(&owner, *data));
  EXPECT_FALSE(SendDrop(&owner, *data));
  EXPECT_TRUE(drops.empty());
  EXPECT_TRUE(drag->Files().isEmpty());

  drag->SetEnableDrop(true);
  EXPECT_TRUE(owner.acceptDrops());
  EXPECT_TRUE(SendDragEnter(&owner, *data));
  EXPECT_TRUE(SendDrop(&owner, *data));
  // Exactly one: the drops refused earlier are not delivered late.
  EXPECT_EQ(drops.size(), 1u);
}

// The property is already true while the owner's own switch is off, so a setter that returned
// early on an unchanged value would fail here.
TEST_F(FileDragTest, EveryWriteOfEnableDropSwitchesTheOwner) {
  owner.setAcceptDrops(false);
  drag->SetEnableDrop(true);  // same value as before
  EXPECT_TRUE(owner.acceptDrops());
}

TEST_F(FileDragTest, OtherEventsReachTheOwnerWithTheirAnswer) {
  // Both answers are tried, since a fixed answer given in the owner's place would match one of
  // them.
  for (const bool answer : {true, false}) {
    owner.probeAnswer = answer;
    QEvent probe(kProbe);
    EXPECT_EQ(QApplication::sendEvent(&owner, &probe), answer);
  }
  EXPECT_TRUE(Saw(owner, kProbe));

  // Drags that carry no local file are the owner's business too.
  owner.takesDrags = true;
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  EXPECT_TRUE(SendDrop(&owner, text));
  EXPECT_TRUE(SendDrop(&owner, *FileData({}, {QUrl(QStringLiteral("https://example.org/x.udb"))})));
  // One entry and one drop for the text, and the same again for the remote link.
  EXPECT_EQ(std::count(owner.seen.begin(), owner.seen.end(), QEvent::DragEnter), 2);
  EXPECT_EQ(std::count(owner.seen.begin(), owner.seen.end(), QEvent::Drop), 2);
  EXPECT_TRUE(drops.empty());
}

TEST(FileDragOwnerTest, OwnerThatIsNoWidgetLeavesTheComponentInert) {
  QObject owner;
  auto* drag = new FileDrag(&owner);
  int raised = 0;
  drag->SetOnDrop([&](FileDrag*) { ++raised; });
  drag->SetEnableDrop(false);
  drag->SetEnableDrop(true);
  // The property keeps its value even with no widget to switch.
  EXPECT_TRUE(drag->EnableDrop());

  SendDrop(&owner, *FileData({"/tmp/a.udb"}));
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(drag->Files().isEmpty());
}

TEST(FileDragOwnerTest, DestructionUnbindsTheOwner) {
  RecordingWidget owner;
  int raised = 0;
  auto* drag = new FileDrag(&owner);
  drag->SetOnDrop([&](FileDrag*) { ++raised; });
  // Deleting a child takes it off its parent's list, so the owner does not delete it a second
  // time.
  delete drag;

  EXPECT_FALSE(owner.acceptDrops());
  // With drops switched on again by hand, file drops go to the owner's own handling.
  owner.setAcceptDrops(true);
  owner.takesDrags = true;
  SendDrop(&owner, *FileData({"/tmp/a.udb"}));
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(Saw(owner, QEvent::DragEnter));
  EXPECT_TRUE(Saw(owner, QEvent::Drop));
}

}  // namespace
