#include "pages/products/annuities/LijfrenteFase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/provisions/LijfrenteKeuze.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapters.h"

const QString LijfrenteFaseT::kLeeftijdTekst = QStringLiteral("Verzekerde is dan ");
const QString LijfrenteFaseT::kFoutInBerekening = QStringLiteral("Fout in berekening!");

LijfrenteFaseT::LijfrenteFaseT() = default;
LijfrenteFaseT::~LijfrenteFaseT() = default;

bool LijfrenteFaseT::Neem(const LijfrenteKindDataT &aData, const QString &aProductCode, bool aVrijeInvoer)
{
    fData = aData;
    fCode = aProductCode;
    fVrijeInvoer = aVrijeInvoer;
    fFout.clear();
    BlackboxControllerT &controller = PolisBlackboxController();
    fModule = controller.CreateVerzekeringBlackbox(aProductCode);
    if (!fModule)
        fFout = controller.lastError();
    return fModule != nullptr;
}

const HuidigeSituatieDataT *LijfrenteFaseT::Situatie() const
{
    return fData.huidigeSituatie ? &fData.huidigeSituatie->getHuidigeSituatie() : nullptr;
}

bool LijfrenteFaseT::HeeftPartner() const
{
    return fData.huidigeSituatie && fData.huidigeSituatie->heeftPartner();
}

ValueSetT LijfrenteFaseT::Eigenaren(bool aBeiden) const
{
    if (!HeeftPartner())
        return ValueSetT{leClient};
    return aBeiden ? ValueSetT{leClient, lePartner, leBeiden} : ValueSetT{leClient, lePartner};
}

std::optional<int> LijfrenteFaseT::Leeftijd(int anEigenaar, std::optional<TDateTime> aDatum) const
{
    if (!aDatum)
        return std::nullopt;
    return LeeftijdOp(Situatie(), anEigenaar, *aDatum);
}

QString LijfrenteFaseT::LeeftijdTekst(int anEigenaar, std::optional<TDateTime> aDatum) const
{
    const std::optional<int> jaren = Leeftijd(anEigenaar, aDatum);
    return jaren ? kLeeftijdTekst + QString::number(*jaren) : QString();
}

TDateTime LijfrenteFaseT::Ingangsdatum() const
{
    return fData.berekening ? fData.berekening->getIngangsdatum() : NextMonthStart(Today());
}

void LijfrenteFaseT::ZetVerzekerden(VerzekeringBlackboxT &aModule, int anEigenaar) const
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    aModule.set(&InvoerT::invoerAanvangstDatum, Ingangsdatum());
    aModule.set(&InvoerT::invoerLijfrente, true);
    const bool client = anEigenaar == leClient || anEigenaar == leBeiden;
    const bool partner = !client || anEigenaar == leBeiden;
    aModule.set(&InvoerT::invoerClientVerzekerd, client);
    aModule.set(&InvoerT::invoerPartnerVerzekerd, partner);
    if (const HuidigeSituatieDataT *situatie = Situatie()) {
        const AnalyseAlgemeenDataT &algemeen = situatie->AlgemeneGegevens.getAnalyseAlgemeen();
        // The setters copy the client into the first annuity insured and
        // the partner into the second.
        aModule.set(&InvoerT::invoerGeslachtClient, algemeen.ClientGegevens.Geslacht.getValue());
        aModule.set(&InvoerT::invoerGeboorteDatumClient, algemeen.ClientGegevens.GeboorteDatum.getValue());
        aModule.set(&InvoerT::invoerGeslachtPartner, algemeen.PartnerGegevens.Geslacht.getValue());
        aModule.set(&InvoerT::invoerGeboorteDatumPartner, algemeen.PartnerGegevens.GeboorteDatum.getValue());
    }
    InvoerT &in = aModule.invoerDirect();
    if (!client) {
        // The partner alone is the first insured.
        in.invoerLijfrenteGeslacht1 = in.invoerGeslachtPartner;
        in.invoerLijfrenteGeboorteDatum1 = in.invoerGeboorteDatumPartner;
    }
    const bool twee = client && partner;
    if (!twee) {
        in.invoerLijfrenteGeslacht2 = 0;
        in.invoerLijfrenteGeboorteDatum2 = 0;
    }
    in.invoerLijfrenteAantalVerz = twee ? 2 : 1;
}

QStringList LijfrenteFaseT::Maatschappijen()
{
    return PolisBlackboxController().GetHDNMaatschappijen();
}

void LijfrenteFaseT::VulMaatschappijen(StringControlAdapterT &aLijst)
{
    const QString gekozen = aLijst.GetText();
    aLijst.ClearItems();
    for (const QString &naam : Maatschappijen())
        aLijst.AddItem(naam);
    aLijst.ItemsChanged();
    aLijst.SetText(gekozen);
}
