#include "pages/clientprofile/KlantProfielPagina.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "pages/support/LayoutAfbeelding.h"
#include "pages/support/ProfielVraagTeksten.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/WizardController.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using S = KlantProfielControlSoortT;

constexpr int kTekstBreedte = 620;

// The answer enumeration of a profile field, read from a profile made once
// for that purpose (the page is built before it is given a profile).
const EnumerationT *enumeratieVan(const QString &aVeld)
{
    static const KlantProfielNewDataT *const vorm = [] {
        registerKlantProfielClasses();
        return new KlantProfielNewDataT;
    }();
    const auto *veld = dynamic_cast<const DataEnumerationFieldT *>(vorm->getFieldForPath(aVeld));
    return veld ? &veld->getEnumeration() : nullptr;
}

QString groepNaam(const KlantProfielVraagT &aVraag, int anIndex)
{
    return aVraag.nummer.isEmpty() ? QStringLiteral("grpbx") + QString::number(anIndex + 1)
                                   : QStringLiteral("grpVraag") + aVraag.nummer;
}

QString vraagLabel(const KlantProfielVraagT &aVraag)
{
    return QStringLiteral("lblVraag") + aVraag.nummer;
}

// The caption without its number: the group shows the number.
QString vraagTekst(const KlantProfielVraagT &aVraag)
{
    return aVraag.kop.mid(aVraag.kop.indexOf(QLatin1Char('.')) + 1).trimmed();
}

QList<const KlantProfielControlT *> vinkjesVan(const KlantProfielVraagT &aVraag)
{
    QList<const KlantProfielControlT *> vinkjes;
    for (const KlantProfielControlT &c : aVraag.controls)
        if (c.soort == S::Vinkje)
            vinkjes << &c;
    return vinkjes;
}

const KlantProfielControlT *eersteVan(const KlantProfielVraagT &aVraag, S aSoort)
{
    for (const KlantProfielControlT &c : aVraag.controls)
        if (c.soort == aSoort)
            return &c;
    return nullptr;
}

const KlantProfielVraagT *vraagMetNummer(const KlantProfielPaginaT &aPagina, const char *aNummer)
{
    for (const KlantProfielVraagT &v : aPagina.vragen)
        if (v.nummer == QLatin1String(aNummer))
            return &v;
    return nullptr;
}

} // namespace

// --- what every page shares ------------------------------------------------------------------

void CustomKlantProfielPageControllerT::SetProfiel(KlantProfielNewDataT *aProfiel, HuidigeSituatieDataT *aSituatie)
{
    fProfiel = aProfiel;
    fSituatie = aSituatie;
    if (aSituatie) {
        fHeeftPartner = aSituatie->heeftPartner();
        fAlleenSituatie = aSituatie->isHuidigeSituatie();
    } else {
        fHeeftPartner = aProfiel && !aProfiel->Algemeen1Vraag1.isNull() && aProfiel->Algemeen1Vraag1.getValue() != 0;
        fAlleenSituatie = false;
    }
    GetView();
    if (fProfiel)
        TransferFields(TransferDirectionT::FieldToControl);
}

void CustomKlantProfielPageControllerT::StorePage()
{
    if (!fProfiel)
        return;
    TransferFields(TransferDirectionT::ControlToField);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fProfiel, false);
    SetModified(false);
}

void CustomKlantProfielPageControllerT::VernieuwNavigatie()
{
    if (NavigatorT *navigator = GetNavigator(); navigator && fProfiel)
        navigator->Rebuild(fProfiel, false);
    if (auto *wizard = dynamic_cast<WizardControllerT *>(Host()))
        wizard->RefreshNavigation();
}

bool CustomKlantProfielPageControllerT::CheckAnswered(bool anEmpty, const QString &aVraag,
                                                      SimpleDataControlAdapterT *aControl)
{
    if (!anEmpty)
        return true;
    ShowError(ProfielVraagTeksten::NogNietBeantwoord(GetoondNummer(aVraag)), aControl);
    return false;
}

bool CustomKlantProfielPageControllerT::ConfirmContradictions(const QList<KlantProfielPaarT> &somePairs)
{
    if (somePairs.isEmpty())
        return true;
    return MessageBoxEx(KlantProfielTegenstrijdigTekst(KlantProfielGetoondePairs(fNummering, somePairs)), QString(),
                        MB_ICONWARNING | MB_YESNO) == IDYES;
}

// --- form ------------------------------------------------------------------------------------

