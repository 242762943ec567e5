#include "modules/nonlife/pages/SchadeUnigarantPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelDossierSchade.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QLabel>

namespace sc5t = SchadeUnigarantTeksten;
using woning_pagina::VeldenT;


namespace {

constexpr int kUniKoopsom = 1;
constexpr int kHuurdersbelang = 0;      // "Huurdersbelang (€ 25.000)"
constexpr int kExtraTwintigDuizend = 20; // "€ 20.000", the most of A and C

const char *const kExtraNamen[] = {"cboExtraInbA", "cboExtraInbB", "cboExtraInbC", "cboExtraInbD"};
const char *const kPremieNamen[] = {"lblBedragWhs", "lblBedragInb", "lblBedragAvp", "lblBedragRecht",
                                    "lblBedragOng", "lblBedrag",    "lblBedragAss", "lblBedragTot"};

PageControlSpecT keuze(const char *aNaam, int aBreedte = 200)
{
    return {PageControlKindT::List, QString::fromLatin1(aNaam), aBreedte};
}

const PageFormSpecT &unigarantFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT woning;
        woning.name = QStringLiteral("grpWoning");
        woning.caption = QStringLiteral("Woning");
        woning.rows = {
            {QString(), SchadeVink(QStringLiteral("chkHuisEigenaar"), QStringLiteral("Bent u huiseigenaar?"))},
            {QStringLiteral("Wat is de herbouwwaarde van uw huis?"), keuze("cboHerbouwwaarde"), {}, {}, {},
             {PageControlKindT::Value, QStringLiteral("lblHerbouwwaardeVoorstel")}},
            {QString(), SchadeVink(QStringLiteral("chkHuurdersBelang"),
                                   QStringLiteral("Wilt u uw huurdersbelang meeverzekeren?"))},
            {QString(), SchadeVink(QStringLiteral("chkVloerBeton"),
                                   QStringLiteral("Is de eerste verdiepingsvloer van beton?"))},
            {QStringLiteral("Bouwaard"), keuze("cboBouwaard", 260)},
            {QStringLiteral("Soort woning"), keuze("cboWoningSoort", 260)},
            {QString(), SchadeVink(QStringLiteral("chkCoAssWhs"),
                                   QStringLiteral("Is het woonhuis voor een deel ergens anders verzekerd?"))},
            {QStringLiteral("Wat is het aldaar verzekerd bedrag?"), SchadeBedrag(QStringLiteral("edtCoAssWhsBedrag"), 0)},
        };
        PageGroupSpecT inboedel;
        inboedel.name = QStringLiteral("grpInboedel");
        inboedel.caption = QStringLiteral("Inboedel");
        inboedel.rows = {
            {QStringLiteral("Gewenst verzekerd bedrag inboedel"), keuze("cboInboedelwaarde", 120)},
            {QString(), SchadeVink(QStringLiteral("chkCoAssInb"),
                                   QStringLiteral("Is het woonhuis voor een deel ergens anders verzekerd?"))},
            {QStringLiteral("Wat is het aldaar verzekerd bedrag?"), SchadeBedrag(QStringLiteral("edtCoAssInbBedrag"), 0)},
        };
        PageGroupSpecT extra;
        extra.name = QStringLiteral("grpExtraInboedel");
        extra.caption = QStringLiteral("Extra inboedel");
        extra.rows = {
            {QStringLiteral("Extra bedrag kostbare inboedel rubriek A (juwelen en sierraden)"), keuze(kExtraNamen[0], 120)},
            {QStringLiteral("Extra bedrag kostbare inboedel rubriek B (schilderen, antiquiteiten e.d.)"),
             keuze(kExtraNamen[1], 120)},
            {QStringLiteral("Extra bedrag kostbare inboedel rubriek C (muziekinstrumenten)"), keuze(kExtraNamen[2], 120)},
            {QStringLiteral("Extra bedrag kostbare inboedel rubriek D (optische en audiovisuele apparatuur, "
                            "computerapparatuur)"),
             keuze(kExtraNamen[3], 120)},
        };
        PageGroupSpecT recht;
        recht.name = QStringLiteral("grpRechtsbijstand");
        recht.caption = QStringLiteral("Rechtsbijstand");
        recht.rows = {
            {QString(), SchadeVink(QStringLiteral("chkRechtVekeer"), QStringLiteral("Verkeersrechtsbijstand meeverzekeren?"))},
            {QString(), SchadeVink(QStringLiteral("chkRechtWoonhuis"),
                                   QStringLiteral("Geschillen omtrent koop/verkoop van een huis meeverzekeren?"))},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Premie");
        const char *const labels[] = {"Woning",        "Inboedel",           "Aansprakelijkheid", "Rechtsbijstand",
                                      "Ongevallen",    "Totale premie",      "Assurantiebelasting", "Totaal"};
        for (int i = 0; i < 8; ++i)
            premie.rows << PageRowSpecT{QString::fromUtf8(labels[i]),
                                        {PageControlKindT::Value, QString::fromLatin1(kPremieNamen[i]), 120}};
        return PageFormSpecT{woning, inboedel, extra, recht, premie};
    }();
    return spec;
}

