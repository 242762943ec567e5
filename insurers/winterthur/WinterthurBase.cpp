#include "insurers/winterthur/WinterthurBase.h"

#include "core/base/Dates.h"
#include "core/platform/Utility.h"
#include "insurers/winterthur/WinterthurRecord.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <algorithm>

namespace {

const WinterthurRijT kWinterthurBasisRij{
    .module = {"WTxxx", "Algemene Winterhur Verzekering", "Winterthur Verzekeringen", 79, 1},
    .posities = nummers({0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 22})};

constexpr std::uint64_t kProductPosities = nummers({0, 1, 7, 8, 22});
constexpr std::uint64_t kGarantiePosities = nummers({0, 1, 7, 8, 22, 23, 24});

constexpr WinterthurRijT kWinterthurRijen[] = {
    // WinterthurOptiBlackboxT
    {.module = {"WTOPT", "Winterthur Windex Optimaal", "Winterthur Verzekeringen", 79, 1}, .productLetter = 65,
     .productVariant = 1, .metGarantie = 0, .posities = kProductPosities},
    // WinterthurActiefBlackboxT
    {.module = {"WTACT", "Winterthur Windex Actief", "Winterthur Verzekeringen", 79, 1}, .productLetter = 66,
     .productVariant = 0, .metGarantie = 0, .posities = kProductPosities},
    // WinterthurOptiGarantieBlackboxT
    {.module = {"WTOPTG", "Winterthur Windex Optimaal met Lifestyle Garantie", "Winterthur Verzekeringen", 79, 1},
     .productLetter = 65, .productVariant = 1, .metGarantie = 1, .posities = kGarantiePosities},
    // WinterthurActiefGarantieBlackboxT
    {.module = {"WTACTG", "Winterthur Windex Actief met Lifestyle Garantie", "Winterthur Verzekeringen", 79, 1},
     .productLetter = 66, .productVariant = 0, .metGarantie = 1, .posities = kGarantiePosities},
};

// A cover as the page asks for it, with the codes the record takes.
struct WTDekkingT
{
    DekkingRijT dekking;
    int code;
    int fondsWaarde;
};

constexpr WTDekkingT kWTDekkingen[] = {
    {{"Gelijkblijvend risico", true, false, false, 2, 0, 1}, 7, 0},
    {{"Lineair dalend bedrag", true, true, false, 3, 1, 2}, 8, 0},
    {{"Annuiteit dalend bedrag", true, true, true, 5, 2, 3}, 9, 0},
    {{"Restitutie premies", false, false, false, 0, 4, 4}, 5, 0},
    {{"50% van de fondswaarde", false, false, false, 1, 3, 5}, 6, 0},
    {{"70% van de fondswaarde", false, false, false, 1, 3, 6}, 6, 1},
    {{"90% van de fondswaarde", false, false, false, 1, 3, 7}, 6, 2},
    {{"110% van de fondswaarde", false, false, false, 1, 3, 8}, 6, 3},
};

const WTDekkingT *wtDekking(const QString &aNaam)
{
    for (const WTDekkingT &d : kWTDekkingen)
        if (aNaam == QLatin1String(d.dekking.naam))
            return &d;
    return nullptr;
}

// The record's codes for sex: 0 man, 1 woman, 2 anything else.
int wtGeslacht(int aGeslacht)
{
    return aGeslacht == 0 || aGeslacht == 1 ? aGeslacht : 2;
}

// Occupation classes 0 and 1 are sent; others leave the field empty.
int wtBeroep(const QString &aKlasse)
{
    bool ok = false;
    const int klasse = aKlasse.trimmed().toInt(&ok);
    return ok && (klasse == 0 || klasse == 1) ? klasse : 0;
}

int wtFondsNummer(const QString &aCode)
{
    static const struct
    {
        const char *code;
        int nummer;
    } theFondsen[] = {{"WIAF", 1}, {"WIOF", 2}, {"WIMF", 3}, {"WIAFEU", 7}, {"WIMFEU", 8}};
    for (const auto &f : theFondsen)
        if (aCode.compare(QLatin1String(f.code), Qt::CaseInsensitive) == 0)
            return f.nummer;
    return 0;
}

bool wtIn(int p, std::initializer_list<int> aPosities)
{
    return std::find(aPosities.begin(), aPosities.end(), p) != aPosities.end();
}

wt::DekkingsBlokT wtDekkingsBlok(const QString &aDekking, int aPersoon, double anIngang, int aLooptijd,
                                 int aPremieMaanden, double aBedrag, double aDaaltNaar, bool aSubstitutie)
{
    wt::DekkingsBlokT b;
    const WTDekkingT *d = wtDekking(aDekking);
    b.code = d ? d->code : 0;
    b.persoon = aPersoon;
    b.ingang = anIngang;
    b.looptijd = aLooptijd;
    b.premieMaanden = aPremieMaanden;
    b.bedrag = aBedrag;
    b.daaltNaar = aDaaltNaar;
    b.veld40 = 1;
    b.veld52 = 12;
    if (d && d->code == 6)
        b.fondsWaarde = d->fondsWaarde;
    b.substitutie = aSubstitutie ? 2 : 1;
    return b;
}

} // namespace

