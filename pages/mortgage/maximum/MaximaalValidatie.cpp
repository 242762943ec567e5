// The lender acceptance checks of page M.1: what the maximum pass does not
// express (the lender's own validation, closing-fee rules, product
// restrictions per lender and notes) is asked, shown or refused when the
// adviser leaves the page going forward.

#include "pages/mortgage/maximum/MaximaalPage.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRapportKeuzes.h"
#include "products/constants/Constanten.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

const QString kValidatieGeenKeuze =
    QStringLiteral("Selecteer eerst een geldverstrekker voordat u verder gaat.");
const QString kValidatieNietKiesbaar =
    QStringLiteral("De geselecteerde regel is geen kiesbare geldverstrekker.");
const QString kValidatieNietStoppend = QStringLiteral(
    "Volgens de in TARVO ingeregelde validatieregels is deze hypotheek onmogelijk bij deze "
    "geldverstrekker.\rU kunt echter toch voor deze geldverstrekker kiezen omdat deze "
    "validatiemelding niet stoppend is.");
const QString kValidatieVerouderd = QStringLiteral(
    "Dit is een verouderd product en/of geldverstrekker.\rU kunt hiermee geen aanvragen meer doen "
    "maar wordt nog in dit programma gebruikt om eventuele oude aanvragen met dit product c.q. "
    "deze "
    "geldverstrekker in te kunnen kijken.\rDoorgaan?");
const QString kValidatieELQ = QStringLiteral(
    "Binnen het gekozen product en scenario zal deze hypotheekaanvraag mogelijk worden afgewezen "
    "(de knop in de kolom \"Advies\" van deze regel geeft de reden).\rWilt u toch doorgaan?");
const QString kValidatieAfgewezen = QStringLiteral(
    "Bij deze maatschappij zal deze hypotheekaanvraag mogelijk worden afgewezen (de "
    "knop in de kolom \"Advies\" van deze regel geeft de reden).\rWilt u toch doorgaan?");
const QString kValidatieNHGVerplicht =
    QStringLiteral("Bij De Hypotrust GoedeStart hypotheek is NHG verplicht.");
const QString kValidatieBespreekHint = QStringLiteral(
    "Wist u dat u de rente van de bespreekhypotheek die getoond wordt in dit maximaalscherm, kunt "
    "aanpassen? U doet dit op het tabblad \"randvoorwaarden\".");
const QString kValidatieABNAMRO = QStringLiteral(
    "U heeft gekozen voor een ABN AMRO arrangement met afsluitprovisie. Hierdoor moet het "
    "aflsuitprovisie percentage groter dan nul zijn. \rPas het afluitprovisie percentage op "
    "scherm, "
    "\"av.o: Opgeven van Adviesvergoeding...\", aan.");

const QString kValidatieINGCriteria = QStringLiteral(
    "\rEr wordt niet voldaan aan een van de volgende criteria:\r- Aanvraag moet voldoen aan "
    "Gedragscode "
    "Hypothecaire Financieringen\r- Geen NHG, geen Nieuwbouw en geen variabele rente.\r- Alle "
    "aanvragers vast dienstverband voor onbepaalde tijd.\r- Alle aanvragers zijn geen "
    "zelfstandigen.\r- Hoofdsom < 750.000. Schone BKR. ");
const QString kValidatieINGKorting =
    QStringLiteral("U heeft gekozen voor de optie \"kortingsrente van 0,4%\" bij ING Bank, echter "
                   "gezien de aanvraag "
                   "is deze korting niet mogelijk.") +
    kValidatieINGCriteria;
const QString kValidatieINGBasisVoordeel =
    QStringLiteral("U heeft gekozen voor de BasisVoordeel hypotheek bij ING Bank, echter gezien de "
                   "aanvraag is dit "
                   "niet mogelijk.") +
    kValidatieINGCriteria;

const QString kValidatieHypotheeknummer =
    QStringLiteral("Let op: u dient voor een correcte hdn-aanvraag het hypotheeknummer bij de "
                   "huidige geldgever op "
                   "te geven, wilt u toch doorgaan?");
