#include "insurers/allianz/AllianzBase.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "insurers/ModuleRij.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenProgramma.h"
#include "products/bridge/UitwisselLog.h"
#include "products/bridge/Werkmap.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/productdb/BlackboxSettings.h"

#include <QDomDocument>
#include <QUuid>

#include <cmath>

namespace {

constexpr ModuleRijT kAllianzBasis = {"", "Allianz base class", "Allianz Nederland", 108, 0};

const QString kGelijkblijvend = QStringLiteral("Gelijkblijvend");
const QString kLineairDalend = QStringLiteral("Lineair dalend");
const QString kAnnuitairDalend = QStringLiteral("Annuitair dalend");

constexpr DekkingRijT kAllianzDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, true, false, 3, 1, 2},
    {"Annuitair dalend", true, true, true, 5, 2, 3},
};

const QString kRegel = QStringLiteral("\r\n");

// One insured person as the checks and the request read them.
struct AllianzPersoonT
{
    TDateTime geboorte = 0;
    int geslacht = 0;
    int opleiding = 0;
    int rookgedrag = 0;
    QString methode;
    double bedrag = 0;
    double daaltNaar = 0;
    double percentage = 0;
};

AllianzPersoonT allianzPersoon(const VerzekeringBlackboxT::InvoerT &in, bool aPartner)
{
    if (aPartner)
        return {in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerOpleidingsNiveauPartner,
                in.invoerRookgedragPartner, in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag,
                in.invoerPartnerBedragDaaltNaar, in.invoerPartnerPercentage};
    return {in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerOpleidingsNiveauClient,
            in.invoerRookgedragClient, in.invoerClientDekkingMethode, in.invoerClientBedrag,
            in.invoerClientBedragDaaltNaar, in.invoerClientPercentage};
}

QString allianzDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

QString attr(const char *aNaam, const QString &aWaarde)
{
    return QLatin1Char(' ') + QLatin1String(aNaam) + QStringLiteral("=\"") + aWaarde.toHtmlEscaped()
        + QLatin1Char('"');
}

QString heel(double aBedrag)
{
    return QString::number(qint64(std::trunc(aBedrag)));
}

QString persoonAttributen(const AllianzPersoonT &p)
{
    return attr("geboortedatum", allianzDatum(p.geboorte))
        + attr("geslacht", p.geslacht != 0 ? QStringLiteral("V") : QStringLiteral("M"))
        + attr("opleidingsnivo", p.opleiding == 5 || p.opleiding == 6 ? QStringLiteral("1") : QStringLiteral("0"))
        + attr("roker", p.rookgedrag < 3 || p.rookgedrag == 5 ? QStringLiteral("false") : QStringLiteral("true"));
}

QString schema(const QString &aMethode)
{
    if (aMethode == kGelijkblijvend)
        return QStringLiteral("1");
    if (aMethode == kLineairDalend)
        return QStringLiteral("3");
    if (aMethode == kAnnuitairDalend)
        return QStringLiteral("2");
    return QString();
}

QString dekking(int anId, const AllianzPersoonT &p)
{
    QString d = QStringLiteral("<risico_dekking_nieuw_leven") + attr("id", QString::number(anId))
        + attr("persoon_id", QString::number(anId)) + attr("verzekerdbedrag", heel(p.bedrag));
    if (p.methode == kAnnuitairDalend)
        d += attr("annuiteitenpercentage",
                  ProgramFormatT().algemeen(p.percentage / 100).replace(QLatin1Char(','), QLatin1Char('.')));
    return d + attr("daaltermijn", QStringLiteral("M")) + attr("eindbedrag", heel(p.daaltNaar))
        + attr("schema", schema(p.methode)) + QStringLiteral("/>") + kRegel;
}

