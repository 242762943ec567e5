#include "insurers/tielutrecht/TielUtrechtBase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "insurers/generic/Termijnen.h"
#include "insurers/tielutrecht/TielUtrechtBibliotheek.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"

#include <vector>

using namespace tielutrecht;

namespace {

const QString kRegeleinde = QStringLiteral("\r\n");

QString tuTermijnWoord(int aTermijn)
{
    switch (aTermijn) {
    case 1: return QStringLiteral("MAAND");
    case 3: return QStringLiteral("KWARTAAL");
    case 4: return QStringLiteral("HALFJAAR");
    case 5: return QStringLiteral("JAAR");
    default: return QString();
    }
}

// The parenthesised lines of a group, each as its words.
std::vector<QStringList> tuRegels(const QString &aGroep)
{
    std::vector<QStringList> regels;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = aGroep.indexOf(u'(', pos);
        if (open < 0)
            break;
        const qsizetype sluit = aGroep.indexOf(u')', open + 1);
        const qsizetype eind = sluit < 0 ? aGroep.size() : sluit;
        regels.push_back(splitsWoorden(aGroep.mid(open + 1, eind - open - 1)));
        if (sluit < 0)
            break;
        pos = sluit + 1;
    }
    return regels;
}

// A UTF-16 buffer of blanks with its terminating zero.
std::vector<TarvoUtf16> tuBuffer(int aLengte)
{
    std::vector<TarvoUtf16> buffer(std::size_t(aLengte) + 1, TarvoUtf16(u' '));
    buffer.back() = 0;
    return buffer;
}

QString tuTekst(const std::vector<TarvoUtf16> &aBuffer)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(aBuffer.data()));
}

} // namespace

BBTielUtrechtBaseT::BBTielUtrechtBaseT(ProductDb &aDb)
    : VerzekeringBlackboxT(aDb), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

BBTielUtrechtBaseT::~BBTielUtrechtBaseT() = default;

VerzekeringModuleInfoT BBTielUtrechtBaseT::klasseInfo()
{
    VerzekeringModuleInfoT i;
    i.naam = QStringLiteral("Tiel Utrecht Base");
    i.maatschappijNaam = QStringLiteral("De Goudse Verzekeringen B.V.");
    i.maatschappijId = 4;
    return i;
}

void BBTielUtrechtBaseT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.ProvisieCodes.clear();
    i.RendementToelichting = QStringLiteral("Bruto rendement (dus voor aftrek van beheerskosten van de fondsen)");
    i.MaxDekkingsPercentage = 90;
}

QString BBTielUtrechtBaseT::TeLangTekst()
{
    return QStringLiteral("De opdracht voor de rekenmodule van De Goudse is langer dan %1 tekens en kan niet "
                          "worden verstuurd.")
        .arg(kMaxCommando);
}

QString BBTielUtrechtBaseT::NietGevondenTekst() const
{
    return QStringLiteral("Het bestand ") + (fBibliotheekMap.isEmpty() ? GetModuleMap() : fBibliotheekMap)
           + BibliotheekNaam() + QStringLiteral(" is niet gevonden. Berekeningen voor De Goudse zijn onmogelijk.");
}

// ---- Calling the module ----------------------------------------------------------------

bool BBTielUtrechtBaseT::laadRekenmodule()
{
    if (!RekenmoduleGeladen) {
        RekenmoduleGeladen = true;
        const QString pad = ZoekInMap(GetModuleMap(), BibliotheekNaam());
        fBibliotheekMap = pad.isEmpty() ? GetModuleMap() : MapVan(pad);
        if (!pad.isEmpty() && fBibliotheek->laad(pad, {TU_INGANG_BBMAIN}))
            return true;
        MeldLaadFout(NietGevondenTekst(), fBibliotheek->reden());
    }
    if (fBibliotheek->geladen())
        return true;
    foutmelding = NietGevondenTekst();
    return false;
}

