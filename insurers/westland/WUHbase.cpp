#include "insurers/westland/WUHbase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/westland/WURekInt.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"

#include <QDir>
#include <QDomDocument>
#include <cmath>

namespace {

const WUHRijT kWUHbasisRij{.module = {"", "WUHbase", "Westland Utrecht", 80, 0}};

constexpr int kBlok = 52;
constexpr int kAanvulGrens = 8999;
constexpr int kMaxEindleeftijd = 77;

// Amounts with two decimals and a comma, no thousands separator.
QString wuBedrag(double aWaarde)
{
    return ProgramFormatT::puntVast(aWaarde, 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString wuDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyymmdd"));
}

QString wuJaNee(bool aWaarde)
{
    return aWaarde ? QStringLiteral("True") : QStringLiteral("False");
}

QString element(const char *aNaam, const QString &aWaarde)
{
    const QString naam = QLatin1String(aNaam);
    return QLatin1Char('<') + naam + QLatin1Char('>') + aWaarde + QStringLiteral("</") + naam + QLatin1Char('>');
}

QString element(const char *aNaam, int aWaarde)
{
    return element(aNaam, QString::number(aWaarde));
}

// Payments a year of a premium term (Maand, Kwartaal, Halfjaar, Jaar).
int wuTermijnenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return 4;
    case 4:
        return 2;
    case 5:
        return 1;
    default:
        return 12;
    }
}

// The "kdRis" code of a term-life cover; 0 for none.
int wuRisicoCode(const QString &aDekking)
{
    if (aDekking == QLatin1String("Gelijkblijvend"))
        return 71;
    if (aDekking == QLatin1String("8% annuitair dalend tot nul"))
        return 65;
    if (aDekking == QLatin1String("Lineair dalend tot nul"))
        return 76;
    return 0;
}

// The disability share of a savings cover: 0 for the first two names, then
// 25 to 70; -1 for a name outside the list.
int wuAODekking(const QString &aDekking)
{
    const qsizetype n = WUHbaseBBT::SpaarDekkingen().indexOf(aDekking);
    if (n < 0)
        return -1;
    return n < 2 ? 0 : int(5 * (n + 1) + 10);
}

// The number of a year node ("Jr" + n) under a node; 0 when absent.
double wuJaar(const QDomElement &aKnoop, int aJaar)
{
    return ProgramFormatT::leesGetalOf0(
        aKnoop.firstChildElement(QStringLiteral("Jr") + QString::number(aJaar)).text().trimmed());
}

} // namespace

WUHbaseBBT::WUHbaseBBT(ProductDb &aDb)
    : WUHbaseBBT(aDb, kWUHbasisRij)
{
}

WUHbaseBBT::WUHbaseBBT(ProductDb &aDb, const WUHRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

WUHbaseBBT::~WUHbaseBBT() = default;

VerzekeringModuleInfoT WUHbaseBBT::klasseInfo()
{
    return ::moduleInfo(kWUHbasisRij.module);
}

VerzekeringModuleInfoT WUHbaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

const QStringList &WUHbaseBBT::SpaarDekkingen()
{
    static const QStringList theDekkingen = [] {
        QStringList d{QStringLiteral("110% van opgebouwde waarde"), QStringLiteral("Gelijkblijvend,  0% AO-dekking")};
        for (int p = 25; p <= 70; p += 5)
            d << QStringLiteral("Gelijkblijvend, %1% AO-dekking").arg(p);
        return d;
    }();
    return theDekkingen;
}

const QStringList &WUHbaseBBT::RisicoDekkingen()
{
    static const QStringList theDekkingen{QStringLiteral("Gelijkblijvend"), QStringLiteral("8% annuitair dalend tot nul"),
                                          QStringLiteral("Lineair dalend tot nul")};
    return theDekkingen;
}

QString WUHbaseBBT::DekkingOpgebouwdeWaarde()
{
    return SpaarDekkingen().first();
}

void WUHbaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    fEersteKeer = true;
    InfoT &i = info();
    i.infoRisicoDekkingen.clear();
    if (VerzekeringsVorm() == 2)
        i.infoRisicoDekkingen = SpaarDekkingen();
    else if (isRisico())
        i.infoRisicoDekkingen = RisicoDekkingen();
    i.infoTermijnen = {1};
    i.infoHoogTermijnen = {1};
    i.infoPremieSplitsingen = {QStringLiteral("0")};
    i.infoRookGedrag = {4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                            QStringLiteral("6")};
    i.infoPremieDepotMogelijk = true;
    i.infoDepotTypen = quint16(fRij.depotTypen);
    i.AantalMogelijkeVerzekerden = 2;
    // The fixed settings of this family: the pages show the first cover
    // block, a partner may be insured alone, the loan part is the capital.
    i.toonDekkingsblok1 = true;
    i.infoPartnerAlleenMogelijk = true;
    i.infoDoelkapitaalIsLeningdeel = VerzekeringsVorm() == 2;
}

void WUHbaseBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    BlackboxUitgangsPositieT &p = UitgangsPositie();
    for (int n = 0; n <= 14; ++n)
        p.zet(n, n == 7 || n == 12);
}

std::unique_ptr<BlackBoxRisicoDekkingT> WUHbaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (VerzekeringsVorm() == 2) {
        if (aNaam == DekkingOpgebouwdeWaarde())
            return std::make_unique<BlackBoxRisicoDekkingT>(false, false, false, 0, 3, 1, QString());
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, QString());
    }
    if (isRisico()) {
        // Level 0, annuity-shaped 2, linear 1.
        constexpr int kTypen[] = {0, 2, 1};
        const qsizetype n = RisicoDekkingen().indexOf(aNaam);
        if (n >= 0)
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, kTypen[n], int(n) + 1, QString());
    }
    return nullptr;
}

bool WUHbaseBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return isRisico();
}

bool WUHbaseBBT::BedragenGelijkHouden(const QString &) const
{
    return isRisico();
}

int WUHbaseBBT::berekenKapitaal()
{
    return Bereken();
}

int WUHbaseBBT::berekenPremie()
{
    return Bereken();
}

int WUHbaseBBT::berekenPremieenpremieEenmalig()
{
    return Bereken();
}

int WUHbaseBBT::berekenPremieenpremieWissel()
{
    return Bereken();
}

QString WUHbaseBBT::ProductId() const
{
    return QString::fromLatin1(fRij.productId);
}

QString WUHbaseBBT::AntwoordPrefix() const
{
    return QString::fromLatin1(fRij.antwoordPrefix);
}

void WUHbaseBBT::SetHypotheekBedrag(double aBox1PlusBox3)
{
    fHypotheekBedrag = aBox1PlusBox3;
}

double WUHbaseBBT::HypotheekBedrag() const
{
    return fHypotheekBedrag >= 0 ? fHypotheekBedrag : invoer().invoerLeningBedrag;
}

QString WUHbaseBBT::Aanvullen(const QString &aVerzoek)
{
    QString tekst = aVerzoek;
    while (tekst.size() <= kAanvulGrens)
        tekst += QString(kBlok, QLatin1Char(' '));
    return tekst;
}

// ---- Loading -------------------------------------------------------------------------------

void WUHbaseBBT::laad()
{
    fEersteKeer = false;
    fGereed = true;
    const QString map = GetModuleMap() + BibliotheekMap() + QLatin1Char('/');
    const QString gevonden = ZoekInMap(GetModuleMap(), BibliotheekMap() + QLatin1Char('/') + BibliotheekNaam());
    const QString pad = gevonden.isEmpty() ? map + BibliotheekNaam() : gevonden;
    if (fBibliotheek->laad(pad, {WU_INGANG_BEREKENTOTAALXML}))
        return;
    fGereed = false;
    const QString locatie = QDir::toNativeSeparators(map);
    const QString tekst =
        fBibliotheek->ontbrekendeIngang().isEmpty()
            ? QStringLiteral("WUB blackbox kan niet worden ingeladen.\rBenodigde bestanden: WUREK.DLL, WUALG.DLL, "
                             "WUREKINF.DLL, WUVAL.DLL, WUDAT.DLL, lblConst.dll, wu.wb en Const.wqf .\rLokatie: ")
                  + locatie
            : QStringLiteral("WUB blackbox is niet correct.\rLokatie: ") + locatie;
    MeldLaadFout(tekst, pad + QStringLiteral(": ") + fBibliotheek->reden(), MeldingTitel());
    toonMelding(tekst, MeldingTitel(), MeldingSoortT::Fout);
}

// ---- The calculation -----------------------------------------------------------------------------

