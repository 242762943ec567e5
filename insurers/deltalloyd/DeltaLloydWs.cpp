#include "insurers/deltalloyd/DeltaLloydWs.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ModuleRij.h"
#include "insurers/UwsModule.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/UitwisselLog.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <cmath>

using uwsmodule::kind;
using uwsmodule::nietGevonden;

namespace {

constexpr ModuleRijT kDeltaLloydRisico = {"DLORVWS", "Delta Lloyd Overlijdensrisicoverzekering", "Delta Lloyd Verzekeringen", 259,
                                4};
constexpr ModuleRijT kHsv = {"DLHSV", "Delta Lloyd Hypotheekspaarverzekering", "Delta Lloyd Verzekeringen", 259, 2};

const QString kRisicoKanNiet = QStringLiteral("Kan de berekening niet uitvoeren!");
const QString kDeltaLloydGelijk = QStringLiteral("Gelijkblijvend");
const QString kLineair = QStringLiteral("Lineair dalend tot nul");
const QString kDeltaLloydAnnuitair = QStringLiteral("Annuitair dalend tot nul");

constexpr DekkingRijT kDeltaLloydDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend tot nul", true, false, false, 2, 1, 2},
    {"Annuitair dalend tot nul", true, false, true, 4, 2, 3},
};
constexpr DekkingRijT kHsvDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"0% t/m 90%", false, false, true, 1, 3, 2},
    {"110% t/m 200%", false, false, true, 1, 3, 3},
};

QString el(const char *aNaam, const QString &aWaarde)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(aNaam), aWaarde.toHtmlEscaped());
}

// One insured person as the messages need them.
struct DeltaLloydPersoonT
{
    TDateTime geboorte = 0;
    int geslacht = 0;
    int rookgedrag = 0;
    QString dekking;
    double bedrag = 0;
    double percentage = 0;
};

DeltaLloydPersoonT deltaLloydClient(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
            in.invoerClientDekkingMethode, in.invoerClientBedrag, in.invoerClientPercentage};
}

DeltaLloydPersoonT deltaLloydPartner(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
            in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag, in.invoerPartnerPercentage};
}

// The person whose inputs fill the first block: the deltaLloydClient when insured,
// else the deltaLloydPartner.
DeltaLloydPersoonT eerste(const VerzekeringBlackboxT::InvoerT &in)
{
    return in.invoerClientVerzekerd ? deltaLloydClient(in) : deltaLloydPartner(in);
}

TDateTime polisEinde(const VerzekeringBlackboxT::InvoerT &in)
{
    return AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
}

QString vandaag()
{
    return ProgramFormatT().datum(Today());
}

// A call through the service with the family's busy guard; the answer's
// document, or the failure in foutmelding.
std::optional<QDomDocument> stuur(VerzekeringBlackboxT &aModule, TKPRTekstRequest &aVerzoek)
{
    TKPRResultaat r = ExecuteKPRRequest(aVerzoek);
    if (!r.Success()) {
        aModule.foutmelding = r.Message();
        return std::nullopt;
    }
    if (r.ErrorCount() >= 1) {
        aModule.foutmelding = r.FirstError();
        return std::nullopt;
    }
    std::optional<QDomDocument> xml = r.AsXML();
    if (!r.Success()) {
        aModule.foutmelding = r.Message();
        return std::nullopt;
    }
    return xml ? xml : std::optional<QDomDocument>(QDomDocument());
}

} // namespace

// ---- Base ----------------------------------------------------------------------------------

QString DeltaLloydWSBaseBBT::DatumTekst(TDateTime aDatum)
{
    if (aDatum == 0)
        return QStringLiteral("00000000");
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyyMMdd"));
}

QString DeltaLloydWSBaseBBT::BedragTekst(double aWaarde)
{
    return ProgramFormatT::puntVast(aWaarde, 2);
}

QString DeltaLloydWSBaseBBT::TermijnTekst(int aPremieTermijn)
{
    switch (aPremieTermijn) {
    case 1:
        return QStringLiteral("1");
    case 3:
        return QStringLiteral("3");
    case 4:
        return QStringLiteral("6");
    default:
        return QStringLiteral("12");
    }
}

