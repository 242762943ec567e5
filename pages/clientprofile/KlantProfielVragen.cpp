#include "pages/clientprofile/KlantProfielVragen.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"

#include <QRegularExpression>

#include <utility>

namespace {

using S = KlantProfielControlSoortT;

KlantProfielControlT keuze(const char *aNaam, const char *aVeld)
{
    return {S::Keuze, QLatin1String(aNaam), QLatin1String(aVeld), {}, 0};
}
KlantProfielControlT vink(const char *aNaam, const char *aVeld, const char *aTekst)
{
    return {S::Vinkje, QLatin1String(aNaam), QLatin1String(aVeld), QString::fromUtf8(aTekst), 0};
}
KlantProfielControlT tekst(const char *aNaam, const char *aVeld, const char *aLabel = "", int aMax = 0)
{
    return {S::Tekst, QLatin1String(aNaam), QLatin1String(aVeld), QString::fromUtf8(aLabel), aMax};
}
KlantProfielControlT bedragVeld(const char *aNaam, const char *aVeld, const char *aLabel)
{
    KlantProfielControlT c = tekst(aNaam, aVeld, aLabel);
    c.bedrag = true;
    return c;
}
KlantProfielControlT memo(const char *aNaam, const char *aVeld, const char *aLabel = "", int aMax = 0)
{
    return {S::Memo, QLatin1String(aNaam), QLatin1String(aVeld), QString::fromUtf8(aLabel), aMax};
}
KlantProfielControlT uitleg(const char *aNaam, const char *aTekst)
{
    return {S::Uitleg, QLatin1String(aNaam), {}, QString::fromUtf8(aTekst), 0};
}

// A question: the number is the caption's part before its first full stop.
KlantProfielVraagT vraag(const char *aKop, QList<KlantProfielControlT> someControls,
                         std::initializer_list<int> someWaarden, bool aVerplicht, const char *anExclusief = "")
{
    const QString kop = QString::fromUtf8(aKop);
    return {kop.section(QLatin1Char('.'), 0, 0), kop, std::move(someControls), ValueSetT(someWaarden), aVerplicht,
            QLatin1String(anExclusief)};
}

// A group that asks nothing of its own.
KlantProfielVraagT groep(const QString &aKop, QList<KlantProfielControlT> someControls)
{
    return {QString(), aKop, std::move(someControls), ValueSetT(), false, QString()};
}

// The questions of the standard profile by page (pages 1 to 25, 31, 32).
QList<KlantProfielVraagT> standaardVragen(int aPagina)
{
    switch (aPagina) {
    case 1:
        return {
            vraag("1. Wat is uw burgerlijke staat?", {keuze("rgpQ1", "Algemeen1Vraag1")}, {0, 1, 2, 3, 4, 5, 6, 11}, true),
            vraag("2. Wat weet u van financiële producten in het algemeen?", {keuze("rgpQ2", "Algemeen1Vraag2"), memo("edtWaaruitBlijkDat1", "Algemeen1Vraag2a", "Waaruit blijkt dat?", 255)}, {7, 8, 9, 10}, true),
            vraag("3. Vrij tekstvlak voor de adviseur", {memo("edtMemo1", "Algemeen1Vraag5")}, {}, false),
        };
    case 2:
        return {
            vraag("4. Wat weet u van uw gezamenlijke inkomenssituatie, als u of uw partner onvrijwillig werkloos wordt?", {keuze("rgpQ1", "Algemeen1Vraag4"), memo("edtWaaruitBlijkDat1", "Algemeen1Vraag4a", "Waaruit blijkt dat?")}, {7, 8, 9, 10}, true),
            vraag("5. Vrij tekstvlak voor de adviseur", {memo("edtMemo1", "Algemeen1Vraag5")}, {}, false),
        };
    case 3:
        return {
            vraag("4. Wat is voor u het best van toepassing?", {keuze("rgpQ1", "DoelstellingVraag1"), tekst("edtWaaruitBlijkDat1", "DoelstellingVraag1a", "Anders:")}, {0, 1, 2, 3}, true),
            vraag("5. Welke veranderingen verwacht u in de komende 5 jaar in uw persoonlijke situatie?", {vink("chkAntwoord7_1", "DoelstellingVraag2_1", "Verhuizen"), vink("chkAntwoord7_2", "DoelstellingVraag2_2", "Erfenis / Schenking"), vink("chkAntwoord7_3", "DoelstellingVraag2_3", "Kinderen (b.v. kinderwens, studie)"), vink("chkAntwoord7_4", "DoelstellingVraag2_4", "Inkomen (b.v. andere baan, pensionering, eigen bedrijf)"), vink("chkAntwoord7_5", "DoelstellingVraag2_5", "Anders"), memo("edtWaaruitBlijkDat2", "DoelstellingVraag2a")}, {}, true),
            vraag("6. Wat is de door u gewenste pensioenleeftijd?", {tekst("edt3", "DoelstellingVraag3", "Jaar")}, {}, true),
        };
    case 4:
        return {
            vraag("7. Wat is de door u gewenste pensioenleeftijd van uw partner?", {tekst("edt1", "DoelstellingVraag4")}, {}, true),
            vraag("8. Vrij tekstvlak voor de adviseur", {memo("edtMemo1", "DoelstellingVraag5")}, {}, false),
        };
    case 5:
        return {
            vraag("9. Kunt u aangeven voor welke termijn u uw financiële situatie kunt inschatten.", {keuze("rgpQ1", "InkomenVraag1")}, {0, 1, 2, 3, 4, 5}, true),
            vraag("10. Hoe schat u de ontwikkeling van uw inkomen?", {keuze("rgpQ2", "InkomenVraag2"), tekst("edt1", "InkomenVraag2a")}, {6, 7, 8, 9}, true),
            vraag("11. Denkt u minder te gaan werken? (bijvoorbeeld in verband met kinderen)", {keuze("rgpQ3", "InkomenVraag3"), tekst("edt2", "InkomenVraag3a"), tekst("edt3", "InkomenVraag3b")}, {10, 11}, true),
        };
    case 6:
        return {
            vraag("12. Hoe schat u de ontwikkeling van het inkomen van uw partner in?", {keuze("rgpQ1", "InkomenVraag4"), tekst("edt1", "InkomenVraag4a", "", 10)}, {6, 7, 8, 9}, true),
            vraag("13. Denkt uw partner minder te gaan werken? (bijvoorbeeld in verband met kinderen)", {keuze("rgpQ2", "InkomenVraag5"), tekst("edt2", "InkomenVraag5a", "", 10), tekst("edt3", "InkomenVraag5b", "", 10)}, {10, 11}, true),
            vraag("14. Vrij tekstvlak voor de adviseur", {memo("Memo1", "InkomenVraag6")}, {}, false),
        };
    case 7:
        return {
            vraag("15. Kunt u leven met financiële risico's?", {keuze("rgpQ1", "RisicoVraag1")}, {0, 1, 2}, true),
            vraag("16. Bent u bereid uw uitgavenpatroon bij te stellen in geval van financiële tegenvallers?", {keuze("rgpQ2", "RisicoVraag2")}, {3, 4, 5, 6, 7}, true),
            vraag("17. Wat zoekt u vooral als u een financieel product wil aanschaffen?", {keuze("rgpQ3", "RisicoVraag3"), tekst("edtWaaruitBlijkDat1", "RisicoVraag3a", "Anders:")}, {8, 9, 10, 11, 14}, true),
        };
    case 8:
        return {
            vraag("18. Wat spreekt u het meeste aan?", {keuze("rgpQ1", "RisicoVraag4"), memo("edtWaaruitBlijkDat1", "RisicoVraag4a", "Waaruit blijkt dat?")}, {12, 13, 14}, true),
        };
    case 10:
        return {
            vraag("19. Wat weet u van hypotheken?", {keuze("rgpQ1", "Hypotheken2Vraag1"), memo("edtWaaruitBlijkDat1", "Hypotheken2Vraag1a", "Waaruit blijkt dat?", 255)}, {0, 1, 2, 3}, true),
            vraag("20. Heeft u al eerder ervaring opgedaan met een hypotheek?", {keuze("rgpQ2", "Hypotheken2Vraag2")}, {4, 5, 6}, true),
            vraag("21. Bent u zich bewust van het restschuldrisico aan het eind van de looptijd van de hypotheek?", {keuze("rgpQ3", "Hypotheken2Vraag3")}, {7, 8}, true),
        };
    case 11:
        return {
            vraag("22. Bent u bereid dit risico te lopen?", {keuze("rgpQ1", "Hypotheken2Vraag4")}, {7, 9}, true),
            vraag("23. Wat weet u van de fiscale aftrekbaarheid van rente van leningen?", {vink("chkAntwoord26_1", "Hypotheken2Vraag5_1", "Ik ben bekend met de maximering van de fiscale aftrekbaarheid van de hypotheekrente tot 30 jaar."), vink("chkAntwoord26_2", "Hypotheken2Vraag5_2", "Ik ben bekend met de Bijleenregeling."), vink("chkAntwoord26_3", "Hypotheken2Vraag5_3", "Ik ben bekend met het verschil tussen de fiscale aftrekbaarheid van leningen voor de eigen woning en voor bijvoorbeeld een auto."), vink("chkAntwoord26_4", "Hypotheken2Vraag5_4", "Ik weet weinig of niets van de fiscale behandeling van een hypotheek."), memo("edt2", "Hypotheken2Vraag5a")}, {}, true, "chkAntwoord26_4"),
            vraag("24. Hoe heeft u die kennis opgedaan?", {vink("chkAntwoord27_1", "Hypotheken2Vraag6_1", "Via gesprekken met familie, kennissen en/of vrienden."), vink("chkAntwoord27_2", "Hypotheken2Vraag6_2", "Door het lezen van vakliteratuur."), vink("chkAntwoord27_3", "Hypotheken2Vraag6_3", "Anders"), vink("chkAntwoord27_4", "Hypotheken2Vraag6_4", "Niet van toepassing"), tekst("edt1", "Hypotheken2Vraag6a")}, {}, true, "chkAntwoord27_4"),
        };
    case 12:
        return {
            vraag("25. Waarom wilt u de hypotheek afsluiten?", {vink("chkAntwoord28_1", "Hypotheken2Vraag7_1", "Aankoop woning"), vink("chkAntwoord28_2", "Hypotheken2Vraag7_2", "Verbouwing of verbetering bestaande eigen woning"), vink("chkAntwoord28_3", "Hypotheken2Vraag7_3", "Lagere maandlasten"), vink("chkAntwoord28_4", "Hypotheken2Vraag7_4", "Benutten van overwaarde voor vermogensopbouw"), vink("chkAntwoord28_5", "Hypotheken2Vraag7_5", "Benutten van overwaarde voor inkomensaanvulling"), vink("chkAntwoord28_6", "Hypotheken2Vraag7_6", "Voor consumptieve doeleinden (bijvoorbeeld aankoop auto, boot of reis)"), vink("chkAntwoord28_7", "Hypotheken2Vraag7_7", "Anders"), tekst("edt1", "Hypotheken2Vraag7a")}, {}, true, "chkAntwoord28_7"),
            vraag("26. Hoeveel van de hypotheekschuld wilt u op het eind van de looptijd hebben afgelost?", {keuze("rgpQ2", "Hypotheken2Vraag8")}, {24, 25, 26, 27, 28, 29}, true),
            vraag("27. Bent u bereid een renterisico te lopen met als gevolg eventuele wijzigingen in de maandlast?", {keuze("rgpQ3", "Hypotheken2Vraag9")}, {30, 31, 32, 33}, true),
        };
    case 13:
        return {
            vraag("28. U kunt op verschillende manieren kapitaal opbouwen. Wenst u dit te doen door te:", {keuze("rgpQ1", "Hypotheken2Vraag10")}, {34, 35, 36, 41}, true),
            vraag("29. Kapitaal opbouwen met behulp van beleggingen geeft een zeker risico op restschuld. Accepteert u dit risico op een restschuld?", {keuze("rgpQ2", "Hypotheken2Vraag11")}, {7, 37, 38, 40}, true),
            vraag("30. Vrij tekstvlak voor de adviseur", {memo("memo1", "Hypotheken2Vraag12")}, {}, false),
        };
    case 14:
        return {
            vraag("31. Wat weet u van beleggingsproducten?", {keuze("rgpQ1", "VermogenVraag1"), memo("edtWaaruitBlijkDat1", "VermogenVraag1a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("32. Heeft u kennis en/of ervaring met de verschillende vormen van vermogensopbouw?", {vink("chkAntwoord35_1", "VermogenVraag2_1", "Geheel niet"), vink("chkAntwoord35_2", "VermogenVraag2_2", "Sparen via spaarrekening(en) / spaarverzekering(en)"), vink("chkAntwoord35_3", "VermogenVraag2_3", "Beleggen via beleggingsverzekering(en)"), vink("chkAntwoord35_4", "VermogenVraag2_4", "Beleggen via beleggingsfonds(en)"), vink("chkAntwoord35_5", "VermogenVraag2_5", "Individueel vermogensbeheer")}, {}, true, "chkAntwoord35_1"),
            vraag("33. In welke mate volgt u wat er op de financiële markten gebeurt?", {keuze("rgpQ3", "VermogenVraag3")}, {9, 10, 11}, true),
        };
    case 15:
        return {
            vraag("34. Tot welk niveau wilt u geïnformeerd worden als u een financieel product aanschaft?", {keuze("rgpQ1", "VermogenVraag4")}, {12, 13, 14}, true),
            vraag("35. Waarvoor wilt u met name een vermogen opbouwen?", {keuze("rgpQ2", "VermogenVraag5")}, {15, 16, 17, 18}, true),
            vraag("36. U kunt te maken krijgen met een lager kapitaal op einddatum dan gepland. Bent u bereid dit risico te nemen?", {keuze("rgpQ3", "VermogenVraag6")}, {19, 20, 21}, true),
        };
    case 16:
        return {
            vraag("37. Indien u een groot deel, bijvoorbeeld de helft, van uw inleg kwijtraakt door tegenvallende beleggingsresultaten, hoe reageert u hier dan op?", {keuze("rgpQ1", "VermogenVraag7"), tekst("edt1", "VermogenVraag7a", "Anders:")}, {22, 23, 24, 25}, true),
            vraag("38. Verwacht u tussentijds een beroep te moeten doen op de opgebouwde waarde?", {keuze("rgpQ2", "VermogenVraag8")}, {26, 27}, true),
            vraag("39. Welke van de volgende verklaringen is op u van toepassing?", {keuze("rgpQ3", "VermogenVraag9")}, {28, 29, 30, 31, 32, 33}, true),
        };
    case 17:
        return {
            vraag("40. Beschikt u over vermogen dat u wilt aanwenden voor de hypotheek?", {keuze("rgpQ1", "VermogenVraag11"), bedragVeld("edt1", "VermogenVraag11a", "Bedrag:")}, {34, 35}, true),
            vraag("41. Vrij tekstvlak voor de adviseur", {memo("memo1", "VermogenVraag10")}, {}, false),
        };
    case 18:
        return {
            vraag("42. Wat weet u van uw gezamenlijke inkomenssituatie, als u of uw partner arbeidsongeschikt wordt?", {keuze("rgpQ1", "ArbeidsongeschiktheidVraag1"), memo("edtWaaruitBlijkDat1", "ArbeidsongeschiktheidVraag1a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("43. Wat weet u van arbeidsongeschiktheidsverzekeringen (AOV) en van de criteria die worden toegepast voor het bepalen van de uitkering?", {keuze("rgpQ2", "ArbeidsongeschiktheidVraag2"), memo("edtWaaruitBlijkDat2", "ArbeidsongeschiktheidVraag2a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("44. Welke doelstelling(-en) heeft u met de inkomensaanvulling door de arbeidsongeschiktheidsverzekering?", {keuze("rgpQ3", "ArbeidsongeschiktheidVraag3")}, {4, 5, 6}, true),
        };
    case 19:
        return {
            vraag("45. Welk deel van uw netto inkomen wenst u in geval van volledige arbeidsongeschiktheid te ontvangen?", {keuze("rgpQ1", "ArbeidsongeschiktheidVraag4")}, {7, 8, 9, 10}, true),
            vraag("46. Bij AOV's moet u wachten tot deze uitkeert. Bent u zich er bewust van dat u gedurende deze wachttijd, met een lager inkomen, moet rondkomen?", {keuze("rgpQ2", "ArbeidsongeschiktheidVraag5")}, {11, 12, 13}, true),
            vraag("47. Bij arbeidsongeschiktheid loopt u een financieel risico, afhankelijk van pensioendatum en looptijd van de hypotheek en krediet.", {keuze("rgpQ3", "ArbeidsongeschiktheidVraag6")}, {14, 15, 16, 20}, true),
        };
    case 20:
        return {
            vraag("48. Bent u bereid het risico te nemen dat bij een lager inkomen van u en/of uw partner vanwege arbeidsongeschiktheid u toch de kosten van de financiering moet blijven opbrengen?", {keuze("rgpQ1", "ArbeidsongeschiktheidVraag7")}, {17, 18, 19}, true),
            vraag("49. Vrij tekstvlak voor de adviseur", {memo("memo1", "ArbeidsongeschiktheidVraag8")}, {}, false),
        };
    case 21:
        return {
            vraag("50. Wat weet u van uw gezamenlijke inkomenssituatie, als u of uw partner met pensioen gaat?", {keuze("rgpQ1", "PensioenVraag1"), memo("memo1", "PensioenVraag1a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("51. Wat weet u van de verschillende soorten pensioenvoorzieningen? (Pensioenregeling via de werkgever, AOW, uitkering in lijfrente of kapitaal)", {keuze("rgpQ2", "PensioenVraag2"), memo("memo2", "PensioenVraag2a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("52. Waarvoor wilt u een pensioenvoorziening treffen?", {keuze("rgpQ3", "PensioenVraag3"), tekst("edt1", "PensioenVraag3a", "Anders:")}, {4, 5, 6, 24}, true),
        };
    case 22:
        return {
            vraag("53. Welk deel van uw huidig inkomen wenst u vanaf de door u gewenste pensioendatum te ontvangen?", {keuze("rgpQ1", "PensioenVraag4")}, {7, 8, 9, 10}, true),
            vraag("54. Bent u bereid te accepteren dat uw pensioen minder is dan gepland, doordat minder vermogen dan verwacht is opgebouwd?", {keuze("rgpQ2", "PensioenVraag5")}, {11, 12, 13}, true),
            vraag("55. Wenst u een levenslange of tijdelijke pensioenvoorziening?", {keuze("rgpQ3", "PensioenVraag6")}, {14, 15, 16}, true),
        };
    case 23:
        return {
            vraag("56. Neemt u het risico, dat bij een lager inkomen van u en/of uw partner, bijvoorbeeld door WW of AO, dezelfde kosten van pensioenvoorziening doorgaan?", {keuze("rgpQ1", "PensioenVraag7")}, {17, 18, 19}, true),
            vraag("57. Vrij tekstvlak voor de adviseur", {memo("memo1", "PensioenVraag8")}, {}, false),
        };
    case 24:
        return {
            vraag("58. Wat weet u van verschillende nabestaandenvoorzieningen (Risicoverzekeringen, ANW, lijfrente)?", {keuze("rgpQ1", "NabestaandenVraag1"), memo("edtWaaruitBlijkDat1", "NabestaandenVraag1a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("59. Waarvoor wilt u een nabestaandenvoorziening treffen?", {vink("chkAntwoord61_1", "NabestaandenVraag2_1", "(Aanvulling) van het nabestaandenpensioen of lijfrente."), vink("chkAntwoord61_2", "NabestaandenVraag2_2", "Eenmalige uitkering bij overlijden."), vink("chkAntwoord61_3", "NabestaandenVraag2_3", "Uitvaartverzorging."), vink("chkAntwoord61_4", "NabestaandenVraag2_4", "Aflossing van een hypotheekschuld."), vink("chkAntwoord61_5", "NabestaandenVraag2_5", "Voorziening voor de opvang van kinderen."), vink("chkAntwoord61_6", "NabestaandenVraag2_6", "Ik wil geen nabestaandenvoorziening treffen."), vink("chkAntwoord61_7", "NabestaandenVraag2_7", "Anders:"), tekst("edt1", "NabestaandenVraag2a")}, {}, true, "chkAntwoord61_7"),
            vraag("60. Bent u zich er bewust van dat bij een lager inkomen van u en/of partner, bijv. WW of AO, dezelfde kosten van de nabestaandenvoorziening doorgaan?", {keuze("rgpQ3", "NabestaandenVraag3")}, {10, 11, 12, 16}, true),
        };
    case 25:
        return {
            vraag("61. Voor welke periode wilt u uw overlijdensrisico verzekeren?", {keuze("rgpQ1", "NabestaandenVraag4")}, {13, 14, 15}, true),
            vraag("62. Vrij tekstvlak voor de adviseur", {memo("memo1", "NabestaandenVraag5")}, {}, false),
        };
    case 31:
        return {
            vraag("63. Wat weet u van werkloosheidsverzekeringen en van de criteria die worden toegepast voor het bepalen van de uitkering?", {keuze("rgpQ1", "WerkloosheidVraag1"), memo("edtWaaruitBlijkDat1", "WerkloosheidVraag1a", "Waaruit blijkt dat?")}, {0, 1, 2, 3}, true),
            vraag("64. Welke doelstelling(-en) heeft u met de inkomensaanvulling door de ww-verzekering?", {keuze("rgpQ2", "WerkloosheidVraag2")}, {4, 5, 6}, true),
            vraag("65. Welk deel van uw netto inkomen wenst u in geval van onvrijwillige werkloosheid te ontvangen?", {keuze("rgpQ3", "WerkloosheidVraag3")}, {7, 8, 9, 10}, true),
        };
    case 32:
        return {
            vraag("66. Bij onvrijwillige werkloosheid loopt u een financieel risico, afhankelijk van pensioendatum en looptijd van de hypotheek.", {keuze("rgpQ1", "WerkloosheidVraag4")}, {11, 12, 13, 14}, true),
            vraag("67. Bent u bereid het risico te nemen dat bij een lager inkomen van u en/of uw partner wegens onvrijwillige werkloosheid u toch de kosten van de financiering moet blijven opbrengen?", {keuze("rgpQ2", "WerkloosheidVraag6")}, {15, 16, 17}, true),
            vraag("68. Vrij tekstvlak voor de adviseur", {memo("memo1", "WerkloosheidVraag5")}, {}, false),
        };
    default:
        return {};
    }
}

// Page 0: the themes, each a box with its explanation.
QList<KlantProfielVraagT> themaVragen()
{
    struct ThemaT
    {
        const char *box, *label, *veld, *caption, *uitleg;
    };
    static const ThemaT themas[] = {
        {"chkDoelstellingen", "lblDoelstellingen", "Doelstellingen", "Algemene doelstellingen - 5 vragen",
         "Middels deze vragen kunt u de algemene doelstellingen van uw klant inventariseren."},
        {"chkInkomensvoorzieningen", "lblInkomensvoorzieningen", "Inkomensvoorzieningen",
         "Algemene inkomensvoorzieningen - 6 vragen",
         "Met behulp van deze vragen kunt u inventariseren hoe de mogelijke ontwikkeling zou kunnen zijn van het "
         "toekomstige inkomensplaatje van uw klant."},
        {"chkRisicobereidheid", "lblRisicobereidheid", "Risicobereidheid", "Algemene risicobereidheid - 4 vragen",
         "Betreft een inventarisatie van de risicobereidheid van uw klant."},
        {"chkHypotheken1", "lblHypotheken1", "Hypotheken1", "Hypotheekvormen - grafische weergave",
         "Een korte opsomming van de kenmerken van de verschillende hypotheekvormen inclusief grafische "
         "onderbouwing. "},
        {"chkHypotheken2", "lblHypotheken2", "Hypotheken2", "Hypotheken - 12 vragen",
         "Inventarisatievragen met betrekking tot hypotheken."},
        {"chkVermogensopbouw", "lblVermogensopbouw", "Vermogensopbouw", "Vermogensopbouw - 10 vragen",
         "Inventarisatievragen met betrekking tot vermogensopbouw."},
        {"chkArbeidsongeschiktheid", "lblArbeidsongeschiktheid", "Arbeidsongeschiktheid",
         "Arbeidsongeschiktheid - 8 vragen",
         "Kennis- en ervaringsvragen om de doelstelling van arbeidsongeschiktheid te inventariseren."},
        {"chkPensioen", "lblPensioen", "Pensioen", "Pensioen - 8 vragen",
         "Inventarisatievragen met betrekking tot het pensioen van uw klant. "},
        {"chkNabestaanden", "lblNabestaanden", "Nabestaanden", "Nabestaanden - 5 vragen",
         "Inventarisatievragen met betrekking tot nabestaandenverzekeringen."},
        {"chkWW", "lblWW", "Werkloosheid", "Werkloosheid - 6 vragen",
         "Inventarisatievragen met betrekking tot onvrijwillige werkloosheid."},
    };
    static const char *const kDynamischUitleg =
        "Met behulp van de dynamische vragen heeft u als adviseur zelf de mogelijkheid om vragen toe te voegen "
        "aan het bestaande klantprofiel.";
    QList<KlantProfielControlT> controls{
        uitleg("lblAlgemeen", "Algemene kennis en ervaring - 5 vragen"),
        uitleg("lblAlgemeenUitleg",
               "Dit betreft een aantal vragen om de kennis en ervaring op het gebied van financiën van uw klant te "
               "inventariseren."),
    };
    for (const ThemaT &t : themas) {
        controls << vink(t.box, t.veld, t.caption);
        controls << uitleg(t.label, t.uitleg);
    }
    for (int n = 1; n <= 3; ++n) {
        const QByteArray box = "chkDynamisch" + QByteArray::number(n);
        const QByteArray label = "lblDynamisch" + QByteArray::number(n);
        const QByteArray veld = "Dynamisch" + QByteArray::number(n);
        controls << vink(box.constData(), veld.constData(), "Dynamisch toevoegen - 3 vragen");
        controls << uitleg(label.constData(), kDynamischUitleg);
    }
    return {groep(QStringLiteral("Invullen vragenlijst voor inventarisatie van:"), controls)};
}

// Page 9: the forms whose features and picture the adviser wants to show.
QList<KlantProfielVraagT> vormVragen()
{
    static const char *const vormen[] = {"Annuitair", "Aflossingsvrij", "Belegging", "Hybride",
                                         "Lineair",   "Leven",          "Spaar",     "Bankspaar"};
    QList<KlantProfielControlT> controls;
    for (int i = 0; i < kHypotheekVormen; ++i)
        controls << KlantProfielControlT{S::Vinkje, VormNaam(i),
                                         QStringLiteral("Hypotheken1Vorm") + QString::number(i + 1),
                                         QLatin1String(vormen[i]), 0};
    return {groep(QStringLiteral("Geef aan van welke onderstaande hypotheekvormen u meer wilt weten. (Maximaal 3)"),
                  controls)};
}

// Pages 26 to 28: three questions of the adviser's own each, numbered on
// from 69; block k of page p holds question 3 × (p − 26) + k.
QList<KlantProfielVraagT> eigenVragen(int aPagina)
{
    QList<KlantProfielVraagT> blokken;
    for (int k = 1; k <= 3; ++k) {
        const int n = 3 * (aPagina - 26) + k;
        const QString blok = QString::number(k);
        const QString vraag = QString::number(n);
        blokken << groep(QString::number(68 + n),
                         {{S::Tekst, QStringLiteral("edtOndw") + blok, QStringLiteral("DynGroep") + vraag,
                           QStringLiteral("Onderwerp"), 0},
                          {S::Tekst, QStringLiteral("edt") + blok, QStringLiteral("DynVraag") + vraag,
                           QStringLiteral("Vraag"), 0},
                          {S::Memo, QStringLiteral("edtMemo") + blok, QStringLiteral("DynAntwoord") + vraag, {}, 0},
                          {S::Vinkje, QStringLiteral("chkPrintPFA") + blok, QStringLiteral("DynVraag") + vraag + "PFA",
                           QStringLiteral("Afdrukken op PFA"), 0}});
    }
    return blokken;
}

// Pages 29 and 30: the free texts of a self-composed profile.
QList<KlantProfielVraagT> vrijeVelden(int aPagina)
{
    static const char *const koppen[] = {"Aanleiding adviesgesprek", "Doelstellingen van de klant",
                                         "Kennis en ervaring",       "Financiële positie",
                                         "Risicobereidheid",         "Conclusie klantprofiel"};
    QList<KlantProfielVraagT> groepen;
    for (int k = 0; k < 3; ++k) {
        const int veld = 3 * (aPagina - 29) + k + 1;
        groepen << groep(QString::fromUtf8(koppen[veld - 1]),
                         {{S::Memo, QStringLiteral("edtMemo") + QString::number(k + 1),
                           QStringLiteral("VrijVeld") + QString::number(veld), {}, 0}});
    }
    return groepen;
}

struct KopT
{
    const char *code, *omschrijving;
};

// Code and description by page number.
constexpr KopT kKoppen[kKlantProfielPaginas] = {
    {"KN.1.0", ""},
    {"KN.2.0", "Algemene kennis en ervaring"},
    {"KN.3.0", "Algemene kennis en ervaring"},
    {"KN.4.0", "Algemene doelstellingen"},
    {"KN.5.0", "Algemene doelstellingen"},
    {"KN.5.0", "Algemene inkomensvoorzieningen"},
    {"KN.6.0", "Algemene inkomensvoorzieningen"},
    {"KN.7.0", "Algemene risicobereidheid"},
    {"KN.8.0", "Algemene risicobereidheid"},
    {"KN.9", "Hypotheekvormen - grafische weergave"},
    {"KN.10.0", "Hypotheken"},
    {"KN.11.0", "Hypotheken"},
    {"KN.12.0", "Hypotheken"},
    {"KN.13.0", "Hypotheken"},
    {"KN.14.0", "Vermogensopbouw"},
    {"KN.15.0", "Vermogensopbouw"},
    {"KN.16.0", "Vermogensopbouw"},
    {"KN.17.0", "Vermogensopbouw"},
    {"KN.18.0", "Arbeidsongeschiktheid"},
    {"KN.19.0", "Arbeidsongeschiktheid"},
    {"KN.20.0", "Arbeidsongeschiktheid"},
    {"KN.21.0", "Pensioen"},
    {"KN.22.0", "Pensioen"},
    {"KN.23.0", "Pensioen"},
    {"KN.24.0", "Nabestaanden"},
    {"KN.25.0", "Nabestaanden"},
    {"KN.26.0", "Dynamisch toevoegen - 1"},
    {"KN.27.0", "Dynamisch toevoegen - 2"},
    {"KN.28.0", "Dynamisch toevoegen - 3"},
    {"KW.1.0", "Vrije velden klantprofiel (1)"},
    {"KW.1.0", "Vrije velden klantprofiel (2)"},
    {"KN.31.0", "Werkloosheid"},
    {"KN.32.0", "Werkloosheid"},
};

QList<KlantProfielVraagT> vragenVan(int aPagina)
{
    if (aPagina == 0)
        return themaVragen();
    if (aPagina == 9)
        return vormVragen();
    if (aPagina >= 26 && aPagina <= 28)
        return eigenVragen(aPagina);
    if (aPagina == 29 || aPagina == 30)
        return vrijeVelden(aPagina);
    return standaardVragen(aPagina);
}

} // namespace

const KlantProfielControlT *KlantProfielPaginaT::control(const QString &aNaam) const
{
    for (const KlantProfielVraagT &v : vragen)
        for (const KlantProfielControlT &c : v.controls)
            if (c.naam == aNaam)
                return &c;
    return nullptr;
}

const std::array<KlantProfielPaginaT, kKlantProfielPaginas> &KlantProfielPaginas()
{
    static const std::array<KlantProfielPaginaT, kKlantProfielPaginas> paginas = [] {
        std::array<KlantProfielPaginaT, kKlantProfielPaginas> p;
        for (int n = 0; n < kKlantProfielPaginas; ++n)
            p[size_t(n)] = {n, QLatin1String(kKoppen[n].code), QString::fromUtf8(kKoppen[n].omschrijving), vragenVan(n)};
        return p;
    }();
    return paginas;
}

const KlantProfielPaginaT &KlantProfielPagina(int aNummer)
{
    if (aNummer < 0 || aNummer >= kKlantProfielPaginas)
        throw ETarvoError(QStringLiteral("Klantprofielpagina %1 bestaat niet.").arg(aNummer));
    return KlantProfielPaginas()[size_t(aNummer)];
}

QString VraagTekstVoor(const QString &aTekst, bool aPartner)
{
    if (aPartner)
        return aTekst;
    // Longest first: "van u en/of uw partner" before "u en/of partner".
    static const std::pair<const char *, const char *> alleen[] = {
        {"uw gezamenlijke inkomenssituatie", "uw inkomenssituatie"},
        {"u of uw partner", "u"},
        {"van u en/of uw partner", "van u"},
        {"van u en/of partner", "van u"},
    };
    QString tekst = aTekst;
    for (const auto &[paar, enkel] : alleen)
        tekst.replace(QLatin1String(paar), QLatin1String(enkel));
    return tekst;
}

QString VormNaam(int anIndex)
{
    return QStringLiteral("chkVorm") + QString::number(anIndex + 1);
}

QString PlaatjeBestand(int aPlaatje)
{
    return QStringLiteral("kp") + QString::number(aPlaatje) + QStringLiteral("_bl.bmp");
}

QString KlantProfielBedragTekst(const QString &aTekst)
{
    // Digits, grouped by points or not, and at most two cents after a comma.
    static const QRegularExpression vorm(
        QStringLiteral("^\\s*(?:\u20ac\\s*)?(\\d{1,3}(?:\\.\\d{3})+|\\d+)(,\\d{1,2})?\\s*$"));
    const QRegularExpressionMatch m = vorm.match(aTekst);
    double waarde = 0;
    if (!m.hasMatch() || !TryTextToFloat(m.captured(1).remove(u'.') + m.captured(2), waarde))
        return aTekst;
    return FormatBedragAlsNodigCenten(waarde, false);
}