double bedrag(const FloatControlAdapterT &anAdapter) { return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue(); }
int klasse(const EnumerationControlAdapterT &anAdapter) { return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue(); }

} // namespace

TfrmSchadeUnigarant::TfrmSchadeUnigarant(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, unigarantFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeUnigarant"));
    // The proposal beside the rebuild value is a sentence or two: it wraps
    // rather than widening the page past the window.
    auto *voorstel = fControls.get<QLabel>(QStringLiteral("lblHerbouwwaardeVoorstel"));
    voorstel->setWordWrap(true);
    voorstel->setMinimumWidth(360);
    voorstel->setMaximumWidth(560);
}

SchadeUnigarantViewPlaneT::SchadeUnigarantViewPlaneT()
    : ViewPlaneT(new TfrmSchadeUnigarant, true, QStringLiteral("SC.5"))
{
    fForm = static_cast<TfrmSchadeUnigarant *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    chkHuisEigenaar = v.Vink("chkHuisEigenaar");
    cboHerbouwwaarde = v.Keuze<HerbouwwaardeSoortControlAdapterT>("cboHerbouwwaarde");
    lblHerbouwwaardeVoorstel = AddCaption(v.Veld("lblHerbouwwaardeVoorstel"));
    // The proposal is a sentence: it wraps beside the choice rather than
    // making the page wider than the window.
    if (auto *voorstel = qobject_cast<QLabel *>(v.Veld("lblHerbouwwaardeVoorstel")))
        voorstel->setWordWrap(true);
    chkHuurdersBelang = v.Vink("chkHuurdersBelang");
    chkVloerBeton = v.Vink("chkVloerBeton");
    cboBouwaard = v.Keuze<BouwAardSoortControlAdapterT>("cboBouwaard");
    cboWoningSoort = v.Keuze<WoningSoortControlAdapterT>("cboWoningSoort");
    chkCoAssWhs = v.Vink("chkCoAssWhs");
    edtCoAssWhsBedrag = v.Bedrag("edtCoAssWhsBedrag");
    cboInboedelwaarde = v.Keuze<InboedelWaardeSoortControlAdapterT>("cboInboedelwaarde");
    chkCoAssInb = v.Vink("chkCoAssInb");
    edtCoAssInbBedrag = v.Bedrag("edtCoAssInbBedrag");
    for (size_t i = 0; i < cboExtraInb.size(); ++i)
        cboExtraInb[i] = v.Keuze<ExtraVerzBedragSoortControlAdapterT>(kExtraNamen[i]);
    grpRechtsbijstand = AddContainer(fForm->Controls().group(QStringLiteral("grpRechtsbijstand")));
    chkRechtVekeer = v.Vink("chkRechtVekeer");
    chkRechtWoonhuis = v.Vink("chkRechtWoonhuis");
    for (size_t i = 0; i < lblPremie.size(); ++i)
        lblPremie[i] = AddCaption(v.Veld(kPremieNamen[i]), v.Label(kPremieNamen[i]));
}