// The shortening of the premium term a decreasing cover needs, by the term in
// whole years: {from, to, years shorter}.
struct DuurBandT
{
    int van, tot, korter;
};
constexpr DuurBandT kDuurBanden[] = {{15, 1000000, 5}, {12, 14, 4}, {9, 11, 3}, {6, 8, 2}, {3, 4, 1}, {1, 2, 0}};

QString duurTekst(int aKorter)
{
    if (aKorter == 0)
        return QStringLiteral("De duur van de premie moet gelijk zijn dan de looptijd van de verzekering.");
    return QStringLiteral("De duur van de premie moet %1 jaar korter zijn dan de looptijd van de verzekering.")
        .arg(aKorter);
}

// The highest insured amount by the age at the start: {up to age, amount, text}.
struct MaximumBandT
{
    int totLeeftijd;
    double bedrag;
    const char *tekst;
};
constexpr MaximumBandT kMaximumBanden[] = {{50, 300000, "300.000"}, {60, 150000, "150.000"}, {1000, 75000, "75.000"}};

} // namespace

// ---- Version ----------------------------------------------------------------------------------

void AllianzVersionBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    RekenkernVersie.clear();
}

void AllianzVersionBaseBBT::BepaalVersion()
{
    TKPRResultaat antwoord = ExecuteKPRRequest(kprAllianzVersie());
    if (!antwoord.Success() || antwoord.ErrorCount() > 0)
        return;
    const std::optional<QDomDocument> doc = antwoord.AsXML();
    const QDomElement versie =
        doc ? doc->documentElement().firstChildElement(QStringLiteral("rekenkernversie")) : QDomElement();
    if (versie.isNull() || !versie.hasAttribute(QStringLiteral("versienummer"))) {
        toonMelding(QStringLiteral("BepaalVersion: het uitlezen van de versie levert een exception:\n")
                        + antwoord.FirstError(),
                    QString(), MeldingSoortT::Fout);
        return;
    }
    RekenkernVersie = versie.attribute(QStringLiteral("versienummer"));
}

// ---- Base ----------------------------------------------------------------------------------------

const QStringList &AllianzBaseBBT::dekkingNamen()
{
    static const QStringList theNamen = ::dekkingNamen(kAllianzDekkingen);
    return theNamen;
}

VerzekeringModuleInfoT AllianzBaseBBT::klasseInfo()
{
    return ::moduleInfo(kAllianzBasis);
}

VerzekeringModuleInfoT AllianzBaseBBT::moduleInfo() const
{
    return klasseInfo();
}

void AllianzBaseBBT::Create()
{
    AllianzVersionBaseBBT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 5};
    i.infoRookGedrag = {4, 5};
    i.infoRisicoDekkingen = dekkingNamen();
    i.infoBeroepsKlassen = {QStringLiteral("11")};
    i.PremievrijstellingKeuze = 0;
    BlackboxLog(QStringLiteral("Allianz base created"));
}

void AllianzBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> AllianzBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kAllianzDekkingen, aNaam);
}

bool AllianzBaseBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return false;
}

bool AllianzBaseBBT::ControleerInvoer()
{
    return true;
}

QString AllianzBaseBBT::WrapperNaam() const
{
    return QStringLiteral("AllianzWrapperQDW.exe");
}

QString AllianzBaseBBT::geenVerzekerdeTekst()
{
    return QStringLiteral("Er is geen verzekerde opgegeven.");
}

