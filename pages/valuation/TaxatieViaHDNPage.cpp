#include "pages/valuation/TaxatieViaHDNPage.h"

#include "pages/valuation/TaxatieFormulier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/catalogue/PropertyEnums.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/HDNEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelTaxatie.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace TaxatieKeuze;

namespace {

using OpdrachtgeverAdapterT = EnumerationControlAdapterOfT<TaxatieOpdrachtgeverEnumerationT>;
using DoelAdapterT = EnumerationControlAdapterOfT<TaxatieDoelEnumerationT>;
using TypeAdapterT = EnumerationControlAdapterOfT<TaxatieTypeviaHDNEnumerationT>;
using StraatNaamToevAdapterT = EnumerationControlAdapterOfT<TaxatieStraatNaamToevEnumerationT>;
using VerbouwingsSpecAdapterT = EnumerationControlAdapterOfT<TaxatieVerbouwingsSpecEnumerationT>;
using MakelaarTypeAdapterT = EnumerationControlAdapterOfT<MakelaarTypeEnumerationT>;
using SleutelhouderAdapterT = EnumerationControlAdapterOfT<TaxatieSleutelhouderEnumerationT>;

const QString kKoppen[3] = {QStringLiteral("Specificatie type"), QStringLiteral("Omschrijving"),
                            QStringLiteral("Bedrag:")};

PageRowSpecT rij(const char *aCaption, PageControlKindT aKind, const char *aNaam)
{
    PageControlSpecT control{aKind, QLatin1String(aNaam)};
    if (aKind == PageControlKindT::Amount)
        control.decimals = 2;
    return {QString::fromUtf8(aCaption), control, {}, {}, {}};
}

PageGroupSpecT groep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

// Enabled and demanded, or off: disabled, not demanded and emptied.
void aanUit(SimpleDataControlAdapterT &anAdapter, bool anAan)
{
    anAdapter.SetEnabled(anAan);
    anAdapter.SetRequired(anAan);
    if (!anAan)
        anAdapter.Clear();
}

int keuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
}

bool aangevinkt(const BooleanControlAdapterT &anAdapter)
{
    return !anAdapter.IsEmpty() && anAdapter.GetValue();
}

} // namespace

const QString TaxatieViaHDNPageControllerT::kTitel = QStringLiteral("HDN Taxatie aanvraag");
const QString TaxatieViaHDNPageControllerT::kFoutTaxateur =
    QStringLiteral("Tarvo: Fout bij het ophalen recordset taxateur.\rNeem contact op met uw "
                   "helpdesk om assistentie.");
const QString TaxatieViaHDNPageControllerT::kFoutVersturen =
    QStringLiteral("Tarvo: Fout bij het aanmaken/versturen van het HDN Taxatie bericht: ");
const QString TaxatieViaHDNPageControllerT::kGelukt =
    QStringLiteral("De HDN taxatieaanvraag is met succes voor ");
const QString TaxatieViaHDNPageControllerT::kOpnieuwDocument =
    QStringLiteral("Taxatieaanvraag gereed gemaakt voor opnieuw aanvragen");

QString TaxatieViaHDNPageControllerT::Omschrijving(const QString &aTaxateur)
{
    return QStringLiteral("Hier kunt u extra gegevens invullen voor de taxatieaanvraag ") +
           aTaxateur + QStringLiteral(" via HDN.");
}

