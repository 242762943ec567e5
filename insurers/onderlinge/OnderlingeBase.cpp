#include "insurers/onderlinge/OnderlingeBase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "insurers/onderlinge/OnderlingeBibliotheek.h"
#include "insurers/onderlinge/OnderlingeKapitaal.h"
#include "insurers/onderlinge/OnderlingeSessie.h"
#include "insurers/onderlinge/OnderlingeTekst.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/ProductDbError.h"

#include <cmath>
#include <iterator>
#include <optional>

using onderlinge::AntwoordT;
using onderlinge::GebiedenT;
using onderlinge::SessieT;

namespace {

// The family's covers: amount asked, amount decreasing to, percentage, input
// type, cover type, display order.
constexpr DekkingRijT kOnderlingeDekkingen[] = {
    {"Gelijkblijvend overlijdensrisico", true, false, false, 2, 0, 1},
    {"Premierestitutie", false, false, false, 0, 4, 2},
    {"Gelijkblijvend", true, false, false, 2, 0, 3},
    {"Lineair dalend", true, true, false, 3, 1, 4},
    {"Annuitair dalend", true, false, true, 4, 2, 5},
};

const QString kOnderlingeRestitutie = QStringLiteral("Premierestitutie");

constexpr int kOgTermLeven = 4;
constexpr int kOgLijfrenteOpbouw = 9;
constexpr int kOgUitvaart = 11;
constexpr int kOgDoelsparen = 12;

// Never smoked, stopped more than two years ago and non-smoker are "N".
QString onderlingeRookgedrag(int aRookgedrag)
{
    return aRookgedrag == 1 || aRookgedrag == 2 || aRookgedrag == 5 ? QStringLiteral("N") : QStringLiteral("R");
}

QString onderlingeTermijnCode(int aTermijn)
{
    switch (aTermijn) {
    case 1: return QStringLiteral("1");
    case 3: return QStringLiteral("3");
    case 4: return QStringLiteral("6");
    case 5: return QStringLiteral("12");
    default: return QString();
    }
}

QString onderlingeTeLang(int aGrootte)
{
    return AntwoordTeLangTekst(QStringLiteral("prdf_og.dll"), aGrootte);
}

} // namespace

OnderlingeBaseBBT::OnderlingeBaseBBT(ProductDb &aDb, const OnderlingeRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>()),
      fMelding(onderlinge::kGebiedGrootte, '\0')
{
}

OnderlingeBaseBBT::~OnderlingeBaseBBT() = default;

VerzekeringModuleInfoT OnderlingeBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString OnderlingeBaseBBT::ProductGroep() const
{
    if (*fRij.productGroep)
        return QString::fromLatin1(fRij.productGroep);
    switch (VerzekeringsVorm()) {
    case kOgLijfrenteOpbouw: return QStringLiteral("LYFKV");
    case kOgUitvaart: return QStringLiteral("BGRF");
    default: return QStringLiteral("HYP");
    }
}

QString OnderlingeBaseBBT::BibliotheekNaam() const
{
    return QStringLiteral("prdf_og.dll");
}

const QStringList &OnderlingeBaseBBT::Dekkingen()
{
    static const QStringList theNamen = dekkingNamen(kOnderlingeDekkingen);
    return theNamen;
}

QString OnderlingeBaseBBT::rekenrenteFoutTekst()
{
    return QStringLiteral("De huidige rekenrente van de Onderlinge 's Gravenhage is niet correct. Neem contact op met de "
                          "helpdesk.");
}

QString OnderlingeBaseBBT::leeftijdTekst()
{
    return QStringLiteral("De leeftijd van de verzekerden moet minimaal 16 jaar zijn.");
}

QString OnderlingeBaseBBT::teLangTekst()
{
    return QStringLiteral("De gegevens voor de rekenmodule van Onderlinge 's Gravenhage zijn langer dan 10.240 tekens. "
                          "Hierdoor kan de berekening niet worden gemaakt.");
}

void OnderlingeBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementInfoTekst.clear();
    i.infoBeroepsKlassen = {QStringLiteral("11")};
    i.infoTermijnen = {1, 5};
    i.infoPremieDepotMogelijk = false;
    i.RendementKeuzeNietVrij = false;
    i.infoRisicoDekkingen.clear();
    for (int n = 1; n <= int(Dekkingen().size()); ++n)
        if (fRij.dekkingen == 0 || bevat(fRij.dekkingen, n))
            i.infoRisicoDekkingen << Dekkingen().at(n - 1);
    i.AantalMogelijkeVerzekerden = fRij.aantalVerzekerden;
    // Fixed settings of the family: the product page shows the first cover
    // block, the partner may be insured alone, and the premium runs as long
    // as the policy.
    i.toonDekkingsblok1 = true;
    i.infoPartnerAlleenMogelijk = fRij.partnerAlleen;
    i.GeenPremieDuurRegel = true;
    invoerDirect().invoerVanuitVergelijker = false;
    fProducten.clear();
}

void OnderlingeBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities | nummers({21}));
}

void OnderlingeBaseBBT::ClearUitvoer()
{
    VerzekeringBlackboxT::ClearUitvoer();
    fUitvoer = OnderlingeUitvoerT{};
}

std::unique_ptr<BlackBoxRisicoDekkingT> OnderlingeBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    // The description leaves the name empty.
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking = risicoDekking(kOnderlingeDekkingen, aNaam);
    if (dekking)
        dekking->naam.clear();
    return dekking;
}

bool OnderlingeBaseBBT::DekkingsMethodenGelijk(const QString &aNaam) const
{
    return Dekkingen().contains(aNaam) || VerzekeringBlackboxT::DekkingsMethodenGelijk(aNaam);
}

bool OnderlingeBaseBBT::VerzekerdeBedragenGelijk(const QString &aNaam) const
{
    return (Dekkingen().contains(aNaam) && aNaam != kOnderlingeRestitutie) || VerzekeringBlackboxT::VerzekerdeBedragenGelijk(aNaam);
}

double OnderlingeBaseBBT::getinfoRendementKeuze(int aKeuze, bool)
{
    switch (aKeuze) {
    case 1: return 6.1;
    case 2: return 4.8;
    case 3: return 4.0;
    default: return 0;
    }
}

bool OnderlingeBaseBBT::isKapitaal() const
{
    const int vorm = VerzekeringsVorm();
    return vorm != kOgTermLeven && vorm != kOgLijfrenteOpbouw && vorm != kOgUitvaart && vorm != kOgDoelsparen;
}

bool OnderlingeBaseBBT::eersteIsPartner() const
{
    return !invoer().invoerClientVerzekerd && invoer().invoerPartnerVerzekerd;
}

int OnderlingeBaseBBT::aantalVerzekerden() const
{
    return invoer().invoerClientVerzekerd && invoer().invoerPartnerVerzekerd ? 2 : 1;
}

// ---- The exchange texts ----------------------------------------------------------------------------

QString OnderlingeBaseBBT::RekenrenteTekst(const QString &aVersie, TDateTime aDatum, double aRente, int aControlegetal)
{
    onderlinge::InvoerTekstT t;
    t.veld(QStringLiteral("VERSIE_NR"), aVersie);
    t.veld(QStringLiteral("DATUM_INGANG"), onderlinge::datum(aDatum));
    t.veld(QStringLiteral("PERC_REKENRENTE"), onderlinge::getal(aRente, 4));
    t.laatsteVeld(QStringLiteral("CONTROLE_GETAL"), QString::number(aControlegetal));
    return t.tekst();
}

