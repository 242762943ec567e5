#pragma once

// The base of the situation pages that work on a financing sheet (H.2,
// H.3, H.4, H.5, H.6): the sheet, its arithmetic and the binding of the
// amount controls to it, what the calculation's process handed the page,
// and the steps every such page takes alike: store, recalculate, solve for
// a desired need, round it, and the adviser's cost tools. A page keeps what
// its own kind of transaction does differently: loading and storing its
// object, its choices, its results and its rules.
//
// The plane of a page names its controls as the program's forms do; the
// base uses those every page has (edtBehoefte, the rounding buttons).

#include "calculation/engine/FormatBedrag.h"
#include "model/EigenInbrengDekking.h"
#include "model/ModelDossier.h"
#include "pages/mortgage/financing/common/BladKoppeling.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/common/SchadeToegang.h"
#include "pages/mortgage/financing/common/SituatieFormulier.h"
#include "pages/mortgage/financing/common/SituatieOmgeving.h"
#include "pages/mortgage/financing/common/SituatieScenario.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/VastePlaats.h"

#include <QColor>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

template <class PlaneT, class RekenT, class DienstenT>
class SituatiePaginaT : public PlanePageControllerT<PlaneT>
{
public:
    SituatiePaginaT(QString aTitel, QString anOmschrijving, DienstenT aDiensten)
        : PlanePageControllerT<PlaneT>(std::move(aTitel), std::move(anOmschrijving)),
          fDiensten(std::move(aDiensten))
    {
    }

    // Loads (true) the page from its object or stores it (false).
    virtual void TransferData(bool aLaden) = 0;
    void StoreData()
    {
        TransferData(false);
        this->SetModified(false);
    }

    void Herbereken()
    {
        if (!fReken || fBehoefte->bezig() || (fLaden && !fRekenTijdensLaden))
            return;
        leesKeuzes();
        const int opgeslagen = fReken->opslagen;
        fBehoefte->Herbereken();
        toonUitkomsten();
        toonGefinancierdAdvies();
        naOpslaan(opgeslagen);
    }

    // Reaches the need the adviser typed by moving own money.
    void ZoekFinancieringsbehoefte()
    {
        PlaneT &p = this->Plane();
        p.edtBehoefte->SetVisible(true);
        p.edtBehoefte->SetEnabled(true);
        leesKeuzes();
        const int opgeslagen = fReken ? fReken->opslagen : 0;
        fBehoefte->ZoekFinancieringsbehoefte([this](const QString &aTekst) {
            if (fPiepBijOnbereikbaar)
                fDiensten.piep();
            this->ShowErrorText(aTekst);
        });
        toonUitkomsten();
        toonGefinancierdAdvies();
        naOpslaan(opgeslagen);
    }

    // The user's rounding of the desired need, up or down.
    void RondAf(bool anOmhoog)
    {
        PlaneT &p = this->Plane();
        p.edtBehoefte->SetValue(
            fDiensten.rondAf(anOmhoog, p.edtBehoefte->IsEmpty() ? 0.0 : p.edtBehoefte->GetValue()));
        this->ControlExit(p.edtBehoefte);
    }

    // The non-life button: the wizard of the dossier's non-life calculation;
    // the premium it hands back is kept as the single premium.
    void StartSchadeverzekeringen()
    {
        SchadeToegangT *toegang = SchadeToegangT::programma();
        NewDossierDataT *dossier = SchadeToegangT::dossierVan(fBerekening);
        if (!toegang || !dossier) {
            ShowMessageEx(situatietekst::kSchadeNietBeschikbaar);
            return;
        }
        toegang->start(*dossier, QString(), [this](int aPremie) { ZetSchadeKoopsom(aPremie); });
    }
    void ZetSchadeKoopsom(double aKoopsom)
    {
        if (!fReken)
            return;
        fReken->schadeKoopsom = aKoopsom;
        this->SetModified(true);
        Herbereken();
    }
    // The clear button: the single premium goes only when the non-life
    // calculation went (or there is no non-life module to hold one).
    void WisSchadeKoopsom()
    {
        SchadeToegangT *toegang = SchadeToegangT::programma();
        NewDossierDataT *dossier = SchadeToegangT::dossierVan(fBerekening);
        if (toegang && dossier && !toegang->verwijder(dossier->HypotheekId.getValue()))
            return;
        ZetSchadeKoopsom(0);
    }