QString TaxatieViaHDNPageControllerT::OpnieuwVraag(TDateTime aVerzonden)
{
    return QStringLiteral("LET OP !  Deze taxatie is reeds op ") + DateTimeToText(aVerzonden) +
           QStringLiteral(" aangevraagd.\r") +
           QStringLiteral("Wilt u deze taxatie opnieuw aanvragen?  Druk Ja\r") +
           QStringLiteral("Wilt u deze taxatie niet opnieuw aanvragen?  Druk Nee");
}

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmTaxatieViaHDN::Spec()
{
    using K = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT verbouwing;
        verbouwing.name = QStringLiteral("grpbxVerbouwingsRijen");
        verbouwing.layout = PageGroupSpecT::LayoutT::Numbered;
        verbouwing.count = kVerbouwingsRijen;
        PageControlSpecT bedrag{K::Amount, QStringLiteral("edtTaxVerbouwbdr%1")};
        bedrag.decimals = 2;
        verbouwing.columns = {{kKoppen[0], {K::List, QStringLiteral("cmbxTaxVerbSpec%1")}, {}},
                              {kKoppen[1], {K::Text, QStringLiteral("edtTaxVerbOmsch%1")}, {}},
                              {kKoppen[2], bedrag, {}}};
        return PageFormSpecT{
            groep("grpbxAanvraag", "Gegevens Taxatie aanvraag",
                  {rij("Betalende opdrachtgever:", K::List, "cmbxTaxBetOpdrachtgever"),
                   rij("Aanvraagdatum taxatie:", K::Date, "clndrTaxAanvraagDatum"),
                   rij("Taxatie doel:", K::List, "cmbxTaxDoel"),
                   rij("Toelichting Taxatie doel:", K::Text, "edtTaxDoelOmsch"),
                   rij("Taxatie Type:", K::List, "cmbxTaxType"),
                   rij("Toelichting Taxatie type:", K::Text, "edtTaxTypeOmsch"),
                   rij("Taxatie gereed datum:", K::Date, "clndrTaxDatumGereed"),
                   rij("Spoedopdracht:", K::Check, "chckbxTaxSpoedOpdracht"),
                   rij("Benodigde executiewaarde:", K::Amount, "edtTaxExecutiewaarde"),
                   rij("Benodigde executiewaarde na verbouwing:", K::Amount,
                       "edtTaxExecutiewaardeNaVerb"),
                   rij("Benodigde VOVwaarde:", K::Amount, "edtTaxVOVwaarde"),
                   rij("Benodigde VOVwaarde na verbouwing:", K::Amount, "edtTaxVOVwaardeNaVerb"),
                   rij("Gewenst hypotheekbedrag:", K::Amount, "edtTaxHypBedrag"),
                   rij("Financier in hypotheekakte:", K::EditableList, "cmbxTaxFinancier"),
                   rij("Taxatieaanvraag voor Huidig object (anders toekomstig object):", K::Check,
                       "chckbxTaxObject"),
                   rij("Is bouwjaar taxerend object circa:", K::Check, "chckbxTaxBouwjaarCirca"),
                   rij("Straatnaamtoevoeging object:", K::List, "cmbxTaxStraatNaamToev"),
                   rij("Locatieaanduiding:", K::Text, "edtTaxLocatieAanduiding"),
                   rij("Extra toelichting bij de aanvraag", K::Memo, "memTaxHeaderTaxatie")}),
            groep("grpbxVerbouwing", "Verbouwingskostenspecificaties",
                  {rij("Verbouwingskosten opnemen:", K::Check, "chckbxTaxVerbSpecOpnemen")}),
            verbouwing,
            groep("grpbxMakelaar", "Makelaarskantoor gegevens",
                  {rij("Makelaars gegevens in aanvraag opnemen:", K::Check,
                       "chckbxTaxMakelaarOpnemen"),
                   rij("Makelaars kantoor:", K::EditableList, "cmbxTaxMakelaar"),
                   rij("Rol makelaars kantoor:", K::List, "cmbxTaxRolMakelaar")}),
            groep(
                "grpbxNotaris", "Gegevens notariskantoor",
                {rij("Gegevens notaris in aanvraag opnemen:", K::Check, "chckbxTaxNotarisOpnemen"),
                 rij("Notaris kantoor:", K::EditableList, "cmbxTaxNotaris"),
                 rij("Passeerdatum notaris:", K::Date, "clndrTaxNotarisPasseerDt")}),
            groep("grpbxSleutelhouder", "Gegevens sleutelhouder",
                  {rij("De Sleutelhouder is:", K::List, "cmbxTaxSleutelhouder"),
                   rij("Naam sleutelhouder:", K::Text, "edtTaxNaamSleutelhouder"),
                   rij("Telnr. sleutelhouder:", K::Text, "edtTaxTelNrSleutelhouder")}),
        };
    }();
    return spec;
}

TfrmTaxatieViaHDN::TfrmTaxatieViaHDN(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmTaxatieViaHDN"));
    btnAanvragen = new QPushButton(QStringLiteral(" Aanvragen "), referentiePanel());
    btnAanvragen->setObjectName(QStringLiteral("btnAanvragen"));
    if (auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout()))
        stapel->addWidget(btnAanvragen, 0, Qt::AlignLeft);
    // The maximum lengths of the texts the message carries.
    const std::pair<const char *, int> lengtes[] = {
        {"edtTaxDoelOmsch", 200},          {"edtTaxTypeOmsch", 200},
        {"edtTaxLocatieAanduiding", 200},  {"edtTaxNaamSleutelhouder", 200},
        {"edtTaxTelNrSleutelhouder", 200},
    };
    for (const auto &[naam, lengte] : lengtes)
        if (auto *edit = qobject_cast<QLineEdit *>(fControls.find(QLatin1String(naam))))
            edit->setMaxLength(lengte);
    for (int r = 1; r <= kVerbouwingsRijen; ++r)
        if (auto *edit =
                qobject_cast<QLineEdit *>(fControls.find(QStringLiteral("edtTaxVerbOmsch%1"), r)))
            edit->setMaxLength(100);
    if (auto *memo =
            qobject_cast<QPlainTextEdit *>(fControls.find(QStringLiteral("memTaxHeaderTaxatie"))))
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
            if (memo->toPlainText().size() > 500)
                memo->setPlainText(memo->toPlainText().left(500));
        });
}

