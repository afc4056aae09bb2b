// The node tree: start order of queues, concurrency, timing, ending and pruning.
#include "engine/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace {

// Runs a small node tree frame by frame and compares the exact sequence of calls its nodes make.
// The probe nodes append to this one shared log, which Frame empties before each update and
// returns after it, so an expected list covers just that frame. A test that looks at calls made
// outside a frame clears the log itself first. Nodes are made with new and handed to the tree,
// which destroys them once they have ended.
std::vector<std::string> gLog;

// A node that writes what happens to it into gLog, and runs a hook in its Start or Run.
class SProbe : public SNode {
 public:
  explicit SProbe(std::string name, uint32_t flags = 0) : SNode(flags), name_(std::move(name)) {}
  ~SProbe() override { gLog.push_back(name_ + ":destroy"); }
  // The hook comes after the base Start, which clears gModalCapture, so a capture set by the hook
  // stays set.
  void Start() override {
    gLog.push_back(name_ + ":start");
    SNode::Start();
    if (onStart) onStart(*this);
  }
  void Run(double dt) override {
    gLog.push_back(name_ + ":run");
    SNode::Run(dt);
    if (onRun) onRun(*this);
  }
  void End() override {
    gLog.push_back(name_ + ":end");
    SNode::End();
  }
  void Expire() override {
    gLog.push_back(name_ + ":expire");
    SNode::Expire();
  }
  std::function<void(SProbe&)> onStart, onRun;

 private:
  std::string name_;
};

class NodeTree : public testing::Test {
 protected:
  NodeTree() {
    gLog.clear();
    root_ = new SNode(Concurrent);
  }
  // The root has no parent that would remove it once dead. Ending it takes down the children still
  // in it, and the fixture then destroys the root itself.
  ~NodeTree() override {
    root_->End();
    root_->Destroy(true);
  }
  // One frame as the shell runs it; returns the log of that frame.
  std::vector<std::string> Frame(double dt = 0.1) {
    // Entries made between frames are dropped here, which is why a direct Start or End does not
    // show in the list of the next frame.
    gLog.clear();
    root_->Update(kUpdateFrame, dt);
    return gLog;
  }
  using Log = std::vector<std::string>;
  SNode* root_;
};

TEST_F(NodeTree, QueueStartsOnlyItsHeadAndTheNextAFrameAfterItsEnd) {
  auto* a = new SProbe("a");
  auto* b = new SProbe("b");
  auto* c = new SProbe("c");
  root_->AddChild(a);
  root_->AddChild(b);
  root_->AddChild(c);
  EXPECT_EQ(b->parent, root_);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(Frame(), (Log{"a:start", "a:run"}));
  // The flag only asks for the end: the node still gets its Run in the coming frame and ends after
  // it.
  a->flags |= EndRequested;
  EXPECT_EQ(Frame(), (Log{"a:run", "a:end"}));  // b waits for the dead head to be removed
  EXPECT_EQ(Frame(), (Log{"a:destroy", "b:start", "b:run"}));
  EXPECT_EQ(root_->firstChild, b);
}

TEST_F(NodeTree, ConcurrentNodesStartBehindTheHead) {
  auto* head = new SProbe("head");
  auto* waiting = new SProbe("waiting");
  auto* concurrent = new SProbe("concurrent", Concurrent);
  root_->AddChild(head);
  root_->AddChild(waiting);
  root_->AddChild(concurrent);
  // "waiting" has no entry because it is neither the head nor concurrent, and it does not hold up
  // the concurrent node behind it.
  EXPECT_EQ(Frame(), (Log{"head:start", "head:run", "concurrent:start", "concurrent:run"}));
}

TEST_F(NodeTree, ConcurrentNodeAppendedDuringTheHeadsStartOrRunStartsThatFrame) {
  auto* head = new SProbe("head");
  head->onStart = [this](SProbe&) { root_->AddChild(new SProbe("fromStart", Concurrent)); };
  head->onRun = [this](SProbe& self) {
    if (!self.onRun) return;
    root_->AddChild(new SProbe("fromRun", Concurrent));
    self.onRun = nullptr;
  };
  root_->AddChild(head);
  // Both new nodes are appended behind the head while the update is still at the head, so the same
  // pass reaches them, in the order they were added.
  EXPECT_EQ(Frame(), (Log{"head:start", "head:run", "fromStart:start", "fromStart:run", "fromRun:start",
                          "fromRun:run"}));
}

TEST_F(NodeTree, DirectlyStartedNodeRunsBehindANonConcurrentHead) {
  auto* head = new SProbe("head");
  auto* dialog = new SProbe("dialog");
  root_->AddChild(head);
  Frame();
  root_->AddChild(dialog);
  // Without this call the dialog would wait for the head to go, as a queued node does.
  dialog->Start();
  EXPECT_EQ(Frame(), (Log{"head:run", "dialog:run"}));
}

TEST_F(NodeTree, ChildrenRunAfterTheirParentAndBeforeItsLaterSiblings) {
  auto* screen = new SProbe("screen");
  auto* child = new SProbe("child");
  auto* cursor = new SProbe("cursor", Concurrent);
  screen->AddChild(child);
  root_->AddChild(screen);
  root_->AddChild(cursor);
  EXPECT_EQ(Frame(), (Log{"screen:start", "screen:run", "child:start", "child:run", "cursor:start", "cursor:run"}));
}

