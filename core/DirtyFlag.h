// A cloud-save dirty flag that remembers how often it was marked, so a save clears only what it carried.
#pragma once
#include <cstdint>

// Reads and assigns like a bool (`Server_Money = true;`, `if (Server_Money)`); every assignment of true
// counts as a new mark, so a save that built its record at mark N leaves a flag marked again afterwards set.
class DirtyFlag {
  public:
    DirtyFlag() = default;
    DirtyFlag(const DirtyFlag&) = delete;
    DirtyFlag& operator=(const DirtyFlag&) = delete;

    DirtyFlag& operator=(bool dirty) {
        dirty_ = dirty;
        if (dirty) ++marks_;
        return *this;
    }
    operator bool() const { return dirty_; }
    // How many times the flag has been marked.
    uint64_t marks() const { return marks_; }
    // Clears the flag unless it was marked again after the given count was taken.
    void ClearIfUnmarkedSince(uint64_t marks) {
        if (marks_ == marks) dirty_ = false;
    }

  private:
    bool dirty_ = false;
    uint64_t marks_ = 0;
};

// Marks several flags at once: Mark(Server_Money, Server_Quest).
template <class... Flags>
void Mark(Flags&... flags) {
    ((flags = true), ...);
}
