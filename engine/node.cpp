// The node tree's walk, timing and ending rules.
#include "engine/node.h"

#include "engine/input.h"

void SNode::Destroy(bool freeNode) {
  if (freeNode) delete this;
}

void SNode::AppendSibling(SNode* node) {
  if (!next)
    next = node;
  else
    next->AppendSibling(node);
}

void SNode::AddChild(SNode* node) {
  node->parent = this;
  if (!firstChild)
    firstChild = node;
  else
    firstChild->AppendSibling(node);
}

void SNode::Update(int mask, double dt) {
  if ((mask & kUpdateHead) || ((mask & kUpdateConcurrent) && Has(Concurrent))) {
    if (!Has(Started)) Start();
  }
  if (Has(Started)) {
    if (Has(Timed)) Tick(dt);
    if (Has(Started)) Run(dt);
    while (firstChild && firstChild->Has(Dead)) {
      SNode* dead = firstChild;
      firstChild = dead->next;
      dead->Destroy(true);
    }
    if (firstChild) firstChild->Update(mask, dt);
  }
  while (next && next->Has(Dead)) {
    SNode* dead = next;
    next = dead->next;
    dead->Destroy(true);
  }
  if (next) next->Update(Has(Concurrent) ? mask : kUpdateConcurrent, dt);
}

void SNode::Tick(double dt) {
  elapsed += dt;
  while (elapsed >= period && !Has(Dead)) {
    elapsed -= period;
    Expire();
    // A period of zero would never stop expiring; such a node expires once per tick.
    if (period <= 0.0) break;
  }
}

void SNode::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) End();
}

void SNode::End() {
  flags = (flags & ~static_cast<uint32_t>(Started)) | Dead;
  parent = nullptr;
  while (firstChild) {
    SNode* child = firstChild;
    child->End();
    firstChild = child->next;
    child->Destroy(true);
  }
  if (savedCapture_ >= 0) {
    gModalCapture = static_cast<uint8_t>(savedCapture_);
    savedCapture_ = -1;
  }
}

void SNode::Expire() {
  if (Has(EndOnExpiry)) End();
}

void SNode::Start() {
  flags |= Started;
  if (Has(OverScreen))
    savedCapture_ = gModalCapture;  // the box below stays as it was, and is open again after this node
  else
    gModalCapture = 0;
}
