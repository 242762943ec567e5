#include "persistence/BDEReadOrder.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

// Tarjan's strongly connected components, without recursion: a mapping may
// nest classes deeper than a stack should.
class ComponentFinderT
{
public:
    explicit ComponentFinderT(const BDEReadOrderT::HeldClassesT &aHeld) : fHeld(aHeld) {}

    // Each class's component number; a component is numbered after every
    // component it reaches.
    std::unordered_map<const DataClassT *, int> run(const DataClassT &aRoot)
    {
        enter(&aRoot);
        while (!fFrames.empty()) {
            FrameT &frame = fFrames.back();
            if (frame.next < frame.held.size()) {
                const DataClassT *held = frame.held[frame.next++];
                const auto found = fIndex.find(held);
                if (found == fIndex.end())
                    enter(held);
                else if (fOnStack.count(held))
                    frame.low = std::min(frame.low, found->second);
                continue;
            }
            const FrameT done = std::move(frame);
            fFrames.pop_back();
            if (!fFrames.empty())
                fFrames.back().low = std::min(fFrames.back().low, done.low);
            if (done.low == fIndex.at(done.dataClass))
                closeComponent(done.dataClass);
        }
        return std::move(fComponents);
    }

private:
    struct FrameT
    {
        const DataClassT *dataClass;
        std::vector<const DataClassT *> held;
        size_t next = 0;
        int low = 0;
    };

    void enter(const DataClassT *aClass)
    {
        const int index = static_cast<int>(fIndex.size());
        fIndex.emplace(aClass, index);
        fStack.push_back(aClass);
        fOnStack.insert(aClass);
        fFrames.push_back({aClass, fHeld(*aClass), 0, index});
    }

    void closeComponent(const DataClassT *aHead)
    {
        const DataClassT *member = nullptr;
        do {
            member = fStack.back();
            fStack.pop_back();
            fOnStack.erase(member);
            fComponents.emplace(member, fComponentCount);
        } while (member != aHead);
        ++fComponentCount;
    }

    const BDEReadOrderT::HeldClassesT &fHeld;
    std::vector<FrameT> fFrames;
    std::unordered_map<const DataClassT *, int> fIndex;
    std::vector<const DataClassT *> fStack;
    std::unordered_set<const DataClassT *> fOnStack;
    std::unordered_map<const DataClassT *, int> fComponents;
    int fComponentCount = 0;
};

} // namespace

BDEReadOrderT::BDEReadOrderT(const DataClassT &aRoot, const HeldClassesT &aHeld)
{
    // Components come out after those they reach: the root's comes last, so
    // the numbers run backwards.
    fPlaces = ComponentFinderT(aHeld).run(aRoot);
    int last = 0;
    for (const auto &[dataClass, component] : fPlaces)
        last = std::max(last, component);
    for (auto &[dataClass, place] : fPlaces)
        place = last - place;
}

int BDEReadOrderT::placeOf(const DataClassT &aClass) const
{
    const auto found = fPlaces.find(&aClass);
    return found == fPlaces.end() ? std::numeric_limits<int>::max() : found->second;
}
