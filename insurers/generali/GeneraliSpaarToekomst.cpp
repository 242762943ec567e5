#include "insurers/generali/GeneraliSpaarToekomst.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/generali/APGEN01.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <cmath>

namespace {

// A cover method of the savings insurance with the description the page
// shows for it.
struct SpaarDekkingT
{
    const char *naam;
    const char *omschrijving;
    DekkingRijT rij;
};

constexpr SpaarDekkingT kSpaarToekomstDekkingen[] = {
    {"geen overlijdensdekking", "01 Geen overlijdensdekking", {"", false, false, false, 0, 6, 1}},
    {"som betaalde premies", "01 Geen overlijdensdekking", {"", false, false, false, 0, 4, 2}},
    {"gelijkblijvend risicokapitaal", "07 Gelijkblijvend risicokapitaal", {"", true, false, false, 2, 0, 3}},
    {"lineair dalend risicokapitaal", "10 Lineair dalend risicokapitaal", {"", true, false, false, 2, 1, 4}},
};

constexpr GeneraliSpaarRijT kGeneraliSpaarRijen[] = {
    {.module = {"GVST", "Generali SpaarToekomst", "Generali", 282, 1}},
    {.module = {"HTST", "Hypotrust SpaarToekomst", "Generali", 41, 1}},
};

const QLatin1String kSpaarfondsCode("11");

bool isSpaarfonds(const BlackBoxFondsT &aFonds)
{
    return aFonds.Code == kSpaarfondsCode;
}

QString generaliGeslacht(int aGeslacht)
{
    return aGeslacht != 0 ? QStringLiteral("vrouw") : QStringLiteral("man");
}

QString generaliRoker(int aRookgedrag)
{
    switch (aRookgedrag) {
    case 0: case 1: case 2: case 5: return QStringLiteral("nee");
    default: return QStringLiteral("ja");
    }
}

// A whole percent, cut off; a hair's breadth of binary fraction below a whole
// number still counts as that number.
int generaliProcent(double aWaarde)
{
    return int(std::floor(aWaarde + 1e-9));
}

} // namespace

// ---- GeneraliLijfrenteSpaarT ----------------------------------------------------------

std::initializer_list<const char *> GeneraliLijfrenteSpaarT::ingangen()
{
    static constexpr std::initializer_list<const char *> theIngangen = {
        APGEN_INGANG_MAAK,   APGEN_INGANG_VRIJ,  APGEN_INGANG_LABEL,   APGEN_INGANG_TEKST,
        APGEN_INGANG_GEHEEL, APGEN_INGANG_REEEL, APGEN_INGANG_BEREKEN, APGEN_INGANG_LEES};
    return theIngangen;
}

std::unique_ptr<GeneraliLijfrenteSpaarT> GeneraliLijfrenteSpaarT::maak(const RekenBibliotheekT &aBibliotheek)
{
    const auto maak = aBibliotheek.functie<ApgenMaakF>(APGEN_INGANG_MAAK);
    void *object = maak ? maak() : nullptr;
    if (!object)
        return nullptr;
    return std::unique_ptr<GeneraliLijfrenteSpaarT>(new GeneraliLijfrenteSpaarT(aBibliotheek, object));
}

GeneraliLijfrenteSpaarT::~GeneraliLijfrenteSpaarT()
{
    fBibliotheek.functie<ApgenVrijF>(APGEN_INGANG_VRIJ)(fObject);
}

int GeneraliLijfrenteSpaarT::label(const QString &aLabel)
{
    const std::vector<TarvoUtf16> label = NaarUtf16(aLabel);
    return fBibliotheek.functie<ApgenLabelF>(APGEN_INGANG_LABEL)(fObject, label.data());
}

int GeneraliLijfrenteSpaarT::zetInvoer(const QString &aNaam, const QVariant &aWaarde)
{
    const std::vector<TarvoUtf16> naam = NaarUtf16(aNaam);
    switch (aWaarde.typeId()) {
    case QMetaType::Int:
        return fBibliotheek.functie<ApgenZetGeheelF>(APGEN_INGANG_GEHEEL)(fObject, naam.data(), aWaarde.toInt());
    case QMetaType::Double:
        return fBibliotheek.functie<ApgenZetReeelF>(APGEN_INGANG_REEEL)(fObject, naam.data(), aWaarde.toDouble());
    default: {
        const std::vector<TarvoUtf16> tekst = NaarUtf16(aWaarde.toString());
        return fBibliotheek.functie<ApgenZetTekstF>(APGEN_INGANG_TEKST)(fObject, naam.data(), tekst.data());
    }
    }
}

