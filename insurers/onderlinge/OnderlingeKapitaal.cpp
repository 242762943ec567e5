#include "insurers/onderlinge/OnderlingeKapitaal.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/onderlinge/OnderlingeBase.h"
#include "insurers/onderlinge/OnderlingeBibliotheek.h"
#include "insurers/onderlinge/OnderlingeSessie.h"
#include "insurers/onderlinge/OnderlingeTekst.h"
#include "products/bridge/ComponentMelding.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using onderlinge::AntwoordT;
using onderlinge::GebiedenT;

namespace onderlinge {

namespace {

bool tussen100(double aPercentage)
{
    return aPercentage > 99.99 && aPercentage < 100.01;
}

} // namespace

KapitaalSleutelT kapitaalSleutel(double aGarantie, double aClientBedrag, double aPartnerBedrag, bool aClient,
                                 bool aPartner, bool aRestitutie)
{
    KapitaalSleutelT k;
    const bool twee = aClient && aPartner;
    const QString nulTekst = QStringLiteral("Het risicobedrag moet groter zijn dan nul.");
    if (aGarantie > 0) {
        if (aRestitutie) {
            k.sleutel = QStringLiteral("76");
            k.vast = true;
            return k;
        }
        if (!twee) {
            const double r = aClient ? aClientBedrag : aPartnerBedrag;
            if (r == 0) {
                k.fout = nulTekst;
                return k;
            }
            const double p = aGarantie / r * 100;
            if (tussen100(p)) {
                k.sleutel = QStringLiteral("30");
                k.vast = true;
            } else if (r / aGarantie > 1.01 && aGarantie / r >= 0.1) {
                k.sleutel = QStringLiteral("31");
                k.vast = true;
                k.percentage = p;
                k.risicoBedrag = r;
            }
        } else {
            // The larger amount; the partner's on a tie.
            const double r = aClientBedrag > aPartnerBedrag ? aClientBedrag : aPartnerBedrag;
            if (r == 0) {
                k.fout = nulTekst;
                return k;
            }
            const double p = aGarantie / r * 100;
            k.sleutel = tussen100(p) ? QStringLiteral("2-30") : QStringLiteral("2-31");
            k.vast = true;
            k.percentage = p;
            k.risicoBedrag = r;
        }
    }
    if (k.sleutel.isEmpty())
        k.sleutel = twee ? QStringLiteral("2-30") : aRestitutie ? QStringLiteral("76") : QStringLiteral("30");
    return k;
}

std::vector<JaarPuntT> jaarPunten(int aStartMaand, int aLooptijdMaanden)
{
    static const int kGerapporteerd[] = {12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 180, 240, 300, 360};
    std::vector<JaarPuntT> punten;
    for (int j = 0; j <= aLooptijdMaanden; ++j) {
        const int m = aStartMaand + j;
        const bool laatste = j == aLooptijdMaanden;
        if (m % 12 != 0 && !laatste)
            continue;
        JaarPuntT p;
        p.maandTelling = m;
        p.jaar = m / 12;
        p.gerapporteerd = laatste || std::find(std::begin(kGerapporteerd), std::end(kGerapporteerd), m) != std::end(kGerapporteerd);
        punten.push_back(p);
    }
    return punten;
}

void interpoleer(std::vector<BlackBoxJaarResultaatT> &aRijen, int aLooptijdMaanden)
{
    struct SpanT
    {
        int basis;
        bool mogelijk;
    };
    const int n = int(aRijen.size());
    const SpanT spannen[] = {{9, aLooptijdMaanden > 120 && n > 11},
                             {14, aLooptijdMaanden > 180 && n > 16},
                             {19, aLooptijdMaanden > 240 && n > 21},
                             {24, aLooptijdMaanden >= 300 && n > 26}};
    double BlackBoxJaarResultaatT::*const waarden[] = {&BlackBoxJaarResultaatT::KapitaalKeuze,
                                                        &BlackBoxJaarResultaatT::AfkoopWaarde,
                                                        &BlackBoxJaarResultaatT::SomBetaaldePremies,
                                                        &BlackBoxJaarResultaatT::KapitaalGemiddeld2};
    for (const SpanT &s : spannen) {
        if (!s.mogelijk)
            continue;
        const int b = s.basis;
        const int e = std::min(n - 1, b + 5);
        const int deler = std::min(n - b - 2, 5);
        for (double BlackBoxJaarResultaatT::*w : waarden) {
            const double stap = RoundHalfEven((aRijen[e].*w - aRijen[b].*w) / deler);
            for (int i = b + 1; i < e; ++i)
                aRijen[i].*w = aRijen[i - 1].*w + stap;
        }
    }
}

void leesClausules(const AntwoordT &aCodes, OnderlingeUitvoerT &u)
{
    const auto heeft = [&](const QString &aWoord) { return aCodes.bevatWoord(aWoord); };
    const auto paar = [&](const QString &aNee, const QString &aJa, bool &anAan, bool &anUit) {
        anAan = false;
        anUit = false;
        if (heeft(aNee))
            anUit = true;
        else if (heeft(aJa))
            anAan = true;
    };
    const QString esc = QString(QChar(kEsc));
    paar(QStringLiteral("NWINST"), QStringLiteral("WINST"), u.winstdelingAan, u.winstdelingUit);
    paar(QStringLiteral("NCOMPLEXPRODUCT"), QStringLiteral("COMPLEXPRODUCT"), u.complexAan, u.complexUit);
    paar(QStringLiteral("NINBPROVVOLL"), QStringLiteral("INBPROVVOLL"), u.inbouwProvisieAan, u.inbouwProvisieUit);
    paar(QStringLiteral("NLAGETERMIJNPREMIE"), QStringLiteral("LAGETERMIJNPREMIE"), u.lageTermijnPremieAan,
         u.lageTermijnPremieUit);
    paar(esc + QStringLiteral("NPREMIE") + esc, esc + QStringLiteral("PREMIE") + esc, u.premieClausuleAan,
         u.premieClausuleUit);

    const bool eenLeven = heeft(QStringLiteral("1LEV"));
    const bool tweeLevens = heeft(QStringLiteral("2LEV"));
    const auto k = [&](const char *aCode) { return heeft(QString::fromLatin1(aCode)); };
    u.keuring[0] = !(k("NKEUR0VZ1") && k("NKEUR0VZ2"));
    u.keuring[1] = eenLeven && !k("NKEUR0VZ1") && k("NKEUR3VZ1");
    u.keuring[2] = eenLeven && !k("NKEUR3VZ1");
    u.keuring[3] = tweeLevens && !k("NKEUR0VZ1") && k("NKEUR3VZ1");
    u.keuring[4] = tweeLevens && !k("NKEUR3VZ1");
    u.keuring[5] = tweeLevens && !k("NKEUR0VZ2") && k("NKEUR3VZ2");
    u.keuring[6] = tweeLevens && !k("NKEUR3VZ2");
    u.keuring[7] = (!k("NKEUR2VZ1") && k("NKEURLFT1VZ1") && !k("NKEURLFT2VZ1"))
        || (!k("NKEUR2VZ1") && !k("NKEURLFT1VZ1") && k("NUITKBL") && k("NZGD"))
        || (!k("NKEUR3VZ1") && !k("NKEURLFT1VZ1") && k("DEKLEV")) || (!k("NKEUR2VZ2") && k("NKEURLFT1VZ2"))
        || (!k("NKEUR2VZ2") && !k("NKEURLFT1VZ2") && k("NUITKBL") && k("NZGD"))
        || (!k("NKEUR3VZ2") && !k("NKEURLFT1VZ2") && k("DEKLEV"));

    u.dekkingWIBL = false;
    u.dekkingWIBOL = false;
    if (!k("NDEKLEV") && k("DEKLEV")) {
        if (k("WIBL"))
            u.dekkingWIBL = true;
        else if (k("WIBOL"))
            u.dekkingWIBOL = true;
    }
}

} // namespace onderlinge

