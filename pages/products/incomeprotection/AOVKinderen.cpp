// The pages of the income-protection process, one line per slot, as the
// insurers' pages are built. A slot without a line is passed over: its
// product's insurance goes through the process without a page and keeps its
// values. The pages of the
// Florius (13), Waerdevol, IFN, HH and Callas (15 to 17, 19) and TAF (20,
// 21) products add their line here.

#include "pages/products/incomeprotection/AOVAegonPage.h"
#include "pages/products/incomeprotection/AOVCardifPage.h"
#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "pages/products/incomeprotection/AOVGoudsePage.h"
#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"

namespace {

// The products of the tariff page, by slot.
constexpr std::pair<AOVSlotT, int> kAOVGemaSlots[] = {
    {slotAOVNia, 3}, {slotAOVDHP, 4},  {slotAOVNAFD, 5}, {slotAOVJHP, 20},
    {slotAOVDeLimburg, 7}, {slotAOVSNS, 9}, {slotAOVREAAL, 10}, {slotAOVING, 19},
};

} // namespace

const AOVKinderenT &AOVKinderenT::programma()
{
    static const AOVKinderenT kinderen = [] {
        AOVKinderenT k;
        k.zet(slotAOVVerzekeraar, [](int) { return std::make_unique<AOVerzekeraarPageControllerT>(); });
        for (const auto &[slot, product] : kAOVGemaSlots)
            k.zet(slot, [product = product](int aPaginaModus) {
                return std::make_unique<AOVGemaPageControllerT>(aPaginaModus, product);
            });
        k.zet(slotAOVCardif,
              [](int aPaginaModus) { return std::make_unique<AOVCardifPageControllerT>(aPaginaModus); });
        k.zet(slotAOVCardifSNS,
              [](int aPaginaModus) { return std::make_unique<AOVCardif4SNSPageControllerT>(aPaginaModus); });
        k.zet(slotAOVGoudse, [](int aPaginaModus) { return std::make_unique<AOVGoudsePageControllerT>(aPaginaModus); });
        k.zet(slotAOVAegon, [](int aPaginaModus) { return std::make_unique<AOV_AEGONPageControllerT>(aPaginaModus); });
        k.zet(slotAOVVrijeInvoer,
              [](int aPaginaModus) { return std::make_unique<AOVKoopsomOverigPageControllerT>(aPaginaModus); });
        return k;
    }();
    return kinderen;
}
