// A few open database connections shared by the server's threads: a thread
// borrows one for a request and gives it back; a new one is opened when all
// are in use.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

template <class Connection>
class ConnectionPool {
 public:
  using Opener = std::function<std::unique_ptr<Connection>()>;
  explicit ConnectionPool(Opener open) : open_(std::move(open)) {}

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    ~Lease() { pool_.GiveBack(std::move(connection_), broken_); }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }
    // The connection failed: close it rather than hand it out again.
    void MarkBroken() { broken_ = true; }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> connection_;
    bool broken_ = false;
  };

  // Closes the idle connections: after one was found broken (the database
  // restarted), the others are broken too.
  void DropIdle() {
    std::lock_guard<std::mutex> lock(mutex_);
    idle_.clear();
  }

  Lease Borrow() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!idle_.empty()) {
        std::unique_ptr<Connection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
      }
    }
    return Lease(*this, open_());
  }

 private:
  void GiveBack(std::unique_ptr<Connection> connection, bool broken) {
    if (broken || !connection) return;
    std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(std::move(connection));
  }

  Opener open_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};