// ---- The capital calculation ---------------------------------------------------------------------------

namespace {

constexpr double kOnderlingeMaximum = 750000;

QString onderlingeMaximumTekst()
{
    // "########,##0": the user's thousands separator, no decimals.
    return ProgramFormatT().getal(kOnderlingeMaximum, 0);
}

bool isOnderlingeSleutel31(const QString &aSleutel)
{
    return aSleutel == QLatin1String("31") || aSleutel == QLatin1String("2-31");
}

bool isOnderlingeSleutel30(const QString &aSleutel)
{
    return aSleutel == QLatin1String("30") || aSleutel == QLatin1String("2-30");
}

} // namespace

QString OnderlingeKapitaalT::voorbeeldKapitaalNulTekst()
{
    return QStringLiteral("Het voorbeeldkapitaal van de verzekering is 0. Hierdoor kan er geen berekening worden gemaakt.");
}

QString OnderlingeKapitaalT::garantieKapitaalTeHoogTekst()
{
    return QStringLiteral("Het hoogste garantiekapitaal mag maximaal € ") + onderlingeMaximumTekst() + QStringLiteral(" zijn");
}

QString OnderlingeKapitaalT::risicoDekkingTeGrootTekst()
{
    return QStringLiteral("De risicodekking mag niet groter zijn dan € ") + onderlingeMaximumTekst() + QLatin1Char('.');
}