// ---- Term life -----------------------------------------------------------------------------

VerzekeringModuleInfoT DeltaLloydRisicoWSBBT::klasseInfo()
{
    return ::moduleInfo(kDeltaLloydRisico);
}

VerzekeringModuleInfoT DeltaLloydRisicoWSBBT::moduleInfo() const
{
    return klasseInfo();
}

void DeltaLloydRisicoWSBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoTermijnen = {1, 3, 4, 5};
    info().infoRisicoDekkingen = dekkingNamen(kDeltaLloydDekkingen);
    info().infoRookGedrag = {1, 2, 3, 4};
    info().toonDekkingsblok1 = true;
    info().infoPartnerAlleenMogelijk = true;
    // The premium term follows from the term and the cover (the term-life
    // page's band rule).
    info().infoEigenPremieduur = false;
}

std::unique_ptr<BlackBoxRisicoDekkingT> DeltaLloydRisicoWSBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kDeltaLloydDekkingen, aNaam);
}

bool DeltaLloydRisicoWSBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool DeltaLloydRisicoWSBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

const QString &DeltaLloydRisicoWSBBT::interfaceNamespace()
{
    static const QString theNs = QStringLiteral("urn:deltalloyd:orv:berekening");
    return theNs;
}

const QString &DeltaLloydRisicoWSBBT::antwoordNamespace()
{
    static const QString theNs = QStringLiteral("urn:deltalloyd:orv:antwoord");
    return theNs;
}

int DeltaLloydRisicoWSBBT::controleer()
{
    const InvoerT &in = invoer();
    const TDateTime einde = polisEinde(in);
    const auto leeftijden = [&](TDateTime aGeboorte, const QString &aWie) {
        if (WholeYearsBetween(in.invoerAanvangstDatum, aGeboorte) < 18)
            foutmelding = QStringLiteral("De %1 moet op de ingangsdatum minimaal 18 jaar zijn.").arg(aWie);
        if (WholeYearsBetween(in.invoerAanvangstDatum, aGeboorte) > 65)
            foutmelding = QStringLiteral("De %1 mag op de ingangsdatum maximaal 65 jaar zijn.").arg(aWie);
        if (WholeYearsBetween(einde, aGeboorte) > 75)
            foutmelding =
                QStringLiteral("De %1 mag niet ouder zijn dan 75 jaar op de einddatum van de verzekering.").arg(aWie);
    };
    if (in.invoerClientVerzekerd)
        leeftijden(in.invoerGeboorteDatumClient, QStringLiteral("cliënt"));
    if (in.invoerPartnerVerzekerd)
        leeftijden(in.invoerGeboorteDatumPartner, QStringLiteral("partner"));
    if (in.invoerMaandenLooptijd < 120 || in.invoerMaandenLooptijd > 684)
        foutmelding = QStringLiteral("De looptijd moet tussen 10 en 57 jaar liggen");
    // The amount and the annuity percentage of the first insured person (the
    // deltaLloydPartner's own when only the deltaLloydPartner is insured).
    const DeltaLloydPersoonT p = eerste(in);
    const double minimum = p.dekking == kDeltaLloydGelijk ? 9250 : 18500;
    if (p.bedrag < minimum || p.bedrag > 5000000)
        foutmelding = QStringLiteral("Het verzekerd bedrag moet tussen ") + ProgramFormatT().algemeen(minimum)
            + QStringLiteral(" en 5.000.000 euro liggen");
    if (p.dekking == kDeltaLloydAnnuitair && (p.percentage < 2 || p.percentage > 30))
        foutmelding = QStringLiteral("Het percentage annuïteit moet tussen 2 en 30 liggen");
    return foutmelding.isEmpty() ? 0 : 1;
}

