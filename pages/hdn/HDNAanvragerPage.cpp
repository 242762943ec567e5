#include "pages/hdn/HDNAanvragerPage.h"

#include "core/catalogue/PersonEnums.h"
#include "model/HDNEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DravelinControls.h"

#include <QLineEdit>
#include <QWidget>

namespace {

// The income duration of a job without an end date, as the message takes it.
constexpr int kHDNInkomenduurOnbepaald = 999;

bool isAanvragerArrangement(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    for (const char *c : someCodes)
        if (aCode == QLatin1String(c))
            return true;
    return false;
}

bool isSNSAanvrager(const QString &anArrangement)
{
    return isAanvragerArrangement(anArrangement, {"SNS", "SNSB", "SNSP"});
}

bool isDLAanvrager(const QString &anArrangement)
{
    return isAanvragerArrangement(anArrangement, {"DLB", "DL3", "DLNB", "DL5"});
}

int aanvragerKeuze(const EnumerationControlAdapterT &aKeuze, int aLeeg = -1)
{
    return aKeuze.IsEmpty() ? aLeeg : aKeuze.GetValue();
}

QString aanvragerNaam(const char *aVoor, bool aClient, const char *aNa)
{
    return QString::fromLatin1(aVoor) + (aClient ? QStringLiteral("Client") : QStringLiteral("Partner")) +
           QString::fromLatin1(aNa);
}

// One row of the form: the control's name around the person, its caption,
// its kind, and a width of its own where the kind's is too narrow (0: the
// kind's).
struct AanvragerRijT
{
    const char *voor;
    const char *na;
    const char *caption;
    PageControlKindT soort;
    int breedte = 0;
};

const AanvragerRijT kPersoonRijen[] = {
    {"chkbx", "HoofdAanspr", "Hoofdelijk aansprakelijk:", PageControlKindT::Check},
    {"edt", "Geboorteplaats", "Geboorteplaats:", PageControlKindT::Text},
    {"cmbx", "GeboorteLand", "Geboorteland:", PageControlKindT::List},
    {"edt", "Kinderaantal", "Aantal kinderen:", PageControlKindT::Number},
    {"chkbx", "Huwelijkontb", "Eerder huwelijk ontbonden:", PageControlKindT::Check},
    {"clndr", "DatumHuwelijkOntbonden", "Datum ontbinding huwelijk:", PageControlKindT::Date},
    {"cmbx", "Klantsegment", "Klantsegment:", PageControlKindT::List},
    {"edt", "NationaliteitOmschrijving", "Nationaliteit omschrijving:", PageControlKindT::Text},
    // Wide enough for the word that stands for 999 months.
    {"edt", "Inkomenduur", "Inkomenduur (mnd):", PageControlKindT::Number, 90},
    {"edt", "Overwerkduur", "Overwerkduur (mnd):", PageControlKindT::Number},
    {"cmbx", "SoortVerblijfsVergunning", "Soort verblijfsvergunning:", PageControlKindT::List},
    {"clndr", "VerblijfsVergunningDt", "Einddatum verblijfsvergunning:", PageControlKindT::Date},
    {"edt", "VerblijfsVergunningNummer", "Nummer verblijfsvergunning:", PageControlKindT::Text},
    {"cmbx", "OoitHypoGehad", "Ooit eerder hypotheek gehad:", PageControlKindT::List},
    {"cmbx", "HDNLXSoortPartij", "Soort partij:", PageControlKindT::List},
    {"edt", "HDNLXBedrijfsnaam", "Bedrijfsnaam:", PageControlKindT::Text},
    {"clndr", "DatumAfstudeer", "Datum afstuderen:", PageControlKindT::Date},
    {"edt", "Personeelsnummer", "Personeelsnummer:", PageControlKindT::Text},
};

const AanvragerRijT kWerkRijen[] = {
    {"chkbx", "ambtenaar", "Ambtenaar:", PageControlKindT::Check},
    {"cmbx", "Branche", "Branche:", PageControlKindT::List},
};

PageRowSpecT aanvragerRijSpec(const AanvragerRijT &r)
{
    const int breedte = r.breedte > 0 ? r.breedte : r.soort == PageControlKindT::List ? 260 : 0;
    PageRowSpecT rij{QString::fromUtf8(r.caption),
                     {r.soort, aanvragerNaam(r.voor, true, r.na), breedte},
                     {r.soort, aanvragerNaam(r.voor, false, r.na), breedte}};
    if (r.soort == PageControlKindT::Check) {
        // Each person's box carries the row's words itself: a click on them
        // ticks it as a click on the square does, and in a couple's row it
        // is clear whose box the words belong to. The row then has no
        // caption of its own beside them.
        rij.control.text = rij.partner.text = rij.caption.chopped(rij.caption.endsWith(QLatin1Char(':')) ? 1 : 0);
        rij.caption.clear();
    }
    return rij;
}

PageFormSpecT aanvragerGroepen()
{
    using L = PageGroupSpecT::LayoutT;
    PageGroupSpecT persoon{QStringLiteral("grpbxAanvrager"), QStringLiteral("Aanvrager gegevens"), L::TwoPersons};
    for (const AanvragerRijT &r : kPersoonRijen)
        persoon.rows << aanvragerRijSpec(r);
    PageGroupSpecT werk{QStringLiteral("grpbxWerksituatie"), QStringLiteral("Werksituatie gegevens"), L::TwoPersons};
    for (const AanvragerRijT &r : kWerkRijen)
        werk.rows << aanvragerRijSpec(r);
    return {persoon, werk};
}

} // namespace

