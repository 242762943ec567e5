#include "core/enum/GlobalObjectManager.h"

#include <cstdlib>

namespace {

void clearAtExit()
{
    try {
        GlobalObjectManagerT::getInstance().clear();
    } catch (...) {
        // Shutting down: a failing destructor must not stop the program end.
    }
}

} // namespace

GlobalObjectManagerT &GlobalObjectManagerT::getInstance()
{
    // Built on first use. At program end its objects are freed, but the
    // manager itself stays: a static destructor that still asks for an
    // enumeration then gets a fresh one instead of touching a dead manager.
    static GlobalObjectManagerT *const manager = [] {
        auto *created = new GlobalObjectManagerT;
        std::atexit(clearAtExit);
        return created;
    }();
    return *manager;
}

GlobalObjectManagerT::~GlobalObjectManagerT()
{
    try {
        clear();
    } catch (...) {
        // Shutting down: a failing destructor must not stop the program end.
    }
}

void GlobalObjectManagerT::addGlobalObject(std::unique_ptr<GlobalObjectT> anObject)
{
    if (!anObject)
        return;
    std::lock_guard<std::recursive_mutex> lock(fMutex);
    fObjects.push_back(std::move(anObject));
}

int GlobalObjectManagerT::count() const
{
    std::lock_guard<std::recursive_mutex> lock(fMutex);
    return static_cast<int>(fObjects.size());
}

void GlobalObjectManagerT::clear()
{
    std::lock_guard<std::recursive_mutex> lock(fMutex);
    fSingles.clear();
    // One at a time from the back: an object being freed may still reach the
    // ones registered before it.
    while (!fObjects.empty()) {
        std::unique_ptr<GlobalObjectT> last = std::move(fObjects.back());
        fObjects.pop_back();
        last.reset();
    }
}

GlobalObjectT &GlobalObjectManagerT::singleOf(const std::type_info &aType, MakeT aMake)
{
    std::lock_guard<std::recursive_mutex> lock(fMutex);
    const std::type_index key(aType);
    if (auto it = fSingles.find(key); it != fSingles.end())
        return *it->second;
    std::unique_ptr<GlobalObjectT> object(aMake());
    GlobalObjectT &result = *object;
    fSingles.emplace(key, object.get());
    fObjects.push_back(std::move(object));
    return result;
}
