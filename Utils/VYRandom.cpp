#include "Utils/VYRandom.h"

#include <mutex>
#include <random>

namespace {

class SharedGenerator {
public:
    SharedGenerator() {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        m_engine.seed(seed);
    }

    u32 Draw(u32 low, u32 high) {
        std::uniform_int_distribution<u32> range(low, high);
        std::lock_guard<std::mutex> lock(m_lock);
        return range(m_engine);
    }

private:
    std::mutex m_lock;
    std::mt19937 m_engine;
};

// Never destroyed: threads still draw from it while a program that ends by
// exit() runs its exit handlers.
SharedGenerator& Generator() {
    static SharedGenerator* generator = new SharedGenerator;
    return *generator;
}

}  // namespace

u32 VYRandomRange(u32 low, u32 high) {
    if (high <= low) return low;
    return Generator().Draw(low, high);
}