int GeneraliLijfrenteSpaarT::bereken()
{
    return fBibliotheek.functie<ApgenBerekenF>(APGEN_INGANG_BEREKEN)(fObject);
}

int GeneraliLijfrenteSpaarT::leesUitvoer(const QString &aNaam, double &aWaarde)
{
    const std::vector<TarvoUtf16> naam = NaarUtf16(aNaam);
    return fBibliotheek.functie<ApgenLeesReeelF>(APGEN_INGANG_LEES)(fObject, naam.data(), &aWaarde);
}

// ---- GeneraliSpaarToekomstBBT ------------------------------------------------------------

GeneraliSpaarToekomstBBT::GeneraliSpaarToekomstBBT(ProductDb &aDb, const GeneraliSpaarRijT &aRij)
    : GeneraliBasisBBT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

GeneraliSpaarToekomstBBT::~GeneraliSpaarToekomstBBT() = default;

void GeneraliSpaarToekomstBBT::Create()
{
    GeneraliBasisBBT::Create();
    info().infoRisicoDekkingen.clear();
    for (const SpaarDekkingT &d : kSpaarToekomstDekkingen)
        info().infoRisicoDekkingen << QString::fromUtf8(d.naam);
    fLaatste.clear();
}

std::unique_ptr<BlackBoxRisicoDekkingT> GeneraliSpaarToekomstBBT::GetRisicoDekking(const QString &aNaam) const
{
    for (const SpaarDekkingT &d : kSpaarToekomstDekkingen)
        if (aNaam == QString::fromUtf8(d.naam))
            return std::make_unique<BlackBoxRisicoDekkingT>(d.rij.bedrag, d.rij.bedragDaaltNaar, d.rij.percentage,
                                                            d.rij.invoerType, d.rij.type, d.rij.volgorde,
                                                            QString::fromUtf8(d.omschrijving));
    return nullptr;
}

double GeneraliSpaarToekomstBBT::voorbeeldRendement(double aBruto, double aRendement)
{
    if (aRendement > aBruto)
        return aBruto;
    if (aBruto >= 4)
        return std::max(aRendement, 3.0);
    if (aBruto < 0)
        return aBruto;
    if (aBruto < 2)
        return 1;
    return 2;
}

GeneraliSpaarToekomstBBT::SpaardeelT GeneraliSpaarToekomstBBT::spaardeel()
{
    const double k = invoer().invoerKapitaal;
    SpaardeelT s;
    for (const BlackBoxFondsT &fonds : GetFondsController().fondsen()) {
        if (!(fonds.Deelname > 0))
            continue;
        if (isSpaarfonds(fonds)) {
            s.spaarfonds = true;
            s.spaarkapitaal = std::trunc(fonds.Deelname * k / 100.0);
            s.factor = k - s.spaarkapitaal > 0 ? k / (k - s.spaarkapitaal) : 0;
        } else {
            s.belegging = true;
        }
    }
    return s;
}

int GeneraliSpaarToekomstBBT::controleerOverlijdensdekking(const SpaardeelT &aSpaardeel)
{
    const InvoerT &in = invoer();
    const double d = in.invoerOverlijdensdekkingSpaardeel;
    const double s = aSpaardeel.spaarkapitaal;
    const QString dekking = FormatBedragKaal(d, true);
    const QString kapitaal = FormatBedragKaal(s, true);
    if (d < s / 2) {
        if (aSpaardeel.belegging)
            return weiger(QStringLiteral("De overlijdensrisicodekking die betrekking hebben op het spaardeel (") + dekking
                          + QStringLiteral(") moet minimaal gelijk zijn aan 50% van het spaarkapitaal (") + kapitaal
                          + QStringLiteral(")."));
        return weiger(QStringLiteral("De overlijdensrisicodekking (") + dekking
                      + QStringLiteral(") moet minimaal gelijk zijn aan 50% van het doelkapitaal (") + kapitaal
                      + QStringLiteral(")."));
    }
    if (d > s && in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        if (aSpaardeel.belegging)
            return weiger(QStringLiteral("De overlijdensrisicodekking die betrekking hebben op het spaardeel (") + dekking
                          + QStringLiteral(") mag niet groter zijn dan het spaarkapitaal (") + kapitaal
                          + QStringLiteral(")."));
        return weiger(QStringLiteral("De overlijdensrisicodekking (") + dekking
                      + QStringLiteral(")  mag niet groter zijn dan het doelkapitaal (") + kapitaal + QStringLiteral(")."));
    }
    return 0;
}