TfrmHDNAanvrager::TfrmHDNAanvrager(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmHDNAanvrager"));
    fControls = PageFormBuilderT::Build(*this, aanvragerGroepen());
}

HDNAanvragerViewPlaneT::HDNAanvragerViewPlaneT() : ViewPlaneT(new TfrmHDNAanvrager, true, QStringLiteral("HDN.1"))
{
    fForm = static_cast<TfrmHDNAanvrager *>(ViewPlaneT::Form());
    const PageFormControlsT &f = fForm->Controls();
    for (bool client : {true, false}) {
        HDNAanvragerPersoonT &p = client ? Client : Partner;
        auto c = [&](const char *aVoor, const char *aNa) { return f.find(aanvragerNaam(aVoor, client, aNa)); };
        // The client's row caption names the row; the partner's controls
        // have none of their own.
        auto l = [&](const char *aVoor, const char *aNa) -> QWidget * {
            return client ? static_cast<QWidget *>(f.label(aanvragerNaam(aVoor, true, aNa))) : nullptr;
        };
        auto rij = [&p](auto *anAdapter, const char *aVeld, bool anOpInkomen = false) {
            p.rijen.push_back({anAdapter, QString::fromLatin1(aVeld), anOpInkomen});
            return anAdapter;
        };
        auto keuze = [&]<class E>(const char *aNa) -> EnumerationControlAdapterT * {
            return AddControl(EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<E>>(
                c("cmbx", aNa), l("cmbx", aNa), nullptr));
        };
        p.HoofdAanspr = rij(AddBoolean(c("chkbx", "HoofdAanspr"), nullptr), "HOHoofdAansprakelijk");
        p.Geboorteplaats = rij(AddString(c("edt", "Geboorteplaats"), l("edt", "Geboorteplaats")), "HOGeboortePlaats");
        p.GeboorteLand = rij(keuze.operator()<LandWerkgeverTypeEnumerationT>("GeboorteLand"), "HOGeboorteLand");
        p.Kinderaantal = rij(AddInteger(c("edt", "Kinderaantal"), l("edt", "Kinderaantal")), "HOKinderAantal");
        p.Huwelijkontb = rij(AddBoolean(c("chkbx", "Huwelijkontb"), nullptr), "HOHuwelijkOntbondenscheiding");
        p.DatumHuwelijkOntbonden = rij(AddDate(c("clndr", "DatumHuwelijkOntbonden"), l("clndr", "DatumHuwelijkOntbonden")),
                                       "HOHuwelijkOntbondenDatum");
        p.Klantsegment = rij(keuze.operator()<KlantsegmentTypeEnumerationT>("Klantsegment"), "HOKlantsegment");
        p.NationaliteitOmschrijving =
            rij(AddString(c("edt", "NationaliteitOmschrijving"), l("edt", "NationaliteitOmschrijving")),
                "HONationaliteitOmschr");
        p.Inkomenduur = rij(AddInteger(c("edt", "Inkomenduur"), l("edt", "Inkomenduur")), "HOInkomenDuurInMnd", true);
        // 999 months is the message's "no end": the page says what it means.
        if (auto *duur = qobject_cast<TQDWCustomNumEdit *>(c("edt", "Inkomenduur")))
            duur->setSpecialValueText(kHDNInkomenduurOnbepaald, QStringLiteral("Onbepaald"));
        p.Overwerkduur = rij(AddInteger(c("edt", "Overwerkduur"), l("edt", "Overwerkduur")), "HOOverwerkDuurInMnd", true);
        p.Ambtenaar = rij(AddBoolean(c("chkbx", "ambtenaar"), nullptr), "HOIsAmbtenaar");
        p.Branche = rij(keuze.operator()<BrancheTypeEnumerationT>("Branche"), "HOBranche");
        p.SoortVerblijfsVergunning =
            rij(keuze.operator()<VerblijfsVergunningTypeEnumerationT>("SoortVerblijfsVergunning"), "HOVerblijfsVergunning");
        p.VerblijfsVergunningDt = rij(AddDate(c("clndr", "VerblijfsVergunningDt"), l("clndr", "VerblijfsVergunningDt")),
                                      "HOVerblijfsVergunningEindDatum");
        p.VerblijfsVergunningNummer =
            rij(AddString(c("edt", "VerblijfsVergunningNummer"), l("edt", "VerblijfsVergunningNummer")),
                "HOVerblijfsvergunningNummer");
        p.OoitHypoGehad = rij(keuze.operator()<JaNeeEnumerationT>("OoitHypoGehad"), "HOOoitHypotheekGehad");
        p.HDNLXSoortPartij = rij(keuze.operator()<SoortPartijTypeEnumerationT>("HDNLXSoortPartij"), "HOHDNLXSoortPartij");
        p.HDNLXBedrijfsnaam =
            rij(AddString(c("edt", "HDNLXBedrijfsnaam"), l("edt", "HDNLXBedrijfsnaam")), "HOHDNLXBedrijfsnaam");
        p.DatumAfstudeer = rij(AddDate(c("clndr", "DatumAfstudeer"), l("clndr", "DatumAfstudeer")), "HOAfstudeerDatum");
        p.Personeelsnummer =
            rij(AddString(c("edt", "Personeelsnummer"), l("edt", "Personeelsnummer")), "HOPersoneelsnummer");
    }
}