const QString kValidatieFlexwerker =
    QStringLiteral("Let op: Deze geldverstrekker ondersteund voor HDN geen flexwerker als "
                   "dienstverband. wilt u toch "
                   "doorgaan?");
const QString kValidatieBLGKredieten = QStringLiteral(
    "LET OP! BLG bekijkt een aanvraag zeer kritisch als er kredieten worden overgesloten in de "
    "hypotheek !\r\rHypotheekaanvragen waarvan een gedeelte nodig is voor het saneren van "
    "kredieten "
    "worden zeer kritisch bekeken en zullen altijd lopen via de Bespreekdesk. Wanneer de "
    "Bespreekdesk "
    "komt tot een positief advies, dan geldt altijd de voorwaarde dat het deel van de hypotheek "
    "dat "
    "gebruikt wordt voor kredietsanering op annuïtaire basis binnen 10 jaar moet worden afgelost."
    "\r\rBinnen TARVO wordt hierop op geen enkele manier gecontroleerd.");
const QString kValidatieMeerwerk = QStringLiteral(
    " wordt alleen VOLUMEVERGROTEND meerwerk meegerekend in de bepaling van de executiewaarde.\r"
    "Aangezien het nu opgegeven meerwerk benodigd is voor de financering, is het dus nodig dat dit "
    "meerwerk volumevergrotend is.\rMocht dit niet het geval zijn, geef dan alleen het "
    "volumevergrotende meerwerk op of kies een andere geldverstrekker.");
const QString kValidatieASRBasis =
    QStringLiteral("U heeft gekozen voor ASR Basisrente. U heeft op het productgerelateerde "
                   "kenmerken scherm beide "
                   "opties Dalrente en Boetevrij aangevinkt.\rDit is bij de ASR Basisrente niet "
                   "toegestaan. Kies voor "
                   "de ASR regulier hypotheek.");
const QString kValidatieInschrijving = QStringLiteral(
    "Bij deze geldverstrekker is het NIET mogelijk om een verhoogde inschrijving te nemen.\rMaak "
    "de "
    "verhoogde inschrijving gelijk aan het benodigde financieringsbedrag of kies een andere "
    "geldverstrekker.");

// The lender of ASR's basic-rate arrangement, and the kinds of the current
// home that are houseboats.
constexpr int kMijASRBasis = 255;
// An SNS lender outside the group of head lender "SNS".
constexpr int kMijSNSBuitenGroep = 283;
constexpr int kNederlandse = 26;
constexpr std::array<int, 3> kWoonschepen = {15, 16, 17};
constexpr std::array<int, 3> kNietAnnuitaireToets = {
    ConstantenT::MijId174, ConstantenT::MijHypInvest2, ConstantenT::MijId137};
// Rules of the lender's validation: no mortgage above the code of conduct's
// maximum, and whether a higher registration than the mortgage is allowed.
constexpr int kRegelNietBovenGHF = 163;
constexpr int kRegelVerhoogdeInschrijving = 124;
// From this version on a lender's HDN messages know the flexworker.
constexpr int kHDNVersieFlexwerker = 61;
constexpr int kDienstverbandFlexwerker = 15;

// The lenders that count only volume-increasing extra work in the
// foreclosure value, with the factor on the contract sum from which the
// extra work is needed for the financing.
struct MeerwerkRegelT
{
    int maatschappij;      // 0: the group below
    const char *hoofdCode; // the lender group, or none
    double factor;
    const char *bij;
    bool vanafFebruari2007; // only from 1 February 2007 on
};
constexpr std::array<MeerwerkRegelT, 3> kMeerwerkRegels = {{
    {ConstantenT::MijId3, nullptr, 1.1, "Bij de Postbank", false},
    {0, "GMAC", 1.08, "Bij GMAC", true},
    {0, "FL", 0.9, "Bij Falcon", false},
}};