QString OnderlingeBaseBBT::ProductInvoer(const QString &aSjabloon, double a, double b, bool c) const
{
    using onderlinge::getal;
    const InvoerT &in = invoer();
    const int vorm = VerzekeringsVorm();
    const bool risico = vorm == kOgTermLeven;
    const bool uitvaart = vorm == kOgUitvaart;
    const bool lijfrente = vorm == kOgLijfrenteOpbouw;
    const bool doel = vorm == kOgDoelsparen;
    const bool koopsom = uitvaart && in.invoerPremieTermijn == 0;
    const int positie = HuidigeUitgangssituatie;
    // The first insured person of the exchange is the partner when the
    // partner is insured alone.
    const bool p1 = eersteIsPartner();
    const double bedrag1 = p1 ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    const double daaltNaar1 = p1 ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar;
    const double percentage1 = p1 ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    const bool vrijstelling1 = p1 ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient;
    const bool vrijstelling2 = !p1 && in.invoerPremievrijstellingAOPartner;
    const int rook1 = p1 ? in.invoerRookgedragPartner : in.invoerRookgedragClient;

    // The value of each name; nothing: the field goes as a bare ESC.
    const auto waarde = [&](int aNummer) -> std::optional<QString> {
        switch (aNummer) {
        case 1:
            if (risico || uitvaart || doel)
                return std::nullopt;
            if (lijfrente)
                return QStringLiteral("VOLDG");
            return in.invoerFiscaleBehandelingKEW && !(in.invoerBestaandePolisAfkoopwaarde > 0) ? QStringLiteral("KVEW")
                                                                                               : QStringLiteral("NKVEW");
        case 2: return QStringLiteral("1");
        case 3: return onderlinge::datum(lijfrente ? in.invoerlijfrenteBegindatumOpbouw : in.invoerAanvangstDatum);
        case 4:
            if (uitvaart)
                return std::nullopt;
            if (lijfrente)
                return onderlinge::datum(in.invoerLijfrenteEinddatumOpbouw);
            return onderlinge::datum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));
        case 5:
            if (!lijfrente)
                return QStringLiteral("KAP");
            if (positie == 31)
                return QStringLiteral("PEXIS");
            if (positie == 32)
                return QStringLiteral("KAP");
            return std::nullopt;
        case 6:
            if (lijfrente) {
                if (positie == 31)
                    return getal(in.invoerLijfrentePeriodiekeInleg, 2);
                if (positie == 32)
                    return getal(in.invoerLijfrenteDoelkapitaal, 2);
                return std::nullopt;
            }
            return getal(risico || uitvaart ? bedrag1 : b, 2);
        case 7:
            if (koopsom)
                return std::nullopt;
            if (lijfrente) {
                if (in.invoerOpbouwTermijn == 1)
                    return QStringLiteral("12");
                if (in.invoerOpbouwTermijn == 4)
                    return QStringLiteral("1");
                return std::nullopt;
            }
            if (const QString t = onderlingeTermijnCode(in.invoerPremieTermijn); !t.isEmpty())
                return t;
            return std::nullopt;
        case 8: {
            const double eerste = GetAanvangsStorting(true);
            return eerste > 0 ? getal(eerste, 2) : QString();
        }
        case 9: return QStringLiteral("1");
        case 10:
            if (lijfrente)
                return QStringLiteral("LEVEN");
            if (doel)
                return QStringLiteral("TFIX");
            if (uitvaart)
                return std::nullopt;
            return c ? QStringLiteral("LEVEN") : QStringLiteral("GEM");
        case 11: return QString();
        case 12: return getal(a, 4);
        case 13: return vrijstelling1 ? QStringLiteral("1") : QStringLiteral("0");
        case 14: return vrijstelling2 ? QStringLiteral("1") : QStringLiteral("0");
        case 15:
        case 16: return QStringLiteral("0");
        case 17:
            if (doel)
                return std::nullopt;
            return QStringLiteral("GEEN");
        case 18: return getal(fProvisie.inbouwPercentage, 3);
        case 19: return lijfrente || in.invoerNetpricing ? QStringLiteral("1") : QStringLiteral("0");
        case 20: return getal(fProvisie.ketenPercentage, 3);
        case 21: return onderlingeRookgedrag(rook1);
        case 22: return onderlingeRookgedrag(in.invoerRookgedragPartner);
        case 23: return getal(percentage1, 2);
        case 24: return bedrag1 > 0 ? getal(100 - daaltNaar1 / bedrag1 * 100, 2) : QStringLiteral("1");
        case 25:
            if (uitvaart && !koopsom)
                return onderlinge::datum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, in.invoerAanvangstDatum));
            return std::nullopt;
        case 26: return getal(b, 2);
        case 27:
            if (doel)
                return getal(4, 4);
            return std::nullopt;
        case 28:
            if (in.invoerMetDoelkapitaal)
                return getal(in.invoerDoelkapitaalBedrag, 2);
            return std::nullopt;
        case 29: return in.invoerMetDoelkapitaal ? QStringLiteral("T") : QStringLiteral("F");
        default: return std::nullopt;
        }
    };

    static const char *const kNamen[] = {
        "CODE_CLAUSULERING",    "VLAG_RENDEMENTNHG",  "DATUM_INGANG",        "DATUM_EIND",
        "CODE_UITGANGSPUNT",    "BEDRAG_UITGANGSPUNT", "CODE_TERMIJN",        "PREMIE_EERSTE",
        "VLAG_WINSTDELEND",     "CODE_TARIEF_WINST",  "VLAG_WINSTGARANTIE",  "PERC_KAP_LEVEN",
        "VLAG_IS_VZ1",          "VLAG_IS_VZ2",        "LFT_VERHOGING_VZ1",   "LFT_VERHOGING_VZ2",
        "CODE_INDEXATIE",       "PERC_INBOUW_PROV",   "VLAG_NETPRICING",     "PERC_AFSL_PROV_KETEN",
        "ROOKGEDRAG_VZ1",       "ROOKGEDRAG_VZ2",     "PERC_ANNUITEIT",      "PERC_KAP_DALEND",
        "DATUM_EIND_PREMIEBET", "DOELVERMOGEN",       "VOORBEELDRENDEMENT",  "BEDRAG_DOELKAPITAAL",
        "CODE_DOELKAPITAAL"};
    onderlinge::InvoerTekstT t;
    for (int n = 0; n < int(std::size(kNamen)); ++n) {
        const QString naam = QString::fromLatin1(kNamen[n]);
        // A plain search: "DATUM_EIND" is also found in "DATUM_EIND_PREMIEBET".
        if (!aSjabloon.contains(naam))
            continue;
        if (const std::optional<QString> w = waarde(n + 1))
            t.veld(naam, *w);
        else
            t.leeg();
    }
    return t.tekst();
}