HDNAanvragerPageControllerT::HDNAanvragerPageControllerT(HDNPaginaDienstenT aDiensten)
    : PlanePageControllerT(QStringLiteral("Offerteaanvraag"),
                           QStringLiteral("Hier kunt u extra cliënt en partner gegevens invullen.")),
      fDiensten(std::move(aDiensten))
{
}

std::unique_ptr<WizardPageViewT> HDNAanvragerPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HDNAanvragerViewPlaneT>());
}

bool HDNAanvragerPageControllerT::heeftPartner() const
{
    return fDossier && fDossier->HuidigeSituatie.getHuidigeSituatie().heeftPartner();
}

HypotheekBerekeningItemDataT *HDNAanvragerPageControllerT::berekening() const
{
    return fDossier ? fDossier->getHypotheekBerekening() : nullptr;
}

QString HDNAanvragerPageControllerT::arrangement() const
{
    const HypotheekBerekeningItemDataT *b = berekening();
    return b ? b->ArrangementId.getValue() : QString();
}

HDNAanvragerPageControllerT::PersoonT HDNAanvragerPageControllerT::persoon(bool aClient) const
{
    HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    InkomenArrayFieldT &lonen = aClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    HDNAanvragerViewPlaneT &p = const_cast<HDNAanvragerPageControllerT *>(this)->Plane();
    return {aClient ? p.Client : p.Partner, aClient ? algemeen.ClientGegevens : algemeen.PartnerGegevens,
            aClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner,
            lonen.getCount() > 0 ? &lonen.getItems(0) : nullptr};
}

std::vector<HDNAanvragerPageControllerT::PersoonT> HDNAanvragerPageControllerT::personen() const
{
    std::vector<PersoonT> r;
    if (!fDossier)
        return r;
    r.push_back(persoon(true));
    if (heeftPartner())
        r.push_back(persoon(false));
    return r;
}