// --- view ---------------------------------------------------------------------------

TaxatieViaHDNViewPlaneT::TaxatieViaHDNViewPlaneT()
    : ViewPlaneT(new TfrmTaxatieViaHDN, true, QStringLiteral("T.4"))
{
    fForm = static_cast<TfrmTaxatieViaHDN *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    auto tekst = [&](const char *aNaam) { return AddString(veld(aNaam), label(aNaam)); };
    auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    auto datum = [&](const char *aNaam) { return AddDate(veld(aNaam), label(aNaam)); };
    auto vink = [&](const char *aNaam) { return AddBoolean(veld(aNaam), label(aNaam)); };
    auto keuzeVan = [&]<class A>(const char *aNaam) -> EnumerationControlAdapterT * {
        return AddControl(
            EnumerationControlAdapterDecoratorT::make<A>(veld(aNaam), label(aNaam), nullptr));
    };

    BetOpdrachtgever = keuzeVan.operator()<OpdrachtgeverAdapterT>("cmbxTaxBetOpdrachtgever");
    AanvraagDatum = datum("clndrTaxAanvraagDatum");
    Doel = keuzeVan.operator()<DoelAdapterT>("cmbxTaxDoel");
    DoelOmsch = tekst("edtTaxDoelOmsch");
    Type = keuzeVan.operator()<TypeAdapterT>("cmbxTaxType");
    TypeOmsch = tekst("edtTaxTypeOmsch");
    DatumGereed = datum("clndrTaxDatumGereed");
    Spoed = vink("chckbxTaxSpoedOpdracht");
    Executiewaarde = bedrag("edtTaxExecutiewaarde");
    ExecutiewaardeNaVerb = bedrag("edtTaxExecutiewaardeNaVerb");
    VOVwaarde = bedrag("edtTaxVOVwaarde");
    VOVwaardeNaVerb = bedrag("edtTaxVOVwaardeNaVerb");
    HypBedrag = bedrag("edtTaxHypBedrag");
    Financier = tekst("cmbxTaxFinancier");
    Object = vink("chckbxTaxObject");
    BouwjaarCirca = vink("chckbxTaxBouwjaarCirca");
    StraatNaamToev = keuzeVan.operator()<StraatNaamToevAdapterT>("cmbxTaxStraatNaamToev");
    LocatieAanduiding = tekst("edtTaxLocatieAanduiding");
    HeaderTaxatie = tekst("memTaxHeaderTaxatie");
    VerbSpecOpnemen = vink("chckbxTaxVerbSpecOpnemen");
    for (int r = 1; r <= kVerbouwingsRijen; ++r) {
        VerbouwingRijT &rij = Verbouwing[size_t(r - 1)];
        rij.spec = AddControl(EnumerationControlAdapterDecoratorT::make<VerbouwingsSpecAdapterT>(
            c.find(QStringLiteral("cmbxTaxVerbSpec%1"), r), nullptr, nullptr));
        rij.omsch = AddString(c.find(QStringLiteral("edtTaxVerbOmsch%1"), r));
        rij.bedrag = AddFloat(c.find(QStringLiteral("edtTaxVerbouwbdr%1"), r));
    }
    if (QGroupBox *rijen = c.group(QStringLiteral("grpbxVerbouwingsRijen")))
        for (QLabel *kop : rijen->findChildren<QLabel *>())
            for (size_t k = 0; k < VerbouwingKoppen.size(); ++k)
                if (!VerbouwingKoppen[k] && kop->text() == kKoppen[k])
                    VerbouwingKoppen[k] = AddCaption(kop);
    MakelaarOpnemen = vink("chckbxTaxMakelaarOpnemen");
    Makelaar = tekst("cmbxTaxMakelaar");
    RolMakelaar = keuzeVan.operator()<MakelaarTypeAdapterT>("cmbxTaxRolMakelaar");
    NotarisOpnemen = vink("chckbxTaxNotarisOpnemen");
    Notaris = tekst("cmbxTaxNotaris");
    PasseerDt = datum("clndrTaxNotarisPasseerDt");
    Sleutelhouder = keuzeVan.operator()<SleutelhouderAdapterT>("cmbxTaxSleutelhouder");
    NaamSleutelhouder = tekst("edtTaxNaamSleutelhouder");
    TelNrSleutelhouder = tekst("edtTaxTelNrSleutelhouder");
    Aanvragen = AddAction(fForm->btnAanvragen);
}

