#include "insurers/goudse/GoudseSpaarSlim.h"

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/ModuleRij.h"
#include "insurers/goudse/GoudseFlexxVermogensplan.h"
#include "insurers/goudse/GoudseGarantieKapitaal.h"
#include "insurers/goudse/GoudseSpaarhypotheek.h"
#include "insurers/goudse/GoudseTransport.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/controller/BlackboxRegistry.h"

#include <cmath>

namespace {

constexpr ModuleRijT kSpaarSlimRij = {"GDSSS", "SpaarSlim verzekering", "De Goudse SpaarSlim Hypotheek", 132, 2};

constexpr DekkingRijT kSpaarSlimDekkingen[] = {
    {"gelijkblijvend", true, false, false, 2, 0, 1},
};

goudse::VerzekerdeSH spaarSlimPersoon(TDateTime aGeboorte, int aGeslacht, double aBedrag, bool aVrijstelling,
                                      const QString &aKlasse)
{
    goudse::VerzekerdeSH v;
    v.geboortedatum = QDateFromDate(aGeboorte);
    v.sexe = aGeslacht != 0 ? QStringLiteral("V") : QStringLiteral("M");
    v.kapitaalBijOverlijden = aBedrag;
    v.metPremievrijstellingBijAO = aVrijstelling;
    v.tariefPremievrijstellingBijAO = aKlasse.trimmed().toInt() != 0 ? QStringLiteral("TARIEFB") : QStringLiteral("TARIEFA");
    return v;
}

QString spaarSlimTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return QStringLiteral("MAAND");
    case 3:
        return QStringLiteral("KWARTAAL");
    case 4:
        return QStringLiteral("HALFJAAR");
    case 5:
        return QStringLiteral("JAAR");
    default:
        return QString();
    }
}

} // namespace

VerzekeringModuleInfoT GoudseSpaarSlimBBT::klasseInfo()
{
    return ::moduleInfo(kSpaarSlimRij);
}

VerzekeringModuleInfoT GoudseSpaarSlimBBT::moduleInfo() const
{
    return klasseInfo();
}

void GoudseSpaarSlimBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoTermijnen = {1};
    info().infoBeroepsKlassen = {QStringLiteral("0"), QStringLiteral("1")};
    info().infoRisicoDekkingen = dekkingNamen(kSpaarSlimDekkingen);
    info().infoPremieDepotMogelijk = false;
    info().infoRookGedrag = {4, 5};
    // Fixed capability settings of the product: target capital and return
    // are the adviser's, no high premium term, two insured persons.
    info().infoHoogTermijnen = {};
    info().AantalMogelijkeVerzekerden = 2;
    info().infoPartnerAlleenMogelijk = true;
    info().infoVrijeHoogLaagVerhouding = true;
}

void GoudseSpaarSlimBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    for (int p : {0, 1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 23})
        UitgangsPositie().zet(p, false);
    for (int p : {7, 8, 11})
        UitgangsPositie().zet(p, true);
}

std::unique_ptr<BlackBoxRisicoDekkingT> GoudseSpaarSlimBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kSpaarSlimDekkingen, aNaam);
}

QString GoudseSpaarSlimBBT::GetVersie() const
{
    try {
        return FileVersionInfoRetrieverT(PlatformPathsT::withDelimiter(PlatformPathsT::programFolder())
                                         + QStringLiteral("bbgoudse.dll"))
            .getFileVersionText();
    } catch (const std::exception &) {
        return QString();
    }
}

int GoudseSpaarSlimBBT::controleer()
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, start);
    int r = 0;
    const auto fout = [&](const QString &aTekst) {
        foutmelding = aTekst;
        r = 1;
    };
    if (start < MakeDate(1, 10, 2005))
        fout(QStringLiteral("Het is niet mogelijk om een SpaarSlim Hypotheek af te sluiten voor 1 oktober 2005."));
    if (in.invoerMaandenLooptijd < 180)
        fout(QStringLiteral("De looptijd van een SpaarSlim Hypotheek is minimaal 15 jaar."));
    if (in.invoerMaandenLooptijd > 360)
        fout(QStringLiteral("De looptijd van een SpaarSlim Hypotheek is maximaal 30 jaar."));
    if ((in.invoerClientVerzekerd && WholeYearsBetween(start, in.invoerGeboorteDatumClient) > 65)
        || (in.invoerPartnerVerzekerd && WholeYearsBetween(start, in.invoerGeboorteDatumPartner) > 65))
        fout(QStringLiteral("Voor personen ouder dan 65 is het niet mogelijk om een SpaarSlim Hypotheek af te sluiten."));
    const QString verkort = QStringLiteral("\rVerkort de looptijd van de hypotheek om een SpaarSlim Hypotheek af te kunnen sluiten.");
    if (in.invoerClientVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > 80)
        fout(QStringLiteral("De eindleeftijd van de cliënt ligt boven de 80 jaar.") + verkort);
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumPartner) > 80)
        fout(QStringLiteral("De eindleeftijd van de partner ligt boven de 80 jaar.") + verkort);
    const double storting = in.invoerAanvangsStortingZonderInbreng;
    if (storting > 0) {
        if (storting < 500)
            fout(QStringLiteral("De aanvangsstorting moet groter zijn dan € 500,- ."));
        if (storting > 250000)
            fout(QStringLiteral("De aanvangsstorting moet kleiner zijn dan € 250.000,- ."));
        if (storting >= in.invoerKapitaal)
            fout(QStringLiteral("De aanvangsstorting moet kleiner zijn dan het doelvermogen."));
    }
    if (in.invoerKEW && in.invoerHoogLaagVerhouding > 10)
        return weiger(QStringLiteral("De verhouding hoog/laag mag maximaal 10 zijn bij een KEW-verzekering."));
    return r;
}