bool HDNAanvragerPageControllerT::LeningdeelHeeftArrangement(int anIndex, const QString &aCode) const
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b)
        return false;
    LeningdeelArrayFieldT &delen = b->HypotheekConstructie.getHypConstructie().LeningDelen;
    return anIndex >= 0 && anIndex < delen.getCount() && delen.getItems(anIndex).Arrangement.getValue() == aCode;
}

bool HDNAanvragerPageControllerT::HeeftLeningdeelArrangement(const QString &aCode) const
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b)
        return false;
    const int aantal = b->HypotheekConstructie.getHypConstructie().LeningDelen.getCount();
    for (int i = 0; i < aantal; ++i)
        if (LeningdeelHeeftArrangement(i, aCode))
            return true;
    return false;
}

void HDNAanvragerPageControllerT::Enter(NewDossierDataT *aDossier)
{
    fDossier = aDossier;
    HDNAanvragerViewPlaneT &p = Plane();
    const bool partner = heeftPartner();
    for (const HDNAanvragerPersoonT::RijT &r : p.Partner.rijen)
        r.adapter->SetEnabled(partner);
    // A single client's page shows her column alone: a partner column that
    // can take nothing would only raise the question whom it is for.
    for (const char *groep : {"grpbxAanvrager", "grpbxWerksituatie"})
        for (QWidget *w : p.Form().Controls().partnerColumn(QString::fromLatin1(groep)))
            w->setVisible(partner);
    p.Client.Kinderaantal->SetEnabled(false);
    p.Partner.Kinderaantal->SetEnabled(false);
    // The customer segment by arrangement and message version.
    const QString a = arrangement();
    const HDNPaginaDienstenT d = fDiensten.voorWizard(Host());
    for (HDNAanvragerPersoonT *r : {&p.Client, &p.Partner}) {
        if (r == &p.Partner && !partner)
            break;
        if (a == QLatin1String("ING") && d.berichtVersie() >= 61) {
            r->Klantsegment->SetRequired(true);
            r->Klantsegment->SetAllowedValues(ValueSetT::range(0, 6));
        } else if (isSNSAanvrager(a)) {
            r->Klantsegment->SetAllowedValues({7});
            r->Klantsegment->SetRequired(false);
        } else {
            r->Klantsegment->SetRequired(false);
            r->Klantsegment->SetAllowedValues(ValueSetT::range(0, 6));
        }
    }
    TransferClient(1);
    if (partner)
        TransferPartner(1);
}

void HDNAanvragerPageControllerT::Leave()
{
    TransferClient(0);
    if (heeftPartner())
        TransferPartner(0);
}

void HDNAanvragerPageControllerT::TransferClient(int aRichting)
{
    transfer(true, aRichting);
}

void HDNAanvragerPageControllerT::TransferPartner(int aRichting)
{
    transfer(false, aRichting);
}

void HDNAanvragerPageControllerT::transfer(bool aClient, int aRichting)
{
    if (!fDossier)
        return;
    PersoonT p = persoon(aClient);
    for (const HDNAanvragerPersoonT::RijT &r : p.rij.rijen) {
        DataFieldT *f = nullptr;
        if (!r.opInkomen)
            f = p.gegevens.getFieldForPath(r.veld);
        else if (p.loon)
            f = p.loon->getFieldForPath(r.veld);
        if (auto *veld = dynamic_cast<DataSimpleFieldT *>(f))
            TransferAdapterValue(*r.adapter, *veld, std::uint8_t(aRichting));
    }
}

void HDNAanvragerPageControllerT::personeelsnummer(HDNAanvragerPersoonT &r)
{
    r.Personeelsnummer->SetRequired(!r.Klantsegment->IsEmpty() && !r.Klantsegment->GetValueName().isEmpty());
}