void AllianzBaseBBT::controleerPersoon(bool aPartner, const QString &aWie)
{
    const InvoerT &in = invoer();
    const AllianzPersoonT p = allianzPersoon(in, aPartner);
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    const int a = YearsBetweenYears(in.invoerAanvangstDatum, p.geboorte);
    if (a < 18)
        foutmelding = QStringLiteral("De %1 is jonger dan 18 jaar.").arg(aWie);
    if (a > 65)
        foutmelding = QStringLiteral("De %1 is ouder dan 65 jaar op aanvangsdatum.").arg(aWie);
    if (YearsBetweenYears(einde, p.geboorte) > 80)
        foutmelding = QStringLiteral("De %1 is ouder dan 80 jaar op einddatum.").arg(aWie);
    if (p.bedrag < 10000)
        foutmelding = QStringLiteral("Minimaal verzekerd bedrag is 10.000 euro.");
    if (p.methode == kAnnuitairDalend) {
        if (p.percentage < 3)
            foutmelding = QStringLiteral("Annuitaire daling minimaal 3%");
        if (p.percentage > 8)
            foutmelding = QStringLiteral("Annuitaire daling maximaal 8%");
    }
    // Each person's own age picks the band of the highest amount.
    for (const MaximumBandT &b : kMaximumBanden)
        if (a <= b.totLeeftijd) {
            if (p.bedrag > b.bedrag)
                foutmelding = QStringLiteral("Het maximale verzekerde bedrag voor de %1 is %2 euro")
                                  .arg(aWie, QLatin1String(b.tekst));
            break;
        }
}

bool AllianzBaseBBT::ValideerInvoer()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    try {
        if (!in.invoerClientVerzekerd && !in.invoerPartnerVerzekerd) {
            foutmelding = geenVerzekerdeTekst();
            return false;
        }
        if (!info().GeenPremieDuurRegel) {
            const int looptijd = in.invoerMaandenLooptijd;
            if (in.invoerClientDekkingMethode != kGelijkblijvend) {
                const int y = looptijd / 12;
                const int g = (looptijd - in.invoerMaandenLooptijdPremieBetalen) / 12;
                for (const DuurBandT &b : kDuurBanden)
                    if (y >= b.van && y <= b.tot && g != b.korter)
                        foutmelding = duurTekst(b.korter);
            } else if (in.invoerMaandenLooptijdPremieBetalen != looptijd) {
                foutmelding = QStringLiteral("De duur van de premie mag niet verschillen van de duur van de verzekering.");
            }
        }
        if (in.invoerClientVerzekerd) {
            controleerPersoon(false, QStringLiteral("verzekerde"));
            if (in.invoerPartnerVerzekerd)
                controleerPersoon(true, QStringLiteral("partner"));
        } else {
            controleerPersoon(true, QStringLiteral("verzekerde"));
        }
    } catch (const std::exception &e) {
        // A check that cannot be made does not pass.
        foutmelding = QStringLiteral("De invoer kon niet worden gecontroleerd: ") + QString::fromLocal8Bit(e.what());
    }
    return foutmelding.isEmpty();
}

bool AllianzBaseBBT::ControleerPremie()
{
    foutmelding.clear();
    const double p = uitvoerDirect().uitvoerPremie;
    const QString bedrag = FormatBedragCenten(p, true);
    const int termijn = invoer().invoerPremieTermijn;
    if (termijn == 1 && p < 10)
        foutmelding = QStringLiteral("De berekende maandpremie van ") + bedrag
            + QStringLiteral(" is te laag.  Minimun = 10 euro. Probeer jaarpremie.");
    if (termijn == 5 && p < 25)
        foutmelding = QStringLiteral("De berekende jaarpremie van ") + bedrag
            + QStringLiteral(" is te laag. Minimun = 25 euro");
    if (termijn == 1 && p > 2500)
        foutmelding = QStringLiteral("De berekende maandpremie van ") + bedrag
            + QStringLiteral(" is te hoog. Maximun = 2500 euro. Probeer jaarpremie.");
    if (termijn == 5 && p > 30000)
        foutmelding = QStringLiteral("De berekende jaarpremie van ") + bedrag
            + QStringLiteral(" is te hoog. Maximum = 30.000");
    return foutmelding.isEmpty();
}

