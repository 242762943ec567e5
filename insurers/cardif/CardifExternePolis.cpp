#include "insurers/cardif/CardifExternePolis.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/Rookgedrag.h"
#include "insurers/cardif/CarXMLIF.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/UitwisselLog.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <cmath>

namespace {

const CardifRijT kCardifBasisRij{.module = {"", "Cardif Externe Polis basis class", "Cardif Externe Polis", 98, 0}};

constexpr CardifRijT kCardifRijen[] = {
    // CardifBNPspaarBBT, CardifUCBspaarBBT, CardifBNPhybrideBBT, HTZekerWetenspaarBBT, HTTrendSpaarBBT
    {{"BNPSP", "BNP Spaarhypotheekverzekering", "BNP", 285, 2}, "USH", "bnpspaar_in.xml"},
    {{"UCBSP", "UCB Spaarhypotheekverzekering", "UCB", 185, 2}, "USH", "bnpspaar_in.xml"},
    {{"BNPHYB", "BNP Hybride hypotheekverzekering", "BNP", 285, 1}, "UHA", "bnphyb_in.xml"},
    {{"HTZWSP", "Hypotrust Zeker Weten Spaarverzekering", "Hypotrust", 298, 2}, "ZWS", "htzwspaar_in.xml"},
    {{"HTTSP", "Hypotrust Trend Spaarverzekering", "HTT", 350, 2}, "TSH", "HTTspaar_in.xml"},
};

constexpr DekkingRijT kCardifDekkingen[] = {
    {"Gelijkblijvend / 110%", true, false, false, 2, 0, 1},
    {"110% opgebouwde waarde", false, false, false, 0, 3, 2},
};

constexpr int kMaxFondsen = 10;

// An element: the tag upper-cased (names already in capitals stay).
QString cdfElement(const char *aNaam, const QString &aWaarde)
{
    const QString tag = QString::fromLatin1(aNaam).toUpper();
    return QLatin1Char('<') + tag + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + tag + QLatin1Char('>');
}

QString cdfGroep(const char *aNaam, const QString &aInhoud)
{
    const QString tag = QString::fromLatin1(aNaam).toUpper();
    return QLatin1Char('<') + tag + QLatin1Char('>') + aInhoud + QStringLiteral("</") + tag + QLatin1Char('>');
}

// Amounts in fixed notation with two decimals and the regional decimal
// separator (never an exponent, whatever the size).
QString cdfBedrag(double aWaarde)
{
    return ProgramFormatT().vast(aWaarde, 2);
}

QString cdfDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyy-mm-dd"));
}

} // namespace

CardifExternePolisBBT::CardifExternePolisBBT(ProductDb &aDb)
    : CardifExternePolisBBT(aDb, kCardifBasisRij)
{
}

CardifExternePolisBBT::CardifExternePolisBBT(ProductDb &aDb, const CardifRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

CardifExternePolisBBT::~CardifExternePolisBBT() = default;

VerzekeringModuleInfoT CardifExternePolisBBT::klasseInfo()
{
    return ::moduleInfo(kCardifBasisRij.module);
}

VerzekeringModuleInfoT CardifExternePolisBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

const QStringList &CardifExternePolisBBT::CardifDekkingen()
{
    static const QStringList theNamen = dekkingNamen(kCardifDekkingen);
    return theNamen;
}

QString CardifExternePolisBBT::ProductCodeCardif() const
{
    return QString::fromLatin1(fRij.productCode);
}

QString CardifExternePolisBBT::InvoerBestandsNaam() const
{
    return QString::fromLatin1(fRij.invoerBestand);
}

QString CardifExternePolisBBT::GeenResultatenTekst()
{
    return QStringLiteral("De rekenkern geeft geen resultaten terug. Dit komt mogelijk door een onmogelijk "
                          "invoersituatie en/of programmeerfout.");
}

void CardifExternePolisBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = CardifDekkingen();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
}

void CardifExternePolisBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> CardifExternePolisBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == CardifDekkingen().first())
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, QString());
    return std::make_unique<BlackBoxRisicoDekkingT>(false, false, false, 0, 3, 2, QString());
}