SchadeUnigarantPageControllerT::SchadeUnigarantPageControllerT() : SchadePaginaBasisT(sc5t::kTitel, QString()) {}

std::unique_ptr<WizardPageViewT> SchadeUnigarantPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SchadeUnigarantViewPlaneT>());
}

SchadeKoppelingenT SchadeUnigarantPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeUnigarantViewPlaneT &p = Plane();
    SchadeUnigarantDataT &u = aSchade.Unigarant.getUnigarant();
    return {{p.chkHuisEigenaar, &u.HuisEigenaar},
            {p.cboHerbouwwaarde, &u.Herbouwwaarde},
            {p.chkHuurdersBelang, &u.HuurdersBelang},
            {p.chkVloerBeton, &u.VloerBeton},
            {p.cboBouwaard, &u.Bouwaard},
            {p.cboWoningSoort, &u.WoningSoort},
            {p.chkCoAssWhs, &u.CoAssWhs},
            {p.edtCoAssWhsBedrag, &u.CoAssWhsBedrag},
            {p.cboInboedelwaarde, &u.Inboedelwaarde},
            {p.chkCoAssInb, &u.CoAssInb},
            {p.edtCoAssInbBedrag, &u.CoAssInbBedrag},
            {p.cboExtraInb[0], &u.ExtraInbA},
            {p.cboExtraInb[1], &u.ExtraInbB},
            {p.cboExtraInb[2], &u.ExtraInbC},
            {p.cboExtraInb[3], &u.ExtraInbD},
            {p.chkRechtVekeer, &u.RechtVekeer},
            {p.chkRechtWoonhuis, &u.RechtWoonhuis}};
}

void SchadeUnigarantPageControllerT::naBewaren(SchadeDataT &aSchade)
{
    SchadeUnigarantDataT &u = aSchade.Unigarant.getUnigarant();
    u.BedragWhs.setValue(fUitkomst.woonhuis);
    u.BedragInb.setValue(fUitkomst.inboedel);
    u.BedragAvp.setValue(fUitkomst.aansprakelijkheid);
    u.BedragRecht.setValue(fUitkomst.rechtsbijstand);
    u.BedragOng.setValue(fUitkomst.ongevallen);
    u.Bedrag.setValue(fUitkomst.totaalVoorBelasting);
    u.BedragAss.setValue(fUitkomst.assurantiebelasting);
    u.BedragTot.setValue(fUitkomst.getTotaalMetBelasting());
    SetModified(false);
}

bool SchadeUnigarantPageControllerT::isKoopsom() const
{
    return fSchade && fSchade->VerzTypeBetaling.getValue() == kUniKoopsom && !fSchade->VerzTypeBetaling.isNull();
}

void SchadeUnigarantPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeUnigarantViewPlaneT &p = Plane();
    const bool koopsom = isKoopsom();
    p.DescriptionCaption->SetCaption(koopsom ? sc5t::kOmschrijvingKoopsom : sc5t::kOmschrijvingPremie);
    p.cboHerbouwwaarde->Highlight();
    p.cboInboedelwaarde->Highlight();
    p.lblHerbouwwaardeVoorstel->SetCaption(QString());
    // A single premium is an owner's, without co-insurance elsewhere.
    if (koopsom) {
        p.chkHuisEigenaar->SetValue(true);
        p.chkCoAssWhs->SetValue(false);
        p.chkCoAssInb->SetValue(false);
    }
    volgDekkingen();
    volgEigenaar();
    volgCoAss();
    SetModified(false);
    standaarden();
    // A and C reach € 20.000, B and D € 40.000.
    const ValueSetT totTwintig = ValueSetT::range(0, kExtraTwintigDuizend);
    p.cboExtraInb[0]->SetAllowedValues(totTwintig);
    p.cboExtraInb[2]->SetAllowedValues(totTwintig);
    p.grpRechtsbijstand->SetVisible(koopsom);
    if (koopsom) {
        p.chkHuisEigenaar->SetEnabled(false);
        for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{p.chkCoAssWhs, p.chkCoAssInb,
                                                                           p.edtCoAssWhsBedrag, p.edtCoAssInbBedrag})
            c->SetEnabled(false);
        const bool recht = fSchade->RechtVerzUnigarant.getValue();
        p.chkRechtVekeer->SetEnabled(recht);
        p.chkRechtWoonhuis->SetEnabled(recht);
    }
    recalculate();
    klaarMetLaden();
}

