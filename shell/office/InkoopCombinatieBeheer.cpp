// The purchasing-combination editor of RelatieBeheer.h.

#include "shell/office/RelatieBeheer.h"

#include "core/base/Texts.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/UnsizableForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using InkEditT = QLineEdit *InkoopCombinatieControllerT::*;
using InkVeldT = const char *;

// The edits beside the name and the choice, with their fields; the contact
// person is required while editing.
struct InkoopVeldT
{
    InkEditT edit;
    InkVeldT veld;
    const char *naam;
    const char *label;
};

const InkoopVeldT kInkoopVelden[] = {
    {&InkoopCombinatieControllerT::edtInkComContactpersoon, "InkComContactPersoon",
     "edtInkComContactpersoon", "Contactpersoon:"},
    {&InkoopCombinatieControllerT::edtInkComStraatnaam, "InkComStraatnaam",
     "edtInkComStraatnaam", "Straatnaam:"},
    {&InkoopCombinatieControllerT::edtInkComHuisnummer, "InkComHuisnummer",
     "edtInkComHuisnummer", "Huisnummer:"},
    {&InkoopCombinatieControllerT::edtInkComHuisnummerToevoeging, "InkComHuisnummertoevoeging",
     "edtInkComHuisnummerToevoeging", "Toevoeging:"},
    {&InkoopCombinatieControllerT::edtInkComPostcode, "InkComPostcode", "edtInkComPostcode",
     "Postcode:"},
    {&InkoopCombinatieControllerT::edtInkComPlaatsNaam, "InkComPlaatsnaam",
     "edtInkComPlaatsNaam", "Plaatsnaam:"},
    {&InkoopCombinatieControllerT::edtInkComTelefoonWerk, "InkComTelefoonWerk",
     "edtInkComTelefoonWerk", "Telefoon werk:"},
    {&InkoopCombinatieControllerT::edtInkComTelefoonMobiel, "InkComTelefoonMobiel",
     "edtInkComTelefoonMobiel", "Telefoon mobiel:"},
    {&InkoopCombinatieControllerT::edtInkComFax, "InkComFax", "edtInkComFax", "Faxnummer:"},
    {&InkoopCombinatieControllerT::edtInkComEmail, "InkComEmail", "edtInkComEmail",
     "E-mailadres:"},
    {&InkoopCombinatieControllerT::edtInkComHDNnummer, "InkComHDNnummer",
     "edtInkComHDNnummer", "HDNNummer:"},
};

QPushButton *inkKnop(QWidget *aForm, const QString &aCaption, const char *aNaam)
{
    auto *b = new QPushButton(aCaption, aForm);
    b->setObjectName(QLatin1String(aNaam));
    b->setAutoDefault(false);
    return b;
}

DataStringFieldT &inkVeld(const InkoopCombinatieDataT &anItem, InkVeldT aVeld)
{
    return *static_cast<DataStringFieldT *>(anItem.getFieldForPath(QLatin1String(aVeld)));
}

