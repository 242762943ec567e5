#include "pages/construction/ConstructieControle.h"

#include "calculation/engine/FormatBedrag.h"
#include "pages/construction/ConstructieKeuzes.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using InvoerT = ConstructieControleInvoerT;
using SoortT = ConstructieMeldingT;

// --- what the rules ask of the rows ---------------------------------------------------

bool ccIn(const QString &aCode, std::initializer_list<const char *> aCodes)
{
    for (const char *c : aCodes)
        if (aCode == QLatin1String(c))
            return true;
    return false;
}

bool ccArrangement(const InvoerT &i, std::initializer_list<const char *> aIds)
{
    return ccIn(i.arrangement, aIds);
}

QString ccHoofd(const QString &aCode)
{
    return aCode.trimmed().toUpper();
}

template <class F> int ccTel(const InvoerT &i, F aRij)
{
    return int(std::count_if(i.rijen.begin(), i.rijen.end(),
                             [&aRij](const ConstructieControleRijT &r) { return r.gevuld && aRij(r); }));
}

template <class F> bool ccEen(const InvoerT &i, F aRij)
{
    return ccTel(i, aRij) > 0;
}

int ccLeningen(const InvoerT &i, std::initializer_list<const char *> aCodes)
{
    return ccTel(i, [&](const ConstructieControleRijT &r) { return ccIn(r.lening, aCodes); });
}

bool ccLening(const InvoerT &i, std::initializer_list<const char *> aCodes)
{
    return ccLeningen(i, aCodes) > 0;
}

bool ccVerzekering(const InvoerT &i, std::initializer_list<const char *> aCodes)
{
    return ccEen(i, [&](const ConstructieControleRijT &r) { return ccIn(r.verzekering, aCodes); });
}

int ccRekeningen(const InvoerT &i, std::initializer_list<const char *> aCodes)
{
    return ccTel(i, [&](const ConstructieControleRijT &r) { return ccIn(r.rekening, aCodes); });
}

bool ccRekening(const InvoerT &i, std::initializer_list<const char *> aCodes)
{
    return ccRekeningen(i, aCodes) > 0;
}

// Term-life products count the free-standing choice too.
bool ccRisico(const InvoerT &i, const char *aCode, bool aHoofdletters = false)
{
    const auto gelijk = [&](const QString &aGekozen) {
        return aHoofdletters ? ccHoofd(aGekozen) == ccHoofd(QLatin1String(aCode)) : aGekozen == QLatin1String(aCode);
    };
    return gelijk(i.losseRisico) || ccEen(i, [&](const ConstructieControleRijT &r) { return gelijk(r.risico); });
}

// Rows whose loan code equals aCode when both are trimmed and upper-cased.
int ccLeningenHoofd(const InvoerT &i, const char *aCode)
{
    return ccTel(i, [&](const ConstructieControleRijT &r) { return ccHoofd(r.lening) == QLatin1String(aCode); });
}

// A row with a loan of aLeningen and another row with one of aAndere.
bool ccCombinatie(const InvoerT &i, std::initializer_list<const char *> aLeningen,
                  std::initializer_list<const char *> aAndere)
{
    for (size_t a = 0; a < i.rijen.size(); ++a)
        for (size_t b = 0; b < i.rijen.size(); ++b)
            if (a != b && i.rijen[a].gevuld && i.rijen[b].gevuld && ccIn(i.rijen[a].lening, aLeningen)
                && ccIn(i.rijen[b].lening, aAndere))
                return true;
    return false;
}

// Two different products of the group in two rows.
bool ccTweeVerschillend(const InvoerT &i, std::initializer_list<const char *> aGroep)
{
    for (size_t a = 0; a < i.rijen.size(); ++a)
        for (size_t b = a + 1; b < i.rijen.size(); ++b)
            if (i.rijen[a].gevuld && i.rijen[b].gevuld && ccIn(i.rijen[a].lening, aGroep)
                && ccIn(i.rijen[b].lening, aGroep) && i.rijen[a].lening != i.rijen[b].lening)
                return true;
    return false;
}

// A row with a loan of aLeningen whose account is not aRekening.
bool ccZonderRekening(const InvoerT &i, std::initializer_list<const char *> aLeningen, const char *aRekening)
{
    return ccEen(i, [&](const ConstructieControleRijT &r) {
        return ccIn(r.lening, aLeningen) && r.rekening != QLatin1String(aRekening);
    });
}

bool ccMetDekking(const ConstructieControleRijT &r)
{
    return !r.verzekering.isEmpty() || !r.risico.isEmpty();
}

std::function<QString(const InvoerT &)> ccVast(const char *aTekst)
{
    const QString tekst = QString::fromUtf8(aTekst);
    return [tekst](const InvoerT &) { return tekst; };
}

ConstructieRegelT ccRegel(int aNummer, SoortT aSoort, std::function<bool(const InvoerT &)> aGeldt,
                          const char *aTekst)
{
    return {aNummer, aSoort, std::move(aGeldt), ccVast(aTekst)};
}

// --- the families of rules that differ only in their data -----------------------------

const char *const kBehouden = "\r\nWilt u de selectie toch behouden?";

QString ccVerouderdeLening(const char *aNaam)
{
    return QStringLiteral("U heeft een ") + QString::fromUtf8(aNaam)
           + QStringLiteral(" geselecteerd. Dit leningdeel is verouderd en kan niet meer via HDN aangevraagd worden."
                            "\r\nU kunt nu kiezen uit een Alkmaar Opstap Hypotheek, Alkmaar Opstap 2.0 Hypotheek, "
                            "Alkmaar Doorgroei Hypotheek of de Keuze Vrije Hypotheek\r\nWilt u de toch doorgaan?");
}

QString ccTeVeelGekoppeld(const char *aSoort)
{
    return QStringLiteral("Er zijn meer bestaande ") + QString::fromUtf8(aSoort)
           + QStringLiteral(" gekoppeld dan er zijn opgegeven in de huidige hypotheekgegevens.");
}

// The links to existing products per kind, counted over the filled rows.
struct CcKoppelingenT
{
    int risico = 0, leven = 0, spaar = 0, bankspaar = 0, belegging = 0, bew = 0;
};

