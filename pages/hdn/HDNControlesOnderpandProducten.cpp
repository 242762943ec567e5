// The send-gate groups on the homes and the products of the calculation:
// custom financing at Syntrus Achmea, the role of the notary, BLG's limit on
// energy-saving measures and the houseboat type of ING Watervilla.

#include "pages/hdn/HDNVerzendControle.h"

#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "products/productdb/ValWaarden.h"
#include "ui/advice/HypotheekWizardController.h"

#include <cmath>

namespace {

// The product database's limit on energy-saving measures with NHG at BLG.
constexpr int kEnergieBesparendMaximum = 275;
constexpr double kEnergieBesparendStandaard = 8000.0;

bool Woonschip(int aSoortWoning)
{
    return aSoortWoning == 15 || aSoortWoning == 16 || aSoortWoning == 17;
}

// Group 13.
class SyntrusMaatwerkT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() == QLatin1String("SY") && !c.Berekening().CHFoke.getValue())
            c.Melding(QStringLiteral("Syntrus Achmea  Hypotheken verstrekt geen financieringen op basis van Maatwerk. "
                                     "Hierdoor kan deze aanvraag niet met HDN worden verstuurd."));
    }
};

// Group 33.
class ObvionT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() != QLatin1String("OV"))
            return;
        erfpacht(c);
        kwaliteitsverbetering(c);
    }

private:
    static bool GeenCanon(bool anErfpacht, double aCanon) { return anErfpacht && !(aCanon > 0.0); }

    static void erfpacht(HDNControleT &c)
    {
        const int soort = c.Soort();
        if (soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOversluiten) {
            for (bool client : c.HeeftPartner() ? QList<bool>{true, false} : QList<bool>{true}) {
                // Without a partner the client's loan counts whatever the flags say.
                if (c.HeeftPartner() && (!c.WordtGezamenlijk(client) || !c.Koopwoning(client)))
                    continue;
                const HSKoopFieldT &lening = c.HuidigeLening(client);
                if (!GeenCanon(lening.Erfpacht.getValue(), lening.Erfpachtcanon.getValue()))
                    continue;
                c.Vraag(QStringLiteral("Bij deze geldverstrekker moet bij erfpacht het erfpachtcanon bedrag groter dan "
                                       "nul zijn.\rU kunt het erfpacht bedrag op het scherm \"huidige koopwoning- en "
                                       "hypotheekgegevens van ") +
                            (client ? QStringLiteral("cliënt") : QStringLiteral("partner")) +
                            QStringLiteral("\" aanpassen.\rWilt u het erfpacht bedrag nu aanpassen? Druk Ja\r  - U "
                                           "komt in het eerste scherm van het proces: Onderpand\r") +
                            (client ? QString()
                                    : QStringLiteral("  - Met de knop volgende komt u op het scherm \"huidige "
                                                     "koopwoning- en hypotheekgegevens van partner\".\r")) +
                            QStringLiteral("Wilt u het erfpacht bedrag nu niet aanpassen? Druk Nee (De HDN aanvraag "
                                           "zal fout gaan)"),
                        tabOnderpand);
            }
            return;
        }
        const OnderpandItemDataT &toekomst =
            c.Situatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        if (GeenCanon(toekomst.Erfpacht.getValue(), toekomst.Erfpachtcanon.getValue()))
            c.Vraag(QStringLiteral("Bij deze geldverstrekker moet bij erfpacht het erfpachtcanon bedrag groter dan nul "
                                   "zijn.\rU kunt het erfpacht bedrag op het scherm \"toekomstige woonsituatie\" "
                                   "aanpassen.\rWilt u het erfpacht bedrag nu aanpassen? Druk Ja\r  - U komt in het "
                                   "eerste scherm van het proces: Onderpand\r  - Met de knop volgende komt u op het "
                                   "scherm \"toekomstige woonsituatie scherm\".\rWilt het erfpacht bedrag nu niet "
                                   "aanpassen? Druk Nee (De HDN aanvraag zal fout gaan)"),
                    tabOnderpand);
    }

    static void kwaliteitsverbetering(HDNControleT &c)
    {
        constexpr int kKwaliteitsverbetering = 27;
        const HypotheekBerekeningItemDataT &b = c.Berekening();
        bool zonderKosten = false;
        switch (c.Soort()) {
        case ssAankoopBestaandeBouw:
            zonderKosten = c.Situatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem()
                                   .HOCodeSoortMutatie.getValue() == kKwaliteitsverbetering &&
                           b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue() == 0.0;
            break;
        case ssTweedeHypotheek:
        case ssVerhogen:
        case ssOversluiten:
        case 9: {
            // The partner's loan when it becomes the joint home.
            const bool client = !(c.HeeftPartner() && c.WordtGezamenlijk(false));
            if (c.HuidigeLening(client).HOCodeSoortMutatie.getValue() != kKwaliteitsverbetering)
                break;
            const double verbouwing = c.Soort() == ssVerhogen      ? b.Verhogen.getVerhogen().Verbouwingsbedrag.getValue()
                                      : c.Soort() == ssOversluiten ? b.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue()
                                                                   : b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue();
            zonderKosten = verbouwing == 0.0;
            break;
        }
        default: break;
        }
        if (zonderKosten)
            c.Vraag(QStringLiteral("Als gekozen is voor NHG mutatiereden Kwaliteitsverbetering dan zijn "
                                   "verbouwingskosten verplicht.\rU kunt de verbouwingskosten op het scherm \"Kosten "
                                   "overzicht Hypotheekberekening\" aanpassen.\rWilt u de verbouwingskosten nu "
                                   "aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
                                   "Hypotheekberekening\r  - Met de knop volgende komt u op het scherm \"Kosten "
                                   "overzicht Hypotheekberekening\".\rWilt u de verbouwingskosten nu niet aanpassen? "
                                   "Druk Nee (De HDN aanvraag zal fout gaan)"),
                    tabHypotheek);
    }
};