    FinancieringsBladT &Blad() { return fBlad; }
    RekenT &Berekening() { return *fReken; }
    const QString &nhgReden() const { return fNhgReden; }

protected:
    // What the page keeps in its object beside the sheet: the choices the
    // arithmetic does not carry. Part of every store of the page.
    virtual void BewaarNaastBlad() {}
    // The totals store the sheet into the object as the adviser goes: with
    // the rest of the page beside it, what the page shows is then in the
    // object, so it counts as unchanged from here and leaving it any way
    // loses nothing. Only a value typed after it is the page's own still.
    void naOpslaan(int anOpgeslagenVoor)
    {
        if (!fReken || fLaden || fReken->opslagen == anOpgeslagenVoor)
            return;
        BewaarNaastBlad();
        this->SetModified(false);
    }
    // The page's choices that are no amounts into the arithmetic.
    virtual void leesKeuzes() = 0;
    // The sheet and the results of the last totals onto the page.
    virtual void toonUitkomsten() = 0;

    // Binds the amount controls every such page has and the page's own to
    // the sheet; a row the page's variant leaves out has no control.
    void koppel(PlaneT &aPlane, const std::vector<BladVeldKoppelT<PlaneT>> &aKoppels)
    {
        for (const BladVeldKoppelT<SituatieViewPlaneT> &k : SituatieBladKoppels())
            fKoppeling.koppel(k.naam, aPlane.*k.adapter);
        for (const BladVeldKoppelT<PlaneT> &k : aKoppels)
            if (FloatControlAdapterT *adapter = aPlane.*k.adapter)
                fKoppeling.koppel(k.naam, adapter);
    }
    // The two non-life buttons every such page has.
    void wijsSchade(PlaneT &aPlane)
    {
        if (aPlane.btnSchade)
            aPlane.btnSchade->OnClick = [this](ControlAdapterT *) { StartSchadeverzekeringen(); };
        if (aPlane.btnClearSchade)
            aPlane.btnClearSchade->OnClick = [this](ControlAdapterT *) { WisSchadeKoopsom(); };
    }
    // The rounding buttons and their help.
    void wijsAfronding(PlaneT &aPlane, const QString &aHelp)
    {
        aPlane.btnRondAfUp->OnClick = [this](ControlAdapterT *) { RondAf(true); };
        aPlane.btnRondAfDown->OnClick = [this](ControlAdapterT *) { RondAf(false); };
        aPlane.btnAfrondHelp->OnClick = [aHelp](ControlAdapterT *) { ShowMessageEx(aHelp); };
    }
    // The obligations the calculation's process marked for paying off: the
    // repayment amount is open only when there are some, each person's
    // box-1 credit only with an amount (the partner's only with a partner);
    // a closed row loses the adviser's amount and a hidden one holds
    // aVerborgen.
    void activeerVerplichtingen(std::optional<double> aVerborgen)
    {
        PlaneT &p = this->Plane();
        p.edtInlosBedragVerplichtingen->SetEnabled(fTotalen.heeftInTeLossen);
        if (QWidget *veld = p.edtInlosBedragVerplichtingen->GetControl())
            veld->setToolTip(
                situatietekst::InlossenVerplichtingenUitleg(fTotalen.heeftInTeLossen, fTotalen.inTeLossenBedrag));
        if (!fTotalen.heeftInTeLossen) {
            fBlad.zetNietStandaard(situatieveld::kInlosBedragVerplichtingen, false);
            fBlad.zetStandaard(situatieveld::kInlosBedragVerplichtingen, 0);
        }
        const struct
        {
            FloatControlAdapterT *edit;
            const QString &naam;
            double bedrag;
            bool zichtbaar;
        } kredieten[] = {{p.edtInlosBox1KredietenClient, situatieveld::kInlosBox1Client,
                          fTotalen.box1VerplichtingClient, true},
                         {p.edtInlosBox1KredietenPartner, situatieveld::kInlosBox1Partner,
                          fTotalen.box1VerplichtingPartner, heeftPartner()}};
        for (const auto &k : kredieten) {
            k.edit->SetVisible(k.zichtbaar);
            const bool aan = k.zichtbaar && k.bedrag > 0;
            k.edit->SetEnabled(aan);
            if (!aan) {
                fBlad.zetNietStandaard(k.naam, false);
                fBlad.zetStandaard(k.naam, 0);
                if (!k.zichtbaar)
                    fBlad.zet(k.naam, aVerborgen);
            }
        }
    }