// The numbered value of the product database with the NHG collateral
// margin above the market value, and the switch of ING's discount rate.
constexpr int kWaardeGHFOnderpandMarge = 387;
constexpr int kWaardeINGActieRente = 189;
constexpr double kINGHoofdsomGrens = 750000;

// The kind of employment of an applicant's first salaried income; none
// without one.
std::optional<int> eersteDienstverband(const SpecificatieInkomenFieldT &aSpec,
                                       const InkomenArrayFieldT &aLoon)
{
    if (!aSpec.getInkLoon(0).getValue() || aLoon.getCount() == 0)
        return std::nullopt;
    return int(aLoon.getItems(0).SoortDienstverband.getValue());
}

// Whether ING's conditions for a discount hold: within the code of conduct,
// no NHG, no new build, a mortgage up to the limit and every applicant
// employed with one of the allowed kinds of employment and not self-employed.
bool ingVoorwaardenVoldaan(const HypotheekBerekeningItemDataT &aBerekening,
                           const HuidigeSituatieDataT &aHuidig, bool aBinnenGHF,
                           std::initializer_list<int> aDienstverbanden)
{
    if (aBerekening.getHypotheekbedrag() > kINGHoofdsomGrens || aBerekening.isNHG() ||
        aBerekening.SoortScenario.getValue() == ssAankoopNieuwbouw || !aBinnenGHF)
        return false;
    const AnalyseInkomenDataT &ink = aHuidig.InkomenGegevens.getAnalyseInkomen();
    const auto aanvragerVoldoet = [aDienstverbanden](const SpecificatieInkomenFieldT &aSpec,
                                                     const InkomenArrayFieldT &aLoon) {
        if (aSpec.InkomenZelfstandige.getValue())
            return false;
        const std::optional<int> soort = eersteDienstverband(aSpec, aLoon);
        return !soort || std::find(aDienstverbanden.begin(), aDienstverbanden.end(), *soort) !=
                             aDienstverbanden.end();
    };
    if (!aanvragerVoldoet(ink.SpecInkomenClient, ink.LoonInkomensClient))
        return false;
    return !aHuidig.heeftPartner() ||
           aanvragerVoldoet(ink.SpecInkomenPartner, ink.LoonInkomensPartner);
}

} // namespace