QString OnderlingeBaseBBT::PersonenInvoer() const
{
    const InvoerT &in = invoer();
    const auto geslacht = [](int aGeslacht) { return aGeslacht != 0 ? QStringLiteral("V") : QStringLiteral("M"); };
    onderlinge::InvoerTekstT t;
    if (VerzekeringsVorm() == kOgLijfrenteOpbouw) {
        t.veld(QStringLiteral("DATUM_GEB_VZ1"), onderlinge::datum(in.invoerLijfrenteGeboorteDatum1));
        t.veld(QStringLiteral("CODE_GESLACHT_VZ1"), geslacht(in.invoerLijfrenteGeslacht1));
    } else {
        if (in.invoerClientVerzekerd) {
            t.veld(QStringLiteral("DATUM_GEB_VZ1"), onderlinge::datum(in.invoerGeboorteDatumClient));
            t.veld(QStringLiteral("CODE_GESLACHT_VZ1"), geslacht(in.invoerGeslachtClient));
        }
        if (in.invoerPartnerVerzekerd) {
            const QString vz = in.invoerClientVerzekerd ? QStringLiteral("VZ2") : QStringLiteral("VZ1");
            t.veld(QStringLiteral("DATUM_GEB_") + vz, onderlinge::datum(in.invoerGeboorteDatumPartner));
            t.veld(QStringLiteral("CODE_GESLACHT_") + vz, geslacht(in.invoerGeslachtPartner));
        }
    }
    t.veld(QStringLiteral("PERC_REND_ACT"), onderlinge::getal(fRekenrente, 4));
    return t.tekst();
}

bool OnderlingeBaseBBT::vulInvoer(bool aTweede, double a, double b, bool c)
{
    GebiedenT &g = GebiedenT::familie();
    const QString sjabloon = onderlinge::uitGebied(g.sjabloon);
    QByteArray &product = aTweede ? g.productInvoer2 : g.productInvoer;
    QByteArray &personen = aTweede ? g.personenInvoer2 : g.personenInvoer;
    return onderlinge::zetInGebied(product, ProductInvoer(sjabloon, a, b, c))
        && onderlinge::zetInGebied(personen, PersonenInvoer());
}

// ---- The library -----------------------------------------------------------------------------------

QString OnderlingeBaseBBT::laadFoutTekst() const
{
    return NietBenaderdTekst(BibliotheekNaam(), QStringLiteral("Onderlinge 's Gravenhage"));
}

bool OnderlingeBaseBBT::laadBibliotheek()
{
    if (fBibliotheek->geprobeerd())
        return fBibliotheek->geladen();
    RekenmoduleGeladen = true;
    QString pad = ZoekInMap(GetModuleMap(), BibliotheekNaam());
    if (pad.isEmpty())
        pad = GetModuleMap() + BibliotheekNaam();
    const char *const *namen = onderlinge::ingangNamen();
    const bool gelukt = fBibliotheek->laad(pad, {namen[0], namen[1], namen[2], namen[3], namen[4], namen[5],
                                                 namen[6], namen[7]});
    if (!gelukt) {
        MeldLaadFout(laadFoutTekst(), pad + QStringLiteral(": ") + fBibliotheek->reden());
        return false;
    }
    fIngangen = std::make_unique<onderlinge::IngangenT>(onderlinge::IngangenT::uit(*fBibliotheek));
    return true;
}

