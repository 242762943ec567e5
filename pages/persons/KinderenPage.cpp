#include "pages/persons/KinderenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DateEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kMan = 0;
const ValueSetT kVerzorgenden{3, 8, 9, 10, 11, 12, 13};

// The widths of the columns, shared by the header and every row.
constexpr int kKind = 50, kAchternaam = 160, kVoorvoegsel = 90, kVoorletters = 80, kRoepnaam = 110,
              kGeslacht = 80, kDatum = 110, kVerzorgende = 140;

template <class W> W *benoemdInRij(W *aWidget, const QString &aName, int aRij)
{
    aWidget->setObjectName(aName + QString::number(aRij));
    return aWidget;
}

QString kindVeldNaam(const char *aVeld, int aRij)
{
    return QString::fromLatin1(aVeld) + QStringLiteral(" ") + QString::number(aRij);
}

} // namespace

// --- form -----------------------------------------------------------------------------------

TfrmKinderen::TfrmKinderen(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmKinderen"));
    QGroupBox *panel = referentiePanel();
    delete panel->layout();
    auto *stack = new QVBoxLayout(panel);
    stack->setSpacing(2);

    auto *kop = new QWidget(panel);
    kop->setObjectName(QStringLiteral("pnlKop"));
    auto *kopRegel = new QHBoxLayout(kop);
    kopRegel->setContentsMargins(4, 0, 4, 0);
    kopRegel->setSpacing(6);
    const std::pair<const char *, int> kolommen[] = {
        {"", kKind},          {"Achternaam", kAchternaam}, {"Voorvoegsel", kVoorvoegsel},
        {"Voorletters", kVoorletters}, {"Roepnaam", kRoepnaam}, {"Geslacht", kGeslacht},
        {"Geboortedatum", kDatum}, {"Verzorgende:", kVerzorgende}};
    for (const auto &[tekst, breedte] : kolommen) {
        auto *label = new QLabel(QString::fromUtf8(tekst), kop);
        label->setFixedWidth(breedte);
        kopRegel->addWidget(label);
    }
    kopRegel->addStretch(1);
    stack->addWidget(kop);

    // The program's own delete and add glyphs.
    const QIcon wis(QStringLiteral(":/images/glyphs/delete.svg"));
    const QIcon voegToe(QStringLiteral(":/images/glyphs/plus.svg"));
    for (int i = 0; i < kRijen; ++i) {
        const int n = i + 1;
        RijT &rij = rijen[size_t(i)];
        rij.pnlKind = benoemdInRij(new TPanel(panel), QStringLiteral("pnlKind"), n);
        auto *regel = new QHBoxLayout(rij.pnlKind);
        regel->setContentsMargins(4, 1, 4, 1);
        regel->setSpacing(6);
        auto *label = new QLabel(QStringLiteral("Kind ") + QString::number(n), rij.pnlKind);
        label->setFixedWidth(kKind);
        rij.cmbbxAchternaam = benoemdInRij(new QComboBox(rij.pnlKind), QStringLiteral("cmbbxAchternaam"), n);
        rij.cmbbxAchternaam->setEditable(true);
        rij.cmbbxAchternaam->setInsertPolicy(QComboBox::NoInsert);
        rij.cmbbxAchternaam->setFixedWidth(kAchternaam);
        rij.edttussenvoegsel = benoemdInRij(new QLineEdit(rij.pnlKind), QStringLiteral("edttussenvoegsel"), n);
        rij.edttussenvoegsel->setFixedWidth(kVoorvoegsel);
        rij.edtVoorletters = benoemdInRij(new QLineEdit(rij.pnlKind), QStringLiteral("edtVoorletters"), n);
        rij.edtVoorletters->setFixedWidth(kVoorletters);
        rij.edtRoepnaam = benoemdInRij(new QLineEdit(rij.pnlKind), QStringLiteral("edtRoepnaam"), n);
        rij.edtRoepnaam->setFixedWidth(kRoepnaam);
        rij.pnlGeslacht = benoemdInRij(new TPanel(rij.pnlKind), QStringLiteral("pnlGeslacht"), n);
        rij.pnlGeslacht->setFixedWidth(kGeslacht);
        auto *knoppen = new QHBoxLayout(rij.pnlGeslacht);
        knoppen->setContentsMargins(0, 0, 0, 0);
        rij.rbtnM = benoemdInRij(new QRadioButton(QStringLiteral("M"), rij.pnlGeslacht), QStringLiteral("rbtnM"), n);
        rij.rbtnV = benoemdInRij(new QRadioButton(QStringLiteral("V"), rij.pnlGeslacht), QStringLiteral("rbtnV"), n);
        rij.rbtnV->setChecked(true);
        knoppen->addWidget(rij.rbtnM);
        knoppen->addWidget(rij.rbtnV);
        knoppen->addStretch(1);
        rij.dtGebDatum = benoemdInRij(new TDateEdit(rij.pnlKind), QStringLiteral("dtGebDatum"), n);
        rij.dtGebDatum->setFixedWidth(kDatum);
        rij.cmbbxVerzorgende = benoemdInRij(new QComboBox(rij.pnlKind), QStringLiteral("cmbbxVerzorgende"), n);
        rij.cmbbxVerzorgende->setFixedWidth(kVerzorgende);
        rij.btnWisKind = benoemdInRij(new QPushButton(rij.pnlKind), QStringLiteral("btnWisKind"), n);
        rij.btnWisKind->setIcon(wis);
        rij.btnWisKind->setToolTip(QStringLiteral("Verwijder"));
        for (QWidget *w : std::initializer_list<QWidget *>{label, rij.cmbbxAchternaam, rij.edttussenvoegsel,
                                                           rij.edtVoorletters, rij.edtRoepnaam, rij.pnlGeslacht,
                                                           rij.dtGebDatum, rij.cmbbxVerzorgende, rij.btnWisKind})
            regel->addWidget(w);
        regel->addStretch(1);
        stack->addWidget(rij.pnlKind);
    }

    Panel2 = new TPanel(panel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *onder = new QHBoxLayout(Panel2);
    onder->setContentsMargins(4, 4, 4, 4);
    btnAdd = new QPushButton(QStringLiteral("Toevoegen"), Panel2);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setIcon(voegToe);
    onder->addWidget(btnAdd);
    onder->addStretch(1);
    stack->addWidget(Panel2);
    stack->addStretch(1);
}

// --- view -----------------------------------------------------------------------------------

KinderenViewPlaneT::KinderenViewPlaneT() : ViewPlaneT(new TfrmKinderen, true, QStringLiteral("K.1"))
{
    fForm = static_cast<TfrmKinderen *>(ViewPlaneT::Form());
    for (int i = 0; i < TfrmKinderen::kRijen; ++i) {
        const TfrmKinderen::RijT &rij = fForm->rijen[size_t(i)];
        AdaptersT &a = fRijen[size_t(i)];
        a.roepnaam = AddString(rij.edtRoepnaam);
        a.voorletters = AddString(rij.edtVoorletters);
        a.voorvoegsels = AddString(rij.edttussenvoegsel);
        a.achternaam = AddString(rij.cmbbxAchternaam);
        a.geslacht = AddControl(std::make_unique<KeuzeKnoppenAdapterT>(
            SexEnumerationT::getInstance(), rij.pnlGeslacht,
            QList<KeuzeKnoppenAdapterT::KnopT>{{0, rij.rbtnM}, {1, rij.rbtnV}}));
        a.geboortedatum = AddDate(rij.dtGebDatum);
        a.eigenaar =
            AddControl(EnumerationControlAdapterDecoratorT::make<RelatieKindTypeControlAdapterT>(
                rij.cmbbxVerzorgende, nullptr, nullptr));
        a.groep = AddContainer(rij.pnlKind);
        a.wis = AddAction(rij.btnWisKind);
    }
    fAdd = AddAction(fForm->btnAdd);
    fAddPanel = AddContainer(fForm->Panel2);
}

// --- controller -----------------------------------------------------------------------------

KinderenPageControllerT::KinderenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> KinderenPageControllerT::CreateView()
{
    auto plane = std::make_unique<KinderenViewPlaneT>();
    for (int n = 1; n <= TfrmKinderen::kRijen; ++n) {
        plane->Roepnaam(n).Highlight();
        plane->Achternaam(n).Highlight();
        plane->Geboortedatum(n).Highlight();
        plane->Voorletters(n).Highlight();
        plane->KindGroup(n).SetVisible(false);
        plane->ButtonWisKind(n).OnClick = [this, n](ControlAdapterT *) { DeleteKindClick(n); };
    }
    plane->ButtonAdd().OnClick = [this](ControlAdapterT *) { AddKind(); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void KinderenPageControllerT::LoadKinderen(AnalyseAlgemeenDataT &aHuishouden)
{
    KinderenViewPlaneT &p = Plane();
    p.Form().setPageCode(p.getPageCode() + QStringLiteral(".K"));
    p.Form().setDescription(QStringLiteral("Hier kunt u de persoongegevens van de kinderen invullen."));
    p.Form().setTitle(QStringLiteral("Kinderen"));
    fHuishouden = &aHuishouden;
    const DataIntegerFieldT &aantal = aHuishouden.ClientGegevens.HOKinderAantal;
    const int inModel = aantal.isNull() ? 0 : std::max(0, aantal.getValue());
    fAantal = std::min(inModel, int(TfrmKinderen::kRijen));
    fVerborgen = inModel - fAantal;
}

void KinderenPageControllerT::StoreKinderen(AnalyseAlgemeenDataT &aHuishouden)
{
    fHuishouden = &aHuishouden;
    KinderenArrayFieldT &lijst = aHuishouden.KinderenGegevens;
    // Children past the twelfth stay as they are, after the page's own.
    auto verborgen = fVerborgen > 0 ? lijst.takeItemsFrom(TfrmKinderen::kRijen)
                                    : std::vector<std::unique_ptr<DataObjectT>>();
    while (lijst.getCount() < fAantal)
        lijst.addNew();
    while (lijst.getCount() > fAantal)
        lijst.removeAt(lijst.getCount() - 1);
    for (int i = 0; i < fAantal; ++i)
        StoreKind(i);
    const int totaal = fAantal + std::max(fVerborgen, int(verborgen.size()));
    lijst.appendTaken(std::move(verborgen));
    aHuishouden.ClientGegevens.HOKinderAantal.setValue(totaal);
    aHuishouden.PartnerGegevens.HOKinderAantal.setValue(totaal);
    SetModified(false);
}

void KinderenPageControllerT::StoreKind(int anIndex)
{
    KinderenViewPlaneT &p = Plane();
    KindDataT &kind = fHuishouden->KinderenGegevens.getKind(anIndex);
    const int n = anIndex + 1;
    constexpr auto naarVeld = TransferDirectionT::ControlToField;
    TransferAdapterValue(p.Roepnaam(n), kind.Roepnaam, naarVeld);
    TransferAdapterValue(p.Achternaam(n), kind.Achternaam, naarVeld);
    TransferAdapterValue(p.Voorvoegsels(n), kind.Voorvoegsels, naarVeld);
    TransferAdapterValue(p.Voorletters(n), kind.Voorletters, naarVeld);
    if (p.Geboortedatum(n).IsEmpty())
        kind.GeboorteDatum.setNull();
    else
        kind.GeboorteDatum.setValue(DateOf(p.Geboortedatum(n).GetValue()));
    TransferAdapterValue(p.Geslacht(n), kind.Geslacht, naarVeld);
    TransferAdapterValue(p.eigenaar(n), kind.KindVan, naarVeld);
}

void KinderenPageControllerT::ShowKind(int anIndex)
{
    KinderenViewPlaneT &p = Plane();
    KindDataT &kind = fHuishouden->KinderenGegevens.getKind(anIndex);
    const int n = anIndex + 1;
    constexpr auto naarControl = TransferDirectionT::FieldToControl;
    TransferAdapterValue(p.Roepnaam(n), kind.Roepnaam, naarControl);
    TransferAdapterValue(p.Achternaam(n), kind.Achternaam, naarControl);
    TransferAdapterValue(p.Voorvoegsels(n), kind.Voorvoegsels, naarControl);
    TransferAdapterValue(p.Voorletters(n), kind.Voorletters, naarControl);
    if (kind.GeboorteDatum.isNull() || kind.GeboorteDatum.getValue() == 0)
        p.Geboortedatum(n).Clear();
    else
        p.Geboortedatum(n).SetValue(kind.GeboorteDatum.getValue());
    TransferAdapterValue(p.Geslacht(n), kind.Geslacht, naarControl);
    TransferAdapterValue(p.eigenaar(n), kind.KindVan, naarControl);
}

QStringList KinderenPageControllerT::Achternamen() const
{
    const QComboBox *box = const_cast<KinderenPageControllerT *>(this)->Plane().Form().rijen[0].cmbbxAchternaam;
    QStringList namen;
    for (int i = 0; i < box->count(); ++i)
        namen << box->itemText(i);
    return namen;
}

void KinderenPageControllerT::zetAchternamen(const QStringList &someNamen)
{
    for (TfrmKinderen::RijT &rij : Plane().Form().rijen) {
        const QString tekst = rij.cmbbxAchternaam->currentText();
        const QSignalBlocker stil(rij.cmbbxAchternaam);
        rij.cmbbxAchternaam->clear();
        rij.cmbbxAchternaam->addItems(someNamen);
        rij.cmbbxAchternaam->setEditText(tekst);
    }
}

bool KinderenPageControllerT::kanToevoegen() const
{
    return fAantal < TfrmKinderen::kRijen && fVerborgen == 0;
}

void KinderenPageControllerT::toonRijen()
{
    KinderenViewPlaneT &p = Plane();
    for (int n = 1; n <= TfrmKinderen::kRijen; ++n)
        p.KindGroup(n).SetVisible(n <= fAantal);
    p.ButtonAdd().SetEnabled(kanToevoegen());
}

void KinderenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    KinderenViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(QStringLiteral("Kinderen"));
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de persoongegevens van de kinderen invullen."));
    if (!fHuishouden)
        return;
    AnalyseAlgemeenDataT &h = *fHuishouden;

    QStringList namen;
    const auto voegToe = [&namen](const QString &aNaam) {
        const QString naam = aNaam.trimmed();
        if (!naam.isEmpty() && !namen.contains(naam, Qt::CaseInsensitive))
            namen << naam;
    };
    voegToe(h.ClientGegevens.Achternaam.getValue());
    voegToe(h.ClientGegevens.Geboortenaam.getValue());
    if (h.heeftPartner()) {
        voegToe(h.PartnerGegevens.Achternaam.getValue());
        voegToe(h.PartnerGegevens.Geboortenaam.getValue());
    }
    const int inLijst = std::min(fAantal, h.KinderenGegevens.getCount());
    for (int i = 0; i < inLijst; ++i)
        voegToe(h.KinderenGegevens.getKind(i).Achternaam.getValue());

    for (int n = 1; n <= TfrmKinderen::kRijen; ++n) {
        p.eigenaar(n).setAllowedValues(kVerzorgenden);
        if (n > fAantal) {
            p.KindGroup(n).SetVisible(false);
            continue;
        }
        p.KindGroup(n).SetVisible(true);
        if (n <= inLijst)
            ShowKind(n - 1);
        else
            leegRij(n);
        if (p.Geslacht(n).IsEmpty())
            p.Geslacht(n).SetValue(kMan);
    }
    zetAchternamen(namen);
    toonRijen();
    p.Roepnaam(1).SetFocus();
    SetModified(false);
}

void KinderenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    KinderenViewPlaneT &p = Plane();
    for (int n = 1; n <= TfrmKinderen::kRijen; ++n) {
        if (anAdapter == &p.Roepnaam(n)) {
            p.Roepnaam(n).SetText(CapitalizeFirst(p.Roepnaam(n).GetText()));
        } else if (anAdapter == &p.Achternaam(n)) {
            const QString naam = CapitalizeFirst(p.Achternaam(n).GetText());
            p.Achternaam(n).SetText(naam);
            QStringList namen = Achternamen();
            if (!naam.isEmpty() && !namen.contains(naam, Qt::CaseInsensitive))
                zetAchternamen(namen << naam);
        } else if (anAdapter == &p.Voorletters(n)) {
            p.Voorletters(n).SetText(MakeInitials(p.Voorletters(n).GetText()).left(12));
        } else {
            continue;
        }
        return;
    }
}

bool KinderenPageControllerT::Validate()
{
    WizardPageControllerT::Validate();
    KinderenViewPlaneT &p = Plane();
    const TDateTime vandaag = DateOf(Now());
    const auto leeg = [](SimpleDataControlAdapterT &anAdapter) {
        return anAdapter.GetEnabled() && anAdapter.IsEmpty();
    };
    for (int n = 1; n <= fAantal; ++n) {
        QString fout;
        SimpleDataControlAdapterT *waar = nullptr;
        if (leeg(p.Roepnaam(n))) {
            fout = WizardRules::Format(WizardRules::kVeldIngevuld, kindVeldNaam("Roepnaam kind", n));
            waar = &p.Roepnaam(n);
        } else if (leeg(p.Achternaam(n))) {
            fout = WizardRules::Format(WizardRules::kVeldIngevuld, kindVeldNaam("Achternaam kind", n));
            waar = &p.Achternaam(n);
        } else if (leeg(p.Geboortedatum(n))) {
            fout = WizardRules::Format(WizardRules::kVeldIngevuld, kindVeldNaam("Geboortedatum", n));
            waar = &p.Geboortedatum(n);
        } else if (p.Geboortedatum(n).GetEnabled() && DateOf(p.Geboortedatum(n).GetValue()) > vandaag) {
            fout = QStringLiteral("Geboortedatum kind") + QString::number(n) +
                   QStringLiteral(" mag niet in de toekomst liggen");
            waar = &p.Geboortedatum(n);
        } else if (leeg(p.Voorletters(n))) {
            fout = WizardRules::Format(WizardRules::kVeldIngevuld, kindVeldNaam("Voorletters", n));
            waar = &p.Voorletters(n);
        }
        p.Roepnaam(n).SetText(CapitalizeFirst(p.Roepnaam(n).GetText()));
        p.Achternaam(n).SetText(CapitalizeFirst(p.Achternaam(n).GetText()));
        p.Voorletters(n).SetText(MakeInitials(p.Voorletters(n).GetText()));
        if (waar) {
            ShowError(fout, waar);
            return false;
        }
    }
    return true;
}

void KinderenPageControllerT::leegRij(int aRij)
{
    KinderenViewPlaneT &p = Plane();
    p.Roepnaam(aRij).Clear();
    p.Voorletters(aRij).Clear();
    p.Voorvoegsels(aRij).Clear();
    p.Achternaam(aRij).Clear();
    p.Geboortedatum(aRij).Clear();
    p.Geslacht(aRij).Clear();
    p.eigenaar(aRij).Clear();
}

void KinderenPageControllerT::kopieerRij(int aVan, int aNaar)
{
    KinderenViewPlaneT &p = Plane();
    p.Roepnaam(aNaar).SetText(p.Roepnaam(aVan).GetText());
    p.Voorletters(aNaar).SetText(p.Voorletters(aVan).GetText());
    p.Voorvoegsels(aNaar).SetText(p.Voorvoegsels(aVan).GetText());
    p.Achternaam(aNaar).SetText(p.Achternaam(aVan).GetText());
    if (p.Geboortedatum(aVan).IsEmpty())
        p.Geboortedatum(aNaar).Clear();
    else
        p.Geboortedatum(aNaar).SetValue(p.Geboortedatum(aVan).GetValue());
    if (p.Geslacht(aVan).IsEmpty())
        p.Geslacht(aNaar).Clear();
    else
        p.Geslacht(aNaar).SetValue(p.Geslacht(aVan).GetValue());
    if (p.eigenaar(aVan).IsEmpty())
        p.eigenaar(aNaar).Clear();
    else
        p.eigenaar(aNaar).SetValue(p.eigenaar(aVan).GetValue());
}

void KinderenPageControllerT::AddKind()
{
    if (!kanToevoegen())
        return;
    ++fAantal;
    // A new row starts empty, even where a deleted row stood before.
    leegRij(fAantal);
    Plane().Geslacht(fAantal).SetValue(kMan);
    toonRijen();
    SetModified(true);
}

void KinderenPageControllerT::DeleteKindClick(int aRij)
{
    DeleteKind(aRij);
    toonRijen();
}

void KinderenPageControllerT::DeleteKind(int aRij)
{
    if (aRij < 1 || aRij > fAantal)
        return;
    SetModified(true);
    if (fAantal == 1 && aRij == 1) {
        leegRij(1);
        return;
    }
    for (int n = aRij; n < fAantal; ++n)
        kopieerRij(n + 1, n);
    Plane().KindGroup(fAantal).SetVisible(false);
    --fAantal;
}