    // What the calculation's process hands the page, and a fresh sheet with
    // the kind's arithmetic on it.
    void neemOver(HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                  const ScenarioTotalenT &aTotalen)
    {
        this->GetView();
        this->SetModified(false);
        fHuidig = aHuidig;
        fBerekening = aBerekening;
        fTotalen = aTotalen;
    }
    void rekenMet(std::unique_ptr<RekenT> aReken)
    {
        fBlad = FinancieringsBladT();
        fReken = std::move(aReken);
        fBehoefte = std::make_unique<FinancieringsbehoefteT>(fBlad, *fReken);
    }
    // The surroundings every kind's arithmetic reads, from what the page
    // was handed and its services.
    template <class OmgevingT> OmgevingT situatieOmgeving() const
    {
        OmgevingT o;
        o.huidig = fHuidig;
        o.berekening = fBerekening;
        static_cast<ScenarioTotalenT &>(o) = fTotalen;
        o.inschrijvingVerhogen = fDiensten.inschrijvingVerhogen();
        o.inschrijvingOpslag = fDiensten.inschrijvingOpslag();
        o.notarisService = fDiensten.notarisService;
        return o;
    }
    // Loads the bound object onto the page, then the advice fee's closing
    // percentage onto the sheet; its control shows only with one.
    void laad()
    {
        const double percentage = SituatieAfsluitPercentage(fBerekening);
        this->Plane().edtAfsluitprovisie->SetVisible(percentage > 0);
        fLaden = false;
        fReken->laden = false;
        TransferData(true);
        if (percentage > 0) {
            fBlad.zet(situatieveld::kAfsluitprovisie, percentage);
            fKoppeling.naarControls(fBlad);
        }
    }

    // The NHG pre-check after every exit: no warning without NHG, with it
    // the reason the kind's feasibility check gives (the warning shows
    // while there is one).
    template <class RedenT> void toonNHGReden(RedenT aReden)
    {
        PlaneT &p = this->Plane();
        if (!p.chckbxNHG->GetValue())
            fNhgReden.clear();
        else
            fNhgReden = aReden();
        p.NHGicoon(!fNhgReden.isEmpty());
        // The red fee says why where the adviser looks; the help button
        // beside NHG gives the same text.
        QString uitleg;
        if (!fNhgReden.isEmpty())
            uitleg = QStringLiteral("NHG lijkt niet mogelijk:\n") + QString(fNhgReden).replace(u'\r', u'\n');
        if (p.edtBorgtochtprovisieNHG && p.edtBorgtochtprovisieNHG->GetControl())
            p.edtBorgtochtprovisieNHG->GetControl()->setToolTip(uitleg);
        toonNHGMelding();
    }

    // The reason NHG is not possible in words under the fee, so the red
    // box is never the only sign; empty while it is possible.
    void toonNHGMelding()
    {
        PlaneT &p = this->Plane();
        if (!p.lblNHGMelding)
            return;
        // Wrapped in the reserved lines; the whole text on hover.
        const QString reden = QString(fNhgReden).replace(u'\r', u' ');
        p.lblNHGMelding->SetCaption(reden);
        p.lblNHGMelding->SetColor(QColor(Qt::red));
        if (p.NHGMeldingRegel)
            ToonMelding(*p.NHGMeldingRegel, reden);
    }

    // The buy-out of a former partner or co-owner (the pages without a
    // purchase): its amount and help open only while ticked; unticked the
    // amount is 0.
    void wisselAfkoopExPartner()
    {
        PlaneT &p = this->Plane();
        const bool aan = p.chkbxHeeftAfkoopExpartner->GetValue();
        p.edtBedragAfkoopExPartner->SetEnabled(aan);
        p.btnAfkoopExPartner->SetEnabled(aan);
        if (!aan)
            fBlad.zet(situatieveld::kBedragAfkoopExPartner, 0.0);
        this->ControlExit(p.chkbxHeeftAfkoopExpartner);
    }