bool OnderlingeBaseBBT::controleerRekenrente()
{
    QString versie;
    TDateTime datum = 0;
    int controlegetal = 0;
    const TDateTime nu = Now();
    try {
        productdb::TControllerDB lezer(QStringLiteral("_VerzekeringDB"), true, db());
        std::unique_ptr<RecordsetT> rij = lezer.OpenQuery(QStringLiteral("Select * from onderlinge"));
        if (rij->Eof())
            return false;
        // An update brings one row; a database that holds the rates of
        // several periods ahead (the demonstration data does, so it never
        // runs out) uses the latest one that has started. Without one, the
        // first row, which then fails the window below.
        bool begonnenGevonden = false;
        for (bool eerste = true; !rij->Eof(); rij->Next(), eerste = false) {
            const TDateTime rijDatum = rij->doubleValue(QStringLiteral("Datum"));
            const bool begonnen = rijDatum <= nu;
            const bool beter = begonnen && (!begonnenGevonden || rijDatum > datum);
            if (!eerste && !beter)
                continue;
            begonnenGevonden = begonnenGevonden || begonnen;
            versie = rij->textValue(QStringLiteral("Versienummer"));
            fRekenrente = rij->doubleValue(QStringLiteral("Rekenrente"));
            controlegetal = rij->intValue(QStringLiteral("Controlegetal"));
            datum = rijDatum;
        }
    } catch (const ProductDbError &) {
        return false;
    }
    setVersie(versie);
    // The rate holds from its date (midnight) until 40 days later, to the
    // moment.
    if (nu < datum || nu > datum + 40)
        return false;
    const QByteArray tekst = Windows1252T::encode(RekenrenteTekst(versie, datum, fRekenrente, controlegetal));
    return reinterpret_cast<PDControleerRekenrenteF>(fIngangen->rekenrente)(tekst.constData()) == 0;
}

// ---- The calculation ---------------------------------------------------------------------------------

int OnderlingeBaseBBT::mislukt(const QString &aTekst)
{
    return weiger(aTekst);
}

int OnderlingeBaseBBT::verwerkResultaat(int aResultaat)
{
    if (aResultaat == 0)
        return 0;
    if (aResultaat == PD_TE_LANG)
        return mislukt(onderlingeTeLang(onderlinge::kGebiedGrootte));
    const AntwoordT melding(onderlinge::uitGebied(fMelding));
    fMeldingTekst = melding.tekst(QStringLiteral("STRING_MELDING"));
    fMeldingNiveau = melding.code(QStringLiteral("CODE_MELDINGNIVEAU"));
    foutmelding = fMeldingTekst;
    if (fMeldingNiveau == QLatin1String("2") || fMeldingNiveau == QLatin1String("3"))
        return 1;
    return 0;
}

QString OnderlingeBaseBBT::tariefSleutelNietKapitaal() const
{
    const InvoerT &in = invoer();
    switch (VerzekeringsVorm()) {
    case kOgTermLeven: {
        // The cover of the first insured person of the exchange.
        const QString dekking = eersteIsPartner() ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
        const bool twee = aantalVerzekerden() == 2;
        if (dekking == QLatin1String("Lineair dalend"))
            return twee ? QStringLiteral("2-20/03") : QStringLiteral("20/03");
        if (dekking == QLatin1String("Annuitair dalend"))
            return twee ? QStringLiteral("4-20/03") : QStringLiteral("1-20/03");
        return twee ? QStringLiteral("2-20") : QStringLiteral("20");
    }
    case kOgLijfrenteOpbouw:
        switch (in.invoerLijfrenteSoort) {
        case 1: return QStringLiteral("6-30");
        case 5: return QStringLiteral("6-76");
        case 6: return QStringLiteral("6-79");
        default: return QString();
        }
    case kOgUitvaart: return QStringLiteral("10");
    case kOgDoelsparen: return QStringLiteral("40");
    default: return QString();
    }
}

