#include "insurers/europelife/EuropeLifeSpaar.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/PlatformPaths.h"
#include "insurers/europelife/DbvSpaarInvestAbi.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDate>
#include <QDomDocument>
#include <QFileInfo>
#include <vector>

namespace {

constexpr EuropeLifespaarBBT::RijT kEuropeLifeRijen[] = {
    {{"BOSSP", "Bank Of Scotland spaarverzekering", "Algemeen", 93, 2}},
    {{"GMACSP", "GMAC spaarverzekering", "Algemeen", 85, 2}},
    {{"DBVSP", "DBV spaarverzekering", "Algemeen", 227, 2}},
};

std::vector<TarvoUtf16> elUtf16(const QString &aTekst)
{
    std::vector<TarvoUtf16> uit(aTekst.utf16(), aTekst.utf16() + aTekst.size());
    uit.push_back(0);
    return uit;
}

double elGetal(const QDomElement &e)
{
    return ProgramFormatT::leesGetalOf0(e.text());
}

} // namespace

QString EuropeLifespaarBBT::nietGeregistreerdTekst()
{
    return QStringLiteral("De DLL (DbvSpaarInvest.dll) is niet geregistreerd. Berekeningen kunnen niet worden gemaakt.");
}

void EuropeLifespaarBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoTermijnen = {1};
    info().infoBeroepsKlassen.clear();
    info().infoPremieDepotMogelijk = false;
    info().infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    info().infoPartnerAlleenMogelijk = true;
}

void EuropeLifespaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 12}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> EuropeLifespaarBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam != QLatin1String("Gelijkblijvend"))
        return nullptr;
    return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 1, QString());
}

EuropeLifespaarBBT::WaardenT EuropeLifespaarBBT::waarden() const
{
    const InvoerT &in = invoer();
    WaardenT w;
    const TDateTime start = in.invoerAanvangstDatum;
    w.aantalVerzekerden = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd ? 2 : 1;
    w.startdatum = QDateFromDate(start).toString(QStringLiteral("dd-MM-yyyy"));
    w.looptijdJaren = in.invoerMaandenLooptijd / 12;
    const auto code = [](int aGeslacht) { return aGeslacht == 0 ? 77 : 86; };
    if (in.invoerClientVerzekerd) {
        w.geslacht1 = code(in.invoerGeslachtClient);
        w.leeftijd1 = WholeYearsBetween(start, in.invoerGeboorteDatumClient);
        if (in.invoerPartnerVerzekerd) {
            w.geslacht2 = code(in.invoerGeslachtPartner);
            w.leeftijd2 = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
        }
    } else {
        w.geslacht1 = code(in.invoerGeslachtPartner);
        w.leeftijd1 = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
    }
    return w;
}

int EuropeLifespaarBBT::controleer()
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const int jaren = in.invoerMaandenLooptijd / 12;
    int r = 0;
    const auto fout = [&](const QString &aTekst) {
        foutmelding = aTekst;
        r = 1;
    };
    const QString eindleeftijd = QStringLiteral("Maximale eindleeftijd is 80 jaar. Verlaag de duur van de verzekering.");
    // A person's rows apply only when that person is insured: a partner
    // insured alone is not refused for the client's age or amount.
    if (in.invoerClientVerzekerd) {
        const int leeftijd = WholeYearsBetween(start, in.invoerGeboorteDatumClient);
        if (jaren + leeftijd > 80)
            fout(eindleeftijd);
        if (leeftijd > 55)
            fout(QStringLiteral("Maximale beginleeftijd is 55 jaar. De cliënt kan niet worden verzekerd."));
        if (in.invoerClientBedrag != in.invoerKapitaal)
            fout(QStringLiteral("Het bedrag voor overlijdensrisico van de cliënt moet gelijk zijn aan het kapitaal bij leven."));
    }
    if (in.invoerPartnerVerzekerd) {
        const int leeftijd = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
        if (jaren + leeftijd > 80)
            fout(eindleeftijd);
        if (leeftijd > 55)
            fout(QStringLiteral("Maximale beginleeftijd is 55 jaar. De partner kan niet worden verzekerd."));
        if (in.invoerPartnerBedrag != in.invoerKapitaal)
            fout(QStringLiteral("Het bedrag voor overlijdensrisico van de partner moet gelijk zijn aan het kapitaal bij leven."));
    }
    if (in.invoerMaandenLooptijd < 180 || in.invoerMaandenLooptijd > 360)
        fout(QStringLiteral("De looptijd van de verzekering moet liggen tussen de 15 en 30 jaar."));
    if (in.invoerHypotheekRente < 3 || in.invoerHypotheekRente > 15)
        fout(QStringLiteral("De spaarrente moet liggen tussen de 3 en 15%. In de huidige situatie kan niet worden gerekend."));
    if (berekenUitgangspositie() == 12 && in.invoerHoogLaagVerhouding > 10 && in.invoerKEW)
        fout(QStringLiteral("Deze verzekering valt in Box 1. Zodoende moet de premieverhouding kleiner of gelijk zijn aan 1:10."));
    if (in.invoerKapitaal < 10000)
        fout(QStringLiteral("Het doelkapitaal moet minimaal € 10.000,- bedragen."));
    return r;
}