    // The sheet onto its controls while the page counts as loading (the
    // controls' change signals are not the adviser's), with the investor
    // mortgage's term in whole years on the pages that have one.
    void zetBladOpControls()
    {
        PlaneT &p = this->Plane();
        const bool wasLaden = fLaden;
        fLaden = true;
        fKoppeling.naarControls(fBlad);
        if constexpr (requires { p.edtING_VPH2_Looptijd; }) {
            if (p.edtING_VPH2_Looptijd && !fBlad.isLeeg(situatieveld::kVPH2Looptijd)) {
                const int looptijd = int(std::lround(fBlad.waarde(situatieveld::kVPH2Looptijd)));
                if (p.edtING_VPH2_Looptijd->IsEmpty() || p.edtING_VPH2_Looptijd->GetValue() != looptijd)
                    p.edtING_VPH2_Looptijd->SetValue(looptijd);
            }
        }
        fLaden = wasLaden;
    }
    // The sheet's results in the captions every such page has: the costs
    // (the purchase costs as given: 0 on the pages without a purchase),
    // the need, its rounding in the page's own caption, and the single
    // premiums of non-life and, where the page has it, funeral cover.
    void toonBladBedragen(CaptionControlAdapterT *anAfronding, double anAankoopkosten)
    {
        PlaneT &p = this->Plane();
        p.lblBasisBedrag->SetCaption(FormatBedragKaal(fBlad.uitkomst(blad::kBasis), true));
        p.lblAankoopBedrag->SetCaption(FormatBedragKaal(anAankoopkosten, true));
        p.lblFinancieringsBedrag->SetCaption(FormatBedragCenten(fBlad.uitkomst(blad::kFinanciering), true));
        p.lblTotaalBedrag->SetCaption(FormatBedragCenten(fBlad.uitkomst(blad::kTotaal), true));
        anAfronding->SetCaption(FormatBedragCenten(fBlad.uitkomst(blad::kAfronding), true));
        p.lblSchadeResult->SetCaption(FormatBedragKaal(fReken->schadeKoopsom, true));
        if constexpr (requires { p.lblUitvaartResult; })
            p.lblUitvaartResult->SetCaption(FormatBedragKaal(fReken->uitvaartKoopsom, true));
        toonDekkingEigenGeld();
    }
    // Own money beyond the inventory's savings is allowed (it comes from the
    // current account), but never without a word beside the amount.
    void toonDekkingEigenGeld()
    {
        PlaneT &p = this->Plane();
        if (!p.lblEigenGeldNietGedekt)
            return;
        double nietGedekt = 0;
        if (fHuidig && fBerekening)
            nietGedekt = NietGedektEigenGeld(
                fHuidig->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen(), *fBerekening,
                fBlad.waarde(situatieveld::kEigenGeld));
        p.lblEigenGeldNietGedekt->SetCaption(nietGedekt > 0 ? situatietekst::EigenGeldNietGedektTekst(nietGedekt) : QString());
    }

    // A transfer counts as loading for the page and its arithmetic: the
    // controls' change signals are not the adviser's.
    void beginTransfer()
    {
        fLaden = true;
        fReken->laden = true;
    }
    // The totals of a transfer, which do not store the page into the object.
    void rekenTransfer()
    {
        leesKeuzes();
        fBehoefte->Herbereken();
        toonUitkomsten();
    }
    void eindigTransfer()
    {
        fReken->laden = false;
        fLaden = false;
    }

    // The start of the check before leaving: the controls' own checks, then
    // fresh totals. Set: the check ends there with that answer (a control
    // failed, or there is no arithmetic to check).
    std::optional<bool> controleVooraf()
    {
        if (!this->PlanePageControllerT<PlaneT>::Validate())
            return false;
        if (!fReken)
            return true;
        Herbereken();
        return std::nullopt;
    }

    // The base's handling of a change, then whether the page reacts to it:
    // not while it loads, while the sheet is written onto the controls, or
    // without arithmetic.
    bool volgWijziging(ControlAdapterT *anAdapter)
    {
        this->PlanePageControllerT<PlaneT>::Changed(anAdapter);
        return anAdapter && !fLaden && !fKoppeling.bezig() && fReken;
    }

    // The end of entering a page without a purchase: no SNS fee button, the
    // income-cover premium not the adviser's, no funeral premium, then the
    // totals and the exit checks; entering changes nothing of the dossier.
    void rondActiverenAf()
    {
        PlaneT &p = this->Plane();
        p.btnSNSprovisie->SetVisible(false);
        p.edtKoopsomWoonAOV->SetReadOnly(true);
        fReken->uitvaartKoopsom = 0;
        Herbereken();
        this->ControlExit(nullptr);
        this->SetModified(false);
    }