WinterthurBaseT::WinterthurBaseT(ProductDb &aDb)
    : WinterthurBaseT(aDb, kWinterthurBasisRij)
{
}

WinterthurBaseT::WinterthurBaseT(ProductDb &aDb, const WinterthurRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

WinterthurBaseT::~WinterthurBaseT() = default;

VerzekeringModuleInfoT WinterthurBaseT::klasseInfo()
{
    return ::moduleInfo(kWinterthurBasisRij.module);
}

VerzekeringModuleInfoT WinterthurBaseT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

const QStringList &WinterthurBaseT::WinterthurDekkingen()
{
    static const QStringList theNamen = [] {
        QStringList namen;
        for (const WTDekkingT &d : kWTDekkingen)
            namen << QString::fromLatin1(d.dekking.naam);
        return namen;
    }();
    return theNamen;
}

int WinterthurBaseT::DekkingCode(const QString &aDekking)
{
    const WTDekkingT *d = wtDekking(aDekking);
    return d ? d->code : 0;
}

int WinterthurBaseT::FondsWaardeCode(const QString &aDekking)
{
    const WTDekkingT *d = wtDekking(aDekking);
    return d && d->code == 6 ? d->fondsWaarde : 0;
}

void WinterthurBaseT::VulDekkingen()
{
    info().infoRisicoDekkingen = WinterthurDekkingen();
}

QString WinterthurBaseT::HelpdeskTekst()
{
    return QStringLiteral("de helpdesk van Winterthur");
}

QString WinterthurBaseT::NietGevondenTekst()
{
    return QStringLiteral("Het bestand WT_K_reken.dll kan niet worden gevonden.\r"
                          "Hierdoor kunnen berekeningen voor Winterthur niet worden gemaakt.");
}

void WinterthurBaseT::Create()
{
    VerzekeringBlackboxT::Create();
    VulDekkingen();
    InfoT &i = info();
    i.PremievrijstellingKeuze = 2;
    i.infoBeroepsKlassen = {QStringLiteral("0"), QStringLiteral("1")};
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoGarantieKapitaal = fRij.metGarantie == 1;
}

void WinterthurBaseT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities);
}

void WinterthurBaseT::InitPaden()
{
    VerzekeringBlackboxT::InitPaden();
    Werkmap = GetModuleMap();
    // Only the program folder: a library found elsewhere (a data folder that
    // users can write to) is never loaded.
    const QString pad = ZoekInMap(GetModuleMap(), BibliotheekNaam());
    fBibliotheekMap = pad.isEmpty() ? QString() : MapVan(pad);
    if (fBibliotheekMap.isEmpty())
        toonMelding(NietGevondenTekst(), QString(), MeldingSoortT::Fout);
}