int CardifExternePolisBBT::ControleerAcceptatie()
{
    const InvoerT &in = invoer();
    const auto persoon = [&](TDateTime aGeboorte, const QString &aDekking, double aBedrag) {
        const int leeftijd = WholeYearsBetween(in.invoerAanvangstDatum, aGeboorte);
        if (leeftijd > 65)
            return weiger(QStringLiteral("Maximale leeftijd van een verzekerde is 65"));
        if (leeftijd + in.invoerMaandenLooptijd / 12 > 80)
            return weiger(QStringLiteral("Maximale eindleeftijd van een verzekerde is 80"));
        if (aDekking == CardifDekkingen().first() && aBedrag > 3 * in.invoerKapitaal)
            return weiger(QStringLiteral("Maximale overlijdensrisicokapitaal van een verzekerde is 3 keer het doelkapitaal."));
        return 0;
    };
    if (in.invoerClientVerzekerd
        && persoon(in.invoerGeboorteDatumClient, in.invoerClientDekkingMethode, in.invoerClientBedrag) != 0)
        return 1;
    if (in.invoerPartnerVerzekerd
        && persoon(in.invoerGeboorteDatumPartner, in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag) != 0)
        return 1;
    if (in.invoerAanvangsStortingZonderInbreng > 0 && in.invoerAanvangsStortingZonderInbreng < 500)
        return weiger(QStringLiteral("De aanvangsstorting mag niet kleiner zijn dan 500 euro."));
    return 0;
}

int CardifExternePolisBBT::berekenPremie()
{
    if (ControleerAcceptatie() != 0)
        return 1;
    return rekenViaBibliotheek();
}

QString CardifExternePolisBBT::persoon(const char *aNaam, TDateTime aGeboorte, int aGeslacht, int aRookgedrag,
                                       const QString &aDekking, double aBedrag) const
{
    QString p = cdfElement("geboortedatum", cdfDatum(aGeboorte));
    p += cdfElement("geslacht", aGeslacht == 0 ? QStringLiteral("M") : QStringLiteral("V"));
    p += cdfElement("roker", rookgedrag::rookt(aRookgedrag) ? QStringLiteral("J") : QStringLiteral("N"));
    if (aDekking == CardifDekkingen().at(0))
        p += cdfElement("verz_kapitaal", cdfBedrag(aBedrag)) + cdfElement("perc_or", QStringLiteral("110"));
    else if (aDekking == CardifDekkingen().at(1))
        p += cdfElement("verz_kapitaal", QStringLiteral("0")) + cdfElement("perc_or", QStringLiteral("110"));
    p += cdfElement("or_sur", QStringLiteral("0"));
    p += cdfElement("soort_dekking", aDekking == CardifDekkingen().at(0) ? QStringLiteral("2") : QStringLiteral("1"));
    p += cdfElement("or_kapitaal_type", QStringLiteral("3"));
    p += cdfElement("duur_or", QString::number(invoer().invoerMaandenLooptijd / 12));
    return cdfGroep(aNaam, p);
}

QString CardifExternePolisBBT::fondsDeel()
{
    const InvoerT &in = invoer();
    QString deel;
    double spaar = 0;
    std::vector<const BlackBoxFondsT *> overig;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (f.IsSpaarFonds) {
            deel += cdfGroep("HRF", cdfElement("PERC_PREMIE_HRF", QString::number(int(std::trunc(f.Deelname))))
                                        + cdfElement("KAPITAAL_IN_HRF", QStringLiteral("0"))
                                        + cdfElement("HYPOTHEEKRENTE", cdfBedrag(in.invoerHypotheekRente)));
            spaar = f.Deelname;
        } else if (f.Deelname > 0) {
            overig.push_back(&f);
        }
    }
    if (spaar == 100)
        return deel + cdfGroep("FONDS", cdfElement("FONDSCODE", QStringLiteral("Rorento"))
                                            + cdfElement("ALLOCATIE_PERC", QStringLiteral("100"))
                                            + cdfElement("KEUZE_RENDEMENT", QStringLiteral("0")));
    if (overig.size() > std::size_t(kMaxFondsen)) {
        foutmelding = QStringLiteral("meer dan 10 fondsen gevonden bij Cardif");
        return deel;
    }
    std::vector<int> allocaties;
    int som = 0;
    for (const BlackBoxFondsT *f : overig) {
        allocaties.push_back(int(RoundHalfEven(f->Deelname * 100 / (100 - spaar))));
        som += allocaties.back();
    }
    // The rounding difference goes to the second fund.
    if (som != 100 && allocaties.size() >= 2)
        allocaties[1] += 100 - som;
    for (std::size_t n = 0; n < overig.size(); ++n)
        deel += cdfGroep("FONDS", cdfElement("FONDSCODE", overig[n]->Code)
                                      + cdfElement("ALLOCATIE_PERC", QString::number(allocaties[n]))
                                      + cdfElement("KEUZE_RENDEMENT", QStringLiteral("20")));
    return deel;
}