CcKoppelingenT ccKoppelingen(const InvoerT &i)
{
    CcKoppelingenT k;
    if (i.losseRisico == kKoppelRisico.code)
        ++k.risico;
    for (const ConstructieControleRijT &r : i.rijen) {
        if (!r.gevuld)
            continue;
        if (r.risico == kKoppelRisico.code)
            ++k.risico;
        const bool koppelt = r.verzekering == kKoppelLeven.code
                             || r.verzekering == kKoppelSpaar.code || r.verzekering == kKoppelBankspaar.code
                             || r.rekening == kKoppelBelegging.code || r.rekening == kKoppelBEW.code;
        if (!koppelt)
            continue;
        switch (r.vorm) {
        case 5: case 7: case 8: case 9: ++k.leven; break;
        case 4: ++k.spaar; break;
        case 10: ++k.bankspaar; break;
        case 6: ++k.belegging; break;
        case 11: ++k.bew; break;
        default: break;
        }
    }
    return k;
}

const QStringList &ccINGFamilies()
{
    static const QStringList families = {QStringLiteral("IN"), QStringLiteral("INV"), QStringLiteral("INW"),
                                         QStringLiteral("INWV")};
    return families;
}

int ccFamilieRijen(const InvoerT &i, const QStringList &aCodes)
{
    return ccTel(i, [&](const ConstructieControleRijT &r) { return aCodes.contains(r.lening); });
}

bool ccIsArgenta(const InvoerT &i)
{
    return ccArrangement(i, {"ARG", "ARGL", "DAKSDH", "DAKSDHARGORV", "FFSL", "FFSLARGORV", "HHSV", "ARSL",
                             "ARSLORV", "UWP", "WLZ", "WLZARGORV", "WCSV"});
}

ConstructieRegelT ccContact(ConstructieContactT aVeld, bool aPartner, bool aTelefoon, const char *aVraag,
                            const char *aTitel, const char *aPrompt)
{
    ConstructieRegelT r;
    r.nummer = 43;
    r.soort = SoortT::Gegevens;
    r.geldt = [aVeld, aPartner, aTelefoon](const InvoerT &i) {
        if (!i.verplichtVeldControle || !ccIsArgenta(i) || (aPartner && !i.heeftPartner))
            return false;
        const QString &waarde = i.contact(aVeld);
        return aTelefoon ? waarde.size() < 10 : waarde.isEmpty();
    };
    r.tekst = ccVast(aVraag);
    r.contact = aVeld;
    r.titel = QString::fromUtf8(aTitel);
    r.prompt = QString::fromUtf8(aPrompt);
    return r;
}