BBTielUtrechtBaseT::BBMainAntwoordT BBTielUtrechtBaseT::roepBBMain(const QString &aCommando)
{
    std::vector<TarvoUtf16> invoerBuffer(aCommando.utf16(), aCommando.utf16() + aCommando.size() + 1);
    std::vector<TarvoUtf16> uitvoer = tuBuffer(TU_UITVOER_LENGTE);
    std::vector<TarvoUtf16> indicatie = tuBuffer(TU_INDICATIE_LENGTE);
    std::vector<TarvoUtf16> melding = tuBuffer(TU_FOUTTEKST_LENGTE);
    BBMainAntwoordT a;
    a.resultaat = fBibliotheek->functie<BBMAINF>(TU_INGANG_BBMAIN)(
        invoerBuffer.data(), uitvoer.data(), int32_t(uitvoer.size()), indicatie.data(), int32_t(indicatie.size()),
        melding.data(), int32_t(melding.size()));
    if (a.resultaat == TARVO_ANTWOORD_GEREED) {
        a.uitvoer = tuTekst(uitvoer);
        a.indicatie = tuTekst(indicatie);
        a.melding = tuTekst(melding);
    }
    return a;
}

int BBTielUtrechtBaseT::roepRekenmoduleAan()
{
    if (!laadRekenmodule())
        return 1;
    // A command the module's buffer cannot hold is refused whole: a cut
    // command would lose its closing parenthesis and its last elements.
    if (fInvoertekst.size() > kMaxCommando)
        return weiger(TeLangTekst());
    const QString commando =
        (QStringLiteral("(") + fInvoertekst + QStringLiteral(")") + kRegeleinde).leftJustified(TU_INVOER_LENGTE, u' ');
    UitwisselLogT::schrijfTekst(QStringLiteral("Goudse.in"), commando);
    if (BlackboxDebug())
        toonMelding(QStringLiteral("Invoer:") + kRegeleinde + commando);

    const BBMainAntwoordT antwoord = roepBBMain(commando);
    if (antwoord.resultaat == TARVO_ANTWOORD_TE_LANG)
        return weiger(AntwoordTeLangTekst(BibliotheekNaam(), TU_UITVOER_LENGTE));
    if (antwoord.resultaat != TARVO_ANTWOORD_GEREED)
        return weiger(GeenAntwoordTekst(BibliotheekNaam()));
    fUitvoertekst = antwoord.uitvoer;
    fFoutIndicatie = antwoord.indicatie;

    UitwisselLogT::schrijfTekst(QStringLiteral("Goudse.uit"), fUitvoertekst);
    if (BlackboxDebug())
        toonMelding(QStringLiteral("Invoer:") + kRegeleinde + fUitvoertekst);
    if (!fFoutIndicatie.trimmed().isEmpty())
        return weiger(QStringLiteral("Fout in rekenmodule: deze berekening kan niet worden uitgevoerd.") + kRegeleinde
                      + QStringLiteral("De rekenmodule geeft deze foutmelding: ") + antwoord.melding.trimmed());
    return 0;
}

int BBTielUtrechtBaseT::rekenEnLees()
{
    foutmelding.clear();
    if (CheckAlgemeen() != 0)
        return 1;
    if (invoer().invoerProvisieModus == 1)
        return weiger(QStringLiteral("De rekenmodule van De Goudse kan niet rekenen zonder provisie "
                                     "(provisiemodus 1)."));
    const int resultaat = roepRekenmoduleAan();
    BlackboxLog(QStringLiteral("uitvoer: ") + fUitvoertekst);
    if (resultaat != 0 || checkuitvoer() != 0)
        return resultaat;
    try {
        leesUitvoer();
    } catch (const OnleesbaarWoordT &e) {
        return weiger(OnleesbaarAntwoordTekst(BibliotheekNaam(),
                                              QStringLiteral("\"%1\" is geen getal").arg(e.woord)));
    }
    return 0;
}

QString BBTielUtrechtBaseT::GetVersie() const
{
    // The version is asked of the module itself, which loads it on first use.
    auto &self = const_cast<BBTielUtrechtBaseT &>(*this);
    if (!self.laadRekenmodule())
        return QStringLiteral("0.0.0.0");
    const BBMainAntwoordT bbmain = self.roepBBMain(QStringLiteral("((NAME BBOXINFO))"));
    const QString antwoord = bbmain.resultaat == TARVO_ANTWOORD_GEREED ? bbmain.uitvoer : QString();
    const qsizetype sleutel = antwoord.indexOf(QStringLiteral("VERSIE"));
    const qsizetype eind = sleutel < 0 ? -1 : antwoord.indexOf(u')', sleutel);
    if (sleutel < 0 || eind < 0)
        return QStringLiteral("Fout in uitlezen versienummer van de rekenmodule Goudse");
    return antwoord.mid(sleutel + 7, eind - sleutel - 7);
}