// --- page ---------------------------------------------------------------------------

TaxatieViaHDNPageControllerT::TaxatieViaHDNPageControllerT(TaxatieDienstenT aDiensten)
    : PlanePageControllerT(kTitel, QString()), fDiensten(std::move(aDiensten))
{
}

std::unique_ptr<WizardPageViewT> TaxatieViaHDNPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<TaxatieViaHDNViewPlaneT>());
    static_cast<TaxatieViaHDNViewPlaneT &>(view->Plane()).Aanvragen->OnClick =
        [this](ControlAdapterT *) { Versturen(); };
    return view;
}

HypotheekWizardControllerT *TaxatieViaHDNPageControllerT::wizard() const
{
    return dynamic_cast<HypotheekWizardControllerT *>(Host());
}

NewDossierDataT *TaxatieViaHDNPageControllerT::dossier() const
{
    HypotheekWizardControllerT *w = wizard();
    return w && w->Storage() ? dynamic_cast<NewDossierDataT *>(w->Storage()->getObject()) : nullptr;
}

void TaxatieViaHDNPageControllerT::bewaar()
{
    if (HypotheekWizardControllerT *w = wizard())
        w->Save();
}

int TaxatieViaHDNPageControllerT::taxatieVia() const
{
    return fBerekening ? fBerekening->Taxatieaanvraag.getTaxatie().TaxatieVia.getValue() : 0;
}

void TaxatieViaHDNPageControllerT::transfer(TransferDirectionT aRichting)
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    TaxatieDataT &t = fBerekening->Taxatieaanvraag.getTaxatie();
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.BetOpdrachtgever, &t.TaxBetOpdrachtgever},
        {p.AanvraagDatum, &t.TaxAanvraagDatum},
        {p.Doel, &t.TaxDoel},
        {p.DoelOmsch, &t.TaxDoelOmsch},
        {p.Type, &t.TaxType},
        {p.TypeOmsch, &t.TaxTypeOmsch},
        {p.DatumGereed, &t.TaxDatumGereed},
        {p.Spoed, &t.TaxSpoedOpdracht},
        {p.Executiewaarde, &t.TaxExecutiewaarde},
        {p.ExecutiewaardeNaVerb, &t.TaxExecutiewaardeNaVerb},
        {p.VOVwaarde, &t.TaxVOVwaarde},
        {p.VOVwaardeNaVerb, &t.TaxVOVwaardeNaVerb},
        {p.HypBedrag, &t.TaxHypBedrag},
        {p.Financier, &t.TaxFinancier},
        {p.Object, &t.TaxObject},
        {p.BouwjaarCirca, &t.TaxBouwjaarCirca},
        {p.StraatNaamToev, &t.TaxStraatNaamToev},
        {p.LocatieAanduiding, &t.TaxLocatieAanduiding},
        {p.HeaderTaxatie, &t.TaxHeaderTaxatie},
        {p.VerbSpecOpnemen, &t.TaxVerbSpecOpnemen},
        {p.Verbouwing[0].spec, &t.TaxVerbSpec1},
        {p.Verbouwing[0].omsch, &t.TaxVerbOmsch1},
        {p.Verbouwing[0].bedrag, &t.TaxVerbouwbdr1},
        {p.Verbouwing[1].spec, &t.TaxVerbSpec2},
        {p.Verbouwing[1].omsch, &t.TaxVerbOmsch2},
        {p.Verbouwing[1].bedrag, &t.TaxVerbouwbdr2},
        {p.Verbouwing[2].spec, &t.TaxVerbSpec3},
        {p.Verbouwing[2].omsch, &t.TaxVerbOmsch3},
        {p.Verbouwing[2].bedrag, &t.TaxVerbouwbdr3},
        {p.Verbouwing[3].spec, &t.TaxVerbSpec4},
        {p.Verbouwing[3].omsch, &t.TaxVerbOmsch4},
        {p.Verbouwing[3].bedrag, &t.TaxVerbouwbdr4},
        {p.Verbouwing[4].spec, &t.TaxVerbSpec5},
        {p.Verbouwing[4].omsch, &t.TaxVerbOmsch5},
        {p.Verbouwing[4].bedrag, &t.TaxVerbouwbdr5},
        {p.MakelaarOpnemen, &t.TaxMakelaarOpnemen},
        {p.Makelaar, &t.TaxMakelaar},
        {p.RolMakelaar, &t.TaxRolMakelaar},
        {p.NotarisOpnemen, &t.TaxNotarisOpnemen},
        {p.Notaris, &t.TaxNotaris},
        {p.PasseerDt, &t.TaxNotarisPasseerDt},
        {p.Sleutelhouder, &t.TaxSleutelhouder},
        {p.NaamSleutelhouder, &t.TaxNaamSleutelhouder},
        {p.TelNrSleutelhouder, &t.TaxTelNrSleutelhouder},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, aRichting);
}