    // The NHG box changed: its fee, the NHG parts of the page and the HDN
    // fields follow it, then the totals. Returns whether NHG is on.
    bool volgNHG()
    {
        PlaneT &p = this->Plane();
        const bool nhg = p.chckbxNHG->GetValue();
        p.edtBorgtochtprovisieNHG->SetEnabled(nhg);
        VolgNHGInHDNVelden(*this, nhg);
        p.ToonNHGOnderdelen(nhg);
        Herbereken();
        return nhg;
    }

    // The advice fee the scenario finances, in the caption every such page
    // has for it. Shown again after every recalculation, so that it is the
    // fee the totals below it took off: on entering, the sheet holds no
    // totals yet.
    void toonGefinancierdAdvies()
    {
        if (this->Plane().lblEDRbedrag)
            situatie::ToonGefinancierdAdvies(this->Plane().lblEDRbedrag, fBerekening, fBlad);
    }
    // The investor and fund-mix extras the scenario borrows, into the
    // arithmetic.
    void neemExtraLenenOver()
    {
        const situatie::ScenarioExtraLenenT extra = situatie::ScenarioExtraLenen(fBerekening);
        fReken->extraBeleggersHypotheek = extra.beleggersHypotheek;
        fReken->extraFondsenMix = extra.fondsenMix;
    }
    // The investor mortgage's inputs while extra is borrowed to invest: only
    // the four "Optimaal Mix" funds, the inputs marked, the profile's outcome
    // not the adviser's, and a term of 30 years until one is given.
    void toonBeleggenInvoer()
    {
        PlaneT &p = this->Plane();
        p.cmbFondsen->ApplyAllowedValues(ValueSetT{1, 2, 3, 4});
        p.edtINGVPH2aflossingsvrij->Highlight();
        p.cmbFondsen->Highlight();
        p.edtING_VPH2_Looptijd->Highlight();
        p.edtUitkomstBeleggingsProfiel->SetReadOnly(true);
        if (p.edtING_VPH2_Looptijd->IsEmpty())
            p.edtING_VPH2_Looptijd->SetValue(30);
    }
    // The investor mortgage's term onto the sheet; an empty term stays empty.
    void leesVPH2Looptijd()
    {
        PlaneT &p = this->Plane();
        if (p.edtING_VPH2_Looptijd->IsEmpty())
            fBlad.zet(situatieveld::kVPH2Looptijd, std::nullopt);
        else
            fBlad.zet(situatieveld::kVPH2Looptijd, double(p.edtING_VPH2_Looptijd->GetValue()));
    }
    // The notary service's check box under the name its service gives it.
    void toonNotarisServiceNaam()
    {
        if (fDiensten.notarisServiceNaam)
            this->Plane().chckbxNiaNotarisService->SetCaption(fDiensten.notarisServiceNaam());
    }

    // The own-funds button: the adviser's specification of own money onto
    // the sheet, then left as if typed into anEigenGeld.
    void specificeerEigenInbreng(ControlAdapterT *anEigenGeld)
    {
        KostenToolsT *t = tools();
        if (!t || !fBerekening)
            return;
        fBlad.zet(situatieveld::kEigenGeld,
                  t->ToonSpecificatieEigenInbreng(*fBerekening, fBlad.waarde(situatieveld::kEigenGeld)));
        fKoppeling.naarControls(fBlad);
        this->ControlExit(anEigenGeld);
    }

    bool heeftPartner() const { return SituatieHeeftPartner(fHuidig); }
    // The adviser's cost tools; says so when there are none yet.
    KostenToolsT *tools()
    {
        KostenToolsT *t = fDiensten.kostenTools();
        if (!t)
            ShowMessageEx(kKostenToolNietBeschikbaar);
        return t;
    }

    DienstenT fDiensten;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioTotalenT fTotalen;
    FinancieringsBladT fBlad;
    BladKoppelingT fKoppeling;
    std::unique_ptr<RekenT> fReken;
    std::unique_ptr<FinancieringsbehoefteT> fBehoefte;
    bool fLaden = false;
    // The purchase page recalculates while it loads as well; the pages
    // without a purchase beep before an unreachable need.
    bool fRekenTijdensLaden = false;
    bool fPiepBijOnbereikbaar = false;
    QString fNhgReden;
};
