#include "pages/provisions/BestaandeLijfrenteBasePage.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"

const QString BestaandeLijfrenteBasePageT::kLeeftijdTekst = QStringLiteral("Verzekerde is dan ");

BestaandeLijfrenteBasePageT::~BestaandeLijfrenteBasePageT()
{
    LaatLijfrenteLos(this);
}

void BestaandeLijfrenteBasePageT::StoreData()
{
    BestaandePolisBasePageT::StoreData();
    LaatLijfrenteLos(this);
}

void BestaandeLijfrenteBasePageT::Changed(ControlAdapterT *anAdapter)
{
    BestaandePolisBasePageT::Changed(anAdapter);
    Regels(anAdapter);
}

void BestaandeLijfrenteBasePageT::VulComponenten(StringControlAdapterT &aLijst)
{
    aLijst.ClearItems();
    aLijst.AddItem(kGeenSelectie);
    aLijst.AddItem(ProductLijstT::kVrijeInvoer);
    aLijst.ItemsChanged();
}

void BestaandeLijfrenteBasePageT::NeemLijfrente(HuidigeSituatieDataT *aHuidigeSituatie,
                                                AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                                                bool aHeeftPartner, LijfrenteSoortT aSoort)
{
    fLijfrente = aVoorzieningen ? &KiesLijfrente(aVoorzieningen->getAnalyseBestaandeVoorzieningen(), aSoort,
                                                 Index(), this)
                                : nullptr;
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, false};
}

void BestaandeLijfrenteBasePageT::Laad()
{
    TransferData(true);
    StringControlAdapterT &component = Component();
    if (component.IsEmpty())
        component.SetItemIndex(0);
}

bool BestaandeLijfrenteBasePageT::CheckComponent(bool aGeldig, const QString &aMelding)
{
    if (aGeldig && Component().GetItemIndex() == 0) {
        ShowError(aMelding, &Component());
        return false;
    }
    return aGeldig;
}

void BestaandeLijfrenteBasePageT::ToonLeeftijd(CaptionControlAdapterT &aTekst,
                                               const EnumerationControlAdapterT &aVerzekerden,
                                               const DateTimeControlAdapterT &aDatum)
{
    if (aDatum.IsEmpty()) {
        aTekst.SetCaption(QString());
        return;
    }
    const int eigenaar = Keuze(aVerzekerden);
    if (eigenaar != polis_keuze::kClient && eigenaar != polis_keuze::kPartner)
        return;
    const auto jaren = LeeftijdOp(fData.huidigeSituatie, eigenaar, aDatum.GetValue());
    aTekst.SetCaption(jaren ? kLeeftijdTekst + QString::number(*jaren) : QString());
}

std::optional<int> BestaandeLijfrenteBasePageT::regeling(const HerkomstRegelingT *aTabel, int anAantal,
                                                         const EnumerationControlAdapterT &aHerkomst,
                                                         const DateTimeControlAdapterT &aDatum)
{
    const int herkomst = Keuze(aHerkomst);
    const int jaar = aDatum.IsEmpty() ? 0 : YearOfDate(aDatum.GetValue());
    return FiscaleRegelingVoor(aTabel, anAantal, herkomst < 0 ? std::nullopt : std::optional<int>(herkomst),
                               jaar);
}
