// The pages of the income-protection process, one line per slot, as the
// insurers' pages are built. A slot without a line is passed over: its
// product's insurance goes through the process without a page and keeps its
// values.

#include "pages/products/incomeprotection/AOVAegonPage.h"
#include "pages/products/incomeprotection/AOVCardifPage.h"
#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"
#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "pages/products/incomeprotection/AOVGoudsePage.h"
#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/products/incomeprotection/AOVWaerdevolPage.h"
#include "pages/products/incomeprotection/AOVtafPage.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"

namespace {

// The products of the tariff page, by slot.
constexpr std::pair<AOVSlotT, int> kAOVGemaSlots[] = {
    {slotAOVNia, 3}, {slotAOVDHP, 4},  {slotAOVNAFD, 5}, {slotAOVJHP, 20},
    {slotAOVDeLimburg, 7}, {slotAOVSNS, 9}, {slotAOVREAAL, 10}, {slotAOVING, 19},
};

// The products of the Woon AOV page, by slot.
constexpr std::pair<AOVSlotT, int> kAOVWoonSlots[] = {
    {slotAOVWaerdevol, 12}, {slotAOVIFN, 16}, {slotAOVHH, 17}, {slotAOVCallas, 23},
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
        for (const auto &[slot, product] : kAOVWoonSlots)
            k.zet(slot, [product = product](int aPaginaModus) {
                return std::make_unique<AOVWaerdevolPageControllerT>(aPaginaModus, product);
            });
        k.zet(slotAOVTAFQuantum, [](int aPaginaModus) { return std::make_unique<AOVtafPageControllerT>(aPaginaModus, 13); });
        k.zet(slotAOVTAFCreditLife,
              [](int aPaginaModus) { return std::make_unique<AOVtafPageControllerT>(aPaginaModus, 14); });
        k.zet(slotAOVFlorius, [](int) { return std::make_unique<AOVFloriusEHBTPageControllerT>(); });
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