goudse::InvoerDataSH GoudseSpaarSlimBBT::maakInvoer() const
{
    const InvoerT &in = invoer();
    goudse::InvoerDataSH d;
    if (in.invoerClientVerzekerd)
        d.verzekerden.push_back(spaarSlimPersoon(in.invoerGeboorteDatumClient, in.invoerGeslachtClient,
                                                 in.invoerClientBedrag, in.invoerPremievrijstellingAOClient,
                                                 in.invoerBeroepsklasseClient));
    if (in.invoerPartnerVerzekerd)
        d.verzekerden.push_back(spaarSlimPersoon(in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner,
                                                 in.invoerPartnerBedrag, in.invoerPremievrijstellingAOPartner,
                                                 in.invoerBeroepsklassePartner));
    const TDateTime ingang = NextMonthStart(in.invoerAanvangstDatum);
    d.ingangsdatum = QDateFromDate(ingang);
    d.einddatum = QDateFromDate(AddMonths(in.invoerMaandenLooptijd, ingang));
    d.aanvangsWaarde = 0;
    d.termijnCode = spaarSlimTermijn(in.invoerPremieTermijn);
    d.eindKapitaal = in.invoerKapitaal;
    const bool verhouding = berekenUitgangspositie() == 11;
    d.koopsom = verhouding ? 0.0 : GetAanvangsStortingTotaal();
    d.factorHoogLaag = verhouding ? in.invoerHoogLaagVerhouding : 0.0;
    d.rentevastperiodeVerzekering = in.invoerRentevastperiode;
    d.rentepercentageVerzekering = in.invoerRendement;
    return d;
}

int GoudseSpaarSlimBBT::berekenPremie()
{
    return rekenViaDienst();
}

int GoudseSpaarSlimBBT::berekenPremieenpremieEenmalig()
{
    return rekenViaDienst();
}

int GoudseSpaarSlimBBT::rekenViaDienst()
{
    ClearUitvoer();
    if (controleer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    goudse::UitvoerDataSH a;
    try {
        const GoudseSoapKlantT klant(QLatin1String(goudse::kSpaarhypotheekAdres));
        GoudseServerT::setLogPrefix(QStringLiteral("GoudseSpaarSlim"));
        a = goudse::leesBerekenAntwoord(
            klant.roepAan(goudse::kSpaarhypotheekActie, goudse::berekenVerzoek(maakInvoer())));
    } catch (const soap::SoapFoutT &e) {
        // The transport's failure ends the calculation with its text, rather
        // than escaping to the page that asked for it.
        return weiger(QStringLiteral("De berekening van De Goudse kon niet worden gemaakt.\r") + e.tekst());
    }
    if (!a.foutMelding.isEmpty())
        return weiger(a.foutMelding);
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = a.premie;
    uit.uitvoerAanvangsStorting = a.koopsom;
    uit.uitvoerHoogLaagVerhouding = a.factorHoogLaag;
    uit.uitvoerOpslagVerz1 = a.premiePremievrijstellingBijAO;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    BlackBoxJaarResultaatT &totaal = uitvoerTotaalResultaat();
    totaal.Jaar = (in.invoerMaandenLooptijd + 11) / 12;
    totaal.EindkapitaalPremievrij = in.invoerKapitaal;
    totaal.KapitaalGemiddeld = in.invoerKapitaal;
    totaal.KapitaalStandaard = in.invoerKapitaal;
    totaal.KapitaalKeuze = in.invoerKapitaal;
    totaal.KapitaalPessimistisch = in.invoerKapitaal;
    const std::size_t jaren = std::size_t(std::max(0, in.invoerMaandenLooptijd / 12));
    for (std::size_t i = 0; i < jaren && i < a.verloop.size() && i < a.extraVerloop.size(); ++i) {
        BlackBoxJaarResultaatT j;
        j.Jaar = int(i) + 1;
        j.KapitaalKeuze = a.verloop[i].afkoopWaarde;
        j.AfkoopWaarde = a.verloop[i].afkoopWaarde;
        j.SomBetaaldePremies = a.verloop[i].somPremies;
        j.CumRisicoPremieKeuze = a.extraVerloop[i].cumRisicoPremies;
        j.CumOverigeKostenKeuze = a.extraVerloop[i].cumOverigeKosten;
        j.NettoRendPercCum = a.extraVerloop[i].nettoRendPercCum;
        uitvoerJaarResultaten().push_back(j);
    }
    return 0;
}

void registreerGoudseFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<GoudseSpaarSlimBBT>();
    aRegistry.registreer<GoudseFlexxVermogensplanBBT>();
    aRegistry.registreer<GoudseGarantieKapitaalBBT>();
}