void TaxatieViaHDNPageControllerT::vulLijst(StringControlAdapterT &aLijst, const char *aNaam,
                                            const QStringList &someItems)
{
    // A text that is in the new list selects its entry; another stays as typed.
    const QString tekst = aLijst.GetText();
    aLijst.ClearItems();
    if (auto *box = Plane().Form().Controls().get<QComboBox>(QLatin1String(aNaam)))
        box->addItems(someItems);
    aLijst.ItemsChanged();
    const int at = someItems.indexOf(tekst);
    if (at >= 0)
        aLijst.SetItemIndex(at);
    else
        aLijst.SetText(tekst);
}

void TaxatieViaHDNPageControllerT::LoadFromModel(HypotheekBerekeningItemDataT &aBerekening,
                                                 HuidigeSituatieFieldT &aSituatie)
{
    fBerekening = &aBerekening;
    fSituatie = &aSituatie;
    fKantoor = fDiensten.kantoor ? fDiensten.kantoor() : std::nullopt;
    transfer(TransferDirectionT::FieldToControl);
    TaxatieViaHDNViewPlaneT &p = Plane();
    vulLijst(*p.Financier, "cmbxTaxFinancier",
             fDiensten.hdnMaatschappijen ? fDiensten.hdnMaatschappijen() : QStringList());
    vulLijst(*p.Makelaar, "cmbxTaxMakelaar", fKantoor ? fKantoor->makelaars : QStringList());
    vulLijst(*p.Notaris, "cmbxTaxNotaris", fKantoor ? fKantoor->notarissen : QStringList());
    SetModified(false);
}

void TaxatieViaHDNPageControllerT::StoreToModel()
{
    if (!fBerekening)
        return;
    transfer(TransferDirectionT::ControlToField);
    SetModified(false);
}

// --- enabling rules -------------------------------------------------------------------

void TaxatieViaHDNPageControllerT::regelVerbouwing()
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    const bool opnemen = aangevinkt(*p.VerbSpecOpnemen);
    for (CaptionControlAdapterT *kop : p.VerbouwingKoppen)
        if (kop)
            kop->SetEnabled(opnemen);
    if (!opnemen) {
        for (const auto &rij : p.Verbouwing) {
            aanUit(*rij.spec, false);
            aanUit(*rij.omsch, false);
            aanUit(*rij.bedrag, false);
        }
        return;
    }
    aanUit(*p.Verbouwing[0].spec, true);
    aanUit(*p.Verbouwing[0].bedrag, true);
}

void TaxatieViaHDNPageControllerT::regelRijen(int aVanaf)
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    if (!aangevinkt(*p.VerbSpecOpnemen))
        return;
    // A row's specification opens the next row and asks for its own amount;
    // none closes the next row and both amounts. Going on from the row that
    // changed keeps no row open behind an empty one.
    for (int k = std::max(aVanaf, 1); k < kVerbouwingsRijen; ++k) {
        const auto &rij = p.Verbouwing[size_t(k - 1)];
        const auto &volgende = p.Verbouwing[size_t(k)];
        const bool gekozen = keuze(*rij.spec) != 0;
        volgende.spec->SetEnabled(gekozen);
        if (!gekozen) {
            aanUit(*volgende.spec, false);
            aanUit(*rij.bedrag, false);
            aanUit(*volgende.bedrag, false);
        } else {
            aanUit(*rij.bedrag, true);
        }
    }
    const auto &laatste = p.Verbouwing[kVerbouwingsRijen - 1];
    const bool gekozen = laatste.spec->GetEnabled() && keuze(*laatste.spec) != 0;
    aanUit(*laatste.bedrag, gekozen);
    regelOmschrijvingen();
}