int WUHbaseBBT::controleer()
{
    const InvoerT &in = invoer();
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    QString tekst;
    if ((in.invoerClientVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > kMaxEindleeftijd)
        || (in.invoerPartnerVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumPartner) > kMaxEindleeftijd))
        tekst = QStringLiteral("De maximale eindleeftijd van een verzekerde is 77 jaar.");
    if (isSpaarXtra() && in.invoerClientVerzekerd && in.invoerPartnerVerzekerd
        && in.invoerClientDekkingMethode == DekkingOpgebouwdeWaarde()
        && in.invoerPartnerDekkingMethode != DekkingOpgebouwdeWaarde())
        tekst = QStringLiteral("Dekkingsmethode \"110%\" mag niet in combinatie met een gelijkblijvende");
    return tekst.isEmpty() ? 0 : weiger(tekst);
}

int WUHbaseBBT::Bereken()
{
    if (fEersteKeer)
        laad();
    if (!fGereed)
        return weiger(QStringLiteral("WestlandUtrecht rekenmodule niet bestuurbaar."));
    if (invoer().invoerPremieSoort == 1) {
        foutmelding.clear();
        return 1;
    }
    if (controleer() != 0)
        return 1;
    foutmelding.clear();
    ClearUitvoer();

    const QByteArray verzoek = NaarAnsi(VerzoekTekst());
    const auto roep = fBibliotheek->functie<WUBerekenTotaalXMLF>(WU_INGANG_BEREKENTOTAALXML);
    bool berekend = false;
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(kAntwoordCapaciteit, [&](char *aBuffer, int aCapaciteit, int *aLengte) {
            berekend = roep(verzoek.constData(), aBuffer, aCapaciteit, aLengte) != 0;
            return *aLengte >= aCapaciteit ? int(TARVO_ANTWOORD_TE_LANG) : int(TARVO_ANTWOORD_GEREED);
        });
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(BibliotheekNaam(), kAntwoordCapaciteit));
    const bool gelezen = LeesAntwoord(antwoord.tekst);
    if (!berekend) {
        // The library's refusal, with its RetCode text when it gave one.
        if (foutmelding.isEmpty())
            foutmelding = GeenAntwoordTekst(BibliotheekNaam());
        return 1;
    }
    return gelezen ? 0 : 1;
}

void WUHbaseBBT::voegPersoonToe(QStringList &r, const QString &aBlok, TDateTime aGeboorte, int aGeslacht,
                                int aRookgedrag) const
{
    r << QLatin1Char('<') + aBlok + QLatin1Char('>');
    r << element("DatGeb", wuDatum(aGeboorte));
    r << element("kdGesl", aGeslacht != 0 ? 86 : 77);
    if (isRisico())
        r << element("kdRoken", aRookgedrag == 4 ? 1 : 2);
    r << QStringLiteral("</") + aBlok + QLatin1Char('>');
}

QString WUHbaseBBT::VerzoekTekst()
{
    const InvoerT &in = invoer();
    QStringList r;
    r << QStringLiteral("<Berekening>");
    voegPersoonToe(r, QStringLiteral("Aanvrager"), in.invoerGeboorteDatumClient, in.invoerGeslachtClient,
                   in.invoerRookgedragClient);
    // Always written, also when the partner is not insured.
    voegPersoonToe(r, QStringLiteral("Partner"), in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner,
                   in.invoerRookgedragPartner);
    if (isRisico()) {
        r << element("IDBS", 2) << element("BEuro", QStringLiteral("True"))
          << element("DatPass", wuDatum(in.invoerAanvangstDatum)) << QStringLiteral("<Producten>")
          << QStringLiteral("<PlsRisico>") << element("AID", ProductId());
        r << element("BdrVrz", QString::number(qint64(RoundHalfEven(in.invoerClientBedrag))));
        int termijn = 99;
        switch (in.invoerPremieTermijn) {
        case 1: termijn = 12; break;
        case 3: termijn = 4; break;
        case 5: termijn = 1; break;
        default: break;
        }
        r << element("kdBetTrm", termijn);
        if (const int code = wuRisicoCode(in.invoerClientDekkingMethode))
            r << element("kdRis", code);
        if (in.invoerClientDekkingMethode == QLatin1String("8% annuitair dalend tot nul"))
            r << element("PctAnn", 8);
        if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd)
            r << element("kdVrz", 66);
        else if (in.invoerClientVerzekerd)
            r << element("kdVrz", 65);
        else if (in.invoerPartnerVerzekerd)
            r << element("kdVrz", 80);
        r << element("nTot", in.invoerMaandenLooptijd / 12) << QStringLiteral("</PlsRisico>");
    } else {
        voegSpaarProductToe(r);
    }
    r << QStringLiteral("</Producten>") << QStringLiteral("</Berekening>");
    return Aanvullen(r.join(QStringLiteral("\r\n")));
}