// ---- The command -----------------------------------------------------------------------

void BBTielUtrechtBaseT::regel(const QString &anElement)
{
    fInvoertekst += anElement + kRegeleinde;
}

void BBTielUtrechtBaseT::beginCommando(const QString &aNaam)
{
    fFormaat = CommandoFormaatT(ProgramFormatSettings());
    fInvoertekst.clear();
    regel(QStringLiteral("(NAME ") + aNaam + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulPeriode()
{
    const InvoerT &in = invoer();
    regel(QStringLiteral("(INGDATUM ") + fFormaat.datum(in.invoerAanvangstDatum) + QStringLiteral(")"));
    regel(QStringLiteral("(EINDDATUM ") + fFormaat.datum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum))
          + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulTermijn()
{
    regel(QStringLiteral("(TERM ") + tuTermijnWoord(invoer().invoerPremieTermijn) + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulKapitaal()
{
    regel(QStringLiteral("(KAPITAAL ") + fFormaat.getal(invoer().invoerKapitaal) + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulPremie()
{
    regel(QStringLiteral("(LPREMIE ") + fFormaat.getal(invoer().invoerPremie) + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulKoopsom()
{
    regel(QStringLiteral("(KOOPSOM ") + fFormaat.getal(GetAanvangsStortingTotaal()) + QStringLiteral(")"));
}

void BBTielUtrechtBaseT::vulHoogLaagFactor()
{
    regel(QStringLiteral("(FACTHL ") + fFormaat.getal(invoer().invoerHoogLaagVerhouding) + QStringLiteral(")"));
}

int BBTielUtrechtBaseT::bouwInvoer()
{
    beginCommando(getQuoteNaam());
    vulVerzekerden();
    const InvoerT &in = invoer();
    const auto vrijstelling = [&](bool aClient) {
        const QString &klasse = aClient ? in.invoerBeroepsklasseClient : in.invoerBeroepsklassePartner;
        const bool metKlasse = !klasse.trimmed().isEmpty() && klasse.trimmed() != QStringLiteral("0");
        const bool eerste = aClient || !in.invoerClientVerzekerd;
        regel(QStringLiteral("(AS VERZEKERDE") + (eerste ? u'1' : u'2') + u' '
              + (metKlasse ? QStringLiteral("TARIEFB AOD9") : QStringLiteral("TARIEFA AOD9")) + u')');
    };
    if (in.invoerClientVerzekerd && in.invoerPremievrijstellingAOClient)
        vrijstelling(true);
    if (in.invoerPartnerVerzekerd && in.invoerPremievrijstellingAOPartner)
        vrijstelling(false);
    vulDekking();
    vulPeriode();
    vulFondsen();
    vulProductNaam();
    vulTermijn();
    return 0;
}

void BBTielUtrechtBaseT::vulVerzekerden()
{
    const InvoerT &in = invoer();
    const auto verzekerde = [&](const char *aSleutel, int aGeslacht, TDateTime aGeboorte, int aRookgedrag) {
        regel(QLatin1String(aSleutel) + (aGeslacht == 0 ? QStringLiteral("M ") : QStringLiteral("V "))
              + fFormaat.datum(aGeboorte) + (aRookgedrag == 3 || aRookgedrag == 4 ? QStringLiteral(" S") : QStringLiteral(" N"))
              + u')');
    };
    if (in.invoerClientVerzekerd)
        verzekerde("(VERZEKERDE1 ", in.invoerGeslachtClient, in.invoerGeboorteDatumClient, in.invoerRookgedragClient);
    if (in.invoerPartnerVerzekerd)
        verzekerde(in.invoerClientVerzekerd ? "(VERZEKERDE2 " : "(VERZEKERDE1 ", in.invoerGeslachtPartner,
                   in.invoerGeboorteDatumPartner, in.invoerRookgedragPartner);
}

double BBTielUtrechtBaseT::fondsRendement(const BlackBoxFondsT &aFonds) const
{
    const double grens = aFonds.GetHistorischRendement() + aFonds.GetBeheerskosten();
    return invoer().invoerRendement > grens ? grens : invoer().invoerRendement;
}

// ---- Calculations ----------------------------------------------------------------------

int BBTielUtrechtBaseT::kapitaalOfPremie(int aCheck, const std::function<void()> &aElementen)
{
    toonInvoer();
    ClearUitvoer();
    if (aCheck != 0 || bouwInvoer() != 0)
        return 1;
    aElementen();
    return rekenEnLees();
}

int BBTielUtrechtBaseT::berekenKapitaal()
{
    toonInvoer();
    ClearUitvoer();
    if (CheckBerekenKapitaal() != 0 || bouwInvoer() != 0)
        return 1;
    InvoerT &in = invoerDirect();
    const int perJaar = betalingenPerJaar(in.invoerPremieTermijn);
    if (in.invoerHoogLaagConstructie && in.invoerHoogLaagVerhouding > 1 && perJaar > 0) {
        if (in.invoerPremie != 0 && in.invoerAanvangsStortingZonderInbreng == 0)
            in.invoerAanvangsStortingZonderInbreng = in.invoerPremie * perJaar * (in.invoerHoogLaagVerhouding - 1);
        else if (in.invoerPremie == 0 && GetAanvangsStorting(true) != 0)
            in.invoerPremie = GetAanvangsStorting(true) / (in.invoerHoogLaagVerhouding - 1) / perJaar;
    }
    if (in.invoerPremie != 0)
        vulPremie();
    if (GetAanvangsStortingTotaal() != 0)
        vulKoopsom();
    fInvoertekst += QStringLiteral("(KAPITAAL CALCIT) ");
    return rekenEnLees();
}

int BBTielUtrechtBaseT::berekenPremie()
{
    const int resultaat = kapitaalOfPremie(CheckBerekenPremie(), [this] {
        vulKapitaal();
        if (invoer().invoerAanvangsStortingZonderInbreng != 0)
            vulKoopsom();
        fInvoertekst += QStringLiteral("(LPREMIE CALCIT) ");
        BlackboxLog(QStringLiteral("Start berekening ") + fInvoertekst);
    });
    BlackboxLog(QStringLiteral("Berekening klaar"));
    return resultaat;
}

int BBTielUtrechtBaseT::berekenPremieEenmalig()
{
    return kapitaalOfPremie(CheckBerekenPremieEenmalig(), [this] {
        vulKapitaal();
        vulPremie();
        fInvoertekst += QStringLiteral("(KOOPSOM CALCIT) ");
    });
}

int BBTielUtrechtBaseT::berekenPremieenpremieEenmalig()
{
    return kapitaalOfPremie(CheckBerekenPremieenpremieEenmalig(), [this] {
        vulKapitaal();
        vulHoogLaagFactor();
        fInvoertekst += QStringLiteral("(LPREMIE CALCIT) (KOOPSOM CALCIT) ");
    });
}

int BBTielUtrechtBaseT::berekenPremieDepot()
{
    BlackboxLog(QStringLiteral("berekendepot"));
    toonInvoer();
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    if (in.invoerPremieTermijn != 5)
        return weiger(QStringLiteral("Depotbedrag alleen te berekenen indien premietermijn jaar is"));
    beginCommando(QStringLiteral("DEPOTCAL"));
    vulPeriode();
    regel(QStringLiteral("(INTEREST ") + fFormaat.getal(in.invoerPremieDepotRente) + u')');
    regel(in.invoerDepotSoort == 5 ? QStringLiteral("(DEPOTTYPE VAST)") : QStringLiteral("(DEPOTTYPE VARIABEL)"));
    vulPremie();
    vulKoopsom();
    if (in.invoerPremieDepotLooptijdMaanden == 0)
        in.invoerPremieDepotLooptijdMaanden = in.invoerMaandenLooptijd;
    regel(QStringLiteral("(DUUR ") + fFormaat.getal(in.invoerPremieDepotLooptijdMaanden / 12.0) + u')');
    regel(QStringLiteral("(DEPOT CALCIT)"));
    return rekenEnLees();
}

void BBTielUtrechtBaseT::bouwLijfrente(const QString &aBedragElement)
{
    const InvoerT &in = invoer();
    beginCommando(QStringLiteral("LIJFRIND"));
    const auto geslacht = [](int aCode) { return aCode != 0 ? QStringLiteral("V ") : QStringLiteral("M "); };
    regel(QStringLiteral("(VERZEKERDE1 ") + geslacht(in.invoerLijfrenteGeslacht1)
          + fFormaat.datum(in.invoerLijfrenteGeboorteDatum1) + u')');
    if (in.invoerLijfrenteAantalVerz == 2) {
        regel(QStringLiteral("(VERZEKERDE2 ") + geslacht(in.invoerLijfrenteGeslacht2)
              + fFormaat.datum(in.invoerLijfrenteGeboorteDatum2) + u')');
        regel(in.invoerLijfrenteOvergangLangsLevende != 0 ? QStringLiteral("(OVERGANG 100 100)")
                                                          : QStringLiteral("(OVERGANG 70 70)"));
    }
    if (!in.invoerLijfrenteLevenslang)
        regel(QStringLiteral("(DUUR %1)").arg(in.invoerLijfrenteDuurInMaanden / 12));
    regel(QStringLiteral("(INTEREST ") + fFormaat.getal(in.invoerLijfrenteRekenrente) + u')');
    regel(aBedragElement);
    regel(QStringLiteral("(INGDATUM ") + fFormaat.datum(in.invoerLijfrenteBeginDatumUitkering) + u')');
    regel(QStringLiteral("(EFFDAT ") + fFormaat.datum(in.invoerlijfrenteBegindatumOpbouw) + u')');
}

std::optional<double> BBTielUtrechtBaseT::berekenLijfrenteBijKoopsom(double aKoopsom)
{
    bouwLijfrente(QStringLiteral("(KOOPSOM ") + CommandoFormaatT(ProgramFormatSettings()).getal(aKoopsom) + u')');
    if (roepRekenmoduleAan() != 0)
        return std::nullopt;
    try {
        return leesJaarrente();
    } catch (const OnleesbaarWoordT &e) {
        weiger(OnleesbaarAntwoordTekst(BibliotheekNaam(), QStringLiteral("\"%1\" is geen getal").arg(e.woord)));
        return std::nullopt;
    }
}

int BBTielUtrechtBaseT::berekenLijfrenteKoopsom()
{
    toonInvoer();
    ClearUitvoer();
    if (berekenKapitaal() != 0) {
        foutmelding = QStringLiteral("Berekening van het voor Lijfrente benodigde opgebouwde kapitaal, is mislukt.")
                      + kRegeleinde + foutmelding;
        return 1;
    }
    leesKapitaal();
    if (CheckLijfrente() != 0)
        return 1;
    const BlackBoxJaarResultaatT eind = uitvoerTotaalResultaat();
    UitvoerT &o = uitvoerDirect();
    // Each payment is stored only when its call succeeded: a failed call
    // ends the calculation with the module's message.
    const std::pair<double *, double> uitkeringen[] = {
        {&o.uitvoerLijfrenteUitkering, o.uitvoerKapitaal},
        {&o.uitvoerLijfrenteUitkeringPessimistisch, eind.KapitaalPessimistisch},
        {&o.uitvoerLijfrenteUitkeringGemiddeld, eind.KapitaalGemiddeld},
        {&o.uitvoerLijfrenteUitkeringStandaard, eind.KapitaalStandaard},
    };
    for (const auto &[veld, koopsom] : uitkeringen) {
        const std::optional<double> uitkering = berekenLijfrenteBijKoopsom(koopsom);
        if (!uitkering)
            return 1;
        *veld = *uitkering;
    }
    return 0;
}

int BBTielUtrechtBaseT::berekenLijfrentePremie()
{
    toonInvoer();
    ClearUitvoer();
    if (CheckLijfrenteUitkering() != 0)
        return 1;
    bouwLijfrente(QStringLiteral("(JAARRENTE ") + CommandoFormaatT(ProgramFormatSettings()).getal(
                                                      invoer().invoerLijfrenteUitkering)
                  + u')');
    const int resultaat = roepRekenmoduleAan();
    if (resultaat != 0)
        return resultaat;
    try {
        leesLijfrenteKoopsom();
        uitvoerDirect().uitvoerLijfrenteUitkering = leesJaarrente();
    } catch (const OnleesbaarWoordT &e) {
        return weiger(OnleesbaarAntwoordTekst(BibliotheekNaam(), QStringLiteral("\"%1\" is geen getal").arg(e.woord)));
    }
    return 0;
}

// ---- The answer ------------------------------------------------------------------------

void BBTielUtrechtBaseT::leesUitvoer()
{
    leesKapitaal();
    leesKoopsom();
    leesPremie();
    leesRendementen();
    leesDepot();
    vulVerloop();
    leesHoogLaagFactor();
}

void BBTielUtrechtBaseT::leesKapitaal()
{
    const QString kapitaal = zoekGroep(QStringLiteral("KAPITAAL ("), fUitvoertekst);
    UitvoerT &o = uitvoerDirect();
    o.uitvoerKapitaal = woordVanGroep(QStringLiteral("USR"), kapitaal, 1).value_or(invoer().invoerKapitaal);
    BlackBoxJaarResultaatT &t = uitvoerTotaalResultaat();
    t.KapitaalKeuze = o.uitvoerKapitaal;
    t.KapitaalPessimistisch = woordVanGroep(QStringLiteral("PES"), kapitaal, 1).value_or(0);
    t.KapitaalStandaard = woordVanGroep(QStringLiteral("STD"), kapitaal, 1).value_or(0);
    t.KapitaalGemiddeld = woordVanGroep(QStringLiteral("AVG"), kapitaal, 1).value_or(0);
    t.KapitaalStandaard2 = t.KapitaalStandaard;
}

void BBTielUtrechtBaseT::leesPremie()
{
    const QString lpremie = zoekGroep(QStringLiteral("LPREMIE"), fUitvoertekst);
    uitvoerDirect().uitvoerPremie = woordVanGroep(QStringLiteral("TOTAAL"), lpremie, 1).value_or(invoer().invoerPremie);
}

void BBTielUtrechtBaseT::leesKoopsom()
{
    const QString koopsom = zoekGroep(QStringLiteral("KOOPSOM"), fUitvoertekst);
    QString groep = zoekGroep(QStringLiteral("TOTAAL"), koopsom);
    if (groep.isEmpty())
        groep = koopsom;
    const QStringList woorden = splitsWoorden(groep);
    uitvoerDirect().uitvoerAanvangsStorting =
        woorden.size() > 1 ? getalVanWoord(woorden.at(1)) : invoer().invoerAanvangsStortingZonderInbreng;
}

void BBTielUtrechtBaseT::leesRendementen()
{
    const QString kapitaal = zoekGroep(QStringLiteral("KAPITAAL ("), fUitvoertekst);
    UitvoerT &o = uitvoerDirect();
    const struct
    {
        const char *sleutel;
        double UitvoerT::*veld;
        int scenario;
    } theScenarios[] = {
        {"USR", &UitvoerT::uitvoerProductRendementKeuze, BlackBoxFondsT::Keuze},
        {"PES", &UitvoerT::uitvoerProductRendementPessimistisch, BlackBoxFondsT::Pessimistisch},
        {"AVG", &UitvoerT::uitvoerProductRendementGemiddeld, BlackBoxFondsT::Historisch},
        {"STD", &UitvoerT::uitvoerProductRendementStandaard, BlackBoxFondsT::Standaard4},
    };
    for (const auto &s : theScenarios) {
        const QString groep = zoekGroep(QLatin1String(s.sleutel), kapitaal);
        const QStringList woorden = splitsWoorden(groep);
        const double anders = s.scenario == BlackBoxFondsT::Keuze ? invoer().invoerRendement : 0;
        o.*s.veld = woorden.size() > 2 ? getalVanWoord(woorden.at(2)) : anders;
        leesFondsen(groep, s.scenario);
    }
}

void BBTielUtrechtBaseT::leesFondsen(const QString &aScenarioGroep, int aScenario)
{
    for (BlackBoxFondsT &f : GetFondsController().fondsen()) {
        const QStringList woorden = f.Code.isEmpty() ? QStringList() : splitsWoorden(zoekGroep(f.Code, aScenarioGroep));
        const auto woord = [&](int n) { return woorden.size() > n ? getalVanWoord(woorden.at(n)) : 0.0; };
        RendementFormatT &rendement = f.FondsRendement[std::size_t(aScenario)];
        rendement.SetBrutoRendement(aScenario == BlackBoxFondsT::Keuze ? invoer().invoerRendement : woord(1));
        rendement.SetNettoRendement(woord(3));
        const double kapitaal = woord(2);
        switch (aScenario) {
        case BlackBoxFondsT::Keuze: f.KapitaalKeuze = kapitaal; break;
        case BlackBoxFondsT::Pessimistisch: f.KapitaalPessimistisch = kapitaal; break;
        case BlackBoxFondsT::Historisch: f.KapitaalGemiddeld = kapitaal; break;
        default: f.KapitaalStandaard = kapitaal; break;
        }
    }
}

void BBTielUtrechtBaseT::leesDepot()
{
    const QStringList woorden = splitsWoorden(zoekGroep(QStringLiteral("DEPOT "), fUitvoertekst));
    if (woorden.size() < 2)
        return;
    UitvoerT &o = uitvoerDirect();
    o.uitvoerDepotBedrag = getalVanWoord(woorden.at(1));
    if (const std::optional<double> duur = woordVanGroep(QStringLiteral("DUUR"), fUitvoertekst, 1))
        o.uitvoerDepotDuurMaanden = int(RoundHalfEven(*duur)) * 12;
}

void BBTielUtrechtBaseT::leesHoogLaagFactor()
{
    uitvoerDirect().uitvoerHoogLaagVerhouding =
        woordVanGroep(QStringLiteral("FACTHL"), fUitvoertekst, 1).value_or(invoer().invoerHoogLaagVerhouding);
}

void BBTielUtrechtBaseT::leesLijfrenteKoopsom()
{
    uitvoerDirect().uitvoerKapitaal = woordVanGroep(QStringLiteral("KOOPSOM "), fUitvoertekst, 1).value_or(0);
}

double BBTielUtrechtBaseT::leesJaarrente() const
{
    return woordVanGroep(QStringLiteral("JAARRENTE "), fUitvoertekst, 1).value_or(0);
}

void BBTielUtrechtBaseT::leesVerloopRegels()
{
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    const int ditJaar = CurrentYear();
    int vorigJaar = 0;
    for (const QStringList &woorden : tuRegels(zoekGroep(QStringLiteral("VERLOOP "), fUitvoertekst))) {
        if (woorden.size() < 2)
            continue;
        const std::optional<TDateTime> datum = ProgramFormatT::leesDatum(woorden.at(0), QStringLiteral("yyyymmdd"));
        if (!datum)
            throw OnleesbaarWoordT{woorden.at(0)};
        const int jaar = YearOfDate(*datum);
        // Years the module skips get an empty result, so the list has no gaps.
        if (!jaren.empty())
            for (int tussen = vorigJaar + 1; tussen < jaar; ++tussen) {
                BlackBoxJaarResultaatT leeg;
                leeg.Jaar = tussen - ditJaar;
                jaren.push_back(leeg);
            }
        BlackBoxJaarResultaatT r;
        r.Jaar = jaar - ditJaar;
        if (woorden.size() > 2)
            r.KapitaalStandaard = getalVanWoord(woorden.at(2));
        if (woorden.size() > 4)
            r.KapitaalPessimistisch = getalVanWoord(woorden.at(4));
        jaren.push_back(r);
        vorigJaar = jaar;
    }
    std::size_t index = 0;
    for (const QStringList &woorden : tuRegels(zoekGroep(QStringLiteral("EXTRAVERLOOP "), fUitvoertekst))) {
        if (index >= jaren.size())
            break;
        if (woorden.size() > 2)
            jaren[index].KapitaalGemiddeld = getalVanWoord(woorden.at(2));
        ++index;
    }
}

void BBTielUtrechtBaseT::vulVerloop()
{
    leesVerloopRegels();
    BlackboxLog(QStringLiteral("begin premie depot"));
    const InvoerT &in = invoer();
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    if (!in.invoerPremieDepot || jaren.empty())
        return;
    const double premie = uitvoer().uitvoerPremie != 0 ? uitvoer().uitvoerPremie : in.invoerPremie;
    double waarde = 0;
    for (int n = in.invoerPremieDepotLooptijdMaanden / 12 - 1; n >= 0; --n) {
        if (n < int(jaren.size())) {
            jaren[std::size_t(n)].Premie = premie;
            jaren[std::size_t(n)].DepotWaarde = waarde;
        }
        // A fixed deposit earns the guaranteed 3 % after its fifteenth year.
        const double factor = n > 15 && in.invoerDepotSoort == 5 ? 1.03 : 1 + in.invoerPremieDepotRente / 100;
        waarde = (waarde + premie) / factor;
    }
}