PageFormSpecT TFrmKlantProfielNew::Spec(const KlantProfielPaginaT &aPagina)
{
    PageFormSpecT spec;
    for (int i = 0; i < aPagina.vragen.size(); ++i) {
        const KlantProfielVraagT &vraag = aPagina.vragen.at(i);
        PageGroupSpecT groep;
        groep.name = groepNaam(vraag, i);
        groep.caption = vraag.nummer.isEmpty() ? vraag.kop : vraag.nummer + QLatin1Char('.');
        if (!vraag.nummer.isEmpty())
            groep.rows << PageRowSpecT{{}, {PageControlKindT::Value, vraagLabel(vraag), kTekstBreedte}};
        for (const KlantProfielControlT &c : vraag.controls) {
            PageControlSpecT control{PageControlKindT::Text, c.naam};
            switch (c.soort) {
            case S::Keuze:
                control.kind = PageControlKindT::RadioGroup;
                break;
            case S::Vinkje:
                control.kind = PageControlKindT::Check;
                control.text = c.tekst;
                break;
            case S::Tekst:
                break;
            case S::Memo:
                control.kind = PageControlKindT::Memo;
                break;
            case S::Uitleg:
                control.kind = PageControlKindT::Value;
                control.width = kTekstBreedte;
                break;
            }
            const bool metCaption = c.soort == S::Tekst || c.soort == S::Memo;
            groep.rows << PageRowSpecT{metCaption ? c.tekst : QString(), control};
        }
        spec << groep;
    }
    if (aPagina.nummer == 9) {
        PageGroupSpecT plaatjes;
        plaatjes.name = kPlaatjesGroep;
        spec << plaatjes;
    }
    return spec;
}

TFrmKlantProfielNew::TFrmKlantProfielNew(const KlantProfielPaginaT &aPagina, QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec(aPagina)))
{
    setObjectName(QStringLiteral("FrmKlantProfielNew") + QString::number(aPagina.nummer));
    auto tekstLabel = [this](const QString &aNaam, const QString &aTekst) {
        if (auto *label = qobject_cast<QLabel *>(fControls.find(aNaam))) {
            label->setWordWrap(true);
            label->setText(aTekst);
            // The layout sizes a wrapping label by its own guess of a width,
            // which takes a text a little longer than one line for one line
            // (question 54): the label has its fixed width, and so the
            // height its lines need at that width.
            if (label->minimumWidth() == label->maximumWidth())
                label->setMinimumHeight(label->heightForWidth(label->maximumWidth()));
        }
    };
    for (const KlantProfielVraagT &vraag : aPagina.vragen) {
        if (!vraag.nummer.isEmpty())
            tekstLabel(vraagLabel(vraag), vraagTekst(vraag));
        for (const KlantProfielControlT &c : vraag.controls) {
            if (c.soort == S::Uitleg)
                tekstLabel(c.naam, c.tekst);
            if (auto *edit = qobject_cast<QLineEdit *>(fControls.find(c.naam)); edit && c.bedrag)
                connect(edit, &QLineEdit::editingFinished, edit,
                        [edit] { edit->setText(KlantProfielBedragTekst(edit->text())); });
            if (c.maxLengte <= 0)
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(fControls.find(c.naam)))
                edit->setMaxLength(c.maxLengte);
            if (auto *memo = qobject_cast<QPlainTextEdit *>(fControls.find(c.naam))) {
                const int max = c.maxLengte;
                connect(memo, &QPlainTextEdit::textChanged, memo, [memo, max] {
                    if (memo->toPlainText().size() > max)
                        memo->setPlainText(memo->toPlainText().left(max));
                });
            }
        }
    }
}

// --- view ------------------------------------------------------------------------------------