OnderlingeKapitaalT::OnderlingeKapitaalT(OnderlingeBaseBBT &aModule, onderlinge::SessieT &aSessie,
                                         const onderlinge::KapitaalSleutelT &aSleutel, int anAantal)
    : fModule(aModule), fSessie(aSessie), fSleutel(aSleutel), fAantal(anAantal)
{
}

int OnderlingeKapitaalT::bereken()
{
    return fSleutel.vast ? berekenVast() : berekenIteratief();
}

double OnderlingeKapitaalT::risicoBedrag() const
{
    const VerzekeringBlackboxT::InvoerT &in = fModule.invoer();
    if (fAantal == 2)
        return std::max(in.invoerClientBedrag, in.invoerPartnerBedrag);
    return fModule.eersteIsPartner() ? in.invoerPartnerBedrag : in.invoerClientBedrag;
}

int OnderlingeKapitaalT::vraagSjabloon(const QString &aCode)
{
    const int r = fSessie.bepaalProductInvoer(aCode, fAantal, QStringLiteral("PRM"), fModule.ProductGroep(),
                                              fModule.invoer().invoerBedrijfsSparen);
    if (r == 0)
        return 0;
    return fModule.mislukt(r == PD_TE_LANG ? AntwoordTeLangTekst(fModule.BibliotheekNaam(), onderlinge::kGebiedGrootte)
                                                   : QStringLiteral("Fout tijdens de aanroep van de onderlinge "
                                                                    "rekenmodule.(BepaalInvoerFunction)"));
}

int OnderlingeKapitaalT::rekenTweede(const QString &aCode)
{
    return fModule.verwerkResultaat(fSessie.bereken(aCode, true));
}

int OnderlingeKapitaalT::berekenVast()
{
    const double g = fModule.invoer().invoerGarantieKapitaal;
    const QString &s = fSleutel.sleutel;
    bool gelukt = false;
    if (isOnderlingeSleutel31(s))
        gelukt = fModule.vulInvoer(true, fSleutel.percentage, fSleutel.risicoBedrag, true);
    else
        gelukt = fModule.vulInvoer(true, 0, g, s == QLatin1String("76"));
    if (!gelukt)
        return fModule.mislukt(OnderlingeBaseBBT::teLangTekst());
    if (vraagSjabloon(fModule.fProductCode) != 0 || rekenTweede(fModule.fProductCode) != 0)
        return 1;
    AntwoordT waarden(onderlinge::uitGebied(GebiedenT::familie().resultaatWaarden));
    if (!waarden.heeft(QStringLiteral("BEDRAG_PREMIE_PERIODIEK")))
        return fModule.mislukt(OntbrekendAntwoordTekst(fModule.BibliotheekNaam(), QStringLiteral("BEDRAG_PREMIE_PERIODIEK")));
    leesUit(waarden);
    return 0;
}