QString CardifExternePolisBBT::BouwCardifIN()
{
    const InvoerT &in = invoer();
    QString r = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    r += QStringLiteral("<Cardif_IN xmlns:xdb=\"urn:tarvo:xml-databinding\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:noNamespaceSchemaLocation=\"bls_schema_3rd_party.xsd\">");
    r += cdfElement("product_code", ProductCodeCardif());
    if (in.invoerClientVerzekerd)
        r += persoon("aanvrager", in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
                     in.invoerClientDekkingMethode, in.invoerClientBedrag);
    if (in.invoerPartnerVerzekerd)
        r += persoon("partner", in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                     in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag);
    r += cdfElement("verzekerden", !in.invoerClientVerzekerd ? QStringLiteral("P")
                                   : in.invoerPartnerVerzekerd ? QStringLiteral("B")
                                                               : QStringLiteral("A"));
    r += cdfElement("ingangsdatum", cdfDatum(in.invoerAanvangstDatum));
    r += cdfElement("duurverz", QString::number(in.invoerMaandenLooptijd / 12));
    r += cdfElement("duurpremie", QString::number(in.invoerMaandenLooptijdPremieBetalen / 12));
    switch (in.invoerPremieTermijn) {
    case 1: r += cdfElement("betaaltermijn", QStringLiteral("M")); break;
    case 3: r += cdfElement("betaaltermijn", QStringLiteral("K")); break;
    case 4: r += cdfElement("betaaltermijn", QStringLiteral("H")); break;
    case 5: r += cdfElement("betaaltermijn", QStringLiteral("J")); break;
    default: break;
    }
    r += cdfElement("uitgangspunt_berekening", QStringLiteral("D"));
    r += cdfElement("uitgangspunt_premie", QStringLiteral("P"));
    r += cdfElement("doelvermogen", cdfBedrag(in.invoerKapitaal));
    r += cdfElement("uitgangspunt_premie", QStringLiteral("P"));
    r += cdfElement("maandpremie", QStringLiteral("0"));
    r += cdfElement("koopsom", QStringLiteral("0"));
    const double storting = GetAanvangsStortingTotaal();
    r += cdfGroep("extra_storting", storting > 0 ? cdfElement("jaar", QStringLiteral("1")) + cdfElement("bedrag", cdfBedrag(storting))
                                                 : cdfElement("jaar", QStringLiteral("0")) + cdfElement("bedrag", QStringLiteral("0")));
    r += cdfElement("duurpremie_hoog", QStringLiteral("0"));
    r += cdfElement("verh_hoog_laag", QStringLiteral("0"));
    if (VerzekeringsVorm() == 2)
        r += cdfGroep("HRF", cdfElement("PERC_PREMIE_HRF", QStringLiteral("100")) + cdfElement("KAPITAAL_IN_HRF", QStringLiteral("0"))
                                 + cdfElement("HYPOTHEEKRENTE", cdfBedrag(in.invoerHypotheekRente)));
    else if (VerzekeringsVorm() == 1)
        r += fondsDeel();
    r += cdfElement("depot_duur", QStringLiteral("0"));
    r += cdfElement("depot_rente", QStringLiteral("0"));
    return r + QStringLiteral("</Cardif_IN>");
}

bool CardifExternePolisBBT::laad()
{
    if (fBibliotheek->geladen())
        return true;
    QString pad = ZoekInMap(GetModuleMap(), BibliotheekNaam());
    if (pad.isEmpty())
        pad = GetModuleMap() + BibliotheekNaam();
    if (fBibliotheek->laad(pad, {CARDIF_INGANG_BEREKENCARDIFUL}))
        return true;
    const QString tekst = NietBenaderdTekst(GetModuleMap() + BibliotheekNaam(), QStringLiteral("deze maatschappij"));
    MeldLaadFout(tekst, fBibliotheek->reden());
    foutmelding = tekst;
    return false;
}