void AllianzBaseBBT::BouwInvoerXML()
{
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kRegel;
    x += QStringLiteral("<actie") + attr("xmlns", QStringLiteral("rkAPI"))
        + attr("xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"))
        + attr("commando", QStringLiteral("berekenRisico")) + attr("rekenkern", QStringLiteral("1"))
        + QLatin1Char('>') + kRegel;
    x += QStringLiteral("<offerte") + attr("id", QStringLiteral("1"))
        + attr("aanmaakdatum", allianzDatum(in.invoerAanvangstDatum)) + QLatin1Char('>') + kRegel;
    if (client || partner)
        x += QStringLiteral("<persoon") + attr("id", QStringLiteral("1"))
            + persoonAttributen(allianzPersoon(in, !client)) + QStringLiteral("/>") + kRegel;
    if (client && partner)
        x += QStringLiteral("<partner") + attr("id", QStringLiteral("2")) + persoonAttributen(allianzPersoon(in, true))
            + QStringLiteral("/>") + kRegel;
    x += QStringLiteral("<risico_nieuw_leven") + attr("id", QStringLiteral("1"))
        + attr("ingangsdatum", allianzDatum(in.invoerAanvangstDatum))
        + attr("einddatum", allianzDatum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum)))
        + attr("betalingsfrequentie", in.invoerPremieTermijn == 1 ? QStringLiteral("M") : QStringLiteral("J"))
        + RisicoAttributen();
    // Each insured person's cover carries that person's own amounts, method
    // and percentage.
    if (client)
        x += dekking(1, allianzPersoon(in, false));
    if (client && partner)
        x += dekking(2, allianzPersoon(in, true));
    if (!client && partner)
        x += dekking(1, allianzPersoon(in, true));
    x += QStringLiteral("</risico_nieuw_leven>") + kRegel + QStringLiteral("</offerte></actie>");
    InvoerXML = x;
}

bool AllianzBaseBBT::RoepWrapperAan()
{
    UitvoerXML.clear();
    if (!ValideerInvoer())
        return false;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot) {
        foutmelding = BezigTekst(familieNaam());
        return false;
    }
    const QString programma = ZoekInMap(GetModuleMap() + QStringLiteral("Allianz/"), WrapperNaam());
    if (programma.isEmpty()) {
        foutmelding = NietBenaderdTekst(GetModuleMap() + QStringLiteral("Allianz/") + WrapperNaam(),
                                        QStringLiteral("Allianz"));
        return false;
    }
    const QString naam = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    const QString verzoek = naam + QStringLiteral(".xml");
    const QString antwoord = naam + QStringLiteral(".out.xml");
    const QByteArray inhoud = Windows1252T::encode(InvoerXML + kRegel);
    WerkmapT werkmap;
    RekenProgrammaT run(programma, {werkmap.pad(verzoek)});
    run.inMap(werkmap.map()).metTijdslimiet(TijdslimietMs);
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {{verzoek, inhoud}}, antwoord, WrapperNaam());
    UitwisselLogT::schrijf(QStringLiteral("AllianzInvoer.xml"), inhoud);
    if (!uitkomst.run.klaar()) {
        foutmelding = uitkomst.melding;
        return false;
    }
    // No answer file: the product finds no premium and says so.
    if (uitkomst.gelukt) {
        UitwisselLogT::schrijf(QStringLiteral("AllianzUitvoer.xml"), uitkomst.antwoord);
        for (const QString &r : QString::fromUtf8(uitkomst.antwoord).split(QLatin1Char('\n')))
            UitvoerXML += QString(r).remove(QLatin1Char('\r'));
    }
    return true;
}

int AllianzBaseBBT::berekenPremie()
{
    foutmelding.clear();
    if (RekenkernVersie.isEmpty())
        BepaalVersion();
    setVersie(RekenkernVersie);
    uitvoerDirect().uitvoerPremie = 0;
    if (!invoer().invoerClientVerzekerd && !invoer().invoerPartnerVerzekerd)
        return weiger(geenVerzekerdeTekst());
    BouwInvoerXML();
    if (!ControleerInvoer())
        return 1;
    if (!RoepWrapperAan())
        return 1;
    return VerwerkUitvoer();
}
