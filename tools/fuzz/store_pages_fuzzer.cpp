// Reads each input as a damaged settings file. Any rows, or none, are fine; a crash, a hang or a
// sanitizer's report is a fault.

#include <algorithm>
#include <cstring>

#include "saves/store_pages.h"

namespace {

/// The input as a store's bytes, read in place.
class InputStore final : public gullywump::StoreSource {
public:
    InputStore(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint64_t size() const override { return size_; }

    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        if (offset >= size_) return 0;
        const std::size_t count = std::min<std::uint64_t>(into.size(), size_ - offset);
        std::memcpy(into.data(), data_ + offset, count);
        return count;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputStore store(data, size);
    gullywump::readSettingsPages(store);
    return 0;
}