QString DeltaLloydRisicoWSBBT::bericht() const
{
    const InvoerT &in = invoer();
    QString b = QStringLiteral("<calculeer><Contract><AL><AL_FUNCTIE>13</AL_FUNCTIE><AL_VRWRKCD>0</AL_VRWRKCD></AL><PP>");
    b += el("PP_BETTERM", TermijnTekst(in.invoerPremieTermijn)) + el("PP_EXPDAT", DatumTekst(polisEinde(in)))
        + el("PP_EXTERN", vandaag()) + el("PP_INGDAT", DatumTekst(in.invoerAanvangstDatum)) + el("PP_KEWC", QStringLiteral("N"))
        + el("PP_MYAAND", QStringLiteral("D009")) + QStringLiteral("<PP_VRWRKCD>0</PP_VRWRKCD>");
    const auto blok = [&](const DeltaLloydPersoonT &p, int aVolgnummer) {
        QString stk = QStringLiteral("G");
        if (p.dekking == kLineair)
            stk = QStringLiteral("D");
        else if (p.dekking == kDeltaLloydAnnuitair)
            stk = QStringLiteral("A");
        return QStringLiteral("<VZ>") + el("VZ_GEBDAT", DatumTekst(p.geboorte))
            + el("VZ_GESLACH", p.geslacht != 0 ? QStringLiteral("V") : QStringLiteral("M"))
            + el("VZ_VOLGNM", QString::number(aVolgnummer)) + QStringLiteral("<VZ_VRWRKCD>0</VZ_VRWRKCD><DO>")
            + el("DO_ANNPERC", BedragTekst(p.dekking == kDeltaLloydAnnuitair ? p.percentage : 0))
            + QStringLiteral("<DO_CODE>10201</DO_CODE>")
            + el("DO_KORTNR", uwsmodule::rookt(p.rookgedrag) ? QStringLiteral("N") : QStringLiteral("J"))
            + el("DO_STK", stk) + el("DO_VERZSOM", ProgramFormatT().algemeen(p.bedrag))
            + QStringLiteral("<DO_VRWRKCD>0</DO_VRWRKCD></DO></VZ>");
    };
    if (in.invoerClientVerzekerd)
        b += blok(deltaLloydClient(in), 1);
    if (in.invoerPartnerVerzekerd)
        b += blok(deltaLloydPartner(in), 2);
    return b + QStringLiteral("</PP></Contract></calculeer>");
}

int DeltaLloydRisicoWSBBT::berekenPremie()
{
    foutmelding.clear();
    if (controleer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    fBericht = bericht();
    TKPRTekstRequest verzoek = kprDeltaLloydORV();
    verzoek.XMLInvoer = fBericht;
    const std::optional<QDomDocument> antwoord = stuur(*this, verzoek);
    if (!antwoord)
        return 1;
    return leesAntwoord(*antwoord);
}

int DeltaLloydRisicoWSBBT::leesAntwoord(const QDomDocument &anAntwoord)
{
    const QDomElement root = anAntwoord.documentElement();
    if (root.isNull())
        return weiger(QStringLiteral("DocumentElement niet gevonden in de uitvoer van de webservice"));
    const QDomElement contract = kind(root, QStringLiteral("Contract"), interfaceNamespace());
    if (contract.isNull())
        return weiger(nietGevonden(QStringLiteral("Contract")));
    const QDomElement xg = kind(contract, QStringLiteral("XG"), antwoordNamespace());
    if (xg.isNull())
        return weiger(nietGevonden(QStringLiteral("XG")));
    const QDomElement status = kind(xg, QStringLiteral("XG_STATUS"));
    if (status.isNull())
        return weiger(nietGevonden(QStringLiteral("XG_STATUS")));
    if (status.text().trimmed() == QLatin1String("1")) {
        uitvoerDirect().uitvoerPremie = 0;
        const QDomElement pp = kind(contract, QStringLiteral("PP"), antwoordNamespace());
        if (pp.isNull())
            return weiger(nietGevonden(QStringLiteral("PP")));
        const QDomElement btp = kind(pp, QStringLiteral("PP_BTP"));
        if (btp.isNull())
            return weiger(nietGevonden(QStringLiteral("PP_BTP")));
        uitvoerDirect().uitvoerPremie = ProgramFormatT::leesGetalOf0(btp.text());
        return uitvoer().uitvoerPremie > 0 ? 0 : weiger(kRisicoKanNiet);
    }
    const QDomElement xm = kind(xg, QStringLiteral("XM"));
    if (xm.isNull())
        return weiger(nietGevonden(QStringLiteral("XM")));
    const QDomElement tekst = kind(xm, QStringLiteral("XM_STATTXT"));
    if (tekst.isNull())
        return weiger(nietGevonden(QStringLiteral("XM_STATTXT")));
    return weiger(tekst.text());
}

// ---- Mortgage savings insurance -----------------------------------------------------------

VerzekeringModuleInfoT DeltaLloydHSVBBT::klasseInfo()
{
    return ::moduleInfo(kHsv);
}

VerzekeringModuleInfoT DeltaLloydHSVBBT::moduleInfo() const
{
    return klasseInfo();
}

void DeltaLloydHSVBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoTermijnen = {1};
    info().infoRisicoDekkingen = dekkingNamen(kHsvDekkingen);
    info().infoRookGedrag = {1, 2, 3, 4};
    info().toonDekkingsblok1 = true;
    info().infoPartnerAlleenMogelijk = true;
}

void DeltaLloydHSVBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({0, 1, 7, 8}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> DeltaLloydHSVBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kHsvDekkingen, aNaam);
}

int DeltaLloydHSVBBT::berekenKapitaal()
{
    return berekenPremie();
}

bool DeltaLloydHSVBBT::premieGevraagd() const
{
    return HuidigeUitgangssituatie == 7 || HuidigeUitgangssituatie == 8;
}

int DeltaLloydHSVBBT::controleer()
{
    const InvoerT &in = invoer();
    const bool premie = premieGevraagd();
    if (premie && in.invoerKapitaal < 8000)
        foutmelding = QStringLiteral("Minimum doelkapitaal is € 8.000,-.");
    if (!premie && in.invoerPremie < 50)
        foutmelding = QStringLiteral("Minimum termijn premie is € 50,-.");
    const double storting = GetAanvangsStortingTotaal();
    if (storting > 0 && storting < 1200)
        foutmelding = QStringLiteral("Indien een extra storting wordt meegegeven dient dit bedrag minimaal € 1.200,- te zijn.");
    if (premie && in.invoerLeningBedrag < in.invoerKapitaal)
        foutmelding = QStringLiteral("Het leningdeel bedrag mag niet kleiner zijn dan het opgegeven doelvermogen.");
    const TDateTime einde = polisEinde(in);
    const auto regels = [&](const DeltaLloydPersoonT &p, const QString &aWie) {
        const int leeftijd = WholeYearsBetween(in.invoerAanvangstDatum, p.geboorte);
        if (leeftijd < 18)
            foutmelding = QStringLiteral("De %1 moet op de ingangsdatum minimaal 18 jaar zijn.").arg(aWie);
        if (p.dekking != kDeltaLloydGelijk) {
            const double percentage = std::trunc(p.percentage);
            if (percentage > 110 && leeftijd > 60)
                foutmelding = QStringLiteral("De %1 mag op de ingangsdatum maximaal 60 jaar zijn bij een risicodekking "
                                             "groter dan 110% van de waarde.")
                                  .arg(aWie);
            if (percentage <= 90 && leeftijd > 65)
                foutmelding = QStringLiteral("De %1 mag op de ingangsdatum maximaal 65 jaar zijn bij een risicodekking "
                                             "kleiner of gelijk aan 90% van de waarde.")
                                  .arg(aWie);
        }
        if (WholeYearsBetween(einde, p.geboorte) > 75)
            foutmelding = QStringLiteral("De %1 mag niet ouder zijn dan 75 jaar op de einddatum verzekering.").arg(aWie);
    };
    if (in.invoerClientVerzekerd)
        regels(deltaLloydClient(in), QStringLiteral("cliënt"));
    // Only the deltaLloydPartner insured: the deltaLloydPartner's own inputs (not the client's).
    if (in.invoerPartnerVerzekerd)
        regels(deltaLloydPartner(in), QStringLiteral("partner"));
    if (in.invoerAanvangstDatum > AddMonths(3, Today()))
        foutmelding = QStringLiteral("De ingangsdatum verzekering moet liggen in een periode van de huidigedatum tot 3 "
                                     "maanden na huidigedatum.");
    if (DayOfDate(in.invoerAanvangstDatum) >= 29)
        foutmelding = QStringLiteral("Bij een aanvraag van een offerte wordt een ingangsdatum op de 29ste, 30ste of 31ste "
                                     "van een maand niet geaccepteerd in verband met processen in de Backoffice.");
    return foutmelding.isEmpty() ? 0 : 1;
}