// Group 34.
class NotarisRolT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        static const QStringList codes = {QStringLiteral("AR"), QStringLiteral("BO"), QStringLiteral("LL"),
                                          QStringLiteral("DL"), QStringLiteral("UC"), QStringLiteral("BN"),
                                          QStringLiteral("MT"), QStringLiteral("NI")};
        if (!c.GeldverstrekkerBekend() || !codes.contains(c.Code()))
            return;
        const int rol = c.Berekening().NotarisID.getNotaris().NotarisRol.getValue();
        if (rol != 0 && rol != 1)
            c.Vraag(QStringLiteral("Bij deze geldverstrekker wordt alleen de keuze Notaris Passerend ondersteund.\rZet "
                                   "de keuze rol Notaris op passerend.\rU kunt de rol Notaris op het scherm "
                                   "\"Hypotheekberekening\" aanpassen.\rWilt u de \"Rol Notaris\" nu aanpassen? Druk "
                                   "Ja\r  - U komt in het eerste scherm van het proces: Hypotheekberekening\rWilt u de "
                                   "\"Rol Notaris\" nu niet aanpassen? Druk Nee (De HDN aanvraag zal fout gaan)"),
                    tabHypotheek);
    }
};

// Group 39, after the income-documents rule.
class BLGEnergieBesparendT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() != QLatin1String("BL"))
            return;
        const double grens = ValWaardenT::Instance().GetWaarde(kEnergieBesparendMaximum, kEnergieBesparendStandaard);
        if (c.Berekening().getEnergieBesparendeVoorzieningen() <= grens || !c.Berekening().getNHG())
            return;
        c.Vraag(QStringLiteral("Bij BLG mag het EnergieBesparendeVoorzieningBedrag i.c.m NHG niet groter dan € ") +
                    QString::number(qint64(std::trunc(grens))) +
                    QStringLiteral(",- zijn.\rU kunt het EnergieBesparendeVoorzieningBedrag op het scherm \"Kosten "
                                   "overzicht Hypotheekberekening\" aanpassen.\rWilt u het "
                                   "EnergieBesparendeVoorzieningBedrag nu aanpassen? Druk Ja\r  - U komt in het eerste "
                                   "scherm van het proces: Hypotheekberekening\r  - Met de knop volgende komt u op het "
                                   "scherm \"Kosten overzicht Hypotheekberekening\".\rWilt u het "
                                   "EnergieBesparendeVoorzieningBedrag nu niet aanpassen? Druk Nee"),
                tabHypotheek);
    }
};

// Group 42: the ING Watervilla arrangement finances houseboats only.
class WatervillaT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const int id = c.GeldverstrekkerId();
        if (id != 275 && id != 276)
            return;
        const int soort = c.Soort();
        if (soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOversluiten || soort == 9) {
            // Neither rule asks whether there is a partner.
            for (bool client : {true, false}) {
                if (!c.WordtGezamenlijk(client) || !c.Koopwoning(client) ||
                    Woonschip(c.HuidigeLening(client).SoortWoning.getValue()))
                    continue;
                const QString wie = client ? QStringLiteral("cliënt") : QStringLiteral("partner");
                c.Vraag(QStringLiteral("U dient bij het arrangement ING Watervilla bij de huidige woonsituatie ") +
                            (client ? QStringLiteral("cliënt") : QStringLiteral("partner")) +
                            QStringLiteral(" het woningtype woonschip te kiezen.\rU kunt het woningtype op het scherm "
                                           "\"huidige koopwoning- en hypotheekgegevens van ") +
                            wie +
                            QStringLiteral("\" aanpassen.\rWilt u het woningtype nu aanpassen? Druk Ja\r  - U komt in "
                                           "het eerste scherm van het proces: Onderpand\r") +
                            (client ? QString()
                                    : QStringLiteral("  - Met de knop volgende komt u op het scherm \"huidige "
                                                     "koopwoning- en hypotheekgegevens van partner\".\r")) +
                            QStringLiteral("Wilt u het woningtype nu niet aanpassen? Druk Nee (De HDN aanvraag zal "
                                           "fout gaan)"),
                        tabOnderpand);
            }
            return;
        }
        const OnderpandItemDataT &toekomst =
            c.Situatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        if (!Woonschip(toekomst.SoortWoning.getValue()))
            c.Vraag(QStringLiteral("U dient bij het arrangement ING Watervilla bij de toekomstige woonsituatie het "
                                   "woningtype woonschip te kiezen.\rU kunt het woningtype op het scherm \"toekomstige "
                                   "woonsituatie\" aanpassen.\rWilt u het woningtype nu aanpassen? Druk Ja\r  - U komt "
                                   "in het eerste scherm van het proces: Onderpand\r  - Met de knop volgende komt u op "
                                   "het scherm \"toekomstige woonsituatie scherm\".\rWilt het woningtype nu niet "
                                   "aanpassen? Druk Nee (De HDN aanvraag zal fout gaan)"),
                    tabOnderpand);
    }
};

} // namespace

void VoegOnderpandProductControlesToe(HDNControleTabelT &aTabel)
{
    aTabel.Voeg(13, std::make_unique<SyntrusMaatwerkT>());
    aTabel.Voeg(33, std::make_unique<ObvionT>());
    aTabel.Voeg(34, std::make_unique<NotarisRolT>());
    aTabel.Voeg(39, std::make_unique<BLGEnergieBesparendT>());
    aTabel.Voeg(42, std::make_unique<WatervillaT>());
}