void WUHbaseBBT::voegSpaarProductToe(QStringList &r)
{
    InvoerT &in = invoerDirect();
    r << element("BdrHyp", wuBedrag(HypotheekBedrag())) << element("DatPass", wuDatum(in.invoerAanvangstDatum))
      << element("IDBS", 2) << QStringLiteral("<Producten>") << QStringLiteral("<Leningdeel>");
    const QString id = ProductId();
    if (in.invoerClientDekkingMethode != DekkingOpgebouwdeWaarde())
        r << element("AID", id);
    else if (id == QLatin1String("11"))
        r << element("AID", 50);
    else if (id == QLatin1String("20"))
        r << element("AID", 51);
    r << element("BdrLen", wuBedrag(in.invoerKapitaal)) << element("iLen", wuBedrag(in.invoerHypotheekRente))
      << element("nLenTot", in.invoerMaandenLooptijd / 12) << QStringLiteral("<Detail>") << element("BdrPrmHg", 0)
      << element("BdrPrmLg", 0) << element("BPrmVrh", QStringLiteral("False"))
      << element("bVrzAanvr", wuJaNee(in.invoerClientVerzekerd)) << element("bVrzPart", wuJaNee(in.invoerPartnerVerzekerd));
    const bool hoogLaag = in.invoerHoogLaagVerhouding > 1;
    r << (hoogLaag ? element("FacPrmVrh", wuBedrag(in.invoerHoogLaagVerhouding)) : element("FacPrmVrh", 1));
    if (isSpaarXtra())
        r << element("iPls", wuBedrag(in.invoerRendement)) << element("nRntVst", 12);
    else
        r << element("iPls", 0) << element("nRntVst", 0);
    if (hoogLaag)
        r << element("nHg", in.invoerAantalWisselStortingen < 2 ? 1 : in.invoerAantalWisselStortingen);
    else
        r << element("nHg", 0);
    r << element("nPrm", in.invoerMaandenLooptijdPremieBetalen / 12);
    if (in.invoerPremieDepot) {
        const int soort = in.invoerDepotSoort;
        switch (soort) {
        case 2:
            r << element("kdVar", 4) << element("nDep", in.invoerMaandenLooptijdPremieBetalen / 12);
            break;
        case 3:
            r << element("kdVar", 6) << element("nDep", in.invoerMaandenLooptijdPremieBetalen / 12);
            in.invoerPremieDepotLooptijdMaanden = in.invoerMaandenLooptijdPremieBetalen;
            break;
        case 7:
            r << element("kdVar", 3) << element("nDep", in.invoerAantalWisselStortingen);
            in.invoerPremieDepotLooptijdMaanden = in.invoerAantalWisselStortingen * 12;
            break;
        case 8:
            r << element("kdVar", 5)
              << element("nDep", in.invoerPremieDepotLooptijdMaanden / 12 + in.invoerAantalWisselStortingen);
            break;
        case 10:
            r << element("kdVar", 6);
            break;
        default:
            break;
        }
        r << element("bDepFin", QStringLiteral("False"))
          << (soort == 3 || soort == 10 ? element("BdrDep", wuBedrag(in.invoerPremieDepotBedrag)) : element("BdrDep", 0))
          << element("BOpt", QStringLiteral("False"))
          << (in.invoerHypotheekRente > 2 ? element("iDep", wuBedrag(in.invoerHypotheekRente - 2)) : element("iDep", 0));
    } else {
        r << element("kdVar", 1) << element("nDep", 0) << element("bDepFin", QStringLiteral("False"))
          << element("BdrDep", 0) << element("BOpt", QStringLiteral("False")) << element("iDep", 0);
    }
    if (VerzekeringsVorm() == 2) {
        const int a = wuAODekking(in.invoerClientDekkingMethode);
        if (in.invoerClientVerzekerd && a >= 0)
            r << element("PctAODekA", a);
        const int p = wuAODekking(in.invoerPartnerDekkingMethode);
        if (in.invoerPartnerVerzekerd && p >= 0)
            r << element("PctAODekP", p);
    } else if (isRisico()) {
        if (const int code = wuRisicoCode(in.invoerClientDekkingMethode))
            r << element("kdRis", code);
    }
    r << QStringLiteral("</Detail>") << QStringLiteral("</Leningdeel>");
}

// ---- The answer -------------------------------------------------------------------------------------