GeneraliSpaarToekomstBBT::InvoerLijstT GeneraliSpaarToekomstBBT::invoerLijst(const SpaardeelT &aSpaardeel)
{
    const ProgramFormatT f;
    // The investment shares of the investment part, corrected to 100.
    std::vector<BlackBoxFondsT *> beleggingen;
    for (BlackBoxFondsT &fonds : GetFondsController().fondsen())
        if (!isSpaarfonds(fonds))
            beleggingen.push_back(&fonds);
    std::vector<int> aandelen;
    int som = 0;
    int laatste = -1;
    for (std::size_t i = 0; i < beleggingen.size(); ++i) {
        const int aandeel = beleggingen[i]->Deelname > 0 ? generaliProcent(beleggingen[i]->Deelname * aSpaardeel.factor) : 0;
        aandelen.push_back(aandeel);
        som += aandeel;
        if (aandeel > 0)
            laatste = int(i);
    }
    if (laatste < 0 && !beleggingen.empty()) {
        // Nothing invested: all goes into the first fund, at the mortgage rate.
        laatste = 0;
        invoerDirect().invoerRendement = invoer().invoerHypotheekRente;
    }
    if (laatste >= 0)
        aandelen[std::size_t(laatste)] += 100 - som;

    const InvoerT &in = invoer();
    const double d = in.invoerOverlijdensdekkingSpaardeel;
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    const auto tekst = [](const char *aTekst) { return QVariant(QString::fromUtf8(aTekst)); };
    const QVariant nul(0);
    InvoerLijstT l = {
        {QStringLiteral("PRLabelbestand"), tekst(kLabel)},
        {QStringLiteral("Provisieregeling"), tekst("NPWL10")},
        {QStringLiteral("Productkeuze"), tekst("SpaarToekomstHypotheek")},
        {QStringLiteral("Berekeningswijze"), tekst("kapitaal")},
        {QStringLiteral("InvoerViaLfdDatum"), tekst("datum")},
        {QStringLiteral("EindeVerzekering"), tekst("duur")},
        {QStringLiteral("LfdGerechtigde"), nul},
        {QStringLiteral("LfdPartner"), nul},
        {QStringLiteral("Partner"), tekst("nee")},
        {QStringLiteral("DekkingOpLeven"), tekst("verzekerde 1")},
        {QStringLiteral("AfwijkendeDuurDekking"), tekst("standaard")},
        {QStringLiteral("OverlijdensDekking"), tekst("één overlijdensdekking op beider levens")},
        {QStringLiteral("Zelfde2eDekking"), tekst("ja")},
        {QStringLiteral("AfwLinDalRisKap1"), tekst("standaard")},
        {QStringLiteral("DalRisKap1"), nul},
        {QStringLiteral("Dekking1Max"), tekst("niets")},
        {QStringLiteral("AfwLinDalRisKap2"), tekst("standaard")},
        {QStringLiteral("DalRisKap2"), nul},
        {QStringLiteral("Dekking2Max"), tekst("niets")},
        {QStringLiteral("GbtDat"), f.datum(in.invoerGeboorteDatumClient)},
        {QStringLiteral("Geslacht"), generaliGeslacht(in.invoerGeslachtClient)},
        {QStringLiteral("Roker"), generaliRoker(in.invoerRookgedragClient)},
        {QStringLiteral("Ingangsdatum"), f.datum(in.invoerAanvangstDatum)},
        {QStringLiteral("EinddatumVerzekering"), f.datum(einde)},
        {QStringLiteral("DuurVerzekering"), in.invoerMaandenLooptijd / 12.0},
        {QStringLiteral("VerzekerdKapitaal"), in.invoerKapitaal - aSpaardeel.spaarkapitaal},
        {QStringLiteral("STHEindkapitaal"), aSpaardeel.spaarfonds ? QVariant(aSpaardeel.spaarkapitaal) : nul},
        {QStringLiteral("SthRiskap"), aSpaardeel.spaarfonds ? QVariant(d) : nul},
        {QStringLiteral("PremiedepotHypotheek"), tekst("nee")},
        {QStringLiteral("SthDepotBedrag"), nul},
        {QStringLiteral("SthBandbreedte"), tekst("1:1")},
        {QStringLiteral("STHHogeStortingVia"), tekst("opgeven")},
        {QStringLiteral("SthAantalHS"), nul},
        {QStringLiteral("WOSpaarvariant"), nul},
        {QStringLiteral("AOVerzekering"), tekst("nee")},
        {QStringLiteral("AOVerzekering2"), tekst("nee")},
        {QStringLiteral("SthHypRente"), in.invoerHypotheekRente},
        {QStringLiteral("EinddatumOverlijdensdekking"), f.datum(einde)},
        {QStringLiteral("OverlijdensDekking1"), in.invoerClientDekkingMethode},
        {QStringLiteral("GelijkRisKap1"), in.invoerClientBedrag - d},
        {QStringLiteral("LinDalRisKap1"), in.invoerClientBedrag - d},
    };
    if (in.invoerPartnerVerzekerd) {
        l.insert(l.end(), {
            {QStringLiteral("Partner"), tekst("ja")},
            {QStringLiteral("GbtDatPartner"), f.datum(in.invoerGeboorteDatumPartner)},
            {QStringLiteral("GeslachtPartner"), generaliGeslacht(in.invoerGeslachtPartner)},
            {QStringLiteral("Roker2"), generaliRoker(in.invoerRookgedragPartner)},
            {QStringLiteral("DekkingOpLeven"), tekst("beide verzekerde")},
            {QStringLiteral("OverlijdensDekking2"), in.invoerPartnerDekkingMethode},
            {QStringLiteral("GelijkRisKap2"), in.invoerPartnerBedrag - d},
            {QStringLiteral("LinDalRisKap2"), in.invoerPartnerBedrag - d},
        });
    }
    const double rendement = in.invoerRendement;
    for (std::size_t i = 0; i < beleggingen.size(); ++i) {
        const BlackBoxFondsT &fonds = *beleggingen[i];
        const int aandeel = aandelen[i];
        const double voorbeeld =
            aandeel < 1 ? 0.0 : voorbeeldRendement(fonds.GetHistorischRendement() + fonds.GetBeheerskosten(), rendement);
        l.push_back({QStringLiteral("FondsInleg.") + fonds.Code, aandeel});
        l.push_back({QStringLiteral("FondsVoorbeeld.") + fonds.Code, voorbeeld});
    }
    return l;
}