QList<ConstructieRegelT> ccMaakRegels()
{
    QList<ConstructieRegelT> regels;
    const auto weiger = [&regels](int aNummer, std::function<bool(const InvoerT &)> aGeldt, const char *aTekst) {
        regels << ccRegel(aNummer, SoortT::Weigeren, std::move(aGeldt), aTekst);
    };

    ConstructieRegelT geenRij = ccRegel(
        1, SoortT::Weigeren, [](const InvoerT &i) { return i.gevuldeRijen() == 0; },
        "Er moet minimaal één leningdeel worden geselecteerd");
    geenRij.focusRij = 0;
    regels << geenRij;

    const auto aflossingsvrij = [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return r.vorm == 1 || r.vorm == 12; });
    };
    weiger(2, [=](const InvoerT &i) { return i.extraLenenFondsenMix && !aflossingsvrij(i); },
           "U heeft het speciale produkt ING Fondsenmix (Extra Lenen) geselecteerd.\r\nEr dient nu ook een "
           "aflossingsvrij leningdeel te worden opgevoerd,\r\nwelke minimaal de grootte heeft van de eenmalige "
           "storting in deze rekening.");
    weiger(2, [=](const InvoerT &i) { return i.extraLenenBeleggers && !aflossingsvrij(i); },
           "U heeft het speciale produkt ING beleggingsrekening (Extra Lenen) geselecteerd.\r\nEr dient nu ook een "
           "aflossingsvrij leningdeel te worden opgevoerd,\r\nwelke minimaal de grootte heeft van de eenmalige "
           "storting in deze rekening.");

    // Old products: the adviser may keep them.
    const struct
    {
        std::function<bool(const InvoerT &)> geldt;
        const char *tekst;
    } oud[] = {
        {[](const InvoerT &i) { return ccVerzekering(i, {"AEGLLW"}); },
         "Er is een AEGON Levensloop Wonen verzekering geselecteerd.\r\nDit is een verouderd product dat niet meer "
         "in het assortiment van AEGON is opgenomen.\r\nHet vervangende product is AEGON Verzekeren en Beleggen "
         "Wonen."},
        {[](const InvoerT &i) { return ccVerzekering(i, {"REALCMFT"}); },
         "Er is een REAAL Comfort verzekering geselecteerd.\r\nDit is een verouderd product dat niet meer in het "
         "assortiment van REAAL is opgenomen.\r\nHet vervangende product is REAAL Doorgroei."},
        {[](const InvoerT &i) { return ccVerzekering(i, {"WTACT", "WTACTG", "WTOPT", "WTOPTG"}); },
         "Er is een Winterthur verzekering geselecteerd.\r\nREAAL, de moedermaatschappij van Winterthur, heeft "
         "besloten het merk \"Winterthur\" en al haar producten uit de markt te halen per 1 juli 2008.\r\nHet "
         "geselecteerde product is dus NIET MEER AF TE SLUITEN !"},
        {[](const InvoerT &i) { return ccVerzekering(i, {"AXAVHP"}) || ccRekening(i, {"BRAXA"}); },
         "Er is een AXA product geselecteerd.\r\nREAAL, de moedermaatschappij van AXA, heeft besloten het merk "
         "\"AXA\" en al haar producten uit de markt te halen per 1 juli 2008.\r\nHet geselecteerde product is dus "
         "NIET MEER AF TE SLUITEN !"},
        {[](const InvoerT &i) { return ccRekening(i, {"INGVPH3"}); },
         "ING VPH3 is geselecteerd maar dit product wordt per 1 juli 2008 niet meer door ING ondersteund.\r\nHet "
         "geselecteerde product is dus NIET MEER AF TE SLUITEN !"},
        {[](const InvoerT &i) { return ccVerzekering(i, {"NIABP"}); },
         "Er is een BasisPolis verzekering (een gelabeld product van REAAL) geselecteerd.\r\nDit is een verouderd "
         "product dat niet meer in het assortiment van REAAL is opgenomen.\r\nHet vervangende product is REAAL "
         "Opstap en/of REAAL Doorgroei."},
    };
    for (const auto &o : oud) {
        const QString tekst = QString::fromUtf8(o.tekst) + QLatin1String(kBehouden);
        regels << ConstructieRegelT{3, SoortT::Vraag, o.geldt, [tekst](const InvoerT &) { return tekst; }};
    }

    weiger(4, [](const InvoerT &i) { return ccArrangement(i, {"GDSSS"}) && ccLeningenHoofd(i, "GDSSSSP") > 1; },
           "De Goudse SpaarSlim Hypotheek mag uit maximaal één spaardeel bestaan.");

    const auto snsEih = [](const InvoerT &i) { return ccLening(i, {"SNSEIH", "SNSBEIH", "SNSPEIH"}); };
    weiger(5, [=](const InvoerT &i) { return i.snsExtraInkomen && !snsEih(i); },
           "U heeft aangegeven dat de SNS Extra Inkomen Hypotheek gebruikt moet worden, maar deze is bij geen van "
           "de leningdelen geselecteerd.");
    weiger(5,
           [](const InvoerT &i) {
               return i.snsExtraInkomen
                      && (ccLeningen(i, {"SNSEIH"}) > 1 || ccLeningen(i, {"SNSBEIH"}) > 1
                          || ccLeningen(i, {"SNSPEIH"}) > 1);
           },
           "De SNS Extra Inkomen Hypotheek mag bij maximaal één leningdeel geselecteerd worden.");
    weiger(5, [=](const InvoerT &i) { return !i.snsExtraInkomen && snsEih(i); },
           "U heeft de SNS Extra Inkomen Hypotheek geselecteerd.\rDit kan wel, maar dan moet u op scherm \"H.1\" "
           "(vóór het maximaalscherm) aangeven dat u als speciaal product SNS Extra Inkomen Hypotheek wilt "
           "gebruiken.");

    regels << ccRegel(
        6, SoortT::Waarschuwen,
        [](const InvoerT &i) { return ccArrangement(i, {"ING"}) && ccLening(i, {"INGVPH3NB", "INGVPH3"}); },
        "Een ING Bank Vermogensplanning Hypotheek 3 is een verouderd product en kan niet meer worden aangevraagd."
        "\rOm al bestaande berekeningen nog te kunnen inzien, kan VPH3 nog wel geselecteerd worden.");

    weiger(7, [](const InvoerT &i) { return ccArrangement(i, {"INGVPH2"}) && ccLeningen(i, {"INGVPH2BEL"}) >= 2; },
           "Een ING Bank Vermogensplanning Hypotheek 2 leningdeel mag maar één keer voorkomen.");
    weiger(7, [](const InvoerT &i) { return ccArrangement(i, {"INGVPH2"}) && ccRekeningen(i, {"INGVPH2"}) >= 2; },
           "Een ING Bank Vermogensplanning 2 beleggingsrekening mag maar één keer voorkomen.");

    weiger(8,
           [](const InvoerT &i) {
               return ccArrangement(i, {"ING"}) && ccZonderRekening(i, {"INGULVP", "INGULVPNB"}, "INGVPH1");
           },
           "Aan een VPH 1 leningdeel moet een VPH 1 beleggingsrekening gekoppeld zijn.");
    weiger(8,
           [](const InvoerT &i) {
               return ccArrangement(i, {"ING"}) && ccZonderRekening(i, {"INGVPH3", "INGVPH3NB"}, "INGVPH3");
           },
           "Aan een VPH 3 leningdeel moet een VPH 3 beleggingsrekening gekoppeld zijn.");

    weiger(9,
           [](const InvoerT &i) {
               return ccTel(i, [](const ConstructieControleRijT &r) { return ccHoofd(r.rekening) == u"BRAEG"; }) > 1;
           },
           "Er mag in totaal maar één AEGON VermogensRekening geselecteerd worden.");

    weiger(10, [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return r.lening == u"WUSPX" && r.verzekering != u"WUHSPX"; });
    }, "Aan een WestlandUtrecht SpaarXtra Spaarhypotheek moet altijd een WestlandUtrecht SpaarXtra verzekering "
       "gekoppeld worden.");
    weiger(10, [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return r.lening == u"WUSP" && r.verzekering != u"WUHSP"; });
    }, "Aan een WestlandUtrecht Lage Lasten Spaarhypotheek moet altijd een WestlandUtrecht Lage Lasten verzekering "
       "gekoppeld worden.");

    weiger(11,
           [](const InvoerT &i) {
               return ccTweeVerschillend(i, {"WUFFBEL", "WUFFBEW", "WUVABEL", "WUVAABEW", "WUVBBEL", "WUVBEBEW"})
                      || ccTweeVerschillend(
                          i, {"WUBMFFBEL", "WUBMFFBEW", "WUBMVABEL", "WUBMVAABEW", "WUBMVBBEL", "WUBMVBEBEW"});
           },
           "Van de producten: Vermogens Beheer Hypotheek, Vermogens Advies Hypotheek, Flexfund Hypotheek, VBH "
           "Expertfund BEW, VAH Amstfund BEW, Flexfund Hypotheek BEW, mag er slechts een voorkomen.\rProducten van "
           "de zelfde soort kunnen wel gecombineerd worden, mits de contractuele looptijden en het rekenrendement "
           "(profiel) gelijk zijn.");

    weiger(12,
           [](const InvoerT &i) {
               const bool ergensBRAEG = ccRekening(i, {"BRAEG"});
               return ccEen(i, [&](const ConstructieControleRijT &r) {
                   return r.lening == u"AEGBELNEW" && r.rekening != u"BRAEG"
                          && (!r.rekening.isEmpty() || !ergensBRAEG);
               });
           },
           "Aan een AEGON BeleggingsHypotheek moet altijd een AEGON VermogensRekening gekoppeld worden.");
    weiger(13,
           [](const InvoerT &i) {
               return i.nhg && ccEen(i, [](const ConstructieControleRijT &r) {
                          return !r.lening.isEmpty() && r.lening != u"AEGBELNEW" && r.rekening == u"BRAEG";
                      });
           },
           "Onder NHG mag de AEGON VermogensRekening alleen bij de BeleggingsHypotheek voorkomen.");
    weiger(14, [](const InvoerT &i) { return !i.nhg && ccLening(i, {"ASRWGBSP"}); },
           "ASR woongerust BankspaarHypotheek kan alléén met NHG-garantie worden afgesloten.");
    weiger(15, [](const InvoerT &i) { return ccLening(i, {"ASRWGBSP"}) && !ccRisico(i, "FORVN", true); },
           "Bij een ASR woongerust BankspaarHypotheek moet altijd een ASR Risicoverzekering worden bijgesloten.");
    weiger(16, [](const InvoerT &i) { return ccRisico(i, "FLRR2L") && !i.heeftPartner; },
           "De Florius risicoverzekering op 2 levens is alleen bij twee verzekerden af te sluiten.");
    weiger(17, [](const InvoerT &i) { return i.nhg && ccLening(i, {"SNSERH", "SNSPERH"}); },
           "Bij NHG kan geen SNS Extra Ruimte Hypotheek afgesloten worden.");
    weiger(18, [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return r.lening == u"AEGBELNEW" && !r.verzekering.isEmpty(); });
    }, "Bij de AEGON BeleggingsHypotheek mag geen gemengde verzekering afgesloten worden.");

    // Aegon's single-form mortgages.
    const struct
    {
        const char *code;
        const char *naam;
    } aegon[] = {
        {"AEGBELNEW", "AEGON BeleggingsHypotheek"}, {"AEGLEVLNEW", "AEGON LevensloopHypotheek"},
        {"AEGLEVNEW", "AEGON LevenHypotheek"},      {"AEGSPNEW", "AEGON SpaarHypotheek"},
        {"AEGANNEW", "AEGON Annuitaire Hypotheek"},
    };
    for (const auto &a : aegon) {
        const QString code = QLatin1String(a.code);
        const QString tekst = QStringLiteral("De ") + QLatin1String(a.naam)
                              + QStringLiteral(" kan niet in combinatie met andere leningvormen worden afgesloten in "
                                               "een AEGON Hypotheek (kies de AEGON combinatieHypotheek).");
        regels << ConstructieRegelT{19, SoortT::Weigeren,
                                    [code](const InvoerT &i) {
                                        if (!ccArrangement(i, {"AEG"}))
                                            return false;
                                        const bool met = ccEen(i, [&](const ConstructieControleRijT &r) {
                                            return r.lening == code;
                                        });
                                        return met && ccEen(i, [&](const ConstructieControleRijT &r) {
                                                   return r.lening != code && r.lening != code + QLatin1String("off");
                                               });
                                    },
                                    [tekst](const InvoerT &) { return tekst; }};
    }
    weiger(20, [](const InvoerT &i) { return ccArrangement(i, {"AEGCMB"}) && i.gevuldeRijen() < 2; },
           "De AEGON CombinatieHypotheek moet bestaan uit minimaal twee leningdelen.");
    weiger(21, [](const InvoerT &i) { return ccCombinatie(i, {"ASRWGBSP"}, {"ASRWGSP"}); },
           "Een ASR WoonGerust SpaarHypotheek mag niet in combinatie met een ASR WoonGerust BankSpaar Hypotheek "
           "worden afgesloten.");

    const struct
    {
        std::initializer_list<const char *> codes;
        const char *naam;
    } verouderd[] = {
        {{"ALKLEV"}, "Alkmaar Leven Hypotheek"},
        {{"CHLEVNH"}, "Combi Leven Hypotheek"},
        {{"HWLEVDR", "HWLEVOR"}, "Holland Woningfinanciering Leven Hypotheek"},
        {{"CVHLEVNH"}, "Combi Voordeel Leven Hypotheek"},
        {{"REAALVHUL"}, "Reaal Victorie - Universal Life hypotheek"},
    };
    for (const auto &v : verouderd) {
        QStringList codes;
        for (const char *c : v.codes)
            codes << QLatin1String(c);
        const QString tekst = ccVerouderdeLening(v.naam);
        regels << ConstructieRegelT{22, SoortT::Vraag,
                                    [codes](const InvoerT &i) { return ccFamilieRijen(i, codes) > 0; },
                                    [tekst](const InvoerT &) { return tekst; }};
    }

    const auto nia = [](const InvoerT &i) { return ccArrangement(i, {"NIM", "MNF"}); };
    weiger(23, [=](const InvoerT &i) { return nia(i) && i.verhoogdeWoonquoteNIA && ccLening(i, {"NIMLEV"}); },
           "Er wordt gebruik gemaakt van de verhoogde woonquote van N.I.A. Maatwerk.\r\nHet is nu niet mogelijk om "
           "een levenhypotheek af te sluiten\r\nwant de benodigde storting in een kapitaalverzekering moet altijd "
           "worden voorgelegd aan de geldverstrekker.\r\nNeem contact op met N.I.A. voor verdere informatie.");
    weiger(23,
           [=](const InvoerT &i) {
               return nia(i) && ccEen(i, [](const ConstructieControleRijT &r) {
                          return ccIn(r.lening, {"MNFLEV", "NIMLEV"}) && !r.rekening.isEmpty();
                      });
           },
           "Bij de Levenhypotheek mag geen belegging worden afgesloten.");
    weiger(23, [=](const InvoerT &i) { return nia(i) && ccCombinatie(i, {"NIMBEL"}, {"NIMEBEL"}); },
           "Een Beleggingshypotheek kan niet gecombineerd worden met een Extra Belegingshypotheek.");

    weiger(24, [](const InvoerT &i) { return !i.nhg && ccLening(i, {"ABNSZ"}); },
           "De ABN AMRO StartZekerhypotheek is alleen mogelijk met NHG.");
    weiger(25,
           [](const InvoerT &i) {
               return ccTweeVerschillend(i, {"ABNMG", "ABNVG", "ABNSG", "ABNSZ"})
                      || ccTweeVerschillend(i, {"ABNBMG", "ABNBVG", "ABNBSG", "ABNBSZ"});
           },
           "Een combinatie van ABN AMRO Meegroei, ABN AMRO Spaargroei, ABN AMRO VermogensGroei en/of ABN AMRO "
           "StartZeker is niet mogelijk.");

    const auto tweeDekkingen = [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return !r.verzekering.isEmpty() && !r.risico.isEmpty(); });
    };
    weiger(26,
           [=](const InvoerT &i) {
               return i.verplichtVeldControle && ccArrangement(i, {"ABNBZ", "ABNWZ"}) && tweeDekkingen(i);
           },
           "Het HDN schema van ABN AMRO BANK laat maar 1 financiële dekking per leningdeel toe.\r\nKoppel de "
           "opgevoerde risicoverzekering aan een ander leningdeel of voer het als een losse risicoverzekering op, "
           "zie rechtsonder op het scherm.");
    weiger(26,
           [=](const InvoerT &i) {
               return i.verplichtVeldControle && ccArrangement(i, {"FHPDRIE", "FHPTWA", "FHPTWE", "FHPV"})
                      && tweeDekkingen(i);
           },
           "Het HDN schema van Florius laat maar 1 financiële dekking per leningdeel toe.\r\nKoppel de opgevoerde "
           "risicoverzekering aan een ander leningdeel of voer het als een losse risicoverzekering op, zie "
           "rechtsonder op het scherm.");

    regels << ccRegel(
        27, SoortT::Markeren,
        [](const InvoerT &i) {
            return ccTel(i, [](const ConstructieControleRijT &r) { return ccHoofd(r.rekeningTekst) == u"PAEREL"; }) > 1;
        },
        "In de constructie kunt u maximaal één Vierlander beleggingsrekening opnemen.");

    const auto regiobank = [](const InvoerT &i) { return ccArrangement(i, {"SNSR", "SNSRB"}); };
    const auto metRisico = [](const InvoerT &i) {
        return ccEen(i, [](const ConstructieControleRijT &r) { return !r.risico.isEmpty(); });
    };
    weiger(28, [=](const InvoerT &i) { return regiobank(i) && metRisico(i); },
           "Bij Regiobank mag geen risicoverzekering aan een leningdeel worden gekoppeld.\r\nU kunt wel een losse "
           "risicoverzekering opvoeren, zie rechtsonder op het scherm.");
    weiger(28,
           [=](const InvoerT &i) {
               return regiobank(i) && ccEen(i, [](const ConstructieControleRijT &r) {
                          return r.rekening.isEmpty()
                                 && (r.leningNaam == u"RegioBank - Beleggingshypotheek"
                                     || r.leningNaam == u"RegioBank Budget - Beleggingshypotheek dagrente"
                                     || r.leningNaam == u"RegioBank Budget - Beleggingshypotheek offerterente");
                      });
           },
           "Aan een Regiobank Beleggingshypotheek moet een Regiobank beleggingsrekening worden gekoppeld.");
    weiger(29, [=](const InvoerT &i) { return ccArrangement(i, {"NN", "NNB"}) && metRisico(i); },
           "Bij Nationale Nederlanden mag er geen risicoverzekering aan een leningdeel worden gekoppeld.\r\nU kunt "
           "wel een losse risicoverzekering opvoeren, zie rechtsonder op het scherm.");

    weiger(30,
           [](const InvoerT &i) {
               return ccLening(i, {"SNSBEW", "SNSBBEWDAG", "SNSBBEWOFF"})
                      && ccZonderRekening(i, {"SNSBEW", "SNSBBEWDAG", "SNSBBEWOFF"}, "SNSBEW");
           },
           "Bij een SNS BeleggingsRekeninghypotheek moet een beleggingsrekening \"BEW\" worden gekoppeld.");
    weiger(30,
           [](const InvoerT &i) {
               return ccEen(i, [](const ConstructieControleRijT &r) {
                   return ccIn(r.lening, {"SNSDAF", "SNSBDAFDAG", "SNSBDAFOFF", "SNSPDAF", "SNSPB_DAF"})
                          && ccMetDekking(r);
               });
           },
           "Bij SNS hypotheek met Duurzame ASN Fondsen mag geen gemengde verzekering en geen risicoverzekering aan "
           "een leningdeel worden gekoppeld.\r\nU kunt wel een losse risicoverzekering opvoeren, zie rechtsonder op "
           "het scherm.");
    weiger(30, [](const InvoerT &i) { return ccZonderRekening(i, {"SNSDAF", "SNSBDAFDAG", "SNSBDAFOFF"}, "SNSDRR"); },
           "Bij een SNS hypotheek met Duurzame ASN Fondsen moet een beleggingsrekening \"Duurzame "
           "rendementrekening\" worden gekoppeld.");
    weiger(30, [](const InvoerT &i) { return ccZonderRekening(i, {"SNSMAC", "SNSBMACDAG", "SNSBMACOFF"}, "SNSMA"); },
           "Bij een SNS hypotheek met Managed Account moet een beleggingsrekening \"Managed Account\" worden "
           "gekoppeld.");
    weiger(31,
           [](const InvoerT &i) {
               return ccArrangement(i, {"SNS", "SNSB", "SNSM"})
                      && ccEen(i, [](const ConstructieControleRijT &r) { return ccHoofd(r.lening).endsWith(u"OFF"); })
                      && ccEen(i, [](const ConstructieControleRijT &r) { return ccHoofd(r.lening).endsWith(u"DAG"); });
           },
           "Offerterente en dagrente mogen niet gecombineerd worden.");

    const auto ingBasis = [](const InvoerT &i) { return ccArrangement(i, {"IN", "INV", "INW", "INWV"}); };
    regels << ConstructieRegelT{
        32, SoortT::Weigeren,
        [=](const InvoerT &i) {
            return ingBasis(i) && i.meeverhuizen && i.meeverhuizendeDelen + i.gevuldeRijen() > 4;
        },
        [](const InvoerT &i) {
            return QStringLiteral("Er mogen maximaal 4 leningdelen aanwezig zijn in een ING-hypotheek.\rU wilt nu ")
                   + QString::number(i.meeverhuizendeDelen) + QStringLiteral(" leningdelen meeverhuizen en ")
                   + QString::number(i.gevuldeRijen()) + QStringLiteral(" nieuwe leningdelen aanvragen.");
        }};
    weiger(32, [=](const InvoerT &i) { return ingBasis(i) && !i.meeverhuizen && i.rijen[4].gevuld; },
           "Er mogen maximaal 4 leningdelen aanwezig zijn in een ING-hypotheek.");

    weiger(33, [](const InvoerT &i) { return i.nhg && ccRekening(i, {"WUVAPEA"}); },
           "Persoonlijk Effecten advies is niet toegestaan bij NHG-garantie");
    weiger(33, [](const InvoerT &i) { return i.nhg && ccRekening(i, {"WUVBPEB"}); },
           "Persoonlijk Effecten Beheer is niet toegestaan bij NHG-garantie");
    weiger(34, [](const InvoerT &i) { return ccArrangement(i, {"WUH", "WUBM"}) && i.rijen[4].gevuld; },
           "Er mogen maximaal 4 leningdelen aanwezig zijn in een Westland Utrecht hypotheek.");

    weiger(35,
           [](const InvoerT &i) {
               for (const QString &f : ccINGFamilies()) {
                   const QStringList bel = {f + QLatin1String("BEL"), f + QLatin1String("BELEL")};
                   const QStringList fm = {f + QLatin1String("FM"), f + QLatin1String("FMEL")};
                   for (const ConstructieControleRijT &a : i.rijen)
                       for (const ConstructieControleRijT &b : i.rijen)
                           if (&a != &b && a.gevuld && b.gevuld && bel.contains(a.lening) && fm.contains(b.lening))
                               return true;
               }
               return false;
           },
           "Een Beleggingshypotheek kan niet gecombineerd worden met een Fondsenmix.");
    weiger(36,
           [](const InvoerT &i) {
               for (const QString &f : ccINGFamilies())
                   if (ccFamilieRijen(i, {f + QLatin1String("BEL"), f + QLatin1String("BELEL")}) >= 2)
                       return true;
               return false;
           },
           "Een ING Beleggershypotheek leningdeel mag maar één keer voorkomen.");
    weiger(36, [](const InvoerT &i) { return ccLeningen(i, {"INKRT", "INWKRT"}) >= 2; },
           "Een ING Krediethypotheek leningdeel mag maar één keer voorkomen.");
    weiger(37,
           [](const InvoerT &i) {
               return i.extraLenenBeleggers && !ccLening(i, {"INBELEL", "INVBELEL", "INWBELEL", "INWVBELEL"});
           },
           "Er is geen ING Beleggingsrekening (extra lenen) geselecteerd.");
    weiger(37,
           [](const InvoerT &i) {
               return i.extraLenenFondsenMix && !ccLening(i, {"INFMEL", "INVFMEL", "INWFMEL", "INWVFMEL"});
           },
           "Er is geen ING Fondsenmix (extra lenen) geselecteerd.");
    weiger(38,
           [](const InvoerT &i) {
               return ccArrangement(i, {"INV"}) && i.productKenmerk49 && !ccLening(i, {"INVAF"});
           },
           "Bij VoordeelPlus Hypotheek is een ING Aflossingsvrije leningdeel verplicht.");
    weiger(38,
           [](const InvoerT &i) {
               return ccArrangement(i, {"INV", "INWV"}) && !i.productKenmerk38
                      && ccLening(i, {"INVSEWEEN", "INWVSEWEEN"});
           },
           "Om gebruik te kunnen maken van de ING BankSpaar hypotheek Variant 1 MOET de optie \"Offerterente = "
           "Passeerrente\" aanstaan.\rGa terug naar het maximaalscherm en vink dit aan bij de productkenmerken van "
           "ING voordeelrente.");

    const auto bnp = [](const InvoerT &i) { return ccArrangement(i, {"BNPCONF", "BNPCONFV"}); };
    weiger(39, [=](const InvoerT &i) { return bnp(i) && ccLening(i, {"BNPVHYBZ", "BNPHYBZ"}) && i.afsluitPercentage > 0; },
           "De ZERO-variant van het hybride-leningdeel mag alleen gebruikt worden als er geen afsluitprovisis is "
           "opgegeven.");
    regels << ccRegel(
        39, SoortT::Waarschuwen,
        [=](const InvoerT &i) { return bnp(i) && ccLening(i, {"BNPVHYB", "BNPHYB"}) && i.afsluitPercentage == 0; },
        "Aangezien u geen afsluitprovisie heeft ingevoerd, is het misschien verstandig om te kiezen voor de "
        "ZERO-variant van het hybride-leningdeel. Hierbij is automatisch de rente-korting ingeregeld.");

    weiger(40,
           [](const InvoerT &i) {
               return ccEen(i, [](const ConstructieControleRijT &r) {
                   return ccIn(r.lening, {"INBELEL", "INVBELEL", "INWBELEL", "INWVBELEL", "INFMEL", "INVFMEL",
                                          "INWFMEL", "INWVFMEL", "INBEL", "INVBEL", "INWBEL", "INWVBEL", "INFM",
                                          "INVFM", "INWFM", "INWVFM"})
                          && ccMetDekking(r);
               });
           },
           "Bij ING FondsenmixHypotheek of BeleggersHypotheek mag geen gemengde verzekering en geen "
           "risicoverzekering aan een leningdeel worden gekoppeld.\r\nU kunt wel een losse risicoverzekering "
           "opvoeren, zie rechtsonder op het scherm.");
    weiger(41,
           [](const InvoerT &i) {
               return ccEen(i, [](const ConstructieControleRijT &r) {
                   return ccIn(r.lening, {"OBVSEW", "OBVBSEW"}) && !r.risico.isEmpty();
               });
           },
           "Bij Obvion SpaarGerust hypotheek mag geen risicoverzekering aan het leningdeel worden gekoppeld.\r\nU "
           "kunt wel een losse risicoverzekering opvoeren, zie rechtsonder op het scherm.");

    const auto ncOverbrugging = [](const InvoerT &i) { return i.nonConforming && i.overbrugging; };
    weiger(42,
           [=](const InvoerT &i) {
               return ncOverbrugging(i) && ccArrangement(i, {"ELQWAM", "ELQWAH", "ELQWAEH", "ELQWASH", "ELQWAU"});
           },
           "Een overbruggingskrediet is niet mogelijk bij deze ELQ Welqom Advanced Categorie.");
    weiger(42,
           [=](const InvoerT &i) {
               return ncOverbrugging(i) && ccArrangement(i, {"ELQWSB", "ELQWSC", "ELQWSD", "ELQWSE", "ELQWSF"});
           },
           "Een overbruggingskrediet is niet mogelijk bij dit ELQ Welqom Scenario.");
    weiger(42, [=](const InvoerT &i) { return ncOverbrugging(i) && !i.woningVerkocht; },
           "Overbruggingskrediet is bij een non-conforming aanvraag alleen mogelijk als het onderpand definitief "
           "verkocht is. (de termijn van de ontbindende voorwaarden moet zijn verstreken).");
    regels << ccRegel(
        42, SoortT::Waarschuwen,
        [=](const InvoerT &i) {
            return ncOverbrugging(i) && (!i.einddatumOntbindend || !(*i.einddatumOntbindend < i.nu));
        },
        "Let op: Om het overbruggingskrediet te verkrijgen is het bij een non-conforming aanvraag VERPLICHT dat het "
        "onderpand definitief verkocht is,\r echter op dit moment is de termijn van de ontbindende voorwaarden nu "
        "nog niet verstreken (of er is geen datum ingevuld bij \"einddatum ontbindende voorwaarden\" op scherm o.2.) "
        "!");

    regels << ccContact(ConstructieContactT::EmailClient, false, false,
                        "Bij een Argenta aanvraag dient het E-mailadres van de cliënt ingevuld te zijn.\rWilt u het "
                        "E-mailadres nu specificeren? Druk Ja\r - U krijgt een optie om het E-mailadres van de cliënt "
                        "in te vullen.\rWilt u het E-mailadres niet nu specificeren? Druk Nee (De HDN aanvraag zal "
                        "fout gaan)",
                        "HDN versturen: Invullen E-mailadres cliënt", "Invullen E-mailadres cliënt:");
    regels << ccContact(ConstructieContactT::TelefoonClient, false, true,
                        "Bij een Argenta aanvraag dient het privé telefoonnummer van de cliënt ingevuld te zijn.\rWilt "
                        "u het privé telefoonnummer nu specificeren? Druk Ja\r - U krijgt een optie om het privé "
                        "telefoonnummer van de cliënt in te vullen.\rWilt u het privé telefoonnummer niet nu "
                        "specificeren? Druk Nee (De HDN aanvraag zal fout gaan)",
                        "HDN versturen: Invullen privé telefoonnummer cliënt",
                        "Invullen privé telefoonnummer cliënt:");
    regels << ccContact(ConstructieContactT::EmailPartner, true, false,
                        "Bij een Argenta aanvraag dient het E-mailadres van de partner ingevuld te zijn.\rWilt u het "
                        "E-mailadres nu specificeren? Druk Ja\r - U krijgt een optie om het E-mailadres van de partner "
                        "in te vullen.\rWilt u het E-mailadres niet nu specificeren? Druk Nee",
                        "HDN versturen: Invullen E-mailadres partner", "Invullen E-mailadres partner:");
    regels << ccContact(ConstructieContactT::TelefoonPartner, true, true,
                        "Bij een Argenta aanvraag dient het privé telefoonnummer van de partner ingevuld te zijn.\r"
                        "Wilt u het privé telefoonnummer nu specificeren? Druk Ja\r - U krijgt een optie om het privé "
                        "telefoonnummer van de cliënt in te vullen.\rWilt u het privé telefoonnummer niet nu "
                        "specificeren? Druk Nee (De HDN aanvraag zal fout gaan)",
                        "HDN versturen: Invullen privé telefoonnummer partner",
                        "Invullen privé telefoonnummer partner:");

    regels << ccRegel(
        44, SoortT::Markeren,
        [](const InvoerT &i) {
            return ccArrangement(i, {"DAKSDHARGORV", "FFSLARGORV", "ARSLORV", "WLZARGORV", "HTOKARGORV"})
                   && !ccRisico(i, "ARLORV");
        },
        "Bij dit arrangement bent u verplicht een argenta overlijdensrisicoverzekering te kiezen. \rU kunt dit doen "
        "rechtsonder in dit scherm.");

    ConstructieRegelT overbrugging = ccRegel(
        45, SoortT::Weigeren,
        [](const InvoerT &i) {
            return i.overbrugging && (!i.koopwoning || (i.eigenMiddelen == 0 && i.eigenWoningReserve == 0));
        },
        "Overbruggingskrediet is alleen mogelijk bij een koophuis in de huidige situatie, waarbij de overwaarde als "
        "eigen geld in de toekomstige situatie wordt ingebracht.");
    overbrugging.bijMelding = [](ConstructieControleUitvoerT &u) { u.wisOverbrugging(); };
    regels << overbrugging;

    const struct
    {
        int CcKoppelingenT::*gekoppeld;
        int InvoerT::*bestaand;
        const char *soort;
    } koppelingen[] = {
        {&CcKoppelingenT::risico, &InvoerT::bestaandeRisico, "risicopolissen"},
        {&CcKoppelingenT::leven, &InvoerT::bestaandeLeven, "levenpolissen"},
        {&CcKoppelingenT::spaar, &InvoerT::bestaandeSpaar, "spaarpolissen"},
        {&CcKoppelingenT::bankspaar, &InvoerT::bestaandeBankspaar, "bankspaarrekeningen"},
        {&CcKoppelingenT::belegging, &InvoerT::bestaandeBelegging, "beleggingsrekeningen"},
        {&CcKoppelingenT::bew, &InvoerT::bestaandeBEW, "BEW's"},
    };
    for (const auto &k : koppelingen) {
        const QString tekst = ccTeVeelGekoppeld(k.soort);
        const auto gekoppeld = k.gekoppeld;
        const auto bestaand = k.bestaand;
        regels << ConstructieRegelT{
            46, SoortT::Weigeren,
            [gekoppeld, bestaand](const InvoerT &i) { return ccKoppelingen(i).*gekoppeld > i.*bestaand; },
            [tekst](const InvoerT &) { return tekst; }};
    }

    ConstructieRegelT vormen{47, SoortT::Markeren,
                             [](const InvoerT &i) { return ConstructieVormControle(i).rij.has_value(); },
                             [](const InvoerT &i) { return ConstructieVormControle(i).tekst; }};
    vormen.vooraf = [](const InvoerT &i, ConstructieControleUitvoerT &u) {
        // The codes are written up to the row of the first finding.
        const std::optional<int> tot = ConstructieVormControle(i).rij;
        for (int n = 0; n < 5 && (!tot || n <= *tot); ++n)
            if (i.rijen[size_t(n)].gevuld)
                u.schrijfLening(n + 1, i.rijen[size_t(n)].lening);
    };
    regels << vormen;

    regels << ConstructieRegelT{
        48, SoortT::Markeren,
        [](const InvoerT &i) {
            const ConstructieVormUitkomstT v = ConstructieVormControle(i);
            return !v.rij && !v.aflossend && i.oudRegimeSaldo < i.box1Behoefte;
        },
        [](const InvoerT &i) {
            return QStringLiteral("Er moet minimaal een annuitair of lineair leningdeel worden gekozen omdat het nieuwe "
                                  "box1-deel van de financieringsbehoefte (")
                   + FormatBedragKaal(true, true, i.box1Behoefte)
                   + QStringLiteral(") groter is dan het box1-bedrag dat nog onder het oude regime (belastingstelsel "
                                    "vóór 2013) valt ")
                   + FormatBedragKaal(true, true, i.oudRegimeSaldo)
                   + QStringLiteral("\r\rAls u (of uw klant) per se geen hypotheekvorm wilt met aflossing, en er dus "
                                    "voor kiest om géén hypotheekrenteaftrek te hebben, geef dan op dat een deel van "
                                    "de hypotheek een box3 leningdeel is. Dit kan door aan te geven dat er een "
                                    "\"bijzondere fiscale situatie\" geldt. Zie scherm H.1");
        }};

    regels << ConstructieRegelT{
        49, SoortT::Weigeren,
        [](const InvoerT &i) { return i.soortScenario == 7 && i.gevuldeRijen() < i.omgezetteDelen; },
        [](const InvoerT &i) {
            return QStringLiteral("Het aantal leningdelen (") + QString::number(i.gevuldeRijen())
                   + QStringLiteral(") moet gelijk zijn aan het aantal om te zetten leningdelen (")
                   + QString::number(i.omgezetteDelen) + QStringLiteral(").") + QStringLiteral("\r\rVoeg er nog ")
                   + QString::number(i.omgezetteDelen - i.gevuldeRijen()) + QStringLiteral(" toe.");
        }};

    const auto nhgRestschuld = [](const InvoerT &i) { return i.nhg && i.restschuld && i.laatsteGevuldeRij() > 0; };
    const auto laatsteVorm = [](const InvoerT &i) { return i.rijen[size_t(i.laatsteGevuldeRij() - 1)].vorm; };
    ConstructieRegelT restschuld{
        50, SoortT::Weigeren,
        [=](const InvoerT &i) { return nhgRestschuld(i) && laatsteVorm(i) != 2 && laatsteVorm(i) != 3; },
        [](const InvoerT &i) {
            return QStringLiteral("Het laatste leningdeel, leningdeel ") + QString::number(i.gevuldeRijen())
                   + QStringLiteral(" is verplicht toe te wijzen aan de meegefinancieerde restschuld en dient, bij "
                                    "NHG, annuitair of lineair te zijn.");
        }};
    restschuld.vooraf = [=](const InvoerT &i, ConstructieControleUitvoerT &u) {
        if (nhgRestschuld(i))
            u.schrijfLening(i.laatsteGevuldeRij(), i.rijen[size_t(i.laatsteGevuldeRij() - 1)].lening);
    };
    regels << restschuld;
    regels << ConstructieRegelT{
        50, SoortT::Weigeren,
        [=](const InvoerT &i) {
            return nhgRestschuld(i) && ccArrangement(i, {"BLG", "SNSRB", "SNSB"}) && laatsteVorm(i) != 3;
        },
        [](const InvoerT &i) {
            return QStringLiteral("Bij deze geldverstrekker moet u het laatste leningdeel, leningdeel ")
                   + QString::number(i.gevuldeRijen())
                   + QStringLiteral(" verplicht toe te wijzen aan de meegefinancieerde restschuld en dient, bij NHG, "
                                    "lineair te zijn.");
        }};
    regels << ccRegel(
        50, SoortT::Markeren,
        [=](const InvoerT &i) {
            return nhgRestschuld(i) && i.teFinancierenRestschuld < i.hypotheekbedrag && i.gevuldeRijen() == 1;
        },
        "De meegefinancieerde restschuld dient een eigen leningdeel te krijgen dat annuitair of lineair aflost.");
    return regels;
}

} // namespace