QString DeltaLloydHSVBBT::bericht() const
{
    const InvoerT &in = invoer();
    const bool premie = premieGevraagd();
    const QString einde = DatumTekst(polisEinde(in));
    QString b = QStringLiteral("<CalculatieRequest><Contract><AL><AL_FUNCTIE>13</AL_FUNCTIE><AL_VRWRKCD>0</AL_VRWRKCD>"
                               "</AL><LD>");
    b += el("LD_HYPRPR", BedragTekst(in.invoerRendement))
        + el("LD_LEENBDR", ProgramFormatT().algemeen(premie ? in.invoerLeningBedrag : 9999999.0))
        + QStringLiteral("<LD_SRTLN>S</LD_SRTLN><LD_VRWRKCD>0</LD_VRWRKCD></LD><PP><PP_BETTERM>1</PP_BETTERM>");
    if (!premie)
        b += el("PP_BTP", BedragTekst(in.invoerPremie));
    b += el("PP_ENDDTP", einde) + el("PP_EXPDAT", einde) + el("PP_EXTERN", vandaag())
        + (premie ? QStringLiteral("<PP_GRNDBER>3</PP_GRNDBER>") : QStringLiteral("<PP_GRNDBER>1</PP_GRNDBER>"))
        + el("PP_INGDAT", DatumTekst(in.invoerAanvangstDatum)) + el("PP_MYAAND", QStringLiteral("D009"))
        + QStringLiteral("<PP_VRWRKCD>0</PP_VRWRKCD>");
    const double storting = GetAanvangsStortingTotaal();
    if (storting > 0)
        b += QStringLiteral("<PR>") + el("PR_SRTPRM", QStringLiteral("8")) + el("PR_EXTRAST", ProgramFormatT().algemeen(storting))
            + QStringLiteral("<PR_VRWRKCD>0</PR_VRWRKCD></PR>");
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const auto blok = [&](const DeltaLloydPersoonT &p, int aVolgnummer, bool aPercentage) {
        QString v = QStringLiteral("<VZ>") + el("VZ_GEBDAT", DatumTekst(p.geboorte))
            + el("VZ_GESLACH", p.geslacht == 1 ? QStringLiteral("V") : QStringLiteral("M"))
            + el("VZ_VOLGNM", QString::number(aVolgnummer)) + QStringLiteral("<VZ_VRWRKCD>0</VZ_VRWRKCD><IL>")
            + QStringLiteral("<IL_CODE>10101</IL_CODE>") + el("IL_EXPDAT", einde);
        if (premie)
            v += el("IL_VERZSOM", ProgramFormatT().algemeen(in.invoerKapitaal));
        v += QStringLiteral("<IL_VRWRKCD>0</IL_VRWRKCD></IL><DO><DO_CODE>10201</DO_CODE>") + el("DO_EXPDAT", einde)
            + el("DO_KORTNR", uwsmodule::rookt(p.rookgedrag) ? QStringLiteral("N") : QStringLiteral("J"));
        if (p.dekking == kDeltaLloydGelijk)
            v += el("DO_VERZSOM", ProgramFormatT().algemeen(p.bedrag));
        else if (aPercentage)
            v += el("DO_PRCUITK", QString::number(std::trunc(p.percentage)));
        return v + QStringLiteral("<DO_VRWRKCD>0</DO_VRWRKCD></DO></VZ>");
    };
    if (beide)
        b += blok(deltaLloydClient(in), 1, false) + blok(deltaLloydPartner(in), 2, false);
    else
        b += blok(eerste(in), 1, true);
    return b + QStringLiteral("</PP></Contract></CalculatieRequest>");
}

