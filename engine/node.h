// The node tree: everything that runs per frame (screens, dialogs, fades, animations, the cursor) is an
// SNode. A node's children form a queue whose head starts by itself; later children wait for the head
// unless they are concurrent; a parent destroys children that have ended. The walk order is the drawing
// order: a node, then its children, then the siblings behind it.
#pragma once
#include <cstdint>

enum NodeFlag : uint32_t {
  Started = 1,       // Start has run; Tick and Run are called
  Timed = 2,         // Tick is called every frame
  Concurrent = 4,    // may start while not the head, and does not hold back the siblings behind it
  EndRequested = 8,  // the base Run ends the node
  EndOnExpiry = 16,  // the base Expire ends the node
  Dead = 32,         // ended; unlinked and destroyed by the tree at its next walk
  // Started over a running screen whose box may be open (a dialog of its own): Start saves the modal
  // capture instead of clearing it, and End gives the saved value back. Set it before the node starts.
  OverScreen = 64,
};

// Update masks: 1 = this node heads its queue and may start; 4 = concurrent nodes may start.
constexpr int kUpdateHead = 1;
constexpr int kUpdateConcurrent = 4;
constexpr int kUpdateFrame = kUpdateHead | kUpdateConcurrent;

class SNode {
 public:
  SNode() = default;
  explicit SNode(uint32_t initialFlags) : flags(initialFlags) {}
  SNode(const SNode&) = delete;
  SNode& operator=(const SNode&) = delete;

  // With freeNode set the node is deleted (its destructor frees what a subclass owns). The tree's links
  // and children are left alone: End deals with those.
  virtual void Destroy(bool freeNode);
  // Appends node at the end of the sibling chain that starts here; node's parent is not set.
  virtual void AppendSibling(SNode* node);
  // Makes node this node's last child.
  virtual void AddChild(SNode* node);
  // The per-frame walk of this node, its children and the siblings behind it; dt in seconds.
  virtual void Update(int mask, double dt);
  // Adds dt and expires once per period passed.
  virtual void Tick(double dt);
  // elapsed += dt; ends the node when EndRequested is set.
  virtual void Run(double dt);
  // Marks the node dead and ends and destroys all its children, depth first; an OverScreen node then gives
  // back the capture it saved.
  virtual void End();
  // Ends the node when EndOnExpiry is set.
  virtual void Expire();
  // Sets Started and clears the modal capture (saves it instead for an OverScreen node).
  virtual void Start();

  bool Has(uint32_t flag) const { return (flags & flag) != 0; }

  uint32_t flags = 0;
  double period = 0.0;   // seconds between expiries of a timed node (> 0 when Timed)
  double elapsed = 0.0;  // seconds accumulated by Tick and the base Run
  SNode* next = nullptr;
  SNode* firstChild = nullptr;
  SNode* parent = nullptr;

 protected:
  virtual ~SNode() = default;

 private:
  int savedCapture_ = -1;  // the capture an OverScreen node found at its Start; -1 when none is held
};
