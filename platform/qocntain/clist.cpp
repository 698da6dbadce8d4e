/*
 * Keeps a doubly linked chain with its head, tail and count in step, and builds the pointer list
 * and the stack on it. Each pointer is wrapped in a heap node: the list adds at the tail, the
 * stack pushes and pops at the head. The chain frees its nodes with delete, so they must come from
 * new.
 */
#include "platform/qocntain/qocntain.h"

CLIST::~CLIST() { clear(); }

void CLIST::append(node* n) {
  if (!n) return;
  n->next = nullptr;
  n->prev = m_tail;
  if (m_tail)
    m_tail->next = n;
  else
    m_head = n;
  m_tail = n;
  ++m_count;
}

void CLIST::prepend(node* n) {
  if (!n) return;
  n->prev = nullptr;
  n->next = m_head;
  if (m_head)
    m_head->prev = n;
  else
    m_tail = n;
  m_head = n;
  ++m_count;
}

void CLIST::unlink(node* n) {
  if (!n) return;
  if (n->prev)
    n->prev->next = n->next;
  else
    m_head = n->next;
  if (n->next)
    n->next->prev = n->prev;
  else
    m_tail = n->prev;
  n->next = n->prev = nullptr;
  --m_count;
}

void CLIST::clear() {
  node* n = m_head;
  while (n) {
    // Read before the delete, which takes the link with it.
    node* next = n->next;
    delete n;
    n = next;
  }
  m_head = m_tail = nullptr;
  m_count = 0;
}

// Without a deleter, the copy cannot free elements that the source frees too.
VoidPtrList::VoidPtrList(const VoidPtrList& other) : CLIST(), m_deleter(nullptr) {
  for (Iterator it = other.begin(); it != other.end(); ++it) append(*it);
}

VoidPtrList::~VoidPtrList() {
  // Must run before clear(), which frees the nodes that hold the pointers.
  if (m_deleter) {
    for (Iterator it = begin(); it != end(); ++it) m_deleter(*it);
  }
  clear();
}

void VoidPtrList::append(void* p) { CLIST::append(new node(p)); }

VoidPtrList::Iterator VoidPtrList::erase(Iterator it) {
  if (!it.m_node) return it;
  // Taken first, since unlink() nulls the node's links.
  Iterator next(it.m_node->next);
  unlink(it.m_node);
  delete it.m_node;
  return next;
}

void VoidPtrStack::push(void* p) { prepend(new VoidPtrList::node(p)); }

void* VoidPtrStack::pop() {
  CLIST::node* n = head();
  if (!n) return nullptr;
  void* p = static_cast<VoidPtrList::node*>(n)->ptr;
  unlink(n);
  delete n;
  return p;
}

void* VoidPtrStack::top() const {
  CLIST::node* n = head();
  return n ? static_cast<VoidPtrList::node*>(n)->ptr : nullptr;
}
