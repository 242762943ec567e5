// The send page's life and risk applications (button "Aanmaken HDN
// Leven/Risico bericht"): one LX per marked insurance, in three passes.

#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtKop.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"
#include "ui/advice/HypotheekWizardController.h"

namespace {

// The check that answered no ends the whole run.
struct LevenStopT
{
};

constexpr int kOpnieuwAanvragen = 81; // "Gereed voor opnieuw aanvragen"

void voegHistorieToe(NewDossierDataT &aDossier, const QString &aGebruiker, const QString &aDocument)
{
    HDNStatusHistoryItemDataT &h = aDossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.addNew();
    h.Persoon.setValue(aGebruiker);
    h.Datum.setValue(Now());
    h.Document.setValue(aDocument);
    h.Status.setValue(kOpnieuwAanvragen);
}

// An insurance's send date and version as they stood; the message is made
// with the run's moment and the next version, which go back when it was not
// placed.
class VerzendStandT
{
public:
    VerzendStandT(DataDateTimeFieldT &aDatum, DataIntegerFieldT &aVersie)
        : fDatum(aDatum), fVersie(aVersie), fOudeDatum(aDatum.getValue()), fLeeg(aDatum.isNull()),
          fOudeVersie(aVersie.getValue())
    {
        aDatum.setValue(Now());
        aVersie.setValue(fOudeVersie + 1);
    }
    void herstel() const
    {
        if (fLeeg)
            fDatum.setNull();
        else
            fDatum.setValue(fOudeDatum);
        fVersie.setValue(fOudeVersie);
    }

private:
    DataDateTimeFieldT &fDatum;
    DataIntegerFieldT &fVersie;
    double fOudeDatum;
    bool fLeeg;
    int fOudeVersie;
};

} // namespace

// The Header's application number: the original application's, else "0"
// (the HDN definition of LX requires one).
DataStringFieldT *HDNVerzendenPageControllerT::aanvraagVolgNr() const
{
    if (auto *extra = dynamic_cast<DataStringFieldT *>(fExtra))
        return extra;
    if (HypotheekBerekeningItemDataT *b = berekening()) {
        DataStringFieldT &oorspronkelijk = b->getScenariosVervolg().OorspHDNAanvraagVolgNr;
        if (!oorspronkelijk.getValue().trimmed().isEmpty())
            return &oorspronkelijk;
    }
    return fDossier ? &fDossier->HypotheekId : nullptr;
}

DataStringFieldT *HDNVerzendenPageControllerT::levenVolgNr(DataStringFieldT &aNul)
{
    if (HypotheekBerekeningItemDataT *b = berekening()) {
        DataStringFieldT &oorspronkelijk = b->getScenariosVervolg().OorspHDNAanvraagVolgNr;
        if (!oorspronkelijk.getValue().trimmed().isEmpty())
            return &oorspronkelijk;
    }
    aNul.setValue(QStringLiteral("0"));
    return &aNul;
}

void HDNVerzendenPageControllerT::SetLevenDiensten(HDNLevenDienstenT aDiensten)
{
    fLevenDiensten = aDiensten.metStandaarden();
}

HDNLevenDienstenT HDNVerzendenPageControllerT::levenDiensten()
{
    HDNLevenDienstenT d = fLevenDiensten;
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
    if (!d.schrijf && wizard)
        d.schrijf = [this, wizard](bool aViaFTP, GemengdeVerzekeringDataT *aGemengde, RisicoVerzekeringDataT *aRisico,
                                   NewDossierDataT &aDossier) {
            auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
            if (!hdn)
                return false;
            const int voor = aDossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
            HDNBerichtXMLT schrijver(QString(), [this](const QString &aTekst) { ShowErrorText(aTekst); });
            try {
                schrijver.WriteHDNBericht(aViaFTP, true, false, false, true, aGemengde, QStringLiteral("0"), QString(),
                                          *hdn, aRisico != nullptr, aRisico, aDossier, wizard->Storage(), false);
            } catch (const ETarvoError &e) {
                ShowErrorText(e.message());
                return false;
            }
            return HDNBerichtGeplaatst(aDossier, voor);
        };
    return d;
}