int OnderlingeBaseBBT::berekenPremie()
{
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    // 1. The outputs of the waiver covers and every exchange area.
    fUitvoer.premieVrijstelling = {};
    GebiedenT::familie().wis();
    fMelding.fill('\0');
    fProducten.clear();
    fProductCode.clear();
    fSleutel.clear();
    fRestitutie = false;
    fMeldingNiveau.clear();
    fMeldingTekst.clear();
    if (!laadBibliotheek())
        return weiger(laadFoutTekst());

    // 2. The insurer's rate of the product database, checked by the library.
    if (!controleerRekenrente())
        return weiger(rekenrenteFoutTekst());

    // 3. Every insured person is at least 16 at the start.
    const InvoerT &in = invoer();
    if ((in.invoerClientVerzekerd && WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient) < 16)
        || (in.invoerPartnerVerzekerd && WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner) < 16))
        return weiger(leeftijdTekst());

    SessieT sessie(*fIngangen, GebiedenT::familie(), fMelding);
    try {
        return reken(sessie);
    } catch (const std::exception &e) {
        foutmelding = QString::fromUtf8(e.what());
        if (BlackboxDebug())
            toonMelding(onderlinge::uitGebied(fMelding), QString(), MeldingSoortT::Fout);
        return 1;
    }
}

int OnderlingeBaseBBT::reken(SessieT &aSessie)
{
    // 4. to 6. The session, the uses and the products of the group.
    if (int r = aSessie.initialiseer(); r != 0)
        return r == PD_TE_LANG ? mislukt(onderlingeTeLang(onderlinge::kGebiedGrootte))
                               : mislukt(QStringLiteral("Fout tijdens de initialisatie van de onderlinge rekenmodule. "
                                                        "(Initfunction)"));
    if (int r = aSessie.bepaalAanwendingen(); r != 0)
        return r == PD_TE_LANG ? mislukt(onderlingeTeLang(onderlinge::kGebiedGrootte))
                               : mislukt(QStringLiteral("Fout tijdens de aanroep van de onderlinge rekenmodule. "
                                                        "(BepaalAanwendigFunction)"));
    if (int r = aSessie.bepaalProducten(ProductGroep()); r != 0)
        return r == PD_TE_LANG ? mislukt(onderlingeTeLang(onderlinge::kProductLijstGrootte))
                               : mislukt(QStringLiteral("Fout tijdens de aanroep van de onderlinge rekenmodule."
                                                        "(BepaalProductenFunction)"));
    // 7. The product list.
    for (const onderlinge::ProductT &p : onderlinge::leesProductLijst(onderlinge::uitGebied(GebiedenT::familie().producten)))
        fProducten.push_back({p.naam, p.code});
    const int n = aantalVerzekerden();
    return kiesProduct(aSessie, n);
}