KlantProfielNewViewPlaneT::KlantProfielNewViewPlaneT(int aPagina)
    : ViewPlaneT(new TFrmKlantProfielNew(KlantProfielPagina(aPagina)), true, KlantProfielPagina(aPagina).code),
      fPagina(KlantProfielPagina(aPagina))
{
    fForm = static_cast<TFrmKlantProfielNew *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (const KlantProfielVraagT &vraag : fPagina.vragen)
        for (const KlantProfielControlT &control : vraag.controls) {
            QWidget *widget = c.find(control.naam);
            QLabel *label = c.label(control.naam);
            switch (control.soort) {
            case S::Keuze: {
                const EnumerationT *enumeratie = enumeratieVan(control.veld);
                if (!enumeratie)
                    throw ETarvoError(QStringLiteral("Het klantprofiel heeft geen antwoordveld \"%1\".").arg(control.veld));
                // The group keeps its frame, though it has no title: the
                // factory would swap an untitled group for a plain panel.
                auto keuze = std::make_unique<EnumerationControlAdapterDecoratorT>(
                    std::make_unique<RadioGroupControlAdapterT>(qobject_cast<TRadioGroup *>(widget), nullptr),
                    *enumeratie, nullptr);
                keuze->SetAllowedValues(vraag.waarden);
                fAdapters[control.naam] = AddControl(std::move(keuze));
                break;
            }
            case S::Vinkje:
                fAdapters[control.naam] = AddBoolean(widget);
                break;
            case S::Tekst:
            case S::Memo:
                fAdapters[control.naam] = AddString(widget, label);
                break;
            case S::Uitleg:
                break;
            }
        }
}

SimpleDataControlAdapterT *KlantProfielNewViewPlaneT::Adapter(const QString &aNaam) const
{
    const auto it = fAdapters.find(aNaam);
    return it == fAdapters.end() ? nullptr : it->second;
}

EnumerationControlAdapterT *KlantProfielNewViewPlaneT::Keuze(const QString &aNaam) const
{
    return dynamic_cast<EnumerationControlAdapterT *>(Adapter(aNaam));
}

BooleanControlAdapterT *KlantProfielNewViewPlaneT::Vinkje(const QString &aNaam) const
{
    return dynamic_cast<BooleanControlAdapterT *>(Adapter(aNaam));
}

StringControlAdapterT *KlantProfielNewViewPlaneT::Tekst(const QString &aNaam) const
{
    return dynamic_cast<StringControlAdapterT *>(Adapter(aNaam));
}

// --- page ------------------------------------------------------------------------------------

KlantProfielPageNewControllerT::KlantProfielPageNewControllerT(int aPagina) : fNummer(aPagina)
{
    KlantProfielPagina(aPagina); // an unknown page number fails here, not on first showing
}

std::unique_ptr<WizardPageViewT> KlantProfielPageNewControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<KlantProfielNewViewPlaneT>(fNummer));
}

void KlantProfielPageNewControllerT::TransferFields(TransferDirectionT aRichting)
{
    KlantProfielNewDataT *profiel = Profiel();
    if (!profiel)
        return;
    KlantProfielNewViewPlaneT &plane = Plane();
    for (const KlantProfielVraagT &vraag : Pagina().vragen)
        for (const KlantProfielControlT &c : vraag.controls) {
            SimpleDataControlAdapterT *adapter = plane.Adapter(c.naam);
            auto *veld = dynamic_cast<DataSimpleFieldT *>(profiel->getFieldForPath(c.veld));
            if (adapter && veld)
                TransferAdapterValue(*adapter, *veld, aRichting);
            // An amount typed before it was written with its points.
            if (auto *tekst = plane.Tekst(c.naam); tekst && c.bedrag && aRichting == TransferDirectionT::FieldToControl)
                tekst->SetText(KlantProfielBedragTekst(tekst->GetText()));
        }
    if (aRichting == TransferDirectionT::FieldToControl)
        fPartnerVolgensAntwoord = !profiel->Algemeen1Vraag1.isNull() && profiel->Algemeen1Vraag1.getValue() != 0;
    else if (fNummer == 1)
        profiel->zetBurgerlijkeStaatUitAntwoord();
}

void KlantProfielPageNewControllerT::Activate()
{
    WizardPageControllerT::Activate();
    KlantProfielNewViewPlaneT &plane = Plane();
    plane.TitleCaption->SetCaption(kKlantProfielTitel);
    plane.DescriptionCaption->SetCaption(Pagina().omschrijving);
    // Each group shows its question's number in the walk, not in the table.
    for (int i = 0; i < Pagina().vragen.size(); ++i)
        if (const KlantProfielVraagT &vraag = Pagina().vragen.at(i); !vraag.nummer.isEmpty())
            if (QGroupBox *groep = plane.Form().Controls().group(groepNaam(vraag, i)))
                groep->setTitle(GetoondNummer(vraag.nummer) + QLatin1Char('.'));
    // The texts follow the household: a single client is not asked about a
    // partner he does not have.
    for (const KlantProfielVraagT &vraag : Pagina().vragen)
        if (!vraag.nummer.isEmpty())
            if (auto *label = qobject_cast<QLabel *>(plane.Widget(vraagLabel(vraag))))
                label->setText(VraagTekstVoor(vraagTekst(vraag), HeeftPartner()));
    for (const KlantProfielVraagT &vraag : Pagina().vragen)
        for (const KlantProfielControlT &c : vraag.controls)
            if (c.soort == S::Keuze)
                plane.Keuze(c.naam)->SetAllowedValues(vraag.waarden);
    if (fNummer == 0 && Profiel())
        Profiel()->Algemeen.setValue(true);
    PasRegelsToe(nullptr);
    SetModified(false);
}

void KlantProfielPageNewControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    PasRegelsToe(anAdapter);
    // The themes decide which pages follow: they are stored at once.
    if (fNummer == 0) {
        StorePage();
        VernieuwNavigatie();
    }
}

bool KlantProfielPageNewControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (!CheckVragen())
        return false;
    return ConfirmContradictions(Tegenstrijdigheden());
}

bool KlantProfielPageNewControllerT::CheckVragen()
{
    KlantProfielNewViewPlaneT &plane = Plane();
    for (const KlantProfielVraagT &vraag : Pagina().vragen) {
        if (!vraag.verplicht)
            continue;
        if (const KlantProfielControlT *keuze = eersteVan(vraag, S::Keuze)) {
            EnumerationControlAdapterT *a = plane.Keuze(keuze->naam);
            if (a->GetEnabled() && !CheckAnswered(a->IsEmpty(), vraag.nummer, a))
                return false;
            continue;
        }
        if (const QList<const KlantProfielControlT *> vinkjes = vinkjesVan(vraag); !vinkjes.isEmpty()) {
            BooleanControlAdapterT *eerste = nullptr;
            bool aangevinkt = false;
            for (const KlantProfielControlT *c : vinkjes) {
                BooleanControlAdapterT *a = plane.Vinkje(c->naam);
                if (a->GetEnabled() && !eerste)
                    eerste = a;
                aangevinkt = aangevinkt || a->GetValue();
            }
            // Every box disabled by the page's rules: not asked.
            if (eerste && !CheckAnswered(!aangevinkt, vraag.nummer, eerste))
                return false;
            continue;
        }
        if (const KlantProfielControlT *tekst = eersteVan(vraag, S::Tekst)) {
            StringControlAdapterT *a = plane.Tekst(tekst->naam);
            if (a->GetEnabled() && !CheckAnswered(a->GetText().trimmed().isEmpty(), vraag.nummer, a))
                return false;
        }
    }
    return true;
}

std::optional<int> KlantProfielPageNewControllerT::Antwoord(const QString &aControl)
{
    EnumerationControlAdapterT *a = Plane().Keuze(aControl);
    if (!a || a->IsEmpty())
        return std::nullopt;
    return a->GetValue();
}

std::optional<int> KlantProfielPageNewControllerT::Opgeslagen(const QString &aVeld) const
{
    const KlantProfielNewDataT *profiel = Profiel();
    const auto *veld = profiel ? dynamic_cast<const DataEnumerationFieldT *>(profiel->getFieldForPath(aVeld)) : nullptr;
    if (!veld || veld->isNull())
        return std::nullopt;
    return veld->getValue();
}

QList<KlantProfielPaarT> KlantProfielPageNewControllerT::Tegenstrijdigheden()
{
    switch (fNummer) {
    case 7:
        return Tegenstrijdigheden7(Opgeslagen(QStringLiteral("DoelstellingVraag1")), Antwoord(QStringLiteral("rgpQ1")),
                                   Antwoord(QStringLiteral("rgpQ2")), Antwoord(QStringLiteral("rgpQ3")));
    case 8:
        return Tegenstrijdigheden8(Opgeslagen(QStringLiteral("RisicoVraag3")), Antwoord(QStringLiteral("rgpQ1")));
    case 16:
        return Tegenstrijdigheden16(Opgeslagen(QStringLiteral("VermogenVraag6")), Antwoord(QStringLiteral("rgpQ3")),
                                    Plane().Keuze(QStringLiteral("rgpQ3"))->GetEnabled());
    default:
        return {};
    }
}

void KlantProfielPageNewControllerT::ZetActief(const QStringList &someControls, bool anActief)
{
    for (const QString &naam : someControls)
        if (SimpleDataControlAdapterT *a = Plane().Adapter(naam))
            a->SetEnabled(anActief);
}