bool inkVraagJa(const QString &aTekst, const QString &aTitel = QString())
{
    if (aTitel.isEmpty())
        return MessageDlgEx(aTekst, TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDYES;
    return MessageBoxEx(aTekst, aTitel, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

InkoopCombinatieControllerT::InkoopCombinatieControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent)
    : fDiensten(std::move(aDiensten)), fForm(std::make_unique<TUnsizableForm>(aParent))
{
    bouwForm();
}

InkoopCombinatieControllerT::~InkoopCombinatieControllerT() = default;

void InkoopCombinatieControllerT::bouwForm()
{
    TUnsizableForm *f = fForm.get();
    f->setObjectName(QStringLiteral("TInkoopCombinatie"));
    f->setWindowTitle(QStringLiteral("Toewijzen en wijzigen van HDN inkoopcombinaties"));
    auto *hoofd = new QHBoxLayout(f);
    auto *links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Overzicht geselecteerde Inkoopcombinaties"), f));
    lstbxInkComSelecteren = new QListWidget(f);
    lstbxInkComSelecteren->setObjectName(QStringLiteral("lstbxInkComSelecteren"));
    links->addWidget(lstbxInkComSelecteren, 1);
    btnToewijzen = inkKnop(f, QStringLiteral("&Toewijzen"), "btnToewijzen");
    btnWijzigen = inkKnop(f, QStringLiteral("&Wijzigen"), "btnWijzigen");
    btnVerwijderen = inkKnop(f, QStringLiteral("&Verwijderen"), "btnVerwijderen");
    for (QPushButton *b : {btnToewijzen, btnWijzigen, btnVerwijderen})
        links->addWidget(b);
    hoofd->addLayout(links, 1);

    auto *rechts = new QVBoxLayout;
    auto *velden = new QFormLayout;
    cmbxInkComMogelijk = new QComboBox(f);
    cmbxInkComMogelijk->setObjectName(QStringLiteral("cmbxInkComMogelijk"));
    cmbxInkComMogelijk->addItems({QString(), QStringLiteral("Ja"), QStringLiteral("Nee")});
    velden->addRow(QStringLiteral("Aanvraag bij inkoopcombinatie mogelijk"), cmbxInkComMogelijk);
    cmbxInkComBedrijfsNaam = new QComboBox(f);
    cmbxInkComBedrijfsNaam->setObjectName(QStringLiteral("cmbxInkComBedrijfsNaam"));
    velden->addRow(QStringLiteral("Inkoopcombinatie"), cmbxInkComBedrijfsNaam);
    for (const InkoopVeldT &veld : kInkoopVelden) {
        auto *e = new QLineEdit(f);
        e->setObjectName(QLatin1String(veld.naam));
        this->*veld.edit = e;
        velden->addRow(QString::fromUtf8(veld.label), e);
    }
    edtInkComHuisnummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), edtInkComHuisnummer));
    edtInkComHDNnummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edtInkComHDNnummer));
    rechts->addLayout(velden);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    btnBewaren = inkKnop(f, QStringLiteral("Bewaren"), "btnBewaren");
    btnSluiten = inkKnop(f, QStringLiteral("Sluiten"), "btnSluiten");
    knoppen->addWidget(btnBewaren);
    knoppen->addWidget(btnSluiten);
    rechts->addLayout(knoppen);
    hoofd->addLayout(rechts, 2);
}

bool InkoopCombinatieControllerT::openen(const QString &aKantoorId)
{
    fKantoor = fDiensten.opslag ? fDiensten.opslag->kantoor(aKantoorId) : nullptr;
    if (!fKantoor)
        return false;
    fSelectie = -1;
    fNieuw = false;
    InkoopCombinatiesArrayT &lijst = fKantoor->getInkoopCombinaties();
    fVult = true;
    cmbxInkComBedrijfsNaam->clear();
    for (int i = 0; i < lijst.getCount(); ++i)
        cmbxInkComBedrijfsNaam->addItem(lijst.getInkoopCombinatie(i).InkComBedrijfsNaam.getValue());
    cmbxInkComBedrijfsNaam->setCurrentIndex(-1);
    fVult = false;
    vulLijst();
    QObject::connect(btnToewijzen, &QPushButton::clicked, fForm.get(), [this] { toewijzenClick(); });
    QObject::connect(btnWijzigen, &QPushButton::clicked, fForm.get(), [this] { wijzigenClick(); });
    QObject::connect(btnVerwijderen, &QPushButton::clicked, fForm.get(), [this] { verwijderenClick(); });
    QObject::connect(btnBewaren, &QPushButton::clicked, fForm.get(), [this] { bewarenClick(); });
    QObject::connect(btnSluiten, &QPushButton::clicked, fForm.get(), [this] { sluitenClick(); });
    QObject::connect(lstbxInkComSelecteren, &QListWidget::itemClicked, fForm.get(),
                     [this](QListWidgetItem *anItem) { lijstKlik(lstbxInkComSelecteren->row(anItem)); });
    QObject::connect(cmbxInkComMogelijk, &QComboBox::currentIndexChanged, fForm.get(), [this] { mogelijkGewijzigd(); });
    QObject::connect(cmbxInkComBedrijfsNaam, &QComboBox::currentIndexChanged, fForm.get(), [this] { naamGewijzigd(); });
    // Looked up once postcode and number are left, never while typed: a
    // question would take the keys typed next.
    fPostcodeMelding =
        KoppelPostcodeRegel({edtInkComPostcode, edtInkComHuisnummer, edtInkComStraatnaam, edtInkComPlaatsNaam},
                            fDiensten.zoekPostcodeAdres, [this] { return cmbxInkComBedrijfsNaam->isEnabled(); });
    zetBewerkbaar(false);
    cmbxInkComMogelijk->setEnabled(false);
    ZetVerplichtKleur(cmbxInkComMogelijk, false);
    btnBewaren->setEnabled(false);
    btnWijzigen->setEnabled(false);
    btnVerwijderen->setEnabled(false);
    btnVerwijderen->setVisible(false);
    GetFormRunner().run(*fForm);
    return true;
}