TEST_F(NodeTree, TimedNodeEndingOnExpirySkipsItsRun) {
  auto* timed = new SProbe("timed", Timed | EndOnExpiry);
  timed->period = 0.25;
  root_->AddChild(timed);
  EXPECT_EQ(Frame(0.2), (Log{"timed:start", "timed:run"}));  // Tick adds 0.2, Run another 0.2
  EXPECT_DOUBLE_EQ(timed->elapsed, 0.4);
  // The first Tick reached 0.2, below the period of 0.25, and Run then raised elapsed to 0.4
  // without checking it. This Tick gets to 0.6, which holds two periods, yet there is one expiry
  // because the first ends the node.
  EXPECT_EQ(Frame(0.2), (Log{"timed:expire", "timed:end"}));
  EXPECT_TRUE(timed->Has(Dead));
}

TEST_F(NodeTree, TickExpiresOncePerPeriodPassed) {
  auto* timed = new SProbe("timed", Timed);
  timed->period = 0.1;
  root_->AddChild(timed);
  Frame(0.0);
  Log log = Frame(0.35);
  // Tick adds 0.35 and takes off one period per expiry: 0.35, 0.25, 0.15, 0.05.
  EXPECT_EQ(std::count(log.begin(), log.end(), "timed:expire"), 3);
  EXPECT_NEAR(timed->elapsed, 0.05 + 0.35, 1e-9);  // 0.05 left over from Tick, then Run's own 0.35
}

TEST_F(NodeTree, TimedNodeWithoutAPeriodDoesNotHangTheFrame) {
  auto* timed = new SProbe("timed", Timed);
  root_->AddChild(timed);
  Log log = Frame(0.1);
  // Taking off a period that was never set could go on for ever, so the frame has to return after
  // a single expiry.
  EXPECT_EQ(std::count(log.begin(), log.end(), "timed:expire"), 1);
}

TEST_F(NodeTree, DeadNodeInTheMiddleOfAChainIsRemoved) {
  auto* a = new SProbe("a", Concurrent);
  auto* b = new SProbe("b", Concurrent);
  auto* c = new SProbe("c", Concurrent);
  root_->AddChild(a);
  root_->AddChild(b);
  root_->AddChild(c);
  Frame();
  b->End();
  EXPECT_EQ(Frame(), (Log{"a:run", "b:destroy", "c:run"}));
  EXPECT_EQ(a->next, c);
}

TEST_F(NodeTree, EndEndsAndDestroysChildrenDepthFirst) {
  auto* parent = new SProbe("parent");
  auto* child = new SProbe("child");
  auto* grandchild = new SProbe("grandchild");
  auto* second = new SProbe("second");
  child->AddChild(grandchild);
  parent->AddChild(child);
  parent->AddChild(second);
  root_->AddChild(parent);
  Frame();
  gLog.clear();
  parent->End();
  // Each child logs its own end, then takes down its children, and is destroyed before its next
  // sibling is touched. The node on which End was called is only marked dead.
  EXPECT_EQ(gLog, (Log{"parent:end", "child:end", "grandchild:end", "grandchild:destroy", "child:destroy",
                       "second:end", "second:destroy"}));
  EXPECT_TRUE(parent->Has(Dead));
  EXPECT_FALSE(parent->Has(Started));
  EXPECT_EQ(parent->firstChild, nullptr);
  // The link up to the root is cut at once, but the root still has the node in its chain, so the
  // next frame finds and destroys it.
  EXPECT_EQ(parent->parent, nullptr);
  EXPECT_EQ(Frame(), (Log{"parent:destroy"}));
}

TEST_F(NodeTree, NodeEndedBeforeItStartedIsDestroyedTheSameWay) {
  auto* head = new SProbe("head");
  auto* queued = new SProbe("queued");
  root_->AddChild(head);
  root_->AddChild(queued);
  Frame();
  queued->End();
  EXPECT_EQ(Frame(), (Log{"head:run", "queued:destroy"}));
}

TEST_F(NodeTree, StartClearsTheModalCapture) {
  gModalCapture = 1;
  root_->AddChild(new SProbe("box"));
  Frame();
  EXPECT_EQ(gModalCapture, 0);
}

// A dialog started over a screen whose box is open leaves the box holding the keys and mouse after it.
TEST_F(NodeTree, ANodeStartedOverAScreenGivesTheCaptureBackWhenItEnds) {
  // Both values are needed: with 0 an End that left the capture alone would fail, and with 1 an
  // End that simply cleared it would.
  for (uint8_t boxOpen : {0, 1}) {
    SCOPED_TRACE(int(boxOpen));
    gModalCapture = boxOpen;
    auto* dialog = new SProbe("dialog", Concurrent | OverScreen);
    dialog->onStart = [](SProbe&) { gModalCapture = 1; };  // the dialog's own box
    root_->AddChild(dialog);
    dialog->Start();
    EXPECT_EQ(gModalCapture, 1);
    Frame();
    dialog->End();  // the dialog's buttons clear its own capture first, as boxes do
    EXPECT_EQ(gModalCapture, boxOpen);
    Frame();
  }
  gModalCapture = 0;
}

}  // namespace