void TaxatieViaHDNPageControllerT::regelOmschrijvingen()
{
    for (const auto &rij : Plane().Verbouwing)
        aanUit(*rij.omsch, rij.spec->GetEnabled() && keuze(*rij.spec) == kSpecAnders);
}

void TaxatieViaHDNPageControllerT::regelToelichtingen()
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    aanUit(*p.DoelOmsch, keuze(*p.Doel) == kDoelAnders);
    aanUit(*p.TypeOmsch, keuze(*p.Type) == kTypeAnders);
}

void TaxatieViaHDNPageControllerT::regelMakelaarNotaris()
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    const bool makelaar = aangevinkt(*p.MakelaarOpnemen);
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.Makelaar, p.RolMakelaar}) {
        a->SetEnabled(makelaar);
        if (!makelaar)
            a->Clear();
    }
    const bool notaris = aangevinkt(*p.NotarisOpnemen);
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.Notaris, p.PasseerDt}) {
        a->SetEnabled(notaris);
        if (!notaris)
            a->Clear();
    }
}

bool TaxatieViaHDNPageControllerT::SleutelhouderGegevensNodig()
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    const int houder = keuze(*p.Sleutelhouder);
    const int betaler = keuze(*p.BetOpdrachtgever);
    const bool nodig = houder == kAnders ||
                       (houder == kClient && betaler != kClient && betaler != kBeiden) ||
                       (houder == kBeiden && betaler != kBeiden);
    if (!nodig) {
        p.NaamSleutelhouder->Clear();
        p.TelNrSleutelhouder->Clear();
    }
    return nodig;
}

void TaxatieViaHDNPageControllerT::regelSleutelhouder()
{
    TaxatieViaHDNViewPlaneT &p = Plane();
    const bool nodig = SleutelhouderGegevensNodig();
    aanUit(*p.NaamSleutelhouder, nodig);
    aanUit(*p.TelNrSleutelhouder, nodig);
}

void TaxatieViaHDNPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    TaxatieViaHDNViewPlaneT &p = Plane();
    const HDNTaxateurT *taxateur = HDNTaxateur(taxatieVia());
    p.DescriptionCaption->SetCaption(
        Omschrijving(taxateur ? QString::fromUtf8(taxateur->naam) : QString()));
    for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
             p.BetOpdrachtgever, p.Financier, p.AanvraagDatum, p.Executiewaarde, p.HypBedrag,
             p.Doel, p.Makelaar, p.RolMakelaar, p.Notaris, p.Verbouwing[0].spec,
             p.Verbouwing[0].bedrag, p.Sleutelhouder})
        a->SetRequired(true);

    regelVerbouwing();
    regelRijen(1);
    regelOmschrijvingen();
    regelToelichtingen();
    regelMakelaarNotaris();
    regelSleutelhouder();

    const bool partner = fSituatie && fSituatie->heeftPartner();
    p.BetOpdrachtgever->SetAllowedValues(
        partner ? ValueSetT{kGeen, kClient, kBeiden, kTussenpersoon, kMakelaar, kNotaris}
                : ValueSetT{kGeen, kClient, kTussenpersoon, kMakelaar, kNotaris});
    p.Sleutelhouder->SetAllowedValues(
        partner ? ValueSetT{kGeen, kClient, kBeiden, kTussenpersoon, kNotaris, kAnders}
                : ValueSetT{kGeen, kClient, kTussenpersoon, kNotaris, kAnders});
    if (!fKantoor || !fKantoor->makelaars.contains(p.Makelaar->GetText()))
        p.Makelaar->SetText(QString());
    if (!fKantoor || !fKantoor->notarissen.contains(p.Notaris->GetText()))
        p.Notaris->SetText(QString());
    SetModified(false);
}

void TaxatieViaHDNPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    TaxatieViaHDNViewPlaneT &p = Plane();
    if (anAdapter == p.VerbSpecOpnemen) {
        regelVerbouwing();
        regelOmschrijvingen();
        return;
    }
    for (int k = 1; k <= kVerbouwingsRijen; ++k)
        if (anAdapter == p.Verbouwing[size_t(k - 1)].spec) {
            regelRijen(k);
            return;
        }
    if (anAdapter == p.Doel || anAdapter == p.Type) {
        regelToelichtingen();
        return;
    }
    if (anAdapter == p.BetOpdrachtgever || anAdapter == p.Sleutelhouder) {
        const int gekozen = keuze(*static_cast<EnumerationControlAdapterT *>(anAdapter));
        if (gekozen == kMakelaar)
            p.MakelaarOpnemen->SetValue(true);
        if (gekozen == kNotaris)
            p.NotarisOpnemen->SetValue(true);
        regelMakelaarNotaris();
        regelSleutelhouder();
        return;
    }
    if (anAdapter == p.MakelaarOpnemen || anAdapter == p.NotarisOpnemen)
        regelMakelaarNotaris();
}

