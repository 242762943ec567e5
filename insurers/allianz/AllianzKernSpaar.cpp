#include "insurers/allianz/AllianzKernSpaar.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ModuleRij.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/UitwisselLog.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/productdb/BlackboxSettings.h"

#include <cmath>

namespace {

constexpr ModuleRijT kDesignRij = {"AZDSP", "Allianz Design spaarverzekering", "Allianz Nederland", 349, 2};
constexpr ModuleRijT kPlusRij = {"AZPHBS", "Allianz Plus Bankspaarrekening", "Allianz Nederland", 349, 8};

constexpr DekkingRijT kKernDekkingen[] = {{"Gelijkblijvend", true, false, false, 2, 0, 1}};

const QString kKernRegel = QStringLiteral("\r\n");
const QString kKernGelijkblijvend = QStringLiteral("Gelijkblijvend");

QString kernHeel(double aBedrag)
{
    return QString::number(qint64(std::trunc(aBedrag)));
}

// A number in the program's general form with a decimal point.
QString kernGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde).replace(QLatin1Char(','), QLatin1Char('.'));
}

// The text of an attribute of the answer, from after its opening quote up to
// its closing quote; nothing when the answer lacks it.
std::optional<QString> kernAttribuut(const QString &aTekst, const QString &aNaam)
{
    const QString begin = aNaam + QStringLiteral("=\"");
    const qsizetype start = aTekst.indexOf(begin);
    if (start < 0)
        return std::nullopt;
    const qsizetype van = start + begin.size();
    const qsizetype eind = aTekst.indexOf(QLatin1Char('"'), van);
    return aTekst.mid(van, eind < 0 ? -1 : eind - van);
}

std::optional<double> kernLeesGetal(const QString &aTekst)
{
    if (aTekst.trimmed().isEmpty())
        return std::nullopt;
    return ProgramFormatT::leesGetal(aTekst.trimmed());
}

QString dekking(int anId, int aPersoon, const char *aSoort, const QString &aBedrag, const QString &aStart,
                const QString &anEinde)
{
    return QStringLiteral("<dekking") + AllianzKernSpaarBBT::attribuut("id", QString::number(anId))
        + AllianzKernSpaarBBT::attribuut("persoon_id", QString::number(aPersoon))
        + AllianzKernSpaarBBT::attribuut("soort", QLatin1String(aSoort))
        + AllianzKernSpaarBBT::attribuut("verzekerdbedrag", aBedrag)
        + AllianzKernSpaarBBT::attribuut("ingangsdatum", aStart) + AllianzKernSpaarBBT::attribuut("einddatum", anEinde)
        + QStringLiteral("/>") + kKernRegel;
}

} // namespace

// ---- Shared ------------------------------------------------------------------------------------

void AllianzKernSpaarBBT::Create()
{
    AllianzVersionBaseBBT::Create();
    InfoT &i = info();
    i.infoTermijnen = termijnen();
    i.infoRisicoDekkingen = dekkingNamen(kKernDekkingen);
    i.infoBeroepsKlassen = {QStringLiteral("11")};
    BlackboxLog(QLatin1String(aanmaakTekst()));
}

void AllianzKernSpaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> AllianzKernSpaarBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kKernDekkingen, aNaam);
}

bool AllianzKernSpaarBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return false;
}

QString AllianzKernSpaarBBT::attribuut(const char *aNaam, const QString &aWaarde)
{
    return QLatin1Char(' ') + QLatin1String(aNaam) + QStringLiteral("=\"") + aWaarde.toHtmlEscaped()
        + QLatin1Char('"');
}

QString AllianzKernSpaarBBT::datum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

QString AllianzKernSpaarBBT::commandoBegin(const QString &aCommando)
{
    return QStringLiteral("<actie") + attribuut("xmlns", QStringLiteral("rkAPI"))
        + attribuut("xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"))
        + attribuut("commando", aCommando) + attribuut("rekenkern", QStringLiteral("1")) + QLatin1Char('>')
        + kKernRegel;
}

