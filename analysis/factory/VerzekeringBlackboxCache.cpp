#include "analysis/factory/VerzekeringBlackboxCache.h"

#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"

#include <algorithm>

namespace {

std::unique_ptr<VerzekeringBlackboxT> vanController(const QString &aCode)
{
    BlackboxControllerT *controller = blackboxControllerLader().controller();
    return controller != nullptr ? controller->CreateVerzekeringBlackbox(aCode) : nullptr;
}

} // namespace

VerzekeringBlackboxCacheT::VerzekeringBlackboxCacheT(MakerT aMaker)
    : fMaker(aMaker ? std::move(aMaker) : MakerT(vanController))
{
}

VerzekeringBlackboxCacheT::~VerzekeringBlackboxCacheT() = default;

bool VerzekeringBlackboxCacheT::gebruik(const QString &aCode,
                                        const std::function<void(VerzekeringBlackboxT &)> &aGebruik)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    auto gevonden = std::find_if(fItems.begin(), fItems.end(), [&](const ItemT &anItem) {
        return anItem.code.compare(aCode, Qt::CaseInsensitive) == 0;
    });
    if (gevonden == fItems.end()) {
        std::unique_ptr<VerzekeringBlackboxT> module = fMaker(aCode);
        if (!module)
            return false;
        if (int(fItems.size()) >= kMaxModules)
            fItems.pop_back();
        fItems.insert(fItems.begin(), ItemT{aCode, std::move(module)});
    } else if (gevonden != fItems.begin()) {
        std::rotate(fItems.begin(), gevonden, gevonden + 1);
    }
    aGebruik(*fItems.front().module);
    return true;
}

void VerzekeringBlackboxCacheT::reset()
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fItems.clear();
}

int VerzekeringBlackboxCacheT::getAantal() const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    return int(fItems.size());
}

std::vector<QString> VerzekeringBlackboxCacheT::getCodes() const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    std::vector<QString> codes;
    for (const ItemT &item : fItems)
        codes.push_back(item.code);
    return codes;
}

void VerzekeringBlackboxCacheT::setMaker(MakerT aMaker)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fMaker = aMaker ? std::move(aMaker) : MakerT(vanController);
    fItems.clear();
}

VerzekeringBlackboxCacheT &VerzekeringBlackboxCacheT::instance()
{
    static VerzekeringBlackboxCacheT cache;
    return cache;
}

void ResetVerzekeringBlackboxCache()
{
    VerzekeringBlackboxCacheT::instance().reset();
}