bool WUHbaseBBT::LeesAntwoord(const QString &anAntwoord)
{
    fOnttrekkingen = {};
    QDomDocument document;
    QString reden;
    if (!document.setContent(anAntwoord, &reden))
        return mislukt(OnleesbaarAntwoordTekst(BibliotheekNaam(), reden));
    const QDomElement uitvoer = document.documentElement().firstChildElement(QStringLiteral("Uitvoer"));
    const QDomElement retCode = uitvoer.firstChildElement(QStringLiteral("RetCode"));
    if (!retCode.isNull()) {
        const QString code = retCode.text().trimmed();
        if (ProgramFormatT::leesGetalOf0(code) >= 0)
            return mislukt(QStringLiteral("WUB foutcode: ") + code + QStringLiteral("\rBerekening niet mogelijk."));
        foutmelding = QStringLiteral("WUB waarschuwingscode: ") + code
                      + QStringLiteral("\rBerekening wel uitgevoerd maar mogelijk niet correct !");
    }

    const QString prefix = AntwoordPrefix();
    const QDomElement lasten = uitvoer.firstChildElement(QStringLiteral("Lasten"));
    const QDomElement polis = lasten.firstChildElement(prefix + QStringLiteral("Polis"));
    if (polis.isNull())
        return mislukt(OntbrekendAntwoordTekst(BibliotheekNaam(), prefix + QStringLiteral("Polis")));

    const InvoerT &in = invoer();
    const int jaren = in.invoerMaandenLooptijd / 12;
    const int f = wuTermijnenPerJaar(in.invoerPremieTermijn);
    double premie = 0;
    if (isRisico()) {
        premie = wuJaar(polis, 0);
        for (int n = 1; n <= jaren + 1; ++n) {
            if (wuJaar(polis, n) == 0) {
                // Through the setter: no output is written yet.
                set(&InvoerT::invoerMaandenLooptijdPremieBetalen, (n - 1) * 12);
                premie = wuJaar(polis, n - 1);
                break;
            }
        }
    } else {
        premie = wuJaar(polis, jaren - 1);
    }
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = premie / f;
    u.uitvoerPremieWissel = in.invoerAantalWisselStortingen < 1 ? 0 : wuJaar(polis, 1) / f;

    const QDomElement vermogen = uitvoer.firstChildElement(QStringLiteral("Vermogen"));
    const QDomElement depotLasten = lasten.firstChildElement(QStringLiteral("PremieDepots"));
    const QDomElement depotVermogen = vermogen.firstChildElement(QStringLiteral("PremieDepots"));
    if (in.invoerPremieDepot) {
        u.uitvoerDepotBedrag = RoundHalfEven(wuJaar(depotLasten, 0) + 0.5);
        const int soort = in.invoerDepotSoort;
        const int wissel = in.invoerAantalWisselStortingen;
        OnttrekkingenT o;
        if (soort == 7 || soort == 2 || soort == 10 || soort == 8) {
            if (wissel >= 1) {
                o.eerste = std::abs(wuJaar(depotLasten, 1)) / f;
                o.eersteMaanden = wissel * 12;
            }
            if (soort == 2) {
                o.tweede = u.uitvoerPremie;
                o.tweedeMaanden = in.invoerMaandenLooptijd - wissel * 12;
            } else if (soort == 10 || soort == 8) {
                o.tweede = std::abs(wuJaar(depotLasten, wissel + 2)) / f;
                o.tweedeMaanden = soort == 10 ? in.invoerMaandenLooptijd - wissel * 12 : in.invoerPremieDepotLooptijdMaanden;
            }
        }
        fOnttrekkingen = o;
        u.uitvoerDepotPremie = o.eerste;
        u.uitvoerDepotDuurMaanden = o.eersteMaanden;
    }

    const QDomElement afkoop = vermogen.firstChildElement(QStringLiteral("Afkoopwaarden") + prefix);
    if (!afkoop.isNull()) {
        std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
        rijen.clear();
        for (int n = 0; n <= jaren; ++n) {
            BlackBoxJaarResultaatT rij;
            rij.Jaar = n;
            rij.KapitaalKeuze = wuJaar(afkoop, n);
            if (in.invoerPremieDepot) {
                rij.DepotOnttrekking = n == 0 ? 0 : -wuJaar(depotLasten, n);
                rij.RestantDepot = wuJaar(depotVermogen, n);
            }
            rijen.push_back(rij);
        }
        u.uitvoerKapitaal = rijen.back().KapitaalKeuze;
        uitvoerTotaalResultaat().KapitaalKeuze = rijen.back().KapitaalKeuze;
    }
    u.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    return true;
}