std::unique_ptr<BlackBoxRisicoDekkingT> WinterthurBaseT::GetRisicoDekking(const QString &aNaam) const
{
    const WTDekkingT *d = wtDekking(aNaam);
    if (!d)
        return nullptr;
    return std::make_unique<BlackBoxRisicoDekkingT>(d->dekking.bedrag, d->dekking.bedragDaaltNaar,
                                                    d->dekking.percentage, d->dekking.invoerType, d->dekking.type,
                                                    d->dekking.volgorde, QString());
}

bool WinterthurBaseT::DekkingsMethodenGelijk(const QString &aNaam) const
{
    return wtDekking(aNaam) ? true : VerzekeringBlackboxT::DekkingsMethodenGelijk(aNaam);
}

int WinterthurBaseT::berekenKapitaal()
{
    if (CheckBerekenKapitaal() != 0)
        return 1;
    return Bereken();
}

int WinterthurBaseT::berekenPremie()
{
    if (CheckBerekenPremie() != 0)
        return 1;
    return Bereken();
}

int WinterthurBaseT::berekenPremieenpremieEenmalig()
{
    return Bereken();
}

bool WinterthurBaseT::BouwInvoer(wt::InvoerRecordT &r)
{
    const InvoerT &in = invoer();
    const int p = berekenUitgangspositie();
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const bool eenIsClient = in.invoerClientVerzekerd;
    const bool eenBestaat = in.invoerClientVerzekerd || in.invoerPartnerVerzekerd;

    r = wt::InvoerRecordT{};
    r.productVariant = ProductVariant();
    r.tweeLevens = beide ? 1 : 0;
    r.metGarantie = MetGarantie();
    r.persoon1 = eenBestaat;
    if (eenBestaat) {
        r.verzekerde1 = {wtGeslacht(eenIsClient ? in.invoerGeslachtClient : in.invoerGeslachtPartner),
                         eenIsClient ? in.invoerGeboorteDatumClient : in.invoerGeboorteDatumPartner,
                         wtBeroep(eenIsClient ? in.invoerBeroepsklasseClient : in.invoerBeroepsklassePartner)};
    }
    r.beide = beide;
    if (beide)
        r.verzekerde2 = {wtGeslacht(in.invoerGeslachtPartner), in.invoerGeboorteDatumPartner,
                         wtBeroep(in.invoerBeroepsklassePartner)};

    // The library starts policies on the first of a month.
    const TDateTime start = NextMonthStart(DateOf(in.invoerAanvangstDatum));
    r.ingang = start;
    r.looptijd = in.invoerMaandenLooptijd;
    if (wtIn(p, {0, 1, 5, 6}))
        r.berekeningSoort = 0;
    else if (wtIn(p, {7, 8, 9, 11, 12}))
        r.berekeningSoort = 3;
    else if (wtIn(p, {24, 25}))
        r.berekeningSoort = 2;
    switch (in.invoerPremieTermijn) {
    case 1: r.frequentie = 3; break;
    case 3: r.frequentie = 2; break;
    case 4: r.frequentie = 1; break;
    case 5: r.frequentie = 0; break;
    default: break;
    }
    r.premieMaanden = p == 14 ? 12 : in.invoerMaandenLooptijdPremieBetalen;
    if (wtIn(p, {0, 1}))
        r.bedrag = in.invoerPremie;
    else if (wtIn(p, {7, 8}))
        r.bedrag = in.invoerKapitaal;
    else if (wtIn(p, {24, 25}))
        r.bedrag = in.invoerDuurWisselStortingen;
    r.aanvangsStorting = wtIn(p, {1, 3, 8, 14, 25}) ? in.invoerAanvangsStortingZonderInbreng : 0;
    if (in.invoerHoogLaagConstructie && wtIn(p, {2, 3, 9, 11, 12})) {
        r.hoogLaag = 1;
        r.hoogLaagSoort = p == 3 ? 4 : p == 2 ? 1 : p == 9 ? 3 : 2;
    }
    r.hoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    r.aantalWissel = in.invoerAantalWisselStortingen;
    r.premieDepot = in.invoerPremieDepot ? 1 : 0;
    r.percentage = in.invoerClientPercentage;

    // Block 1 the first insured's cover, block 2 the partner's when both
    // are insured; the premium-waiver block follows the last cover.
    const auto blok = [&](bool aPartner, int aPersoon) {
        return wtDekkingsBlok(aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode, aPersoon,
                              start, in.invoerMaandenLooptijd, in.invoerMaandenLooptijdPremieBetalen,
                              aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag,
                              aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar,
                              aPartner ? in.invoerJaarSubstitutiePartner : in.invoerJaarSubstitutieClient);
    };
    r.blokken[0] = blok(!eenIsClient, 1);
    if (beide)
        r.blokken[1] = blok(true, 2);
    wt::DekkingsBlokT &pv = r.blokken[beide ? 2 : 1];
    pv = wt::DekkingsBlokT{};
    pv.code = in.invoerPremievrijstellingAOClient || in.invoerPremievrijstellingAOPartner ? 1 : 0;
    pv.persoon = beide ? 3 : 1;
    pv.looptijd = in.invoerMaandenLooptijd;
    pv.premieMaanden = in.invoerMaandenLooptijdPremieBetalen;
    pv.veld44 = 1;
    if (beide)
        pv.veld40 = 1;
    r.rendement = in.invoerRendement;

    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (!(f.Deelname > 0))
            continue;
        if (int(r.fondsen.size()) == wt::kMaxFondsen) {
            foutmelding = QStringLiteral("Bij Winterthur kan in ten hoogste %1 fondsen worden belegd.").arg(wt::kMaxFondsen);
            return false;
        }
        r.fondsen.push_back({wtFondsNummer(f.Code), f.Deelname});
    }
    return true;
}