QString AllianzKernSpaarBBT::personen() const
{
    const InvoerT &in = invoer();
    const auto persoon = [](bool aPartner, const InvoerT &i) {
        const TDateTime geboorte = aPartner ? i.invoerGeboorteDatumPartner : i.invoerGeboorteDatumClient;
        const int geslacht = aPartner ? i.invoerGeslachtPartner : i.invoerGeslachtClient;
        const int rook = aPartner ? i.invoerRookgedragPartner : i.invoerRookgedragClient;
        const bool nietRoker = rook == 0 || rook == 1 || rook == 2 || rook == 5;
        return attribuut("geboortedatum", datum(geboorte))
            + attribuut("geslacht", geslacht == 0 ? QStringLiteral("M") : QStringLiteral("V"))
            + attribuut("roker", nietRoker ? QStringLiteral("false") : QStringLiteral("true"));
    };
    if (!in.invoerClientVerzekerd && !in.invoerPartnerVerzekerd)
        return QString();
    const bool alleenPartner = !in.invoerClientVerzekerd;
    QString x = QStringLiteral("<persoon") + attribuut("id", QStringLiteral("1"))
        + attribuut("achternaam", alleenPartner ? QStringLiteral("Partner") : QStringLiteral("Client"))
        + persoon(alleenPartner, in) + QStringLiteral("/>") + kKernRegel;
    if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd)
        x += QStringLiteral("<partner") + attribuut("id", QStringLiteral("2"))
            + attribuut("achternaam", QStringLiteral("Partner")) + persoon(true, in) + QStringLiteral("/>") + kKernRegel;
    return x;
}

int AllianzKernSpaarBBT::LeesAntwoord(const QString &anAntwoord)
{
    const std::optional<QString> premieTekst = kernAttribuut(anAntwoord, QStringLiteral("termijnpremie"));
    if (!premieTekst)
        return weiger(foutmelding.isEmpty() ? OntbrekendAntwoordTekst(familieNaam(), QStringLiteral("termijnpremie"))
                                            : foutmelding);
    // The whole value up to its closing quote (1234.56 stays 1234.56).
    const double premie = kernLeesGetal(*premieTekst).value_or(1.0) + premieOpslag();
    uitvoerDirect().uitvoerPremie = premie;
    const int termijn = invoer().invoerPremieTermijn;
    const QString bedrag = FormatBedragCenten(premie, true);
    if (termijn == 1 && premie < 40)
        return weiger(QStringLiteral("De berekende maandpremie van ") + bedrag
                      + QStringLiteral(" is te laag.  Minimun = 40 euro. Probeer jaarpremie."));
    if (termijn == 5 && premie < 500)
        return weiger(QStringLiteral("De berekende jaarpremie van ") + bedrag
                      + QStringLiteral(" is te laag. Minimun = 500 euro"));

    // One year result per policy year 0 .. the term in whole years, with the
    // values of the list in order (0 once it runs out).
    const QStringList waarden = kernAttribuut(anAntwoord, QStringLiteral("waardeverloop"))
                                    .value_or(QString())
                                    .split(QLatin1Char(';'));
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    for (int j = 0; j <= invoer().invoerMaandenLooptijd / 12; ++j) {
        BlackBoxJaarResultaatT r;
        r.Jaar = j;
        if (j < waarden.size())
            r.KapitaalKeuze = std::nearbyint(kernLeesGetal(waarden.at(j)).value_or(0));
        jaren.push_back(r);
    }
    uitvoerDirect().uitvoerKapitaal = invoer().invoerKapitaal;
    uitvoerDirect().uitvoerAanvangsStorting = invoer().invoerAanvangsStortingZonderInbreng;
    return 0;
}

int AllianzKernSpaarBBT::wissel()
{
    uitvoerDirect().uitvoerPremie = 0;
    uitvoerJaarResultaten().clear();
    // Without an insured person the command has no person to price.
    if (!invoer().invoerClientVerzekerd && !invoer().invoerPartnerVerzekerd)
        return weiger(AllianzBaseBBT::geenVerzekerdeTekst());
    CommandoTekst = BouwCommando();
    AntwoordTekst.clear();
    UitwisselLogT::schrijfTekst(QStringLiteral("AllianzKernInvoer.xml"), CommandoTekst);
    TKPRTekstRequest verzoek = kprAllianz();
    verzoek.XMLInvoer = CommandoTekst;
    TKPRResultaat antwoord = ExecuteKPRRequest(verzoek);
    if (!antwoord.Success()) {
        toonMelding(QStringLiteral("FOUTMELDING ONTVANGEN!\r\n") + antwoord.Message(), QString(),
                    MeldingSoortT::Fout);
        return weiger(antwoord.Message());
    }
    if (antwoord.ErrorCount() >= 1)
        foutmelding = antwoord.FirstError();
    AntwoordTekst = antwoord.Data();
    UitwisselLogT::schrijfTekst(QStringLiteral("AllianzKernUitvoer.xml"), AntwoordTekst);
    return LeesAntwoord(AntwoordTekst);
}