bool EuropeLifespaarBBT::laad()
{
    if (fServer.geladen())
        return true;
    const QString pad = PlatformPathsT::withDelimiter(PlatformPathsT::programFolder()) + QLatin1String(kBestand);
    return fServer.laad(pad, {DBV_AANVRAAG_ZONDER, DBV_OVERZICHT_ZONDER, DBV_AANVRAAG_MET, DBV_OVERZICHT_MET});
}

int EuropeLifespaarBBT::berekenPremie()
{
    return reken(false);
}

int EuropeLifespaarBBT::berekenPremieenpremieWissel()
{
    return reken(true);
}

int EuropeLifespaarBBT::reken(bool aMetHoogLaag)
{
    ClearUitvoer();
    const WaardenT w = waarden();
    if (!laad()) {
        if (!QFileInfo::exists(fServer.pad()))
            toonMelding(QStringLiteral("Benodigde DLL-bestand ") + fServer.pad() + QStringLiteral(" niet gevonden."));
        return weiger(nietGeregistreerdTekst());
    }
    if (controleer() != 0)
        return 1;
    const InvoerT &in = invoer();
    double kapitaal = in.invoerKapitaal;
    double rente = in.invoerHypotheekRente;
    double verhouding = in.invoerHoogLaagVerhouding;
    int32_t aantal = w.aantalVerzekerden;
    int32_t leeftijd1 = w.leeftijd1;
    int32_t leeftijd2 = w.leeftijd2;
    const std::vector<TarvoUtf16> start = elUtf16(w.startdatum);
    const std::vector<TarvoUtf16> valuta = elUtf16(QStringLiteral("EURO"));
    const double storting = GetAanvangsStortingTotaal();
    const auto roep = [&](const char *anIngang, QString &anAntwoord) -> bool {
        int32_t capaciteit = 1 << 16;
        for (int poging = 0; poging < 2; ++poging) {
            std::vector<TarvoUtf16> buffer(std::size_t(capaciteit), 0);
            int32_t lengte = 0;
            const int32_t r = aMetHoogLaag
                ? fServer.functie<DbvMetHoogLaagT>(anIngang)(&kapitaal, &rente, start.data(), w.looptijdJaren,
                                                             in.invoerAantalWisselStortingen * 12, &verhouding, &aantal, 0,
                                                             w.geslacht1, &leeftijd1, w.geslacht2, &leeftijd2,
                                                             valuta.data(), 0, buffer.data(), capaciteit, &lengte)
                : fServer.functie<DbvZonderHoogLaagT>(anIngang)(&kapitaal, &rente, start.data(), w.looptijdJaren, &aantal,
                                                                storting, w.geslacht1, &leeftijd1, w.geslacht2, &leeftijd2,
                                                                valuta.data(), 0, buffer.data(), capaciteit, &lengte);
            if (r == TARVO_ANTWOORD_GEREED && lengte >= 0 && lengte < capaciteit) {
                anAntwoord = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), lengte);
                return true;
            }
            if (r != TARVO_ANTWOORD_TE_LANG || lengte <= 0 || lengte >= (1 << 24))
                break;
            capaciteit = lengte + 1;
        }
        return false;
    };
    const QString onbruikbaar = QStringLiteral("De spaarserver (DbvSpaarInvest.dll) gaf geen bruikbaar antwoord.");
    QString antwoord;
    if (!roep(aMetHoogLaag ? DBV_AANVRAAG_MET : DBV_AANVRAAG_ZONDER, antwoord))
        return weiger(onbruikbaar);
    if (leesBerekening(antwoord) != 0)
        return 1;
    QString overzicht;
    if (!roep(aMetHoogLaag ? DBV_OVERZICHT_MET : DBV_OVERZICHT_ZONDER, overzicht))
        return weiger(onbruikbaar);
    leesOverzicht(overzicht);
    return 0;
}