int OnderlingeKapitaalT::berekenIteratief()
{
    const VerzekeringBlackboxT::InvoerT &in = fModule.invoer();
    const double k = in.invoerKapitaal;
    // The rounds divide by the target capital.
    if (!(k > 0))
        return fModule.mislukt(QStringLiteral("Er is geen doelkapitaal opgegeven."));
    if (fModule.berekenEnkel(fSessie, fAantal) != 0)
        return 1;
    const double x0 = fModule.voorbeeldKapitaalNaarKeuze(AntwoordT(onderlinge::uitGebied(GebiedenT::familie().resultaatWaarden)));
    if (x0 == 0)
        return fModule.mislukt(voorbeeldKapitaalNulTekst());

    double c = k / x0 * k;
    double cVorig = c;
    double xVorig = x0;
    double xLaatst = 0;
    double s = x0 / k;
    QString sleutel = fModule.fSleutel;
    QString code = fModule.fProductCode;

    if (!fModule.fRestitutie) {
        const double p = risicoBedrag() / c * 100;
        if (p > 101) {
            const double v = 100 / p;
            if (v < 0.1 || v > 0.99)
                return fModule.mislukt(QStringLiteral("Risicodekking is te hoog."));
            if (std::max(in.invoerClientBedrag, in.invoerPartnerBedrag) > kOnderlingeMaximum)
                return fModule.mislukt(risicoDekkingTeGrootTekst());
            sleutel = fAantal == 2 ? QStringLiteral("2-31") : QStringLiteral("31");
            code.clear();
            for (const OnderlingeBaseBBT::ProductLijstItemT &item : fModule.fProducten)
                if (item.naam == sleutel) {
                    code = item.code;
                    break;
                }
            if (code.isEmpty())
                return fModule.mislukt(QStringLiteral("Het product met tariefsleutel \"") + sleutel
                                       + QStringLiteral("\" komt niet voor in de productlijst van Onderlinge 's "
                                                        "Gravenhage."));
        }
        if (p < 90)
            return fModule.mislukt(QStringLiteral("Risicodekking is te laag."));
    }
    fModule.fSleutel = sleutel;
    fModule.fProductCode = code;
    if (isOnderlingeSleutel30(sleutel)) {
        c = k;
        cVorig = 0;
        xVorig = 0;
    }

    // The insured person's amount, which the percentage of a "31" key is
    // taken of: the partner's when the partner is insured alone.
    const double eigenBedrag = fModule.eersteIsPartner() ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    for (int ronde = 1; ronde <= 3; ++ronde) {
        if (vraagSjabloon(code) != 0)
            return 1;
        bool gevuld = false;
        if (isOnderlingeSleutel31(sleutel))
            gevuld = fModule.vulInvoer(true, c / eigenBedrag * 100, risicoBedrag(), true);
        else
            gevuld = fModule.vulInvoer(true, s, c, false);
        if (!gevuld)
            return fModule.mislukt(OnderlingeBaseBBT::teLangTekst());
        if (rekenTweede(code) != 0)
            return 1;
        const double x =
            fModule.voorbeeldKapitaalNaarKeuze(AntwoordT(onderlinge::uitGebied(GebiedenT::familie().resultaatWaarden)));
        if (xLaatst != 0)
            xVorig = xLaatst;
        xLaatst = x;
        const double afwijking = std::abs(k - x) / k;
        bool laatste = false;
        if (afwijking >= 0.01) {
            s = std::abs((xVorig - x) / (k - cVorig));
            // A slope that cannot be computed ends the rounds as a flat one.
            if (!std::isfinite(s))
                s = 0;
            if (s != 0)
                c = c - (x - k) / s;
            else
                laatste = true;
        }
        cVorig = c;
        fModule.uitvoerDirect().uitvoerKapitaal = x;
        if (laatste || afwijking <= 0.01)
            break;
    }
    if (c > kOnderlingeMaximum)
        return fModule.mislukt(garantieKapitaalTeHoogTekst());
    AntwoordT waarden(onderlinge::uitGebied(GebiedenT::familie().resultaatWaarden));
    if (!waarden.heeft(QStringLiteral("BEDRAG_PREMIE_PERIODIEK")))
        return fModule.mislukt(OntbrekendAntwoordTekst(fModule.BibliotheekNaam(), QStringLiteral("BEDRAG_PREMIE_PERIODIEK")));
    leesUit(waarden);
    return 0;
}