// --- checks ---------------------------------------------------------------------------

bool TaxatieViaHDNPageControllerT::controleerKantoor()
{
    QString melding;
    if (!fKantoor || fKantoor->bedrijfsnaam.trimmed().isEmpty())
        melding = TaxatieKantoorTeksten::kGeenNaam;
    else if (fKantoor->straatnaam.trimmed().isEmpty())
        melding = TaxatieKantoorTeksten::kGeenAdres;
    else if (fKantoor->email.trimmed().isEmpty())
        melding = TaxatieKantoorTeksten::kGeenEmail;
    if (melding.isEmpty())
        return true;
    MessageBoxEx(melding, QStringLiteral("Mededeling"), MB_OK | MB_ICONINFORMATION);
    return false;
}

bool TaxatieViaHDNPageControllerT::Validate()
{
    using namespace WizardRules;
    if (!PlanePageControllerT::Validate() || !controleerKantoor())
        return false;
    TaxatieViaHDNViewPlaneT &p = Plane();
    auto faalt = [this](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aTekst, anAdapter);
        return false;
    };
    if (keuze(*p.BetOpdrachtgever) == kGeen)
        return faalt(QStringLiteral("Er is geen betalende opdrachtgever geselecteerd."),
                     p.BetOpdrachtgever);
    if (keuze(*p.Doel) == 0)
        return faalt(QStringLiteral("Er is geen taxatiedoel geselecteerd"), p.Doel);
    if (!p.Financier->GetItems().contains(p.Financier->GetText()) ||
        p.Financier->GetText().isEmpty())
        return faalt(QStringLiteral("Er is geen geldige geldverstrekker geselecteerd."),
                     p.Financier);
    if (!CheckFloat(*p.HypBedrag, QStringLiteral("Hypotheekbedrag"), 0, kGroterDanNul) ||
        !CheckFloat(*p.Executiewaarde, QStringLiteral("Benodigde executiewaarde"), 0,
                    kGroterDanNul))
        return false;
    const bool makelaar = aangevinkt(*p.MakelaarOpnemen);
    const bool notaris = aangevinkt(*p.NotarisOpnemen);
    if (makelaar) {
        if (p.Makelaar->GetText().trimmed().isEmpty() ||
            !p.Makelaar->GetItems().contains(p.Makelaar->GetText()))
            return faalt(QStringLiteral("Er is geen makelaar geselecteerd."), p.Makelaar);
        if (keuze(*p.RolMakelaar) == 0)
            return faalt(QStringLiteral("Er is geen rol makelaar geselecteerd."), p.RolMakelaar);
    }
    if (aangevinkt(*p.VerbSpecOpnemen) && keuze(*p.Verbouwing[0].spec) == 0)
        return faalt(QStringLiteral("Er is geen verbouwing specificatie 1 geselecteerd."),
                     p.Verbouwing[0].spec);
    const int houder = keuze(*p.Sleutelhouder);
    if (houder == kMakelaar && !makelaar)
        return faalt(
            QStringLiteral("U bent verplicht om een makelaar op te voeren indien u deze bij de "
                           "sleutelhouder heeft geselecteerd."),
            p.Sleutelhouder);
    if (houder == kNotaris && !notaris)
        return faalt(
            QStringLiteral("U bent verplicht om een notaris op te voeren indien u deze bij de "
                           "sleutelhouder heeft geselecteerd."),
            p.Sleutelhouder);
    const int betaler = keuze(*p.BetOpdrachtgever);
    if (betaler == kMakelaar && !makelaar)
        return faalt(
            QStringLiteral("U bent verplicht om een makelaar op te voeren indien u deze bij de "
                           "opdrachtgever heeft geselecteerd."),
            p.BetOpdrachtgever);
    if (betaler == kNotaris && !notaris)
        return faalt(
            QStringLiteral("U bent verplicht om een notaris op te voeren indien u deze bij de "
                           "opdrachtgever heeft geselecteerd."),
            p.BetOpdrachtgever);
    return true;
}

// --- sending --------------------------------------------------------------------------

