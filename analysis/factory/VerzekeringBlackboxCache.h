#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class VerzekeringBlackboxT;

// The insurance product modules the calculation factory keeps between runs:
// making a module reads its product data, so the last few used stay. At most
// kMaxModules are kept; the one used longest ago goes first.
//
// A module is a calculator with inputs and outputs of its own, so two runs
// must never fill and read the same module at once: gebruik() hands it out
// under the cache's lock, and parallel runs take their turn.
class VerzekeringBlackboxCacheT
{
public:
    static constexpr int kMaxModules = 5;

    // Makes a new module for a product code; none for an unknown code.
    using MakerT = std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &aCode)>;

    // Without a maker: the program's product-module controller.
    explicit VerzekeringBlackboxCacheT(MakerT aMaker = {});
    ~VerzekeringBlackboxCacheT();
    VerzekeringBlackboxCacheT(const VerzekeringBlackboxCacheT &) = delete;
    VerzekeringBlackboxCacheT &operator=(const VerzekeringBlackboxCacheT &) = delete;

    // Calls aGebruik with the module of the code (case ignored), made when
    // the cache does not hold it; false, without a call, when there is no
    // module for the code.
    bool gebruik(const QString &aCode, const std::function<void(VerzekeringBlackboxT &)> &aGebruik);

    // Empties the cache: the next use makes its module anew.
    void reset();
    int getAantal() const;
    // The codes held, the most recently used first.
    std::vector<QString> getCodes() const;

    void setMaker(MakerT aMaker);

    // The program's cache, which ResetVerzekeringBlackboxCache() empties.
    static VerzekeringBlackboxCacheT &instance();

private:
    struct ItemT
    {
        QString code;
        std::unique_ptr<VerzekeringBlackboxT> module;
    };

    mutable std::mutex fSlot;
    MakerT fMaker;
    std::vector<ItemT> fItems; // most recently used first
};

// Empties the program's cache of insurance product modules.
void ResetVerzekeringBlackboxCache();