int ConstructieControleInvoerT::gevuldeRijen() const
{
    return int(std::count_if(rijen.begin(), rijen.end(), [](const ConstructieControleRijT &r) { return r.gevuld; }));
}

int ConstructieControleInvoerT::laatsteGevuldeRij() const
{
    for (int n = 5; n >= 1; --n)
        if (rijen[size_t(n - 1)].gevuld)
            return n;
    return 0;
}

QString &ConstructieControleInvoerT::contact(ConstructieContactT aVeld)
{
    return const_cast<QString &>(std::as_const(*this).contact(aVeld));
}

const QString &ConstructieControleInvoerT::contact(ConstructieContactT aVeld) const
{
    switch (aVeld) {
    case ConstructieContactT::EmailClient: return emailClient;
    case ConstructieContactT::TelefoonClient: return telefoonClient;
    case ConstructieContactT::EmailPartner: return emailPartner;
    case ConstructieContactT::TelefoonPartner: break;
    }
    return telefoonPartner;
}

ConstructieVormUitkomstT ConstructieVormControle(const ConstructieControleInvoerT &anInvoer)
{
    ConstructieVormUitkomstT u;
    for (int n = 0; n < 5; ++n) {
        const ConstructieControleRijT &r = anInvoer.rijen[size_t(n)];
        if (!r.gevuld)
            continue;
        const QString nummer = QString::number(n + 1);
        if (r.vorm == 12 && anInvoer.nhg)
            u.tekst = QStringLiteral("U heeft een krediethypotheek geselecteerd terwijl dit een aanvraag is met "
                                     "NHG-garantie. Dit is niet toegestaan.");
        else if (((r.vorm >= 4 && r.vorm <= 10) && r.vorm != 6) && r.verzekering.isEmpty())
            u.tekst = QStringLiteral("U heeft bij leningdeel ") + nummer
                      + QStringLiteral(" nog geen verzekering bij keuze \"gemengd\" gekozen.");
        else if ((r.vorm == 6 || r.vorm == 11) && r.rekening.isEmpty())
            u.tekst = QStringLiteral("U heeft bij leningdeel ") + nummer
                      + QStringLiteral(" nog geen verzekering bij keuze \"Belegging\" gekozen.");
        if (!u.tekst.isEmpty()) {
            u.rij = n;
            return u;
        }
        if (r.vorm == 2 || r.vorm == 3)
            u.aflossend = true;
    }
    return u;
}