void HDNAanvragerPageControllerT::inkomenduur(PersoonT &p, TDateTime aVandaag)
{
    IntegerControlAdapterT &duur = *p.rij.Inkomenduur;
    // A person without an employment income has no income duration.
    if (!p.loon)
        return;
    const int soort = p.loon->SoortDienstverband.getValue();
    const bool vast = soort == 0 || soort == 2 || soort == 15 || soort == 16 || soort == 12 || soort == 9 || soort == 10;
    auto onbepaald = [&] {
        duur.SetValue(kHDNInkomenduurOnbepaald);
        duur.SetRequired(true);
        duur.SetEnabled(false);
    };
    if (vast || !p.spec.InkomenLoon.getValue()) {
        onbepaald();
        return;
    }
    const bool contract = !p.loon->ContractEindDatum.isNull();
    const bool eind = !p.loon->EindDatum.isNull();
    if (!contract && !eind) {
        onbepaald();
        return;
    }
    duur.SetValue(MonthsBetween(contract ? p.loon->ContractEindDatum.getValue() : p.loon->EindDatum.getValue(), aVandaag));
    duur.SetEnabled(true);
    duur.SetRequired(true);
}

void HDNAanvragerPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    if (!fDossier)
        return;
    const HDNPaginaDienstenT d = fDiensten.voorWizard(Host());
    const QString a = arrangement();
    const HDNPaginaContextT c = HDNPaginaContextT::van(d, a);
    // Without arrangement or lender no rule applies.
    if (const QString fout = c.fout(QStringLiteral(" onbekend"), QStringLiteral("Maatschappijcode  "),
                                    QStringLiteral(" onbekend"));
        !fout.isEmpty()) {
        ShowErrorText(fout);
        return;
    }
    const int v = c.versie;
    HDNAanvragerViewPlaneT &p = Plane();
    p.Client.HoofdAanspr->SetFocus();
    std::vector<PersoonT> mensen = personen();
    for (PersoonT &m : mensen) {
        HDNAanvragerPersoonT &r = m.rij;
        const int nationaliteit = m.gegevens.HONationaliteit.getValue();
        const int vergunning = m.gegevens.HOVerblijfsVergunning.getValue();
        r.OoitHypoGehad->SetRequired(isAanvragerArrangement(a, {"SNSR", "SNSRB", "BLG", "SNS", "SNSB", "SNSP"}));
        if (isAanvragerArrangement(a, {"NN", "NNB"})) {
            if (nationaliteit == 62) {
                r.Geboorteplaats->SetRequired(true);
                r.GeboorteLand->SetRequired(true);
            } else {
                r.Geboorteplaats->SetRequired(false);
            }
        } else {
            r.Geboorteplaats->SetRequired(false);
            r.GeboorteLand->SetRequired(false);
        }
        r.Klantsegment->SetRequired((a == QLatin1String("ING") || a == QLatin1String("SNSP")) && v >= 61);
        r.Branche->SetRequired(a == QLatin1String("ING") && v >= 61);
        const bool overwerk = v < 61 && m.loon && m.loon->getOverwerkPerJaar() > 0 && m.spec.InkomenLoon.getValue();
        r.Overwerkduur->SetEnabled(overwerk);
        r.Overwerkduur->SetRequired(overwerk);
        if (!overwerk)
            r.Overwerkduur->Clear();
        if (isSNSAanvrager(a))
            personeelsnummer(r);
        r.HDNLXSoortPartij->SetVisible(true);
        r.HDNLXBedrijfsnaam->SetVisible(true);
        r.HDNLXSoortPartij->SetRequired(true);
        r.HDNLXBedrijfsnaam->SetRequired(true);
        r.HDNLXBedrijfsnaam->SetEnabled(m.gegevens.HOHDNLXSoortPartij.getValue() == 1);
        r.NationaliteitOmschrijving->SetEnabled(nationaliteit == 35);
        if (nationaliteit == 35)
            r.NationaliteitOmschrijving->SetRequired(true);
        if (isAanvragerArrangement(a, {"UCB2", "BNPCONF", "BNPCONFV", "BNPBP"}) && v >= 61) {
            r.SoortVerblijfsVergunning->SetRequired(nationaliteit == 35);
            r.VerblijfsVergunningNummer->SetRequired(nationaliteit == 35);
        } else {
            r.SoortVerblijfsVergunning->SetRequired(false);
            r.VerblijfsVergunningNummer->SetRequired(false);
        }
        if (isDLAanvrager(a))
            r.VerblijfsVergunningNummer->SetRequired(vergunning == 1 || vergunning == 2);
        r.VerblijfsVergunningDt->SetRequired(vergunning == 2);
        inkomenduur(m, d.vandaag());
        r.Huwelijkontb->SetValue(m.spec.BijtellingAlimentatie.getValue() ||
                                 m.gegevens.HOHuwelijkOntbondenscheiding.getValue());
    }
    if (!heeftPartner()) {
        p.Partner.HDNLXBedrijfsnaam->SetEnabled(false);
        p.Partner.NationaliteitOmschrijving->SetEnabled(false);
    }
    // The graduation date of the starters' loans.
    for (const auto &[code, start] : {std::pair{"NN", "NNSTART"}, std::pair{"NNB", "NNBSTART"}})
        if (a == QLatin1String(code)) {
            if (HeeftLeningdeelArrangement(QString::fromLatin1(start))) {
                p.Client.DatumAfstudeer->SetRequired(true);
                p.Partner.DatumAfstudeer->SetRequired(heeftPartner());
            } else {
                p.Client.DatumAfstudeer->SetRequired(false);
            }
        }
    p.Client.DatumHuwelijkOntbonden->SetEnabled(p.Client.Huwelijkontb->GetValue());
    p.Partner.DatumHuwelijkOntbonden->SetEnabled(p.Partner.Huwelijkontb->GetValue());
}

void HDNAanvragerPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    const QString a = arrangement();
    for (HDNAanvragerPersoonT *r : {&Plane().Client, &Plane().Partner}) {
        if (anAdapter == r->Huwelijkontb) {
            r->DatumHuwelijkOntbonden->SetEnabled(r->Huwelijkontb->GetValue());
        } else if (anAdapter == r->HDNLXSoortPartij) {
            const bool bedrijf = aanvragerKeuze(*r->HDNLXSoortPartij) == 1;
            r->HDNLXBedrijfsnaam->SetEnabled(bedrijf);
            r->HDNLXBedrijfsnaam->SetRequired(bedrijf);
        } else if (anAdapter == r->SoortVerblijfsVergunning && isDLAanvrager(a)) {
            const int soort = aanvragerKeuze(*r->SoortVerblijfsVergunning);
            r->VerblijfsVergunningNummer->SetRequired(soort == 1 || soort == 2);
            r->VerblijfsVergunningDt->SetRequired(soort == 2);
        } else if (anAdapter == r->HoofdAanspr && isDLAanvrager(a)) {
            // These lenders lend only to jointly liable borrowers.
            if (!r->HoofdAanspr->GetValue())
                r->HoofdAanspr->SetValue(true);
        } else if (anAdapter == r->Klantsegment && isSNSAanvrager(a)) {
            personeelsnummer(*r);
        }
    }
}

bool HDNAanvragerPageControllerT::opslaanGevalideerd(bool aWaarde)
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b)
        return false;
    b->HDNgevalideerd.setValue(aWaarde);
    return fDiensten.voorWizard(Host()).opslaan();
}

QString HDNAanvragerPageControllerT::VeldVan(const ControlAdapterT &anAdapter)
{
    // Both columns share the rows' labels: the message says whose field it is.
    HDNAanvragerViewPlaneT &p = Plane();
    for (const HDNAanvragerPersoonT *persoon : {&p.Client, &p.Partner})
        for (const HDNAanvragerPersoonT::RijT &rij : persoon->rijen)
            if (rij.adapter == &anAdapter)
                return persoon == &p.Client ? QStringLiteral("de cliënt") : QStringLiteral("de partner");
    return {};
}

QString HDNAanvragerPageControllerT::VeldLabel(const ControlAdapterT &anAdapter)
{
    // The partner's controls have no label of their own: each stands in the
    // row the client's label names.
    HDNAanvragerViewPlaneT &p = Plane();
    for (size_t i = 0; i < p.Partner.rijen.size() && i < p.Client.rijen.size(); ++i)
        if (p.Partner.rijen[i].adapter == &anAdapter)
            return PlanePageControllerT::VeldLabel(*p.Client.rijen[i].adapter);
    return PlanePageControllerT::VeldLabel(anAdapter);
}

