// QOCNTAIN32 stand-in: intrusive lists of untyped pointers.
//
// CLIST links nodes in a doubly linked chain. VoidPtrList keeps one untyped
// pointer per node and walks them in insertion order; VoidPtrStack uses the
// same nodes as a stack. No container ever deletes the objects its pointers
// refer to unless it was given an element deleter.
#pragma once

#include <cstddef>

class CLIST {
 public:
  struct node {
    node* next = nullptr;
    node* prev = nullptr;
    virtual ~node() = default;
  };

  CLIST() = default;
  CLIST(const CLIST&) = delete;
  CLIST& operator=(const CLIST&) = delete;
  virtual ~CLIST();

  // Both link n at the end of the chain; the list owns the node from then on.
  void add(node* n) { append(n); }
  void append(node* n);
  // Links n at the head of the chain.
  void prepend(node* n);
  // Unlinks n (which must be a node of this list) without freeing it.
  void unlink(node* n);
  // Frees every node.
  void clear();

  node* head() const { return m_head; }
  node* tail() const { return m_tail; }
  std::size_t count() const { return m_count; }
  bool isEmpty() const { return m_count == 0; }

 private:
  node* m_head = nullptr;
  node* m_tail = nullptr;
  std::size_t m_count = 0;
};

class VoidPtrList : public CLIST {
 public:
  using Deleter = void (*)(void*);

  struct node : CLIST::node {
    explicit node(void* p) : ptr(p) {}
    void* ptr;
  };

  class Iterator {
   public:
    Iterator() = default;
    explicit Iterator(CLIST::node* n) : m_node(n) {}
    bool operator==(const Iterator& other) const { return m_node == other.m_node; }
    bool operator!=(const Iterator& other) const { return m_node != other.m_node; }
    // The pointer at this position; null at the end.
    void* operator*() const { return m_node ? static_cast<node*>(m_node)->ptr : nullptr; }
    Iterator operator++(int) {
      Iterator before = *this;
      if (m_node) m_node = m_node->next;
      return before;
    }
    Iterator& operator++() {
      if (m_node) m_node = m_node->next;
      return *this;
    }

   private:
    friend class VoidPtrList;
    CLIST::node* m_node = nullptr;
  };

  // With a deleter, the elements still held when the list is destroyed are
  // handed to it; without one (the usual case) they are left alone.
  explicit VoidPtrList(Deleter deleter = nullptr) : m_deleter(deleter) {}
  // A list of its own holding the same pointers (the copy gets no deleter).
  VoidPtrList(const VoidPtrList& other);
  VoidPtrList& operator=(const VoidPtrList&) = delete;
  ~VoidPtrList() override;

  void append(void* p);
  Iterator begin() const { return Iterator(head()); }
  Iterator end() const { return Iterator(); }
  // Unlinks the node at it (not the element) and returns the position after it.
  Iterator erase(Iterator it);

 private:
  Deleter m_deleter;
};

class VoidPtrStack : public CLIST {
 public:
  VoidPtrStack() = default;
  void push(void* p);
  // The pointer at the head, unlinked; null when the stack is empty.
  void* pop();
  void* top() const;
};