HDNLevenControleT HDNVerzendenPageControllerT::levenControle(const QString &aProduct)
{
    const HDNLevenDienstenT d = levenDiensten();
    HDNLevenControleT c;
    if (HypotheekBerekeningItemDataT *b = berekening())
        if (fDiensten.arrangement)
            if (const auto a = fDiensten.arrangement(b->ArrangementId.getValue()); a && a->heeftMaatschappij)
                c.geldverstrekker = a->geldverstrekkerId;
    c.module = d.module ? d.module(aProduct) : std::nullopt;
    c.tpNummerVerzekeraar = d.tpNummerVerzekeraar;
    c.waarschuw = [this](const QString &aTekst) { ShowErrorText(aTekst); };
    const auto naarTab = wizardDiensten().naarTab;
    c.vraagNaarPersoon = [vraag = d.vraag, naarTab](const QString &aTekst) {
        if (vraag && vraag(aTekst) && naarTab)
            naarTab(tabPersoon);
    };
    c.vraagInvoer = [this, vraag = d.vraag, invoer = d.invoer](const QString &aTekst, const QString &aCaption,
                                                               const QString &aPrompt,
                                                               std::function<void(const QString &)> aZet, bool aBewaar) {
        if (!vraag || !vraag(aTekst))
            return;
        const std::optional<QString> tekst = invoer ? invoer(aCaption, aPrompt) : std::nullopt;
        aZet(tekst.value_or(QString()));
        if (aBewaar)
            StorePage();
    };
    return c;
}

bool HDNVerzendenPageControllerT::CheckLevenTPNummer(GemengdeVerzekeringDataT &aVerzekering)
{
    if (!PlanePageControllerT::Validate())
        return false;
    return HDNCheckLevenTPNummer(levenControle(aVerzekering.Product.getValue()));
}

bool HDNVerzendenPageControllerT::CheckRisicoAanvraag(RisicoVerzekeringDataT &aVerzekering)
{
    if (!PlanePageControllerT::Validate() || !fDossier)
        return false;
    HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
    auto &algemeen = hs.AlgemeneGegevens.getObject();
    return HDNCheckRisicoAanvraag(levenControle(aVerzekering.Product.getValue()), aVerzekering,
                                  algemeen.ClientGegevens, hs.heeftPartner() ? &algemeen.PartnerGegevens : nullptr);
}

void HDNVerzendenPageControllerT::SendHDNLevenAanvraag()
{
    alsActie([this] {
        HypotheekBerekeningItemDataT *b = berekening();
        if (!b || !fDossier)
            return;
        vraagLevenContactpersoon();
        const std::optional<HDNArrangementT> arrangement =
            fDiensten.arrangement ? fDiensten.arrangement(b->ArrangementId.getValue()) : std::nullopt;
        beginWacht();
        const bool viaFTP = arrangement && fDiensten.viaFTP && fDiensten.viaFTP(arrangement->geldverstrekkerId);
        HypConstructieItemDataT &constructie = b->HypotheekConstructie.getObject();
        try {
            if (fLeven)
                for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
                    LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
                    if (deel.Arrangement.getValue().isEmpty() || deel.GemengdeVerzekeringen.getCount() == 0)
                        continue;
                    GemengdeVerzekeringDataT &g = deel.GemengdeVerzekeringen.getItems(0);
                    if (!g.Product.getValue().isEmpty() && g.HDNLevenaanvraag.getValue())
                        stuurLevenAanvraag(g, viaFTP);
                }
            if (fRisico)
                for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
                    LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
                    RisicoVerzekeringDataT &r = deel.RisicoVerzekering.getObject();
                    if (!deel.Arrangement.getValue().isEmpty() && !r.Product.getValue().isEmpty() &&
                        r.HDNRisicoaanvraag.getValue() == 1)
                        stuurRisicoAanvraag(r, false);
                }
            RisicoVerzekeringDataT &los = constructie.RisicoVerzekering.getObject();
            if (fLosseRisico && !los.Product.getValue().isEmpty())
                stuurRisicoAanvraag(los, true);
        } catch (const LevenStopT &) {
        }
    });
}

