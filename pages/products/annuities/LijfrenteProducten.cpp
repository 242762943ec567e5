#include "pages/products/annuities/LijfrenteProducten.h"

#include "core/model/ModelFields.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <algorithm>

bool IsVrijeInvoerLijfrente(const QString &aCode)
{
    return aCode == kVrijeInvoerLijfrenteOpbouw || aCode == kVrijeInvoerLijfrenteUitkering ||
           aCode == kVrijeInvoerBancairOpbouw || aCode == kVrijeInvoerBancairUitkering;
}

// --- the products ----------------------------------------------------------------------

std::vector<LijfrenteProductT> LijfrenteProductenT::producten(int aSoort, std::optional<bool> aBancair)
{
    BlackboxControllerT &controller = PolisBlackboxController();
    VerzekeringenLijstBBT records(controller.db());
    std::vector<LijfrenteProductT> lijst;
    for (const QString &code : controller.GetVerzekeringCodes(aSoort, true)) {
        auto gevonden = fCache.find(code);
        if (gevonden == fCache.end()) {
            std::optional<LijfrenteProductT> product;
            const std::unique_ptr<VerzekeringInfoBBT> record = GetVerzekeringInfo(records, code);
            const std::unique_ptr<VerzekeringBlackboxT> module =
                record ? controller.CreateVerzekeringBlackbox(code, false) : nullptr;
            if (module)
                product = LijfrenteProductT{code, module->VerzekeringsVorm(), module->VerzekeringsNaam(),
                                            module->MaatschappijNaam(), record->isBancair};
            gevonden = fCache.emplace(code, std::move(product)).first;
        }
        const std::optional<LijfrenteProductT> &product = gevonden->second;
        if (product && product->soort == aSoort && (!aBancair || product->bancair == *aBancair))
            lijst.push_back(*product);
    }
    return lijst;
}

const LijfrenteProductT *LijfrenteProductenT::product(const QString &aCode) const
{
    const auto gevonden = fCache.find(aCode);
    return gevonden != fCache.end() && gevonden->second ? &*gevonden->second : nullptr;
}

// --- a product list --------------------------------------------------------------------

void LijfrenteProductLijstT::Vul(StringControlAdapterT &aLijst, std::vector<LijfrenteProductT> someProducten)
{
    std::stable_sort(someProducten.begin(), someProducten.end(),
                     [](const LijfrenteProductT &a, const LijfrenteProductT &b) {
                         return QString::compare(a.naam, b.naam, Qt::CaseInsensitive) < 0;
                     });
    aLijst.ClearItems();
    fCodes.clear();
    aLijst.AddItem(kLijfrenteGeenSelectie);
    fCodes << QString();
    for (const LijfrenteProductT &p : someProducten) {
        aLijst.AddItem(p.naam);
        fCodes << p.code;
    }
    aLijst.ItemsChanged();
    aLijst.SetItemIndex(0);
}

void LijfrenteProductLijstT::Kies(StringControlAdapterT &aLijst, const QString &aCode) const
{
    const int index = aCode.isEmpty() ? 0 : int(fCodes.indexOf(aCode));
    aLijst.SetItemIndex(std::max(index, 0));
}

QString LijfrenteProductLijstT::GekozenCode(const StringControlAdapterT &aLijst) const
{
    const int index = aLijst.GetItemIndex();
    return index > 0 && index < fCodes.size() ? fCodes.at(index) : QString();
}

bool LijfrenteProductLijstT::HeeftProduct(const StringControlAdapterT &aLijst)
{
    return aLijst.GetItemIndex() > 0;
}

void LijfrenteProductLijstT::Bewaar(const StringControlAdapterT &aLijst, const LijfrenteProductenT &aProducten,
                                    DataStringFieldT &aCode, DataStringFieldT &aNaam,
                                    DataStringFieldT &aMaatschappij) const
{
    const QString code = GekozenCode(aLijst);
    aCode.setValue(code);
    if (code.isEmpty() || IsVrijeInvoerLijfrente(code))
        return;
    const LijfrenteProductT *product = aProducten.product(code);
    aNaam.setValue(aLijst.GetText());
    aMaatschappij.setValue(product ? product->maatschappij : QString());
}