int AllianzKernSpaarBBT::berekenPremie()
{
    foutmelding.clear();
    if (RekenkernVersie.isEmpty())
        BepaalVersion();
    setVersie(RekenkernVersie);
    uitvoerDirect().uitvoerPremie = 0;
    if (!controleer()) {
        toonMelding(foutmelding, QString(), MeldingSoortT::Fout);
        return 1;
    }
    return wissel();
}

// ---- Design ----------------------------------------------------------------------------------

VerzekeringModuleInfoT AllianzDesignSpaarBBT::klasseInfo()
{
    return ::moduleInfo(kDesignRij);
}

bool AllianzDesignSpaarBBT::controleer()
{
    const InvoerT &in = invoer();
    const double storting = in.invoerAanvangsStortingZonderInbreng;
    if (storting > 0 && storting < 500)
        foutmelding = QStringLiteral("De aanvangsstorting moet minimaal 500 euro zijn");
    const auto leeftijd = [&](TDateTime aGeboorte) {
        const int a = YearsBetweenYears(in.invoerAanvangstDatum, aGeboorte);
        if (a < 18)
            foutmelding = QStringLiteral("De verzekerde is jonger dan 18 jaar.");
        if (a >= 60)
            foutmelding = QStringLiteral("De verzekerde is ouder dan 59 jaar op aanvangsdatum.");
    };
    if (in.invoerClientVerzekerd)
        leeftijd(in.invoerGeboorteDatumClient);
    if (in.invoerPartnerVerzekerd)
        leeftijd(in.invoerGeboorteDatumPartner);
    return foutmelding.isEmpty();
}

QString AllianzDesignSpaarBBT::BouwCommando() const
{
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    const QString start = datum(in.invoerAanvangstDatum);
    const QString einde = datum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));
    QString x = commandoBegin(QStringLiteral("berekenSpaarHypotheek"));
    x += QStringLiteral("<offerte") + attribuut("id", QStringLiteral("1")) + attribuut("aanmaakdatum", datum(Today()))
        + QLatin1Char('>') + kKernRegel;
    x += personen();
    x += QStringLiteral("<lening") + attribuut("id", QStringLiteral("1")) + attribuut("bedrag", kernHeel(in.invoerLeningBedrag))
        + attribuut("looptijd", QString::number(in.invoerMaandenLooptijd / 12))
        + attribuut("rente", kernGetal(in.invoerHypotheekRente / 100)) + QStringLiteral("/>") + kKernRegel;
    x += QStringLiteral("<verzekering") + attribuut("id", QStringLiteral("1"))
        + attribuut("soort", QStringLiteral("hypotheekverzekering")) + attribuut("rekendoel", QStringLiteral("P"));
    if (in.invoerPremieTermijn == 1)
        x += attribuut("betalingsfrequentie", QStringLiteral("M"));
    if (std::trunc(in.invoerHoogLaagVerhouding) > 0)
        x += attribuut("hooglaagfactor", kernHeel(in.invoerHoogLaagVerhouding));
    if (std::trunc(in.invoerAanvangsStortingZonderInbreng) > 0)
        x += attribuut("extra_premie", kernHeel(in.invoerAanvangsStortingZonderInbreng));
    x += attribuut("doelkapitaal", kernHeel(in.invoerKapitaal)) + attribuut("tarief", QStringLiteral("9"))
        + attribuut("ingangsdatum", start) + attribuut("einddatum", einde)
        + attribuut("einddatum_premie", datum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, in.invoerAanvangstDatum)))
        + attribuut("premievervaldag", start) + QLatin1Char('>') + kKernRegel;
    x += QStringLiteral("<productdeel") + attribuut("id", QStringLiteral("1")) + attribuut("persoon_id", QStringLiteral("1"))
        + attribuut("soort", QStringLiteral("spaarhyp")) + attribuut("betalingsfrequentie", QStringLiteral("M"))
        + attribuut("tarief", QStringLiteral("9")) + QLatin1Char('>') + kKernRegel;
    // Death cover (hostd) per insured with a level cover, then premium
    // waiver (pvatd) per insured who has it, numbered on.
    if (client && in.invoerClientDekkingMethode == kKernGelijkblijvend) {
        x += dekking(1, 1, "hostd", kernHeel(in.invoerClientBedrag), start, einde);
        if (partner)
            x += dekking(2, 2, "hostd", kernHeel(in.invoerPartnerBedrag), start, einde);
    }
    if (!client && partner && in.invoerPartnerDekkingMethode == kKernGelijkblijvend)
        x += dekking(1, 1, "hostd", kernHeel(in.invoerPartnerBedrag), start, einde);
    const QString nul = QStringLiteral("0");
    if (client && in.invoerPremievrijstellingAOClient)
        x += dekking(partner ? 3 : 2, 1, "pvatd", nul, start, einde);
    if (client && partner && in.invoerPremievrijstellingAOPartner)
        x += dekking(in.invoerPremievrijstellingAOClient ? 4 : 3, 2, "pvatd", nul, start, einde);
    if (!client && partner && in.invoerPremievrijstellingAOPartner)
        x += dekking(2, 1, "pvatd", nul, start, einde);
    x += QStringLiteral("</productdeel>") + kKernRegel + QStringLiteral("</verzekering></offerte></actie>");
    return x;
}