bool MaximaalPageControllerT::vraag(const QString &aTekst)
{
    return MessageDlgEx(aTekst, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
}

bool MaximaalPageControllerT::Validate()
{
    PlanePageControllerT::Validate();
    if (!fBerekening || !fHuidigeSituatie)
        return true;
    HypotheekBerekeningItemDataT &b = *fBerekening;
    MaximaalViewPlaneT &p = Plane();
    TfrmMaximaalPerMaatschappij &f = p.Form();
    bool oordeel = true;

    const QString id = p.edtSelectedId->GetText();
    const MaximaalCalculationResultT *resultaat = Resultaat(id);

    if (f.PageControl->currentIndex() != TfrmMaximaalPerMaatschappij::tabMaximaal) {
        meld(QStringLiteral("Het tabblad \"") +
             f.PageControl->tabText(TfrmMaximaalPerMaatschappij::tabMaximaal) +
             QStringLiteral("\" moet zichtbaar zijn, alvorens door te kunnen gaan."));
        // The tab's own handler filters and recalculates.
        f.PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabMaximaal);
        return false;
    }
    if (id.isEmpty()) {
        meld(kValidatieGeenKeuze);
        return false;
    }

    const QString vorige = b.ArrangementId.getValue();
    if (!vorige.isEmpty() && vorige != id)
        if (const ArrangementBlackboxP oud = fDiensten.arrangement(vorige))
            if (!vraag(QStringLiteral("Uw vorige arrangementkeuze (") + oud->Naam +
                       QStringLiteral(") wijkt af van uw huidige keuze.\r") +
                       QStringLiteral("Dit betekent dat wanneer u doorgaat de eerder gemaakte "
                                      "hypotheekconstructie "
                                      "op basis van ") +
                       oud->Naam + QStringLiteral(" verloren gaat.\r") +
                       QStringLiteral("Doorgaan?")))
                return false;

    const ArrangementBlackboxP arrangement = fDiensten.arrangement(id);
    const BlackboxMaatschappijP lener =
        arrangement ? fDiensten.maatschappij(arrangement->LeningMaatschappijID)
                    : BlackboxMaatschappijP();
    const int soort = b.SoortScenario.getValue();

    if (!fMogelijk) {
        if (fValidatieStop) {
            meld(kValidatieNietStoppend);
        } else if (!arrangement) {
            meld(kValidatieNietKiesbaar);
            return false;
        } else if (lener && lener->VerouderdProduct) {
            if (soort == ssAankoopNieuwbouw || soort == 1 || soort == ssOversluiten)
                oordeel = vraag(kValidatieVerouderd);
        } else {
            const bool elq =
                fDiensten.inGroep(QStringLiteral("ELQ"), arrangement->MaatschappijGUID);
            oordeel = vraag(elq ? kValidatieELQ : kValidatieAfgewezen);
        }
    } else {
        if (resultaat && b.getNHG() &&
            b.getTotaleHypotheekFT(*fHuidigeSituatie) > resultaat->GHFNormOnderpand() &&
            !b.heeftRestschuld()) {
            const double marge =
                fDiensten.waarde ? fDiensten.waarde(kWaardeGHFOnderpandMarge, 0.04) : 0.04;
            const int procent = int(std::trunc((marge + 1) * 100 + 1e-9));
            if (!vraag(
                    QStringLiteral(
                        "De gewenste hypotheek is hoger dan de onderpandsnorm van GHF (") +
                    QString::number(procent) + QStringLiteral("% marktwaarde = ") +
                    FormatBedragKaal(resultaat->GHFNormOnderpand(), true) + QStringLiteral(").\r") +
                    QStringLiteral(
                        "\rIn de meeste gevallen zal deze aanvraag daarom worden AFGEWEZEN!\r\r") +
                    QStringLiteral("Wilt u doorgaan?")))
                return false;
        }
        if (verplicht() &&
            (soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOmzetten)) {
            const HSKoopFieldT &koop =
                fHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
            if (koop.Deel1.BedragBox1->getValue() > 0 &&
                koop.HypotheekNummer.getValue().isEmpty() && !vraag(kValidatieHypotheeknummer))
                return false;
        }
        if (!arrangement) {
            meld(kValidatieNietKiesbaar);
            return false;
        }
        if (verplicht() && lener && lener->HDNversie >= kHDNVersieFlexwerker) {
            const HuidigeSituatieDataT &huidig = fHuidigeSituatie->getHuidigeSituatie();
            const AnalyseInkomenDataT &ink = huidig.InkomenGegevens.getAnalyseInkomen();
            if (eersteDienstverband(ink.SpecInkomenClient, ink.LoonInkomensClient) ==
                    kDienstverbandFlexwerker &&
                !vraag(kValidatieFlexwerker))
                return false;
            if (huidig.heeftPartner() &&
                eersteDienstverband(ink.SpecInkomenPartner, ink.LoonInkomensPartner) ==
                    kDienstverbandFlexwerker &&
                !vraag(kValidatieFlexwerker))
                return false;
        }
        const MaximaalValidatieUitslagT uitslag = ValideerArrangement(id);
        if (uitslag.ernst > 0) {
            meld(uitslag.tekst);
            oordeel = uitslag.ernst == 1;
        }
    }
    return controleerGeldverstrekker(arrangement.get(), lener.get(), resultaat, oordeel);
}

bool MaximaalPageControllerT::verplicht() const
{
    return Host() && Host()->GetRequiredCheck();
}

QString MaximaalPageControllerT::maatschappijNaam(int aMaatschappij)
{
    const BlackboxMaatschappijP m = fDiensten.maatschappij(aMaatschappij);
    return m ? m->Naam : QString();
}

