#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Anything the manager may own: program-wide single instances.
class GlobalObjectT
{
public:
    virtual ~GlobalObjectT() = default;
};

// Owner of the program-wide single instances (enumerations and a few other
// long-lived objects). They live until the manager is cleared, which happens
// at program end; the last registered object is freed first, so an object
// may still use anything that was registered before it while it is freed.
//
// single<T>() is the way a class builds its one instance: the first caller
// constructs it, every later caller (from any thread) gets the same object.
// After clear() the next call builds a fresh instance. The program-wide
// manager (getInstance) is cleared at exit.
class GlobalObjectManagerT
{
public:
    static GlobalObjectManagerT &getInstance();

    GlobalObjectManagerT() = default;
    ~GlobalObjectManagerT();
    GlobalObjectManagerT(const GlobalObjectManagerT &) = delete;
    GlobalObjectManagerT &operator=(const GlobalObjectManagerT &) = delete;

    // Takes ownership; the object is freed by clear() or at program end.
    void addGlobalObject(std::unique_ptr<GlobalObjectT> anObject);

    // Number of objects owned right now.
    int count() const;

    // Frees every owned object, the last registered first, and forgets the
    // single instances so that a later single<T>() builds new ones.
    void clear();

    template <class T> T &single()
    {
        // The work is done once, out of line: this template is instantiated
        // for every enumeration a header names.
        return static_cast<T &>(singleOf(typeid(T), []() -> GlobalObjectT * { return new T(); }));
    }

private:
    using MakeT = GlobalObjectT *(*)();
    GlobalObjectT &singleOf(const std::type_info &aType, MakeT aMake);

    // Recursive: building one instance may ask for another one.
    mutable std::recursive_mutex fMutex;
    std::vector<std::unique_ptr<GlobalObjectT>> fObjects;
    std::unordered_map<std::type_index, GlobalObjectT *> fSingles;
};