bool HDNAanvragerPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (!fDossier)
        return false;
    const HDNPaginaDienstenT d = fDiensten.voorWizard(Host());
    const QString a = arrangement();
    const HDNPaginaContextT c = HDNPaginaContextT::van(d, a);
    // Without arrangement or lender the lender's rules cannot be checked:
    // the page refuses with the activation's message.
    if (const QString fout = c.fout(QStringLiteral(" onbekend"), QStringLiteral("Maatschappijcode  "),
                                    QStringLiteral(" onbekend"));
        !fout.isEmpty()) {
        ShowErrorText(fout);
        return false;
    }
    HypotheekBerekeningItemDataT &b = *berekening();
    HDNAanvragerViewPlaneT &p = Plane();
    const bool partner = heeftPartner();
    const int soort = b.SoortScenario.getValue();
    if ((soort == 0 || soort == 1 || soort == 4) && c.verouderdProduct) {
        opslaanGevalideerd(false);
        ShowErrorText(QStringLiteral(
            "Dit is een verouderd product. HDN validatie wordt uitgezet zodat deze niet meer kan worden verzonden."));
        return false;
    }
    PersoonT client = persoon(true);
    if (partner) {
        PersoonT pp = persoon(false);
        if (pp.spec.BijtellingAlimentatie.getValue() && !p.Partner.Huwelijkontb->GetValue()) {
            ShowErrorText(QStringLiteral("Indien de partner alimentatie van ex-partner ontvangt moet de indikatie "
                                         "partner huwelijkontbonden aan staan."));
            return false;
        }
    }
    if (c.versie >= 61) {
        auto flex = [](const PersoonT &m) {
            return m.spec.InkomenLoon.getValue() && m.loon && m.loon->SoortDienstverband.getValue() == 15;
        };
        if (flex(client) || (partner && flex(persoon(false)))) {
            ShowErrorText(QStringLiteral("Deze geldverstrekker ondersteund voor HDN geen flexwerker als dienstverband."));
            return false;
        }
    }
    if (soort == 2 || soort == 3) {
        const HSKoopFieldT &koop = fDossier->HuidigeSituatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
        if (koop.Deel1.BedragBox1->getValue() > 0 && koop.HypotheekNummer.getValue().isEmpty()) {
            ShowErrorText(
                QStringLiteral("U dient in deze situatie nog het hypotheeknummer bij de huidige geldgever op te geven."));
            return false;
        }
    }
    for (const auto &[r, wie] : {std::pair{&p.Client, "cliënt"}, std::pair{&p.Partner, "partner"}}) {
        if (r == &p.Partner && !partner)
            break;
        if (r->HoofdAanspr->GetValue())
            continue;
        const QString tekst = QStringLiteral("U heeft bij de %1 niet de hoofdelijk aansprakelijk aangezet.")
                                  .arg(QString::fromUtf8(wie));
        if (isAanvragerArrangement(a, {"NN", "NNB"})) {
            ShowErrorText(tekst + QStringLiteral("\rDit is bij Nationale Nederlanden verplicht"));
            return false;
        }
        ShowErrorText(QStringLiteral("LET OP! ") + tekst);
    }
    for (const auto &[r, wie] : {std::pair{&p.Client, "cliënt"}, std::pair{&p.Partner, "partner"}}) {
        if (r == &p.Partner && !partner)
            break;
        if (r->Inkomenduur->GetEnabled() && !r->Inkomenduur->IsEmpty() && r->Inkomenduur->GetValue() < 0) {
            ShowErrorText(QStringLiteral("LET OP! Inkomenduur bij %1 is kleiner dan nul, pas einddatum "
                                         "contract/uitkering op tabblad inkomen (inkomen uit dienstverband) aan.")
                              .arg(QString::fromUtf8(wie)));
            return false;
        }
    }
    // An empty date counts as long past.
    const TDateTime vandaag = d.vandaag();
    for (const auto &[r, wie] : {std::pair{&p.Client, "cliënt"}, std::pair{&p.Partner, "partner"}}) {
        if (r == &p.Partner && !partner)
            break;
        if (!r->DatumHuwelijkOntbonden->IsEmpty() && r->DatumHuwelijkOntbonden->GetValue() > vandaag) {
            ShowErrorText(QStringLiteral("Datum ontbinding huwelijk (%1) kan niet in de toekomst liggen.")
                              .arg(QString::fromUtf8(wie)));
            return false;
        }
    }
    opslaanGevalideerd(true);
    return true;
}