bool MaximaalPageControllerT::woonschipGeweigerd(const QString &aGeldverstrekker)
{
    const int woning = int(fHuidigeSituatie->getHuidigeSituatie()
                               .getHuidigeWoonsituatie()
                               .Koop.SoortWoning.getValue());
    if (!verplicht() ||
        std::find(kWoonschepen.begin(), kWoonschepen.end(), woning) == kWoonschepen.end())
        return false;
    meld(QStringLiteral("U heeft bij de huidige woonsituatie gekozen voor soort woning "
                        "woonschip.\rDit woningtype "
                        "wordt niet door ") +
         aGeldverstrekker + QStringLiteral(" ondersteund."));
    return true;
}

bool MaximaalPageControllerT::controleerGeldverstrekker(
    const ArrangementBlackboxT *anArrangement, const BlackboxMaatschappijT *aLener,
    const MaximaalCalculationResultT *aResultaat, bool anOordeel)
{
    if (!anArrangement)
        return anOordeel;
    HypotheekBerekeningItemDataT &b = *fBerekening;
    const HuidigeSituatieDataT &huidig = fHuidigeSituatie->getHuidigeSituatie();
    const int mij = anArrangement->MaatschappijGUID;
    const int lenend = anArrangement->LeningMaatschappijID;
    const int soort = b.SoortScenario.getValue();
    const double afsluitPercentage = b.Adviesvergoedingen.getAfsluitPercentage();
    const double hypotheek = b.getHypotheekbedrag();
    // Without a result the mortgage counts as above the code of conduct.
    const bool binnenGHF = aResultaat && hypotheek <= aResultaat->MaxLeningGHF();
    const auto regel = [this, lenend](int aRegel) {
        return fDiensten.regel ? fDiensten.regel(lenend, aRegel) : std::optional<bool>();
    };
    bool oordeel = anOordeel;

    if (mij == ConstantenT::MijBLG) {
        const bool metPartner = huidig.heeftPartner();
        if (int(b.AflVerplClient1.getValue()) == 2 || int(b.AflVerplClient2.getValue()) == 2 ||
            (metPartner &&
             (int(b.AflVerplPartner1.getValue()) == 2 || int(b.AflVerplPartner2.getValue()) == 2)))
            meld(kValidatieBLGKredieten);
        if (woonschipGeweigerd(QStringLiteral("BLG")))
            oordeel = false;
    }
    if (b.getNHG() && fMogelijk &&
        (!aResultaat || b.getTotaleHypotheekFT(*fHuidigeSituatie) > aResultaat->MaxLeningGHF()) &&
        regel(kRegelNietBovenGHF) == true &&
        !vraag(maatschappijNaam(mij) +
               QStringLiteral(" verstrekt geen hypotheken boven de GHF-norm, ook niet als deze wel "
                              "voldoet aan de "
                              "NHG-normen.\r") +
               QStringLiteral(
                   "\rIn de meeste gevallen zal deze aanvraag daarom worden AFGEWEZEN!\r\r") +
               QStringLiteral("Wilt u toch doorgaan?")))
        return false;

    if (mij == ConstantenT::MijId398 && !b.getNHG()) {
        meld(kValidatieNHGVerplicht);
        oordeel = false;
    }
    if (oordeel && soort == ssAankoopNieuwbouw) {
        NieuwbouwDataT &nieuwbouw = b.AankoopNieuwbouw.getNieuwbouw();
        const double aanneemsom = nieuwbouw.Aanneemsom.getValue();
        for (const MeerwerkRegelT &r : kMeerwerkRegels) {
            const bool geldt = r.hoofdCode ? fDiensten.inGroep(QLatin1String(r.hoofdCode), mij)
                                           : mij == r.maatschappij;
            if (nieuwbouw.Meerwerk.getValue() > 0 && geldt &&
                (!r.vanafFebruari2007 || Today() >= MakeDate(1, 2, 2007)) &&
                hypotheek >= aanneemsom * r.factor * 1.25)
                meld(QStringLiteral("Let op!\r") + QLatin1String(r.bij) + kValidatieMeerwerk);
        }
    }
    if (aLener && aLener->Provisieloos && afsluitPercentage > 0 &&
        !b.getScenariosVervolg().IsNettoHypotheek.getValue()) {
        meld(QStringLiteral("Bij ") + aLener->Naam +
             QStringLiteral(" kan alléén nog provisieloos worden afgesloten. Kies voor "
                            "Nettohypotheek om verder te "
                            "kunnen gaan met de aanvraag."));
        oordeel = false;
    }
    if (mij == kMijASRBasis && b.FortisBoetevrij.getValue() && b.FortisDalrente.getValue()) {
        meld(kValidatieASRBasis);
        oordeel = false;
    }
    // The hint belongs to a rate screen that changed on 1 April 2013.
    if (mij == ConstantenT::MijId135 && !fBespreekHintGetoond && Today() < MakeDate(1, 4, 2013)) {
        meld(kValidatieBespreekHint);
        fBespreekHintGetoond = true;
    }
    if (ConstantenT::IsABNAMROMij(mij) && !ConstantenT::IsABNAMROZonderProvisieMij(mij) &&
        afsluitPercentage == 0) {
        meld(kValidatieABNAMRO);
        oordeel = false;
    }
    if (regel(kRegelVerhoogdeInschrijving) == false && soort != ssVerhogen &&
        hypotheek < b.getHypothecaireInschrijvingFT(*fHuidigeSituatie)) {
        meld(kValidatieInschrijving);
        oordeel = false;
    }
    if ((fDiensten.inGroep(QStringLiteral("UCB"), mij) || ConstantenT::IsMijGroep186(mij) ||
         mij == ConstantenT::MijId319) &&
        !b.getNHG()) {
        const AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
        if (int(algemeen.ClientGegevens.HONationaliteit.getValue()) != kNederlandse ||
            (huidig.heeftPartner() &&
             int(algemeen.PartnerGegevens.HONationaliteit.getValue()) != kNederlandse))
            meld(QStringLiteral("Let op!\rBij ") + maatschappijNaam(mij) +
                 QStringLiteral(" moeten aanvragers met buitenlandse nationaliteit tenminste 3 "
                                "jaar in nederland wonen "
                                "en bij hetzelfde bedrijf werken."));
    }
    if (std::find(kNietAnnuitaireToets.begin(), kNietAnnuitaireToets.end(), mij) !=
            kNietAnnuitaireToets.end() &&
        !binnenGHF && b.MaximaalMaandVerzekeringPremie.getValue() == 0)
        meld(QStringLiteral("Let op\rBij ") + maatschappijNaam(mij) +
             QStringLiteral(" wordt gerekend met een niet-annuitaïre-toets. \r") +
             QStringLiteral("U heeft echter geen verzekeringspremie ingevoerd onder aan het "
                            "venster waardoor de gedane "
                            "toets mogelijk te positief uitvalt.\r") +
             QStringLiteral("Na het opvoeren van de hypotheekconstructie kan het mogelijk zijn dat "
                            "de maximaaltoets "
                            "alsnog de aanvraag afwijst."));
    if (fDiensten.inGroep(QStringLiteral("ING"), mij) && b.INGActieRente.getValue() &&
        int(fDiensten.waarde(kWaardeINGActieRente, 0)) == 1 &&
        !ingVoorwaardenVoldaan(b, huidig, binnenGHF, {0, 1, 2, 3, 12})) {
        meld(kValidatieINGKorting);
        oordeel = false;
    }
    if (mij == ConstantenT::MijId265 && !ingVoorwaardenVoldaan(b, huidig, binnenGHF, {0, 2, 12})) {
        meld(kValidatieINGBasisVoordeel);
        oordeel = false;
    }
    if ((mij == kMijSNSBuitenGroep || fDiensten.inGroep(QStringLiteral("SNS"), mij)) &&
        woonschipGeweigerd(QStringLiteral("SNS")))
        oordeel = false;
    return oordeel;
}