int OnderlingeBaseBBT::kiesProduct(SessieT &aSessie, int n)
{
    const InvoerT &in = invoer();
    // 8. Premium restitution covers one insured person only.
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    if ((client && in.invoerClientDekkingMethode == kOnderlingeRestitutie) || (partner && in.invoerPartnerDekkingMethode == kOnderlingeRestitutie)) {
        if (client && partner)
            return mislukt(QStringLiteral("Deze risicodekking kan alleen voor 1 verzekerde gesloten worden."));
        fRestitutie = true;
    }

    // 9. The tariff key.
    onderlinge::KapitaalSleutelT kapitaal;
    if (isKapitaal()) {
        kapitaal = onderlinge::kapitaalSleutel(in.invoerGarantieKapitaal, in.invoerClientBedrag, in.invoerPartnerBedrag,
                                               client, partner, fRestitutie);
        if (!kapitaal.fout.isEmpty())
            return mislukt(kapitaal.fout);
        fSleutel = kapitaal.sleutel;
    } else {
        fSleutel = tariefSleutelNietKapitaal();
    }

    // 10. and 11. The premium basis and the product code.
    const QString basis =
        VerzekeringsVorm() == kOgUitvaart && in.invoerPremieTermijn == 0 ? QStringLiteral("KPS") : QStringLiteral("PRM");
    if (VerzekeringsVorm() == kOgLijfrenteOpbouw) {
        switch (in.invoerLijfrenteSoort) {
        case 1: fProductCode = QStringLiteral("20"); break;
        case 5: fProductCode = QStringLiteral("58"); break;
        case 6: fProductCode = QStringLiteral("60"); break;
        default: fProductCode.clear(); break;
        }
    } else {
        bool gevonden = false;
        for (const ProductLijstItemT &p : fProducten)
            if (p.naam == fSleutel) {
                fProductCode = p.code;
                gevonden = true;
                break;
            }
        if (!gevonden) {
            if (BlackboxDebug())
                toonMelding(onderlinge::uitGebied(fMelding), QString(), MeldingSoortT::Fout);
            return mislukt(QStringLiteral("Het product met tariefsleutel \"") + fSleutel
                           + QStringLiteral("\" komt niet voor in de productlijst van Onderlinge 's Gravenhage."));
        }
    }

    // 12. The template of the product.
    if (int r = aSessie.bepaalProductInvoer(fProductCode, n, basis, ProductGroep(), in.invoerBedrijfsSparen); r != 0)
        return r == PD_TE_LANG ? mislukt(onderlingeTeLang(onderlinge::kGebiedGrootte))
                               : mislukt(QStringLiteral("Fout tijdens de aanroep van de onderlinge rekenmodule."
                                                        "(BepaalInvoerFunction)"));

    // 13. and 14. The calculation, the read-out and the end of the session.
    if (isKapitaal()) {
        if (OnderlingeKapitaalT(*this, aSessie, kapitaal, n).bereken() != 0)
            return 1;
    } else {
        if (berekenEnkel(aSessie, n) != 0)
            return 1;
        AntwoordT waarden(onderlinge::uitGebied(GebiedenT::familie().resultaatWaarden));
        if (const QString veld = verplichtVeld(); !veld.isEmpty() && !waarden.heeft(veld))
            return mislukt(OntbrekendAntwoordTekst(BibliotheekNaam(), veld));
        leesResultatenPerSoort(waarden);
    }
    if (aSessie.beeindig() != 0)
        return mislukt(QStringLiteral("Fout tijdens het afsluiten van de onderlinge rekenmodule."));
    return 0;
}

int OnderlingeBaseBBT::berekenEnkel(SessieT &aSessie, int)
{
    if (!vulInvoer(false, 0, invoer().invoerKapitaal, true))
        return mislukt(teLangTekst());
    return verwerkResultaat(aSessie.bereken(fProductCode, false));
}

QString OnderlingeBaseBBT::verplichtVeld() const
{
    switch (VerzekeringsVorm()) {
    case kOgTermLeven:
    case kOgDoelsparen: return QStringLiteral("BEDRAG_PREMIE_PERIODIEK");
    case kOgUitvaart:
        return invoer().invoerPremieTermijn == 0 ? QStringLiteral("BEDRAG_KOOPSOM") : QStringLiteral("BEDRAG_PREMIE_PERIODIEK");
    case kOgLijfrenteOpbouw:
        if (HuidigeUitgangssituatie == 31)
            return QStringLiteral("BEDRAG_UITKERING_BIJ_LEVEN");
        if (HuidigeUitgangssituatie == 32)
            return QStringLiteral("BEDRAG_PREMIE_PERIODIEK");
        return QString();
    default: return QStringLiteral("BEDRAG_PREMIE_PERIODIEK");
    }
}

