// One running instance per user: a lock file held for the whole run and a
// local socket beside it. A second start finds the lock taken, asks the first
// instance through the socket to come to the front, and ends.
#pragma once

#include <string>

#include "platform/rtl/classes.h"

class TLMDOneInstance : public TComponent {
 public:
  explicit TLMDOneInstance(TComponent* owner);
  ~TLMDOneInstance() override;

  bool Enabled = true;
  int Mode = 0;
  // The folder of the lock and the socket; empty: the program folder.
  std::string Folder;

  // Claims the instance when the component is read with its form.
  void Loaded() override;
  // Takes the lock; false when another instance holds it (that instance is
  // then asked to come to the front and the application is terminated).
  bool Claim();
  // Whether this component holds the lock.
  bool Owned() const { return lock_fd_ >= 0; }
  // Answers waiting requests of later starts; true when one came.
  bool Poll();
  // Asks the instance that holds the lock in `folder` to come to the front;
  // false when none answers.
  static bool AskFirstToFront(const std::string& folder);

  // How many requests to come to the front this instance has answered.
  int Activations() const { return activations_; }

 private:
  void Release();
  std::string LockPath() const;
  std::string SocketPath() const;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  int activations_ = 0;
};