std::optional<TaxatiebureauT>
TaxatieViaHDNPageControllerT::ZoekTaxateur(const QString &aSleutel) const
{
    return fDiensten.zoekTaxateur ? fDiensten.zoekTaxateur(aSleutel) : std::nullopt;
}

TXUitkomstT TaxatieViaHDNPageControllerT::WriteTX(const TaxatiebureauT &aTaxateur)
{
    TXOpdrachtT opdracht;
    opdracht.taxateur = aTaxateur;
    opdracht.dossier = dossier();
    opdracht.berekening = fBerekening;
    if (HypotheekWizardControllerT *w = wizard()) {
        opdracht.storage = w->Storage();
        opdracht.hdnObject = w->GetHDNObject();
    }
    if (fKantoor) {
        opdracht.kantoorId = fKantoor->kantoorId;
        opdracht.hdnMap = fKantoor->hdnMap;
    }
    opdracht.melding = [this](const QString &aTekst) { ShowErrorText(aTekst); };
    BeginWait();
    TXUitkomstT uit;
    try {
        uit = fDiensten.schrijfTX ? fDiensten.schrijfTX(opdracht) : TXUitkomstT{};
    } catch (...) {
        EndWait();
        throw;
    }
    EndWait();
    return uit;
}

void TaxatieViaHDNPageControllerT::Versturen()
{
    if (!fBerekening || !CheckPage() || !Validate())
        return;
    const HDNTaxateurT *taxateur = HDNTaxateur(taxatieVia());
    const std::optional<TaxatiebureauT> bureau =
        taxateur ? ZoekTaxateur(QString::fromUtf8(taxateur->sleutel)) : std::nullopt;
    if (!bureau) {
        ShowErrorText(kFoutTaxateur);
        return;
    }
    NewDossierDataT *d = dossier();
    if (!d)
        return;
    TaxatieDataT &t = fBerekening->Taxatieaanvraag.getTaxatie();
    DataIntegerFieldT &versie = fBerekening->getScenariosVervolg().HDNTXAanvraagVersieNr;
    try {
        if (fDiensten.rapportMap)
            QDir().mkpath(QDir(fDiensten.rapportMap())
                              .filePath(d->HypotheekId.getValue() + QStringLiteral("/HDN")));
        StoreToModel();

        if (HuidigeHDNStatus(*d) == HDNStatusWaarden::kOfferteAanvraagVerstuurd ||
            t.TaxHDNStatus.getValue() == HDNStatusWaarden::kTaxatieAanvraagKlaargezet) {
            if (MessageDlgEx(OpnieuwVraag(t.TaxHDNVerzenddatum.getValue()),
                             TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel) != IDYES)
                return;
            constexpr int kGereedVoorOpnieuw = 81;
            t.TaxHDNStatus.setValue(kGereedVoorOpnieuw);
            WijzigHDNStatus(*d, kGereedVoorOpnieuw, kOpnieuwDocument);
            bewaar();
        }

        // The message's header carries the request's version and its moment
        // of sending: both set for the message, and given back when the
        // message went nowhere.
        const int vorigeVersie = versie.getValue();
        const TDateTime vorigeVerzending = t.TaxHDNVerzenddatum.getValue();
        versie.setValue(vorigeVersie + 1);
        t.TaxHDNVerzenddatum.setValue(Now());
        const TXUitkomstT uit = WriteTX(*bureau);
        if (!uit.geplaatst) {
            versie.setValue(vorigeVersie);
            t.TaxHDNVerzenddatum.setValue(vorigeVerzending);
            bewaar();
            if (!uit.tekst.isEmpty())
                ShowErrorText(uit.tekst);
            return;
        }
        t.TaxHDNStatus.setValue(HDNStatusWaarden::kTaxatieAanvraagKlaargezet);
        StoreToModel();
        bewaar();
        if (!uit.tekst.isEmpty())
            ShowErrorText(uit.tekst);

        const NTStelKantoorT kantoor{fKantoor->bedrijfsnaam, fKantoor->adresregel, fKantoor->email,
                                     fDiensten.klantnummer ? fDiensten.klantnummer() : QString()};
        if (const std::optional<NTStelTellingT> telling = TaxatieHDNTelling(taxatieVia(), kantoor);
            telling && fDiensten.tel)
            fDiensten.tel(*telling);
        ShowMessageEx(kGelukt + QString::fromUtf8(taxateur->naam) + QStringLiteral(" klaargezet."));
    } catch (const std::exception &e) {
        ShowErrorText(kFoutVersturen + QString::fromUtf8(e.what()));
    }
}