int CardifExternePolisBBT::rekenViaBibliotheek()
{
    foutmelding.clear();
    const QString verzoek = BouwCardifIN();
    if (!foutmelding.isEmpty())
        return 1;
    // The copy of the request holds personal data: only with logging on.
    UitwisselLogT::schrijf(InvoerBestandsNaam(), NaarAnsi(verzoek));
    if (!laad())
        return 1;
    ClearUitvoer();
    const QByteArray tekst = NaarAnsi(verzoek);
    const auto roep = fBibliotheek->functie<CardifBerekenULF>(CARDIF_INGANG_BEREKENCARDIFUL);
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(kAntwoordCapaciteit, [&](char *aBuffer, int aCapaciteit, int *aLengte) {
            return roep(tekst.constData(), aBuffer, aCapaciteit, aLengte);
        });
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(BibliotheekNaam(), kAntwoordCapaciteit));
    if (!antwoord.gereed() || antwoord.tekst.size() < 10)
        return weiger(GeenResultatenTekst());
    return leesAntwoord(antwoord.tekst);
}

int CardifExternePolisBBT::leesAntwoord(const QString &anAntwoord)
{
    QDomDocument document;
    QString reden;
    if (!anAntwoord.trimmed().startsWith(QStringLiteral("<?xml")) || !document.setContent(anAntwoord, &reden))
        return weiger(GeenResultatenTekst());
    const QDomElement wortel = document.documentElement();
    const QDomElement eerste = wortel.firstChildElement();
    const int status = eerste.text().trimmed().toInt();
    if (status < 0 || (status >= 1 && status <= 100))
        return weiger(QStringLiteral("De rekenkern geeft de volgende foutmelding: ") + QString::number(status)
                      + QLatin1Char('\r') + wortel.firstChildElement(QStringLiteral("WAARSCHUWING")).text());

    // An answer without a premium is no result (an unreadable one counts as
    // 0, as the library writes it).
    const QDomElement lagePremie = wortel.firstChildElement(QStringLiteral("LAGE_PREMIE"));
    if (lagePremie.isNull())
        return weiger(OntbrekendAntwoordTekst(BibliotheekNaam(), QStringLiteral("LAGE_PREMIE")));
    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = ProgramFormatT::leesGetalOf0(lagePremie.text().trimmed());
    u.uitvoerKapitaal = in.invoerKapitaal;
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    if (u.uitvoerAanvangsStorting > 0 && u.uitvoerPremie > 0) {
        int n = 0;
        switch (in.invoerPremieTermijn) {
        case 1: n = 12; break;
        case 3: n = 3; break;
        case 4: n = 2; break;
        case 5: n = 1; break;
        default: break;
        }
        if (n > 0)
            u.uitvoerHoogLaagVerhouding = (GetAanvangsStorting(false) + n * u.uitvoerPremie) / (n * u.uitvoerPremie);
    }

    // The build-up values from the third child of RESULTAAT_VRIJE_KEUZE on;
    // children of another name do not use up a year.
    const QDomElement vrij = wortel.firstChildElement(QStringLiteral("RESULTAAT_VRIJE_KEUZE"));
    QDomElement kind = vrij.firstChildElement().nextSiblingElement().nextSiblingElement();
    QDomElement som = wortel.firstChildElement(QStringLiteral("SOM_PREMIE"));
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    const int jaren = in.invoerMaandenLooptijd / 12;
    for (int y = 1; y <= jaren; kind = kind.nextSiblingElement()) {
        if (kind.isNull())
            return weiger(OntbrekendAntwoordTekst(BibliotheekNaam(), QStringLiteral("OPBOUWWAARDE %1").arg(y)));
        if (kind.tagName() != QLatin1String("OPBOUWWAARDE"))
            continue;
        BlackBoxJaarResultaatT rij;
        rij.Jaar = y;
        rij.EindkapitaalPremievrij = rij.KapitaalKeuze =
            ProgramFormatT::leesGetalOf0(kind.firstChildElement(QStringLiteral("BEDRAG")).text().trimmed());
        if (!som.isNull()) {
            rij.SomBetaaldePremies = ProgramFormatT::leesGetalOf0(som.firstChildElement(QStringLiteral("BEDRAG")).text().trimmed());
            som = som.nextSiblingElement(QStringLiteral("SOM_PREMIE"));
        }
        rijen.push_back(rij);
        ++y;
    }
    return 0;
}

void registreerCardifFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<CardifExternePolisBBT>(aRegistry, kCardifRijen);
}