void SchadeUnigarantPageControllerT::standaarden()
{
    SchadeUnigarantViewPlaneT &p = Plane();
    const auto standaard = [this](EnumerationControlAdapterT &aKeuze, int aWaarde) {
        if (!aKeuze.IsEmpty())
            return;
        aKeuze.SetValue(aWaarde);
        SetModified(true);
    };
    if (p.cboHerbouwwaarde->IsEmpty()) {
        stelHerbouwwaardeVoor();
        SetModified(true);
    }
    standaard(*p.cboWoningSoort, 0);
    standaard(*p.cboBouwaard, 0);
    standaard(*p.cboInboedelwaarde, 0);
    for (ExtraVerzBedragSoortControlAdapterT *extra : p.cboExtraInb)
        standaard(*extra, 0);
}

// An empty rebuild value starts at "t/m € 200.000", as for every home; when
// the calculation knows the home is worth more, the line beside it says so.
void SchadeUnigarantPageControllerT::stelHerbouwwaardeVoor()
{
    SchadeUnigarantViewPlaneT &p = Plane();
    const HerbouwwaardeVoorstelT voorstel = HerbouwwaardeVoorstel(*fSchade);
    p.cboHerbouwwaarde->SetValue(kStandaardHerbouwwaardeKlasse);
    p.lblHerbouwwaardeVoorstel->SetCaption(HerbouwwaardeVoorstelTekst(voorstel));
}

void SchadeUnigarantPageControllerT::volgDekkingen()
{
    SchadeUnigarantViewPlaneT &p = Plane();
    const bool woonhuis = fSchade->WhsVerzUnigarant.getValue();
    const bool inboedel = fSchade->InbVerzUnigarant.getValue();
    for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{p.cboHerbouwwaarde, p.chkVloerBeton,
                                                                       p.cboBouwaard, p.cboWoningSoort})
        c->SetEnabled(woonhuis);
    p.cboInboedelwaarde->SetEnabled(inboedel);
    for (ExtraVerzBedragSoortControlAdapterT *extra : p.cboExtraInb)
        extra->SetEnabled(inboedel);
    if (isKoopsom())
        return;
    p.chkHuisEigenaar->SetEnabled(woonhuis);
    p.chkCoAssWhs->SetEnabled(woonhuis);
    p.edtCoAssWhsBedrag->SetEnabled(woonhuis);
    p.chkCoAssInb->SetEnabled(inboedel);
    p.edtCoAssInbBedrag->SetEnabled(inboedel);
}

void SchadeUnigarantPageControllerT::volgEigenaar()
{
    SchadeUnigarantViewPlaneT &p = Plane();
    const bool woonhuis = fSchade->WhsVerzUnigarant.getValue();
    const bool inboedel = fSchade->InbVerzUnigarant.getValue();
    if (p.chkHuisEigenaar->GetValue()) {
        p.cboHerbouwwaarde->SetAllowedValues(AllValuesExcept<HerbouwwaardeSoortEnumerationT>({kHuurdersbelang}));
        if (p.cboHerbouwwaarde->IsEmpty())
            stelHerbouwwaardeVoor();
        p.chkHuurdersBelang->SetValue(false);
        if (!isKoopsom()) {
            p.chkCoAssWhs->SetEnabled(woonhuis);
            if (!woonhuis)
                p.chkCoAssWhs->SetValue(false);
            p.chkCoAssInb->SetEnabled(inboedel);
            if (!inboedel)
                p.chkCoAssInb->SetValue(false);
        }
    } else {
        p.cboHerbouwwaarde->SetAllowedValues(ValueSetT{kHuurdersbelang});
        p.cboHerbouwwaarde->SetValue(kHuurdersbelang);
        for (BooleanControlAdapterT *coAss : {p.chkCoAssWhs, p.chkCoAssInb}) {
            coAss->SetEnabled(false);
            coAss->SetValue(false);
        }
        p.chkHuurdersBelang->SetValue(true);
    }
}