void KlantProfielPageNewControllerT::PasExclusiefToe(const KlantProfielVraagT &aVraag, bool aVrijgeven)
{
    const QList<const KlantProfielControlT *> controls = vinkjesVan(aVraag);
    QList<BooleanControlAdapterT *> adapters;
    QList<KlantProfielVinkjeT> vinkjes;
    int exclusief = -1;
    for (const KlantProfielControlT *c : controls) {
        if (c->naam == aVraag.exclusief)
            exclusief = int(adapters.size());
        BooleanControlAdapterT *a = Plane().Vinkje(c->naam);
        adapters << a;
        vinkjes << KlantProfielVinkjeT{a->GetValue(), a->GetEnabled()};
    }
    ::PasExclusiefToe(vinkjes, exclusief, aVrijgeven);
    for (int i = 0; i < adapters.size(); ++i) {
        if (adapters[i]->GetValue() != vinkjes[i].aan)
            adapters[i]->SetValue(vinkjes[i].aan);
        adapters[i]->SetEnabled(vinkjes[i].actief);
    }
}

void KlantProfielPageNewControllerT::PasRegelsToe(ControlAdapterT *aGewijzigd)
{
    const KlantProfielPaginaT &pagina = Pagina();
    const std::optional<int> antwoord28 = Opgeslagen(QStringLiteral("Hypotheken2Vraag10"));
    const bool kapitaal = antwoord28 != 41;
    switch (fNummer) {
    case 0: {
        const bool vrij = Profiel() && Profiel()->KlantprofielVrij.getValue();
        for (const KlantProfielControlT &c : pagina.vragen.front().controls) {
            const bool hypotheken = c.naam == QLatin1String("chkHypotheken2") || c.naam == QLatin1String("lblHypotheken2");
            const bool actief = !vrij && !(hypotheken && AlleenHuidigeSituatie());
            if (SimpleDataControlAdapterT *a = Plane().Adapter(c.naam))
                a->SetEnabled(actief);
            else if (QWidget *label = Plane().Widget(c.naam))
                label->setEnabled(actief);
        }
        break;
    }
    case 4:
        ZetActief({QStringLiteral("edt1")}, HeeftPartner());
        break;
    case 6: {
        const std::optional<int> termijn = Opgeslagen(QStringLiteral("InkomenVraag1"));
        ZetActief({QStringLiteral("rgpQ1"), QStringLiteral("edt1")},
                  fPartnerVolgensAntwoord && termijn && *termijn != 0);
        ZetActief({QStringLiteral("rgpQ2"), QStringLiteral("edt2"), QStringLiteral("edt3")}, fPartnerVolgensAntwoord);
        break;
    }
    case 11: {
        const KlantProfielVraagT &vraag23 = *vraagMetNummer(pagina, "23");
        const KlantProfielVraagT &vraag24 = *vraagMetNummer(pagina, "24");
        const std::optional<int> antwoord19 = Opgeslagen(QStringLiteral("Hypotheken2Vraag1"));
        const bool fiscaal = antwoord19 && *antwoord19 != 0;
        auto zetUit = [this](const KlantProfielVraagT &aVraag) {
            for (const KlantProfielControlT *c : vinkjesVan(aVraag)) {
                Plane().Vinkje(c->naam)->SetValue(false);
                Plane().Vinkje(c->naam)->SetEnabled(false);
            }
        };
        if (!aGewijzigd && !fiscaal)
            zetUit(vraag23);
        PasExclusiefToe(vraag23, fiscaal);
        if (Plane().Vinkje(vraag23.exclusief)->GetValue())
            zetUit(vraag24);
        else
            PasExclusiefToe(vraag24);
        break;
    }
    case 13: {
        // Without capital in investments there is no residual-debt risk to accept.
        const std::optional<int> opbouw = Antwoord(QStringLiteral("rgpQ1"));
        const bool actief = opbouw != 34 && opbouw != 41;
        ZetActief({QStringLiteral("rgpQ2")}, actief);
        if (!actief)
            Plane().Keuze(QStringLiteral("rgpQ2"))->Clear();
        break;
    }
    case 15:
        if (!aGewijzigd)
            ZetActief({QStringLiteral("rgpQ2"), QStringLiteral("rgpQ3")}, kapitaal);
        break;
    case 16:
        if (!aGewijzigd)
            ZetActief({QStringLiteral("rgpQ1"), QStringLiteral("edt1"), QStringLiteral("rgpQ2"), QStringLiteral("rgpQ3")},
                      kapitaal);
        break;
    default:
        for (const KlantProfielVraagT &vraag : pagina.vragen)
            if (!vraag.exclusief.isEmpty())
                PasExclusiefToe(vraag);
        break;
    }
}