bool GeneraliSpaarToekomstBBT::isGeregistreerd()
{
    if (fBibliotheek->geladen())
        return true;
    const QString pad = ZoekInMap(GetModuleMap(), QLatin1String(kBestand));
    RekenmoduleGeladen = !pad.isEmpty() && fBibliotheek->laad(pad, GeneraliLijfrenteSpaarT::ingangen());
    if (!RekenmoduleGeladen)
        MeldLaadFout(nietGeregistreerdTekst(), fBibliotheek->reden());
    return RekenmoduleGeladen;
}

int GeneraliSpaarToekomstBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    if (!isGeregistreerd())
        return weiger(nietGeregistreerdTekst());
    const SpaardeelT s = spaardeel();
    if (controleerOverlijdensdekking(s) != 0)
        return 1;
    std::unique_ptr<GeneraliLijfrenteSpaarT> calculator = GeneraliLijfrenteSpaarT::maak(*fBibliotheek);
    if (!calculator)
        return weiger(nietGeregistreerdTekst());
    fLaatste = invoerLijst(s);
    return reken(*calculator, fLaatste);
}

int GeneraliSpaarToekomstBBT::reken(GeneraliLijfrenteSpaarT &aCalculator, const InvoerLijstT &anInvoer)
{
    // A failing call ends the calculation with the calculator's code.
    const auto fout = [this](const QString &aStap, int aCode) {
        return weiger(QStringLiteral("De rekenmodule van Generali (SpaarToekomst) gaf een fout bij %1 (code %2). "
                                     "Berekeningen kunnen niet worden gemaakt.")
                          .arg(aStap)
                          .arg(aCode));
    };
    if (const int code = aCalculator.label(QLatin1String(kLabel)))
        return fout(QStringLiteral("het labelbestand"), code);
    for (const auto &[naam, waarde] : anInvoer)
        if (const int code = aCalculator.zetInvoer(naam, waarde))
            return fout(QLatin1Char('"') + naam + QLatin1Char('"'), code);
    if (const int code = aCalculator.bereken())
        return fout(QStringLiteral("de berekening"), code);
    double termijnpremie = 0, spaarpremie = 0;
    if (const int code = aCalculator.leesUitvoer(QStringLiteral("Termijnpremie"), termijnpremie))
        return fout(QStringLiteral("\"Termijnpremie\""), code);
    if (const int code = aCalculator.leesUitvoer(QStringLiteral("SthTermijnPremie"), spaarpremie))
        return fout(QStringLiteral("\"SthTermijnPremie\""), code);
    uitvoerDirect().uitvoerPremie = termijnpremie + spaarpremie;
    uitvoerDirect().uitvoerKapitaal = invoer().invoerKapitaal;
    return 0;
}

void registreerGeneraliSpaarFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<GeneraliSpaarToekomstBBT>(aRegistry, kGeneraliSpaarRijen);
}