int EuropeLifespaarBBT::leesBerekening(const QString &anXml)
{
    QDomDocument doc;
    if (!doc.setContent(anXml))
        return weiger(QStringLiteral("Het antwoord van de spaarserver (DbvSpaarInvest.dll) is geen leesbare XML."));
    const QDomElement root = doc.documentElement();
    if (root.tagName() == QLatin1String("error"))
        return weiger(root.firstChildElement(QStringLiteral("errormessage")).text());
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const QDomElement start = root.firstChildElement(QStringLiteral("Start"));
    if (!start.isNull()) {
        if (berekenUitgangspositie() == 8)
            uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
        if (berekenUitgangspositie() == 12)
            uit.uitvoerPremieWissel = elGetal(start.firstChildElement(QStringLiteral("MaandPremie")));
    } else {
        uit.uitvoerAanvangsStorting = 0;
    }
    const QDomElement vervolg = root.firstChildElement(QStringLiteral("Vervolg"));
    uit.uitvoerPremie = vervolg.isNull() ? 0.0 : elGetal(vervolg.firstChildElement(QStringLiteral("MaandPremie")));
    uit.uitvoerKapitaal = in.invoerKapitaal;
    if (in.invoerClientVerzekerd)
        uit.uitvoerGarantieKapitaalClient = in.invoerKapitaal;
    if (in.invoerPartnerVerzekerd)
        uit.uitvoerGarantieKapitaalPartner = in.invoerKapitaal;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    if (uit.uitvoerHoogLaagVerhouding > 10 && in.invoerKEW) {
        ClearUitvoer();
        return weiger(QStringLiteral("De hooglaagverhouding is groter dan 1:10. Dit is bij een KEW-verzekering niet mogelijk."));
    }
    if (uit.uitvoerPremieWissel > 0 && uit.uitvoerPremie > 0)
        uit.uitvoerHoogLaagVerhouding = uit.uitvoerPremieWissel / uit.uitvoerPremie;
    return 0;
}

void EuropeLifespaarBBT::leesOverzicht(const QString &anXml)
{
    QDomDocument doc;
    if (!doc.setContent(anXml))
        return;
    int i = 0;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++i) {
        if (i == 0)
            continue; // the first child is no year
        BlackBoxJaarResultaatT j;
        j.Jaar = i;
        const double waarde = elGetal(e.firstChildElement(QStringLiteral("waardepolis")));
        j.EindkapitaalPremievrij = waarde;
        j.KapitaalKeuze = waarde;
        j.SomBetaaldePremies = elGetal(e.firstChildElement(QStringLiteral("risicopremie")))
            + elGetal(e.firstChildElement(QStringLiteral("spaarpremie")));
        uitvoerJaarResultaten().push_back(j);
    }
}

void registreerEuropeLifeFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<EuropeLifespaarBBT>(aRegistry, kEuropeLifeRijen);
}