bool WinterthurBaseT::laadBibliotheek()
{
    if (fBibliotheek->geladen())
        return true;
    const QString pad = fBibliotheekMap.isEmpty() ? QString() : ZoekInMap(fBibliotheekMap, BibliotheekNaam());
    if (!pad.isEmpty() && fBibliotheek->laad(pad, {WT_INGANG_REKEN, WT_INGANG_VALIDATE})) {
        try {
            setVersie(FileVersionInfoRetrieverT(pad).getFileVersionText());
        } catch (const EVersionInfoError &) {
        }
        return true;
    }
    const QString tekst = NietBenaderdTekst(BibliotheekNaam(), QStringLiteral("Winterthur"));
    MeldLaadFout(tekst, fBibliotheek->reden());
    foutmelding = tekst;
    return false;
}

int WinterthurBaseT::Bereken()
{
    foutmelding.clear();
    wt::InvoerRecordT record;
    if (!BouwInvoer(record))
        return 1;
    if (!laadBibliotheek())
        return 1;
    const QString versie = GetVersie();
    ClearUitvoer();
    setVersie(versie);

    const QByteArray invoerBytes = wt::schrijf(record);
    const auto *invoerData = reinterpret_cast<const uint8_t *>(invoerBytes.constData());
    int32_t codes[WT_AANTAL_CODES] = {};
    int32_t *codesPtr = codes;
    const int32_t geldig = fBibliotheek->functie<WTvalidateF>(WT_INGANG_VALIDATE)(
        invoerData, WT_INVOER_GROOTTE, &codesPtr, WT_AANTAL_CODES);
    QString meldingen;
    for (int32_t code : codes)
        if (code > 0)
            meldingen += QString::number(code) + QStringLiteral(": ") + ValidatieTekst(code) + QStringLiteral("\r\n");
    if (geldig != 1) {
        // A refusal without codes still stops the calculation.
        return weiger(meldingen.isEmpty()
                          ? QStringLiteral("De invoer is door de Winterthur-rekenmodule afgekeurd zonder melding.")
                          : meldingen);
    }

    QByteArray uitvoerBytes(WT_UITVOER_GROOTTE, '\0');
    auto *uitvoerData = reinterpret_cast<uint8_t *>(uitvoerBytes.data());
    if (fBibliotheek->functie<WTrekenF>(WT_INGANG_REKEN)(invoerData, WT_INVOER_GROOTTE, &uitvoerData,
                                                          WT_UITVOER_GROOTTE)
        != 0)
        return weiger(GeenAntwoordTekst(BibliotheekNaam()));
    const int jaren = (invoer().invoerMaandenLooptijd + 11) / 12;
    const wt::UitvoerRecordT uitvoer = wt::lees(uitvoerBytes, jaren);
    if (uitvoer.status < 0 || uitvoer.status > 200)
        return weiger(QStringLiteral("De Winterthur-rekenmodule gaf een onbekende status: %1.").arg(uitvoer.status));
    const QString status = StatusTekst(uitvoer.status);
    if (!status.isEmpty() && uitvoer.status > 0)
        return weiger(status);
    LeesUitvoer(uitvoer);
    return 0;
}