double OnderlingeBaseBBT::voorbeeldKapitaalNaarKeuze(const AntwoordT &aWaarden) const
{
    const double r = invoer().invoerRendement;
    if (r == 4.0)
        return aWaarden.tweedeWaarde(QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB"));
    if (r == 4.8)
        return aWaarden.waarde(QStringLiteral("VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE"));
    return aWaarden.waarde(QStringLiteral("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE"));
}

void OnderlingeBaseBBT::leesResultatenPerSoort(AntwoordT &w)
{
    UitvoerT &u = uitvoerDirect();
    const QString esc = QString(QChar(onderlinge::kEsc));
    const auto voorbeelden = [&] {
        u.uitvoerGarantieKapitaal = w.waarde(QStringLiteral("GEGARANDEERD_KAPITAAL"));
        fUitvoer.voorbeeldKapitaalHistorisch = w.waarde(esc + QStringLiteral("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE"));
        fUitvoer.voorbeeldKapitaal4 = w.waarde(esc + QStringLiteral("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB"));
    };
    switch (VerzekeringsVorm()) {
    case kOgTermLeven:
        u.uitvoerPremie = w.waarde(QStringLiteral("BEDRAG_PREMIE_PERIODIEK"));
        break;
    case kOgDoelsparen:
        u.uitvoerPremie = w.waarde(QStringLiteral("BEDRAG_PREMIE_PERIODIEK"));
        voorbeelden();
        fUitvoer.overlijdensUitkering = w.waarde(QStringLiteral("BEDRAG_UITKERING_BIJ_OVERLEDEN_ZIJN"));
        leesJaarResultaten(w);
        break;
    case kOgLijfrenteOpbouw:
        if (HuidigeUitgangssituatie == 31)
            u.uitvoerLijfrenteEindkapitaal = w.waarde(QStringLiteral("BEDRAG_UITKERING_BIJ_LEVEN"));
        else if (HuidigeUitgangssituatie == 32)
            u.uitvoerLijfrentePeriodiekeInleg = w.waarde(QStringLiteral("BEDRAG_PREMIE_PERIODIEK"));
        voorbeelden();
        fUitvoer.voorbeeldKapitaal2 = w.waarde(QStringLiteral("VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE"));
        break;
    case kOgUitvaart:
        u.uitvoerPremie = invoer().invoerPremieTermijn == 0 ? w.waarde(QStringLiteral("BEDRAG_KOOPSOM"))
                                                            : w.waarde(QStringLiteral("BEDRAG_PREMIE_PERIODIEK"));
        break;
    default:
        break;
    }
}

void OnderlingeBaseBBT::leesJaarResultaten(AntwoordT &w)
{
    const InvoerT &in = invoer();
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    for (const onderlinge::JaarPuntT &p : onderlinge::jaarPunten(MonthOfDate(in.invoerAanvangstDatum), in.invoerMaandenLooptijd)) {
        BlackBoxJaarResultaatT r;
        r.Jaar = p.jaar;
        if (!p.gerapporteerd) {
            // The mark of a year the library does not report.
            r.KapitaalGemiddeld = 1.0;
            r.AfkoopWaarde = 1.0;
            r.PremievrijBijLeven = 1.0;
            r.PremievrijBijOverlijden = 1.0;
            r.KapitaalKeuze = 1.0;
            rijen.push_back(r);
            continue;
        }
        const auto item = [&](const char *aNaam) { return w.reeksItem(QString::fromLatin1(aNaam)); };
        r.SomBetaaldePremies = item("SOM_BETAALDE_PREMIES_BEREKENINGSDATUM");
        r.AfkoopWaarde = item("AFKOOPWAARDE_GARANTIEKAPITAAL");
        r.PremievrijBijLeven = item("BEDRAG_PW_LEVEN");
        const double zestig = item("AFKOOPWAARDE_60_PROCENT_GEM_HIST_WINST_PERCENTAGE");
        r.specifiek.insert(QStringLiteral("AFKOOPWAARDE_60_PROCENT_GEM_HIST_WINST_PERCENTAGE"), zestig);
        r.DatumBerekeningAfkoop = int(item("DATUM_BEREKENING_AFKOOP"));
        const double historisch = item("AFKOOPWAARDE_GEM_HIST_WINST_PERCENTAGE");
        r.KapitaalGemiddeld = historisch;
        r.KapitaalGemiddeld2 = historisch;
        r.KapitaalStandaard = item("AFKOOPWAARDE_FB");
        r.PremievrijBijOverlijden = item("BEDRAG_PW_OVERLIJDEN");
        r.DatumBerekeningPremievrij = int(item("DATUM_BEREKENING_PREMIEVRIJ"));
        for (const char *naam : {"BEDRAG_PW_OVERLIJDEN_GHW_60", "BEDRAG_PW_OVERLIJDEN_GHW_100", "BEDRAG_PW_LEVEN_GHW_60",
                                 "BEDRAG_PW_LEVEN_GHW_100"})
            r.specifiek.insert(QString::fromLatin1(naam), item(naam));
        if (in.invoerRendement == 6.1)
            r.KapitaalKeuze = historisch;
        else if (in.invoerRendement == 4.8)
            r.KapitaalKeuze = zestig;
        else if (in.invoerRendement == 4.0)
            r.KapitaalKeuze = r.KapitaalStandaard;
        rijen.push_back(r);
    }
    onderlinge::interpoleer(rijen, in.invoerMaandenLooptijd);
}