void OnderlingeKapitaalT::leesUit(AntwoordT &w)
{
    const VerzekeringBlackboxT::InvoerT &in = fModule.invoer();
    VerzekeringBlackboxT::UitvoerT &u = fModule.uitvoerDirect();
    OnderlingeUitvoerT &o = fModule.fUitvoer;
    const auto waarde = [&](const char *aNaam) { return w.waarde(QString::fromLatin1(aNaam)); };
    const auto datum = [&](const char *aNaam) { return w.datum(QString::fromLatin1(aNaam)).value_or(0); };

    // The waiver covers follow the exchange's order of the insured persons.
    const bool p1 = fModule.eersteIsPartner();
    const bool vrijstelling1 = p1 ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient;
    const bool vrijstelling2 = !p1 && in.invoerPremievrijstellingAOPartner;
    o.premieVrijstelling[0] = waarde("PREMIE_IS_1E_VERZEKERDE");
    o.premieVrijstelling[1] = waarde("PREMIE_IS_2E_VERZEKERDE");
    if (o.premieVrijstelling[0] > 0)
        o.eindePremieVrijstelling[0] = datum("DATUM_EINDE_PREMIEBETALING_IS_1E_VERZEKERDE");
    if (o.premieVrijstelling[1] > 0)
        o.eindePremieVrijstelling[1] = datum("DATUM_EINDE_PREMIEBETALING_IS_2E_VERZEKERDE");
    u.uitvoerPremie = waarde("BEDRAG_PREMIE_PERIODIEK") + (vrijstelling1 ? o.premieVrijstelling[0] : 0)
        + (vrijstelling2 ? o.premieVrijstelling[1] : 0);

    const double keuze = fModule.voorbeeldKapitaalNaarKeuze(w);
    u.uitvoerKapitaal = keuze;
    o.voorbeeldKapitaal4 = w.tweedeWaarde(QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB"));
    u.uitvoerKapitaal3 = waarde("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE");
    o.voorbeeldKapitaalHistorisch = u.uitvoerKapitaal3;
    u.uitvoerKapitaal2 = waarde("VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE");
    o.voorbeeldKapitaal2 = waarde("BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE");
    u.uitvoerGarantieKapitaal = waarde("GEGARANDEERD_KAPITAAL");
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    o.winstPercentage60 = waarde("GEM_HIST_WINST_PERCENTAGE_60_PROCENT");
    o.productRendement60 = waarde("PRODUCTRENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE");
    o.winstPercentageHistorisch = waarde("GEM_HIST_WINST_PERCENTAGE");
    o.premieKinderdekking = waarde("PREMIE_KINDERDEKKING");
    o.voorbeeldWinstKapitaalHistorisch = waarde("VOORBEELDWINSTKAPITAAL_GEM_HIST_WINST_PERCENTAGE");
    o.voorbeeldWinstKapitaal60 = waarde("VOORBEELDWINSTKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE");
    o.voorbeeldWinstKapitaal4 = waarde("VOORBEELDWINSTKAPITAAL_WINST_PERCENTAGE_FB");
    o.winstPercentage4 = w.tweedeWaarde(QStringLiteral("WINST_PERCENTAGE_FB"));
    o.productRendement4 = waarde("PRODUCTRENDEMENT_WINST_PERCENTAGE_FB");
    o.percentageVoorbeeldKapitaal4 = waarde("PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB");
    o.percentageVoorbeeldKapitaalHistorisch = waarde("PERCENTAGE_VOORBEELDKAPITAAL_GEM_HIST_WINST");
    o.percentageVoorbeeldKapitaal60 = waarde("PERCENTAGE_VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST");
    const double inleg = waarde("TOTALE_INLEG_VERZEKERING");
    o.totaleInleg = {inleg, inleg, inleg};
    o.brutoRendementHistorisch = waarde("BRUTORENDEMENT_GEM_HIST_WINST_PERCENTAGE");
    o.brutoRendement60 = waarde("BRUTORENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE");
    o.brutoRendement4 = waarde("BRUTORENDEMENT_WINST_PERCENTAGE_FB");
    o.brutoRendementGarantie = waarde("BRUTORENDEMENT_GEGARANDEERD_KAPITAAL");
    o.kostenVerzekering = waarde("KOSTEN_VERZEKERING");
    o.risicoIndicatie = w.tekst(QStringLiteral("RISICO_INDICATIE_FB"));
    o.afsluitProvisieTP = waarde("AFSLUITPROVISIE_TP_BELONINGSTRANSPARANTIE");
    o.doorlopendeProvisieTP = waarde("DOORLOPENDE_PROVISIE_TP_BELONINGSTRANSPARANTIE");
    o.aantalKerenTP = waarde("AANTAL_KEREN_DOORLPROV_TP");
    o.eindeProvisieTP = datum("DATUM_EIND_PROV_TP");
    o.afsluitProvisieKeten = waarde("AFSLUITPROVISIE_KETEN_BELONINGSTRANSPARANTIE");
    o.doorlopendeProvisieKeten = waarde("DOORLOPENDE_PROVISIE_KETEN_BELONINGSTRANSPARANTIE");
    o.aantalKerenKeten = waarde("AANTAL_KEREN_DOORLPROV_KETEN");
    o.eindeProvisieKeten = datum("DATUM_EIND_PROV_KETEN");
    o.totaleKosten = w.tweedeWaarde(QStringLiteral("TOTALE_KOSTEN"));
    o.eersteKostenAanbieder = waarde("EERSTE_KOSTEN_AANBIEDER");
    o.eersteKostenBemiddelaar = waarde("EERSTE_KOSTEN_BEMIDDELAAR");
    o.doorlopendeKostenAanbieder = waarde("DOORLOPENDE_KOSTEN_AANBIEDER");
    o.doorlopendeKostenBemiddelaar = waarde("DOORLOPENDE_KOSTEN_BEMIDDELAAR");
    o.nettoRendementZonderKosten = waarde("NETTORENDEMENT_ZONDER_KOSTEN");
    o.gemiddeldeKostenPercentage = waarde("GEMIDDELDE_JAARLIJKSE_KOSTENPERCENTAGE");
    o.bedrijfsSparen = in.invoerBedrijfsSparen;
    o.metDoelkapitaal = in.invoerMetDoelkapitaal;
    o.doelkapitaalBedrag = in.invoerDoelkapitaalBedrag;
    o.keuringNodig =
        w.tekst(QStringLiteral("GEZONDHEIDSWAARBORG_1E_VERZEKERDE")).trimmed().compare(QLatin1String("keuring"), Qt::CaseInsensitive) == 0
        ? 1
        : 0;
    if (fAantal == 2) {
        o.premieDubo = {waarde("PREMIE_DUBO_1E_VERZEKERDE"), waarde("PREMIE_DUBO_2E_VERZEKERDE")};
    } else {
        const double eerste = waarde("PREMIE_DUBO_1E_VERZEKERDE");
        o.premieDubo = {eerste != 0 ? eerste : waarde("PREMIE_DUBO"), 0};
    }
    if (isOnderlingeSleutel30(fModule.fSleutel)) {
        if (in.invoerClientVerzekerd)
            u.uitvoerGarantieKapitaalClient = in.invoerClientBedrag;
        if (in.invoerPartnerVerzekerd)
            u.uitvoerGarantieKapitaalPartner = in.invoerPartnerBedrag;
    } else {
        if (in.invoerClientVerzekerd)
            u.uitvoerGarantieKapitaalClient = u.uitvoerGarantieKapitaal;
        if (in.invoerPartnerVerzekerd)
            u.uitvoerGarantieKapitaalPartner = u.uitvoerGarantieKapitaal;
    }
    u.uitvoerProductRendementGemiddeld = waarde("GEM_HIST_WINST_PERCENTAGE");
    u.uitvoerProductRendementPessimistisch = waarde("PERCENTAGE_PRODUCTRENDEMENT_REKENRENTE");
    u.uitvoerProductRendementStandaard = waarde("PERCENTAGE_PREMIE_REKENRENTE");
    u.uitvoerProductRendementKeuze = waarde("PRODUCTRENDEMENT_GEM_HIST_WINST_PERCENTAGE");
    o.productOmschrijving = w.tekst(QStringLiteral("OMSCHRIJVING_PRODUCT"));
    o.tariefSleutel = fModule.fSleutel;
    u.uitvoerTariefcode = fModule.fSleutel;
    o.rekenrente = fModule.fRekenrente;
    o.netpricing = in.invoerNetpricing;
    o.inbouwProvisiePercentage = fModule.fProvisie.inbouwPercentage;
    o.ketenCode = fModule.fProvisie.ketenCode.trimmed().isEmpty() ? QStringLiteral("NKETEN") : fModule.fProvisie.ketenCode;
    onderlinge::leesClausules(AntwoordT(onderlinge::uitGebied(GebiedenT::familie().resultaatCodes)), o);

    fModule.leesJaarResultaten(w);
    BlackBoxJaarResultaatT &totaal = fModule.uitvoerTotaalResultaat();
    totaal.Jaar = in.invoerMaandenLooptijd / 12 + (in.invoerMaandenLooptijd % 12 != 0 ? 1 : 0);
    totaal.KapitaalKeuze = keuze;

    // A warning of the library: shown once, at the end (the comparison shows
    // nothing), and not left in the message.
    if (fModule.fMeldingNiveau == QLatin1String("1")) {
        if (!in.invoerVanuitVergelijker)
            VerzekeringBlackboxT::toonMelding(fModule.fMeldingTekst, QString(), VerzekeringBlackboxT::MeldingSoortT::Waarschuwing);
        fModule.fMeldingTekst.clear();
        fModule.foutmelding.clear();
    }
}