void InkoopCombinatieControllerT::vulLijst()
{
    lstbxInkComSelecteren->clear();
    InkoopCombinatiesArrayT &lijst = fKantoor->getInkoopCombinaties();
    for (int i = 0; i < lijst.getCount(); ++i) {
        const InkoopCombinatieDataT &item = lijst.getInkoopCombinatie(i);
        if (item.InkComMogelijk.isJa())
            lstbxInkComSelecteren->addItem(item.InkComBedrijfsNaam.getValue());
    }
    if (fSelectie >= lstbxInkComSelecteren->count())
        fSelectie = -1;
}

int InkoopCombinatieControllerT::zoek(const QString &aNaam, bool aLaatste) const
{
    InkoopCombinatiesArrayT &lijst = fKantoor->getInkoopCombinaties();
    int gevonden = -1;
    for (int i = 0; i < lijst.getCount(); ++i) {
        if (lijst.getInkoopCombinatie(i).InkComBedrijfsNaam.getValue() == aNaam) {
            gevonden = i;
            if (!aLaatste)
                break;
        }
    }
    return gevonden;
}

void InkoopCombinatieControllerT::zetBewerkbaar(bool anAan)
{
    cmbxInkComBedrijfsNaam->setEnabled(anAan);
    ZetVerplichtKleur(cmbxInkComBedrijfsNaam, anAan);
    for (const InkoopVeldT &veld : kInkoopVelden) {
        QLineEdit *e = this->*veld.edit;
        e->setEnabled(anAan);
        ZetVerplichtKleur(e, anAan && e == edtInkComContactpersoon);
    }
}

void InkoopCombinatieControllerT::leegEdits()
{
    fVult = true;
    for (const InkoopVeldT &veld : kInkoopVelden)
        (this->*veld.edit)->clear();
    cmbxInkComBedrijfsNaam->setCurrentIndex(-1);
    cmbxInkComMogelijk->setCurrentIndex(0);
    if (fPostcodeMelding)
        fPostcodeMelding->Wis();
    fVult = false;
}

void InkoopCombinatieControllerT::toon(int aRij)
{
    const int index = zoek(lstbxInkComSelecteren->item(aRij)->text(), false);
    if (index < 0)
        return;
    const InkoopCombinatieDataT &item = fKantoor->getInkoopCombinaties().getInkoopCombinatie(index);
    if (fPostcodeMelding)
        fPostcodeMelding->Wis();
    fVult = true;
    for (const InkoopVeldT &veld : kInkoopVelden)
        (this->*veld.edit)->setText(inkVeld(item, veld.veld).getValue());
    const int mogelijk = item.InkComMogelijk.getValue();
    cmbxInkComMogelijk->setCurrentIndex(mogelijk >= 0 && mogelijk < cmbxInkComMogelijk->count() ? mogelijk : 0);
    cmbxInkComBedrijfsNaam->setCurrentIndex(index);
    fVult = false;
}

void InkoopCombinatieControllerT::toewijzenClick()
{
    if (fSelectie >= 0) {
        if (!inkVraagJa(RelatieTeksten::kInkComToegewezen))
            return;
        fSelectie = -1;
        lstbxInkComSelecteren->clearSelection();
    }
    leegEdits();
    cmbxInkComMogelijk->setEnabled(true);
    ZetVerplichtKleur(cmbxInkComMogelijk, true);
    zetBewerkbaar(false);
    fNieuw = true;
    btnVerwijderen->setEnabled(false);
    btnWijzigen->setEnabled(false);
}

void InkoopCombinatieControllerT::mogelijkGewijzigd()
{
    if (fVult || !cmbxInkComMogelijk->isEnabled())
        return;
    zetBewerkbaar(cmbxInkComMogelijk->currentText() == QLatin1String("Ja"));
    btnBewaren->setEnabled(true);
}

void InkoopCombinatieControllerT::naamGewijzigd()
{
    if (fVult || !fNieuw)
        return;
    const int index = zoek(cmbxInkComBedrijfsNaam->currentText(), true);
    if (index >= 0) {
        // The combination's stored data come back with it: a combination
        // removed before is assigned again as it was.
        const InkoopCombinatieDataT &item = fKantoor->getInkoopCombinaties().getInkoopCombinatie(index);
        fVult = true;
        for (const InkoopVeldT &veld : kInkoopVelden)
            (this->*veld.edit)->setText(inkVeld(item, veld.veld).getValue());
        fVult = false;
    }
    vulLijst();
}