void SchadeUnigarantPageControllerT::volgCoAss()
{
    if (isKoopsom())
        return;
    SchadeUnigarantViewPlaneT &p = Plane();
    if (fSchade->WhsVerzUnigarant.getValue())
        p.edtCoAssWhsBedrag->SetEnabled(p.chkCoAssWhs->GetValue());
    if (fSchade->InbVerzUnigarant.getValue())
        p.edtCoAssInbBedrag->SetEnabled(p.chkCoAssInb->GetValue());
}

void SchadeUnigarantPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    if (!fSchade)
        return;
    SchadeUnigarantViewPlaneT &p = Plane();
    if (anAdapter == p.chkHuurdersBelang)
        return; // no premium input
    if (anAdapter == p.chkHuisEigenaar) {
        volgEigenaar();
        volgCoAss();
    } else if (anAdapter == p.chkCoAssWhs || anAdapter == p.chkCoAssInb) {
        volgCoAss();
    } else if (anAdapter == p.cboHerbouwwaarde && !Laden()) {
        // The adviser's own choice is no proposal.
        p.lblHerbouwwaardeVoorstel->SetCaption(QString());
    }
    if (!Laden())
        recalculate();
}

UnigarantUitkomstT SchadeUnigarantPageControllerT::recalculate()
{
    if (!fSchade)
        return {};
    SchadeUnigarantViewPlaneT &p = Plane();
    TUnigarantSchade berekening(fSchade, [this](const QString &aTekst) { ShowErrorText(aTekst); });
    berekening.setKoopsom(isKoopsom());
    berekening.setVerzDuur(fSchade->UniVerzDuur.getValue());
    UnigarantInvoerT &in = berekening.invoer;
    in.postcodeNummer = fSchade->getPostcodeNummer();
    in.alleenstaand = !fSchade->Algemeen.heeftPartner();
    in.termijn = fSchade->UniVerzTermijn.getValue();
    in.woonhuis = fSchade->WhsVerzUnigarant.getValue();
    in.inboedel = fSchade->InbVerzUnigarant.getValue();
    in.aansprakelijkheid = fSchade->AvpVerzUnigarant.getValue();
    in.rechtsbijstand = fSchade->RechtVerzUnigarant.getValue();
    in.ongevallen = fSchade->OngVerzUnigarant.getValue();
    in.herbouwwaardeKlasse = klasse(*p.cboHerbouwwaarde);
    in.vloerBeton = p.chkVloerBeton->GetValue();
    in.bouwAard = klasse(*p.cboBouwaard);
    in.woningSoort = klasse(*p.cboWoningSoort);
    in.coAssWoonhuis = p.chkCoAssWhs->GetValue();
    in.coAssWoonhuisBedrag = bedrag(*p.edtCoAssWhsBedrag);
    in.inboedelwaardeKlasse = klasse(*p.cboInboedelwaarde);
    in.coAssInboedel = p.chkCoAssInb->GetValue();
    in.coAssInboedelBedrag = bedrag(*p.edtCoAssInbBedrag);
    in.extraA = klasse(*p.cboExtraInb[0]);
    in.extraB = klasse(*p.cboExtraInb[1]);
    in.extraC = klasse(*p.cboExtraInb[2]);
    in.extraD = klasse(*p.cboExtraInb[3]);
    in.rechtVerkeer = p.chkRechtVekeer->GetValue();
    in.rechtWoonhuis = p.chkRechtWoonhuis->GetValue();
    berekening.bereken();
    fUitkomst = berekening.getUitkomst();
    const UnigarantUitkomstT &u = fUitkomst;
    const double bedragen[] = {u.woonhuis, u.inboedel, u.aansprakelijkheid, u.rechtsbijstand, u.ongevallen,
                               u.totaalVoorBelasting, u.assurantiebelasting, u.getTotaalMetBelasting()};
    for (size_t i = 0; i < p.lblPremie.size(); ++i)
        p.lblPremie[i]->SetCaption(FormatBedragCenten(bedragen[i], true));
    return fUitkomst;
}