void HDNVerzendenPageControllerT::stuurLevenAanvraag(GemengdeVerzekeringDataT &g, bool aViaFTP)
{
    const HDNLevenDienstenT d = levenDiensten();
    const QString product = g.Product.getValue();
    if (g.HDNStatusGemVerz.getValue() == HDNSchrijfStatus::kKlaargezet) {
        if (!(d.vraag &&
              d.vraag(HDNLevenTeksten::GemengdReedsAangevraagd(product, DateTimeToText(g.HDNGemVerzVerzenddatum.getValue())))))
            return;
        g.HDNStatusGemVerz.setValue(kOpnieuwAanvragen);
        voegHistorieToe(*fDossier, d.gebruiker ? d.gebruiker() : QString(), QString());
    }
    if (!CheckLevenTPNummer(g))
        throw LevenStopT{};
    // The settings' warnings show; they do not stop the application.
    if (fDiensten.checkSettings && (aViaFTP || (product != QLatin1String("OL76") && product != QLatin1String("OLGEM"))))
        fDiensten.checkSettings(aViaFTP);
    StorePage();
    const HDNHeaderGegevensT header = HDNHeaderGegevensVan(*fDossier);
    HDNBerichtOptiesT opties;
    opties.aDossier = fDossier;
    opties.aHDNHeader = &header;
    opties.aLevenAanvraag = true;
    opties.aGemengdeVerzekering = &g;
    DataStringFieldT volgNr(QStringLiteral("AanvraagVolgNr"));
    opties.anAanvraagVolgNr = levenVolgNr(volgNr);
    // The message carries its send date and new version; both stay only
    // when it went out (the writer lowers the version of one it refused).
    const VerzendStandT stand(g.HDNGemVerzVerzenddatum, g.HDNLXGemAanvraagVersieNr);
    if (!bereidLevenVoor(opties) || !(d.schrijf && d.schrijf(aViaFTP, &g, nullptr, *fDossier))) {
        stand.herstel();
        return;
    }
    // Marked as applied for only now that its message went out.
    g.HDNStatusGemVerz.setValue(HDNSchrijfStatus::kKlaargezet);
    const HDNVerzendDienstenT diensten = wizardDiensten();
    if (diensten.opslaan)
        diensten.opslaan();
}

void HDNVerzendenPageControllerT::stuurRisicoAanvraag(RisicoVerzekeringDataT &r, bool aLos)
{
    const HDNLevenDienstenT d = levenDiensten();
    const QString product = r.Product.getValue();
    const QString eerder = DateTimeToText(r.HDNRisicoVerzVerzenddatum.getValue());
    // DELA takes no changed applications.
    if (r.HDNLXORVaanvraagVersieNr.getValue() >= 1 && ConstantenT::IsDELAProduct(product)) {
        ShowErrorText(HDNLevenTeksten::DELAVerzonden(eerder));
        return;
    }
    if (r.HDNStatusRisicoVerz.getValue() == HDNSchrijfStatus::kRisicoKlaargezet) {
        const QString vraag = aLos ? HDNLevenTeksten::LosseRisicoReedsAangevraagd(eerder)
                                   : HDNLevenTeksten::RisicoReedsAangevraagd(product, eerder);
        if (!(d.vraag && d.vraag(vraag)))
            return;
        r.HDNStatusRisicoVerz.setValue(kOpnieuwAanvragen);
        voegHistorieToe(*fDossier, d.gebruiker ? d.gebruiker() : QString(), HDNLevenTeksten::kRisicoOpnieuwGemaakt);
    }
    if (!CheckRisicoAanvraag(r))
        throw LevenStopT{};
    // A fresh look at the HDN client's settings for every risk application.
    fHDN.reset();
    const bool magVerzenden = fDiensten.checkSettings ? fDiensten.checkSettings(false) : true;
    StorePage();
    if (!magVerzenden)
        return;
    HDNBerichtOptiesT opties;
    opties.aDossier = fDossier;
    opties.aLevenAanvraag = true;
    opties.aRisicoAanvraag = true;
    opties.aRisicoVerzekering = &r;
    DataStringFieldT volgNr(QStringLiteral("AanvraagVolgNr"));
    opties.anAanvraagVolgNr = levenVolgNr(volgNr);
    const VerzendStandT stand(r.HDNRisicoVerzVerzenddatum, r.HDNLXORVaanvraagVersieNr);
    if (!bereidLevenVoor(opties) || !(d.schrijf && d.schrijf(false, nullptr, &r, *fDossier))) {
        stand.herstel();
        return;
    }
    r.HDNStatusRisicoVerz.setValue(HDNSchrijfStatus::kRisicoKlaargezet);
    const HDNVerzendDienstenT diensten = wizardDiensten();
    if (diensten.opslaan)
        diensten.opslaan();
}

bool HDNVerzendenPageControllerT::bereidLevenVoor(const HDNBerichtOptiesT &anOpties)
{
    const HDNVerzendDienstenT diensten = wizardDiensten();
    return bereidBerichtVoor(diensten, anOpties);
}
