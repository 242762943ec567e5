#include "insurers/florius/FloriusBase.h"

#include "insurers/ModuleRij.h"
#include "insurers/TariefTabel.h"

namespace {

const TariefBestandT &floriusRisicoTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("florius-risico.tarief"));
    return theBestand;
}

} // namespace

QString FloriusrisicodataT::tabelNaam(SoortT aSoort, bool aAnnuitair, bool aMan, bool aRoker, double aBedrag)
{
    const QString dekking = aAnnuitair ? QStringLiteral("annuitair") : QStringLiteral("gelijkblijvend");
    const QString rook = aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker");
    if (aSoort == SoortT::Bruto)
        return QStringLiteral("bruto-%1-%2-%3").arg(dekking, aMan ? QStringLiteral("man") : QStringLiteral("vrouw"), rook);
    const QString klasse = aBedrag < 100000    ? QStringLiteral("laag")
                           : aBedrag <= 150000 ? QStringLiteral("midden")
                                               : QStringLiteral("hoog");
    const QString soort = aSoort == SoortT::Netto ? QStringLiteral("netto") : QStringLiteral("netto2l");
    return QStringLiteral("%1-%2-%3-%4").arg(soort, dekking, rook, klasse);
}

double FloriusrisicodataT::tarief(SoortT aSoort, bool aAnnuitair, bool aMan, bool aRoker, double aBedrag, int aDuur,
                                  int aLeeftijd)
{
    const QString naam = tabelNaam(aSoort, aAnnuitair, aMan, aRoker, aBedrag);
    const TariefTabelT &r = floriusRisicoTarieven().tabel(naam + QStringLiteral("-tarief"));
    const TariefTabelT &k = floriusRisicoTarieven().tabel(naam + QStringLiteral("-opslag"));
    if (!r.bevat(aLeeftijd, aDuur) || !k.bevat(aLeeftijd, aDuur))
        return -1;
    return r.enkel(aLeeftijd, aDuur) * aBedrag / 10000.0 + k.enkel(aLeeftijd, aDuur);
}

VerzekeringModuleInfoT FloriusBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"", "Florius basis class", kFloriusNaam, kFloriusId, 0});
}

void FloriusBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
    i.infoRookGedrag = {4, 5};
}

void FloriusBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> FloriusBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam.contains(QLatin1String("5% annuitair dalend"), Qt::CaseInsensitive))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 2, 2, aNaam);
    if (aNaam.contains(QLatin1String("Gelijkblijvend"), Qt::CaseInsensitive))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    return nullptr;
}

double FloriusBBT::perTermijn(double aJaarPremie, int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return aJaarPremie / 12;
    case 3:
        return aJaarPremie / 4;
    case 4:
        return aJaarPremie / 2;
    default:
        return aJaarPremie;
    }
}

double FloriusBBT::berekenFloriusPremie(bool aAnnuitair, bool aNetto, double aBedrag, bool &aOk)
{
    aOk = true;
    const InvoerT &in = invoer();
    double jaar = 0;
    if (in.invoerClientVerzekerd) {
        const auto soort = in.invoerPremieSoort == 1 || aNetto ? FloriusrisicodataT::SoortT::Netto
                                                               : FloriusrisicodataT::SoortT::Bruto;
        jaar = FloriusrisicodataT::tarief(soort, aAnnuitair, in.invoerGeslachtClient == 0,
                                          isRoker(in.invoerRookgedragClient), aBedrag, in.invoerMaandenLooptijd / 12,
                                          in.invoerLeeftijdClient);
        if (jaar == -1) {
            foutmelding = mislukTekst();
            aOk = false;
            return 0;
        }
    }
    return perTermijn(jaar, in.invoerPremieTermijn);
}

double FloriusBBT::berekenFloriusPremie2L(bool aAnnuitair, double aClientBedrag, double aPartnerBedrag, bool &aOk)
{
    aOk = true;
    const InvoerT &in = invoer();
    const int duur = in.invoerMaandenLooptijd / 12;
    double client = 0;
    double partner = 0;
    if (in.invoerClientVerzekerd)
        client = FloriusRisico2LNettoDataT::tarief(FloriusrisicodataT::SoortT::Netto2L, aAnnuitair,
                                                   in.invoerGeslachtClient == 0, isRoker(in.invoerRookgedragClient),
                                                   aClientBedrag, duur, in.invoerLeeftijdClient);
    if (in.invoerPartnerVerzekerd)
        partner = FloriusRisico2LNettoDataT::tarief(FloriusrisicodataT::SoortT::Netto2L, aAnnuitair,
                                                    in.invoerGeslachtPartner == 0,
                                                    isRoker(in.invoerRookgedragPartner), aPartnerBedrag, duur,
                                                    in.invoerLeeftijdPartner);
    if (client == -1 || partner == -1) {
        foutmelding = mislukTekst();
        aOk = false;
        return 0;
    }
    return perTermijn(client + partner, in.invoerPremieTermijn);
}