void WinterthurBaseT::LeesUitvoer(const wt::UitvoerRecordT &u)
{
    const InvoerT &in = invoer();
    UitvoerT &o = uitvoerDirect();
    const int p = berekenUitgangspositie();
    const auto premieTermijn = [&] {
        switch (in.invoerPremieTermijn) {
        case 1: return u.premiePerJaar / 12;
        case 3: return u.premiePerJaar / 4;
        case 4: return u.premiePerJaar / 2;
        case 5: return u.premiePerJaar;
        case 0: return u.premiePerJaar * (in.invoerMaandenLooptijd / 12);
        default: return 0.0;
        }
    };
    switch (p) {
    case 0:
        o.uitvoerKapitaal = u.eind.keuze;
        o.uitvoerPremie = u.premie;
        break;
    case 1:
    case 8:
        o.uitvoerPremie = u.premie;
        o.uitvoerKapitaal = u.eind.keuze;
        o.uitvoerGarantieKapitaal = u.garantie;
        o.uitvoerHoogLaagVerhouding = u.hoogLaag;
        o.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
        break;
    case 2:
        o.uitvoerHoogLaagVerhouding = u.hoogLaag;
        o.uitvoerKapitaal = u.eind.standaard;
        break;
    case 3:
        o.uitvoerPremie = u.gewijzigdePremie;
        o.uitvoerKapitaal = u.eind.standaard;
        break;
    case 7:
    case 24:
    case 25:
        o.uitvoerPremie = u.premie;
        o.uitvoerKapitaal = u.eind.keuze;
        o.uitvoerGarantieKapitaal = u.garantie;
        if (p == 25) {
            o.uitvoerHoogLaagVerhouding = u.hoogLaag;
            o.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
        }
        break;
    case 9:
    case 11:
        o.uitvoerPremie = premieTermijn();
        break;
    case 12:
        o.uitvoerPremieWissel = u.gewijzigdePremie;
        o.uitvoerPremie = premieTermijn();
        break;
    default:
        break;
    }
    o.uitvoerProductRendementGemiddeld = u.rendement.historisch;
    o.uitvoerProductRendementPessimistisch = u.rendement.pessimistisch;
    o.uitvoerProductRendementStandaard = u.rendement.standaard;
    o.uitvoerProductRendementKeuze = u.rendement.keuze;
    o.uitvoerDepotBedrag = u.depot;

    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    for (std::size_t i = 0; i < u.jaren.size(); ++i) {
        BlackBoxJaarResultaatT j;
        j.Jaar = int(i);
        j.KapitaalGemiddeld = u.jaren[i].historisch;
        j.KapitaalStandaard = u.jaren[i].standaard;
        j.KapitaalPessimistisch = u.jaren[i].pessimistisch;
        j.KapitaalKeuze = u.jaren[i].keuze;
        jaren.push_back(j);
    }
    BlackBoxJaarResultaatT &totaal = uitvoerTotaalResultaat();
    totaal.Jaar = int(u.jaren.size());
    totaal.KapitaalGemiddeld = u.eind.historisch;
    totaal.KapitaalStandaard = u.eind.standaard;
    totaal.KapitaalPessimistisch = u.eind.pessimistisch;
    totaal.KapitaalKeuze = u.eind.keuze;
    o.uitvoerGarantieKapitaal = u.garantie;
}

void registreerWinterthurFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<WinterthurBaseT>(aRegistry, kWinterthurRijen);
}
