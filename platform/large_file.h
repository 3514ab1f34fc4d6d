#pragma once
// A file of many megabytes read whole (the game log of a long-kept program is
// 15 MB) lands in memory that is touched first by the read. Made of ordinary
// pages, every page's first touch is a page fault, and where faults are dear
// (virtual machines above all) those faults cost more than reading the file:
// a first reading of the log took a quarter of a second in them. Such a file's
// memory is asked of the system in large pages where it can give them, and is
// left unfilled before the read fills it.
#include <QString>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform {

class LargeFileBytes {
 public:
  std::string_view View() const { return {data_.get(), size_}; }
  size_t size() const { return size_; }

 private:
  friend bool ReadLargeFile(const QString& realPath, LargeFileBytes& out);
  struct Free {
    void operator()(char* block) const { std::free(block); }
  };
  std::unique_ptr<char, Free> data_;
  size_t size_ = 0;
};

// Reads the file whole, as ReadFileBytes does; false when it cannot be read,
// and then `out` is empty.
bool ReadLargeFile(const QString& realPath, LargeFileBytes& out);

}  // namespace platform