void InkoopCombinatieControllerT::lijstKlik(int aRij)
{
    if (fNieuw && inkVraagJa(RelatieTeksten::kInkComAnnuleren))
        fNieuw = false;
    if (fNieuw || aRij < 0 || aRij >= lstbxInkComSelecteren->count())
        return;
    fSelectie = aRij;
    btnWijzigen->setEnabled(true);
    btnVerwijderen->setEnabled(true);
    btnVerwijderen->setVisible(true);
    btnBewaren->setEnabled(true);
    toon(aRij);
    zetBewerkbaar(false);
    cmbxInkComMogelijk->setEnabled(false);
    ZetVerplichtKleur(cmbxInkComMogelijk, false);
}

void InkoopCombinatieControllerT::wijzigenClick()
{
    if (fSelectie < 0) {
        ShowMessageEx(RelatieTeksten::kInkComSelecteren);
        return;
    }
    zetBewerkbaar(true);
    cmbxInkComMogelijk->setEnabled(true);
    ZetVerplichtKleur(cmbxInkComMogelijk, false);
    btnBewaren->setEnabled(true);
    fNieuw = false;
}

bool InkoopCombinatieControllerT::controleer()
{
    if (cmbxInkComBedrijfsNaam->isEnabled() && cmbxInkComBedrijfsNaam->currentText().trimmed().isEmpty()) {
        ShowMessageEx(RelatieTeksten::kGeenBedrijfsnaam);
        return false;
    }
    if (cmbxInkComMogelijk->isEnabled() && cmbxInkComMogelijk->currentIndex() <= 0) {
        ShowMessageEx(RelatieTeksten::kGeenKeuzeMogelijk);
        return false;
    }
    if (fDiensten.controleerHuisnummer
        && !fDiensten.controleerHuisnummer(edtInkComPostcode->text(), edtInkComHuisnummer->text(),
                                           RelatieTeksten::kVanUwKantoor))
        return false;
    if (!IsGeldigRelatieEmail(edtInkComEmail->text().trimmed())) {
        ShowMessageEx(RelatieTeksten::kOngeldigEmail);
        return false;
    }
    if (edtInkComHDNnummer->text().trimmed().size() != 6) {
        ShowMessageEx(RelatieTeksten::kHDNnummer);
        return false;
    }
    return true;
}

bool InkoopCombinatieControllerT::bewaar()
{
    if (!controleer())
        return false;
    // Only a combination of the table is ever written; a name that matches
    // none stores nothing.
    const int index = zoek(cmbxInkComBedrijfsNaam->currentText(), true);
    if (index < 0)
        return false;
    InkoopCombinatieDataT &item = fKantoor->getInkoopCombinaties().getInkoopCombinatie(index);
    item.InkComMogelijk.setValue(cmbxInkComMogelijk->currentText() == QLatin1String("Ja") ? 1 : 0);
    for (const InkoopVeldT &veld : kInkoopVelden) {
        const QString tekst = (this->*veld.edit)->text();
        inkVeld(item, veld.veld).setValue(veld.edit == &InkoopCombinatieControllerT::edtInkComContactpersoon
                                       ? CapitalizeFirst(tekst)
                                       : tekst);
    }
    item.InkComBedrijfsNaam.setValue(CapitalizeFirst(item.InkComBedrijfsNaam.getValue()));
    fKantoor->getInkoopCombinaties().update(item);
    vulLijst();
    return true;
}

void InkoopCombinatieControllerT::bewarenClick()
{
    if (!bewaar())
        return;
    fNieuw = false;
    zetBewerkbaar(false);
    cmbxInkComMogelijk->setEnabled(false);
    ZetVerplichtKleur(cmbxInkComMogelijk, false);
}

void InkoopCombinatieControllerT::verwijderenClick()
{
    if (fSelectie < 0) {
        ShowMessageEx(RelatieTeksten::kInkComSelecteren);
        return;
    }
    if (!inkVraagJa(RelatieTeksten::kVerwijderen, RelatieTeksten::kBevestiging))
        return;
    const int index = zoek(cmbxInkComBedrijfsNaam->currentText(), false);
    if (index >= 0) {
        InkoopCombinatieDataT &item = fKantoor->getInkoopCombinaties().getInkoopCombinatie(index);
        item.InkComMogelijk.setValue(0);
        fKantoor->getInkoopCombinaties().update(item);
    }
    leegEdits();
    fSelectie = -1;
    vulLijst();
}

void InkoopCombinatieControllerT::sluitenClick()
{
    if (fNieuw && inkVraagJa(RelatieTeksten::kInkComOpslaan) && !bewaar())
        return;
    fNieuw = false;
    fForm->accept();
}