int DeltaLloydHSVBBT::berekenPremie()
{
    foutmelding.clear();
    if (controleer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    fBericht = bericht();
    // Personal data: only with exchange logging on, in the user's log folder.
    UitwisselLogT::schrijfTekst(QStringLiteral("DLHSVuit.txt"), fBericht);
    TKPRTekstRequest verzoek = kprDeltaLloydHSV();
    verzoek.XMLInvoer = fBericht;
    const std::optional<QDomDocument> antwoord = stuur(*this, verzoek);
    if (!antwoord)
        return 1;
    return leesAntwoord(*antwoord);
}

int DeltaLloydHSVBBT::leesAntwoord(const QDomDocument &anAntwoord)
{
    const QDomElement contract = kind(anAntwoord.documentElement().firstChildElement(), QStringLiteral("contract"));
    if (contract.isNull())
        return weiger(nietGevonden(QStringLiteral("contract")));
    const QDomElement xg = kind(contract, QStringLiteral("XG"));
    const QDomElement status = kind(xg, QStringLiteral("XG_STATUS"));
    if (status.isNull())
        return weiger(nietGevonden(QStringLiteral("XG_STATUS")));
    if (status.text().trimmed() != QLatin1String("1")) {
        const QDomElement tekst = kind(kind(xg, QStringLiteral("XM")), QStringLiteral("XM_STATTXT"));
        return weiger(tekst.isNull() ? nietGevonden(QStringLiteral("XM_STATTXT")) : tekst.text());
    }
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const QDomElement pp = kind(contract, QStringLiteral("PP"));
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    if (premieGevraagd()) {
        uit.uitvoerPremie = 0;
        uit.uitvoerKapitaal = in.invoerKapitaal;
        const QDomElement btp = kind(pp, QStringLiteral("PP_BTP"));
        if (btp.isNull())
            return weiger(nietGevonden(QStringLiteral("PP_BTP")));
        uit.uitvoerPremie = ProgramFormatT::leesGetalOf0(btp.text());
        if (uit.uitvoerPremie <= 0)
            return weiger(kRisicoKanNiet);
        uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    } else {
        uit.uitvoerKapitaal = 0;
        uit.uitvoerPremie = in.invoerPremie;
        if (uit.uitvoerPremie > 0)
            uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
        const QDomElement som = kind(kind(kind(pp, QStringLiteral("VZ")), QStringLiteral("IL")), QStringLiteral("IL_VERZSOM"));
        if (som.isNull())
            return weiger(nietGevonden(QStringLiteral("IL_VERZSOM")));
        uit.uitvoerKapitaal = ProgramFormatT::leesGetalOf0(som.text());
        if (uit.uitvoerKapitaal <= 0)
            return weiger(kRisicoKanNiet);
    }
    const QDomElement overzicht = kind(kind(kind(contract, QStringLiteral("BY")), QStringLiteral("BY_DATA")),
                                       QStringLiteral("HSV_WaardeOverzicht"));
    uitvoerJaarResultaten().clear();
    for (QDomElement laag = overzicht.firstChildElement(QStringLiteral("HSV_Jaarlaag")); !laag.isNull();
         laag = laag.nextSiblingElement(QStringLiteral("HSV_Jaarlaag"))) {
        BlackBoxJaarResultaatT j;
        j.Jaar = int(ProgramFormatT::leesGetalOf0(kind(laag, QStringLiteral("HSV_Jaar")).text()));
        j.SomBetaaldePremies = ProgramFormatT::leesGetalOf0(kind(laag, QStringLiteral("HSV_TotBetPremies")).text());
        j.KapitaalKeuze = ProgramFormatT::leesGetalOf0(kind(laag, QStringLiteral("HSV_UitkeringBijAfkoop")).text());
        uitvoerJaarResultaten().push_back(j);
    }
    return 0;
}

void registreerDeltaLloydWsModules(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<DeltaLloydRisicoWSBBT>();
    aRegistry.registreer<DeltaLloydHSVBBT>();
}