// ---- Plus ------------------------------------------------------------------------------------

VerzekeringModuleInfoT AllianzPlusBankSpaarBBT::klasseInfo()
{
    return ::moduleInfo(kPlusRij);
}

int AllianzPlusBankSpaarBBT::berekenKapitaal()
{
    foutmelding.clear();
    if (RekenkernVersie.isEmpty())
        BepaalVersion();
    const int uitkomst = wissel();
    if (uitkomst == 0)
        BepaalVersion();
    setVersie(RekenkernVersie);
    return uitkomst;
}

QString AllianzPlusBankSpaarBBT::BouwCommando() const
{
    const InvoerT &in = invoer();
    const QString start = datum(in.invoerAanvangstDatum);
    const QString einde = datum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));
    QString frequentie;
    switch (in.invoerPremieTermijn) {
    case 1: frequentie = QStringLiteral("M"); break;
    case 3: frequentie = QStringLiteral("K"); break;
    case 4: frequentie = QStringLiteral("H"); break;
    case 5: frequentie = QStringLiteral("J"); break;
    default: frequentie = QStringLiteral("E"); break;
    }
    QString x = commandoBegin(QStringLiteral("berekenScenarios"));
    x += QStringLiteral("<offerte") + attribuut("id", QStringLiteral("1"))
        + attribuut("administratiekosten", kernHeel(kAdministratieKosten)) + attribuut("aanmaakdatum", datum(Today()))
        + QLatin1Char('>') + kKernRegel;
    x += personen();
    x += QStringLiteral("<verzekering") + attribuut("betalingsfrequentie", frequentie)
        + attribuut("doelkapitaal", kernHeel(in.invoerKapitaal)) + attribuut("einddatum", einde)
        + attribuut("einddatum_premie", datum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, in.invoerAanvangstDatum)))
        + attribuut("id", QStringLiteral("1")) + attribuut("ingangsdatum", start) + attribuut("premievervaldag", start)
        + attribuut("tarief", QStringLiteral("10")) + attribuut("rekendoel", QStringLiteral("P")) + QLatin1Char(' ')
        + attribuut("soort", QStringLiteral("plusrekening")) + attribuut("tabr", QStringLiteral("0")) + QLatin1Char('>')
        + kKernRegel;
    x += QStringLiteral("<rendementscenario") + attribuut("rendement", kernGetal(in.invoerHypotheekRente / 100))
        + attribuut("default", QStringLiteral("true")) + attribuut("effectief", QStringLiteral("true"))
        + QStringLiteral("/>") + kKernRegel;
    x += QStringLiteral("<productdeel") + attribuut("soort", QStringLiteral("sparen")) + attribuut("id", QStringLiteral("1"))
        + attribuut("persoon_id", QStringLiteral("1")) + attribuut("doorlopende_provisie", QStringLiteral("0.0"))
        + attribuut("tarief", QStringLiteral("10")) + QLatin1Char('>') + kKernRegel;
    const double storting = GetAanvangsStortingTotaal();
    if (storting > 0)
        x += QStringLiteral("<extra_storting") + attribuut("id", QStringLiteral("1")) + attribuut("bedrag", kernHeel(storting))
            + attribuut("betalingsfrequentie", QStringLiteral("E")) + attribuut("einddatum", einde)
            + attribuut("ingangsdatum", start) + QStringLiteral("/>") + kKernRegel;
    for (const char *kosten : {"aanbrengkosten", "servicekosten"})
        x += QStringLiteral("  <") + QLatin1String(kosten) + attribuut("id", QStringLiteral("1"))
            + attribuut("kostenfactor", QStringLiteral("0")) + attribuut("ingangsdatum", start)
            + attribuut("einddatum", einde) + QStringLiteral("/> ");
    x += QStringLiteral("</productdeel>") + kKernRegel + QStringLiteral("</verzekering></offerte></actie>");
    return x.replace(QLatin1Char(','), QLatin1Char('.'));
}
