#include "pages/construction/INGRenteToolKoppeling.h"

#include "calculation/maximum/INGRenteService.h"

namespace {

// The page's client asks the retry question in the name of its own lender.
ingrente::INGRenteToolOmgevingT voorLener(ingrente::INGRenteToolOmgevingT anOmgeving, const QString &aLener)
{
    if (!aLener.isEmpty() && anOmgeving.vraagOpnieuw)
        anOmgeving.vraagOpnieuw = [aLener] { return INGrenteWS::verbindingMislukt(aLener); };
    return anOmgeving;
}

} // namespace

INGRenteToolPaginaT::INGRenteToolPaginaT(const ingrente::INGRenteToolOmgevingT &anOmgeving,
                                         const INGRenteAanvraagT &a)
    : fClient(voorLener(anOmgeving, a.lener), a.productSoort, a.leningdeelBedrag, a.hypotheekTotaal,
              a.marktwaarde, a.kenmerk76, a.nhg, a.nietKenmerk75, a.kenmerk41, a.restschuld)
{
}

void INGRenteToolPaginaT::StartVerzoek(double aLoyaliteitsbonus)
{
    fClient.BouwAanvraag(aLoyaliteitsbonus);
}

void INGRenteToolPaginaT::VoegLeningdeelToe(int aProductSoort, int aRVPMaanden, double aBedrag,
                                            double aLoyaliteitsbonus, bool, int, int, int)
{
    fClient.VoegLeningdeelToe(aProductSoort, aRVPMaanden, aBedrag, aLoyaliteitsbonus, 0, 0);
}

void INGRenteToolPaginaT::VoegLBSRKortingToe()
{
    fClient.VoegLoyaliteitskortingToe();
}

void INGRenteToolPaginaT::VoegLoyaliteitskortingToe()
{
    fClient.VoegLoyaliteitskortingToe();
}

INGRentelijstT INGRenteToolPaginaT::GetRentelijst(double aLoyaliteitsbonus)
{
    INGRentelijstT uit;
    fClient.GetRentelijst(uit.fout, aLoyaliteitsbonus);
    if (!uit.fout.isEmpty())
        return uit;
    for (const ingrente::INGrenteInfo &r : fClient.Rentelijst()) {
        INGRentePeriodeT p;
        p.naam = r.Omschrijving;
        p.maanden = r.Periode;
        p.soort = r.RenteSoort;
        p.rente = r.Rente;
        p.standaardRente = r.Basistarief;
        p.loyaliteitsAanpassing = r.Loyaliteitsfactor;
        p.actieveBetaalrekening = r.Betaalklantfactor;
        p.dagrenteOpslag = r.Dagrentefactor;
        p.variabelDeel = r.Variabelefactor;
        p.ltvOpslag = r.LTVtarief;
        uit.perioden.append(p);
    }
    return uit;
}

INGRenteInfoT INGRenteToolPaginaT::GetRenteInfo(int aMaanden, double aMiddelrente, double aLoyaliteitsbonus)
{
    INGRenteInfoT uit;
    const ingrente::INGrenteInfo info = fClient.GetRenteInfo(aMaanden, false, aLoyaliteitsbonus, aMiddelrente, uit.melding);
    uit.rente = info.Rente;
    uit.aanpassing = info.Loyaliteitsfactor;
    return uit;
}

double INGRenteToolPaginaT::GetOverbruggingsRente()
{
    return fClient.GetOverbruggingsRente();
}

bool InstalleerINGRenteTool(const QUrl &aHost)
{
    const std::optional<ingrente::INGRenteToolOmgevingT> omgeving =
        ingrente::Omgeving([] { return INGrenteWS::verbindingMislukt(); }, aHost);
    ingrente::InstalleerMaximaalBinding(omgeving);
    if (!omgeving) {
        INGrenteWS::installeer({});
        return false;
    }
    INGrenteWS::installeer([o = *omgeving](const INGRenteAanvraagT &anAanvraag) -> std::unique_ptr<INGrenteWS> {
        return std::make_unique<INGRenteToolPaginaT>(o, anAanvraag);
    });
    return true;
}

void VerwijderINGRenteTool()
{
    ingrente::InstalleerMaximaalBinding(std::nullopt);
    INGrenteWS::installeer({});
}