const QList<ConstructieRegelT> &ConstructieControleRegels()
{
    static const QList<ConstructieRegelT> regels = ccMaakRegels();
    return regels;
}

bool ControleerConstructie(ConstructieControleInvoerT &anInvoer, ConstructieControleUitvoerT &aUitvoer)
{
    bool resultaat = true;
    for (const ConstructieRegelT &regel : ConstructieControleRegels()) {
        if (regel.vooraf)
            regel.vooraf(anInvoer, aUitvoer);
        if (!regel.geldt(anInvoer))
            continue;
        if (regel.bijMelding)
            regel.bijMelding(aUitvoer);
        const QString tekst = regel.tekst(anInvoer);
        switch (regel.soort) {
        case ConstructieMeldingT::Weigeren:
            aUitvoer.toon(regel.soort, tekst, regel.focusRij);
            return false;
        case ConstructieMeldingT::Vraag:
            if (!aUitvoer.vraag(tekst))
                return false;
            break;
        case ConstructieMeldingT::Waarschuwen:
            aUitvoer.toon(regel.soort, tekst, regel.focusRij);
            break;
        case ConstructieMeldingT::Markeren:
            aUitvoer.toon(regel.soort, tekst, regel.focusRij);
            resultaat = false;
            break;
        case ConstructieMeldingT::Gegevens:
            resultaat = false;
            if (aUitvoer.bevestig(tekst))
                if (const std::optional<QString> antwoord = aUitvoer.invoer(regel.titel, regel.prompt)) {
                    anInvoer.contact(*regel.contact) = *antwoord;
                    aUitvoer.schrijfContact(*regel.contact, *antwoord);
                }
            break;
        }
    }
    return resultaat;
}