// --- page 9 ----------------------------------------------------------------------------------

std::array<int, 3> KlantProfielNewView9PlaneT::Posities(int aGroepBreedte, const std::array<int, 3> &someBreedtes)
{
    const int ruimte = (aGroepBreedte - someBreedtes[0] - someBreedtes[1] - someBreedtes[2]) / 4;
    const int eerste = ruimte;
    const int tweede = eerste + someBreedtes[0] + ruimte;
    const int derde = tweede + someBreedtes[1] + ruimte;
    return {eerste, tweede, derde};
}

KlantProfielNewView9PlaneT::KlantProfielNewView9PlaneT(const QString &aMap) : KlantProfielNewViewPlaneT(9)
{
    for (int i = 0; i < kHypotheekVormen; ++i) {
        fBestanden << PlaatjeBestand(i);
        fPlaatjes << LayoutAfbeelding(PlaatjeBestand(i), QStringLiteral(":/klantprofiel/afbeeldingen/"), aMap);
    }
    QSize maat(180, 120);
    for (const QPixmap &plaatje : fPlaatjes)
        if (!plaatje.isNull()) {
            maat = plaatje.size();
            break;
        }
    QGroupBox *groep = Form().Controls().group(TFrmKlantProfielNew::kPlaatjesGroep);
    groep->setFixedSize(kGroepBreedte, maat.height() + 24);
    const std::array<int, 3> links = Posities(kGroepBreedte, {maat.width(), maat.width(), maat.width()});
    for (int i = 0; i < 3; ++i) {
        auto *image = new TImage(groep);
        image->setObjectName(QStringLiteral("Image0") + QString::number(i));
        image->setGeometry(links[size_t(i)], 12, maat.width(), maat.height());
        image->hide();
        fImages[size_t(i)] = image;
    }
}

KlantProfielPageNew9ControllerT::KlantProfielPageNew9ControllerT(QString aMap)
    : KlantProfielPageNewControllerT(9), fMap(std::move(aMap))
{
}

std::unique_ptr<WizardPageViewT> KlantProfielPageNew9ControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<KlantProfielNewView9PlaneT>(fMap));
}

void KlantProfielPageNew9ControllerT::PasRegelsToe(ControlAdapterT *aGewijzigd)
{
    UpdatePictures(aGewijzigd);
}

void KlantProfielPageNew9ControllerT::UpdatePictures(ControlAdapterT *aGewijzigd)
{
    KlantProfielNewView9PlaneT &plane = Plane9();
    std::array<bool, kHypotheekVormen> aan{};
    int gewijzigd = -1;
    for (int i = 0; i < kHypotheekVormen; ++i) {
        BooleanControlAdapterT *vorm = plane.Vinkje(VormNaam(i));
        aan[size_t(i)] = vorm->GetValue();
        if (vorm == aGewijzigd)
            gewijzigd = i;
    }
    const KlantProfielVormUitkomstT uitkomst = KlantProfielVormRegel(aan, gewijzigd);
    if (uitkomst.uitvinken >= 0)
        plane.Vinkje(VormNaam(uitkomst.uitvinken))->SetValue(false);
    for (int i = 0; i < 3; ++i) {
        TImage *image = plane.Image(i);
        image->hide();
        image->clear();
        image->setProperty("bestand", QString());
        if (i >= uitkomst.plaatjes.size())
            continue;
        const int plaatje = kVormPlaatje[size_t(uitkomst.plaatjes.at(i))];
        image->setProperty("bestand", plane.Bestanden().value(plaatje));
        if (!plane.Plaatjes().value(plaatje).isNull())
            image->setPixmap(plane.Plaatjes().value(plaatje));
        image->show();
    }
}

bool KlantProfielPageNew9ControllerT::CheckVragen()
{
    for (int i = 0; i < kHypotheekVormen; ++i)
        if (Plane().Vinkje(VormNaam(i))->GetValue())
            return true;
    ShowError(kMinimaalEen, Plane().Vinkje(VormNaam(0)));
    return false;
}

std::unique_ptr<KlantProfielPageNewControllerT> MaakKlantProfielPagina(int aNummer)
{
    if (aNummer == 9)
        return std::make_unique<KlantProfielPageNew9ControllerT>();
    return std::make_unique<KlantProfielPageNewControllerT>(aNummer);
}
