#include "shell/office/RelatieBeheer.h"
#include "ui/controls/MaskerCursor.h"

#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/UnsizableForm.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// ---- shared --------------------------------------------------------------------------------

void ZetVerplichtKleur(QWidget *aWidget, bool aVerplicht)
{
    QPalette palet = aWidget->palette();
    if (!aWidget->isEnabled()) {
        palet.setColor(QPalette::Base, palet.color(QPalette::Button));
    } else if (aVerplicht) {
        const quint32 bgr = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
        palet.setColor(QPalette::Base, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    } else {
        palet.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    }
    aWidget->setPalette(palet);
    aWidget->setProperty("verplicht", aVerplicht && aWidget->isEnabled());
}

bool IsGeldigRelatieEmail(const QString &anEmail)
{
    if (anEmail.isEmpty())
        return true;
    const qsizetype at = anEmail.indexOf(QLatin1Char('@'));
    return at > 0 && anEmail.mid(at, 200).contains(QLatin1Char('.'));
}

namespace {

QLineEdit *cijfers(QLineEdit *anEdit, int aCijfers)
{
    anEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(aCijfers)), anEdit));
    return anEdit;
}

// ---- the person-and-address fields ----

enum class RelatieVeldSoortT { Tekst, Naam, Huisnummer, Postcode, Notarisnummer };

struct RelatieVeldT
{
    const char *edit;  // after the form's edit prefix
    const char *label;
    const char *veld;  // after the kind's field prefix
    bool verplicht;
    RelatieVeldSoortT soort = RelatieVeldSoortT::Tekst;
};

using S = RelatieVeldSoortT;
// In the order of the form; the gender and the birth date sit after the initials.
const RelatieVeldT kRelatieVelden[] = {
    {"Bedrijfsnaam", "Bedrijfsnaam:", "BedrijfsNaam", true, S::Naam},
    {"Notarisnummer", "Notarisnummer:", "Notarisnummer", true, S::Notarisnummer},
    {"Achternaam", "Achternaam:", "AchterNaam", true, S::Naam},
    {"Voornaam", "Voornaam:", "VoorNaam", false, S::Naam},
    {"Tussenvoegsels", "Tussenvoegsel:", "TussenVoegsels", false, S::Naam},
    {"GeboorteAchternaam", "Geb. Achternaam:", "GeboorteAchternaam", false, S::Naam},
    {"GeboorteTussenvoegsel", "Geb.Tussenvoegsel:", "GeboorteTussenvoegsel", false, S::Naam},
    {"Voorletters", "Voorletters:", "Voorletters", true, S::Naam},
    {"Straatnaam", "Straatnaam:", "Straatnaam", true},
    {"Huisnummer", "Huisnummer:", "Huisnummer", true, S::Huisnummer},
    {"HuisnummerToevoeging", "", "Huisnummertoevoeging", false},
    {"Postcode", "Postcode:", "Postcode", true, S::Postcode},
    {"Locatieaanduiding", "Locatie aanduiding:", "Locatieaanduiding", false},
    {"PlaatsNaam", "Plaatsnaam:", "Plaatsnaam", true},
    {"Rekeningnummer", "Rekeningnummer:", "Rekeningnummer", false},
    {"TelefoonPrive", "Telefoon privé:", "TelefoonPrive", false},
    {"TelefoonWerk", "Telefoon werk:", "TelefoonWerk", true},
    {"TelefoonMobiel", "Telefoon mobiel:", "TelefoonMobiel", false},
    {"Fax", "Faxnummer:", "Fax", false},
    {"Email", "E-mailadres:", "Email", false},
};

const RelatieSoortT kMakelaar{
    "TMakelaar",
    QStringLiteral("Toevoegen en wijzigen van makelaars"),
    "lstbxmakelaarsSelecteren",
    "edtmak",
    "clndrmakGeboorteDatum",
    "Mak",
    false,
    false,
    QStringLiteral("U dient eerst een Makelaar te selecteren."),
    QStringLiteral("Wilt u het invoeren van de nieuwe makelaar annuleren? "),
    QStringLiteral("Wilt u de nieuwe Makelaar opslaan?"),
};

const RelatieSoortT kNotaris{
    "TNotaris",
    QStringLiteral("Toevoegen en wijzigen van notarissen"),
    "lstbxNotarissenSelecteren",
    "edtNot",
    "clndrNotGeboorteDatum",
    "",
    true,
    true,
    QStringLiteral("U dient eerst een Notaris te selecteren."),
    QStringLiteral("Wilt u het invoeren van de nieuwe notaris annuleren? "),
    QStringLiteral("Wilt u de nieuwe notaris opslaan?"),
};

// 1 January 1899, the date a new entry starts with.
const TDateTime kStartGeboortedatum = -363;

// The field's text as the model writes it; empty when null.
QString veldTekst(const DataObjectT &anItem, const QString &aVeld)
{
    const auto *field = dynamic_cast<const DataSimpleFieldT *>(anItem.getFieldForPath(aVeld));
    return field ? field->getValueAsText().toText().value_or(QString()) : QString();
}

bool vraagJa(const QString &aTekst, const QString &aTitel = QString())
{
    if (aTitel.isEmpty())
        return MessageDlgEx(aTekst, TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDYES;
    return MessageBoxEx(aTekst, aTitel, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

QPushButton *knop(QWidget *aForm, const QString &aCaption, const char *aNaam)
{
    auto *b = new QPushButton(aCaption, aForm);
    b->setObjectName(QLatin1String(aNaam));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The list of one kind, as the editor uses it.
class RelatieLijstT
{
public:
    virtual ~RelatieLijstT() = default;
    virtual int aantal() = 0;
    virtual DataObjectT &item(int anIndex) = 0;
    virtual std::unique_ptr<DataObjectT> nieuw() = 0;
    virtual DataObjectT &voegToe(std::unique_ptr<DataObjectT> anItem) = 0;
    virtual void werkBij(DataObjectT &anItem) = 0;
    virtual void verwijder(DataObjectT &anItem) = 0;
};

namespace {

template <class Lijst, class Item>
class RelatieLijstVanT : public RelatieLijstT
{
public:
    explicit RelatieLijstVanT(Lijst &aLijst) : fLijst(aLijst) {}
    int aantal() override { return fLijst.getCount(); }
    DataObjectT &item(int anIndex) override { return fLijst.getItem(anIndex); }
    std::unique_ptr<DataObjectT> nieuw() override { return std::make_unique<Item>(); }
    DataObjectT &voegToe(std::unique_ptr<DataObjectT> anItem) override
    {
        return fLijst.add(std::unique_ptr<Item>(static_cast<Item *>(anItem.release())));
    }
    void werkBij(DataObjectT &anItem) override { fLijst.update(static_cast<Item &>(anItem)); }
    void verwijder(DataObjectT &anItem) override { fLijst.remove(static_cast<Item &>(anItem)); }

private:
    Lijst &fLijst;
};

} // namespace

// ---- estate agents and notaries ------------------------------------------------------------

RelatieControllerT::RelatieControllerT(const RelatieSoortT &aSoort, KantoorBeheerDienstenT aDiensten,
                                       QWidget *aParent)
    : fSoort(aSoort), fDiensten(std::move(aDiensten)), fForm(std::make_unique<TUnsizableForm>(aParent))
{
    bouwForm();
}

RelatieControllerT::~RelatieControllerT() = default;

void RelatieControllerT::bouwForm()
{
    TUnsizableForm *f = fForm.get();
    f->setObjectName(QLatin1String(fSoort.formNaam));
    f->setWindowTitle(fSoort.titel);
    auto *hoofd = new QHBoxLayout(f);
    auto *links = new QVBoxLayout;
    lijst = new QListWidget(f);
    lijst->setObjectName(QLatin1String(fSoort.lijstNaam));
    links->addWidget(lijst, 1);
    btnNieuw = knop(f, QStringLiteral("&Nieuw"), "btnNieuw");
    btnWijzigen = knop(f, QStringLiteral("&Wijzigen"), "btnWijzigen");
    btnVerwijderen = knop(f, QStringLiteral("&Verwijderen"), "btnVerwijderen");
    for (QPushButton *b : {btnNieuw, btnWijzigen, btnVerwijderen})
        links->addWidget(b);
    hoofd->addLayout(links, 1);

    auto *rechts = new QVBoxLayout;
    auto *velden = new QFormLayout;
    for (const RelatieVeldT &veld : kRelatieVelden) {
        if (veld.soort == S::Notarisnummer && !fSoort.metNotarisnummer)
            continue;
        auto *e = new QLineEdit(f);
        e->setObjectName(QLatin1String(fSoort.editVoorvoegsel) + QLatin1String(veld.edit));
        if (veld.soort == S::Huisnummer)
            cijfers(e, 5);
        else if (veld.soort == S::Notarisnummer)
            cijfers(e, 6);
        else if (veld.soort == S::Postcode) {
            e->setInputMask(QStringLiteral("9999 >AA;_"));
            BeginBijEersteLegePlek(e);
        }
        velden->addRow(QString::fromUtf8(veld.label), e);
        if (qstrcmp(veld.edit, "Voorletters") == 0) {
            auto *geslacht = new QWidget(f);
            auto *rij = new QHBoxLayout(geslacht);
            rij->setContentsMargins(0, 0, 0, 0);
            rdbtnMan = new QRadioButton(QStringLiteral("Man"), geslacht);
            rdbtnMan->setObjectName(QStringLiteral("rdbtnMan"));
            rdbtnVrouw = new QRadioButton(QStringLiteral("Vrouw"), geslacht);
            rdbtnVrouw->setObjectName(QStringLiteral("rdbtnVrouw"));
            rij->addWidget(rdbtnMan);
            rij->addWidget(rdbtnVrouw);
            rij->addStretch(1);
            velden->addRow(QStringLiteral("Geslacht:"), geslacht);
            fDatum = new QDateEdit(f);
            fDatum->setObjectName(QLatin1String(fSoort.datumNaam));
            fDatum->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
            fDatum->setMinimumDate(QDate(1800, 1, 1));
            fDatum->setCalendarPopup(true);
            velden->addRow(QStringLiteral("Datum geboorte:"), fDatum);
        }
    }
    rechts->addLayout(velden);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    btnBewaren = knop(f, QStringLiteral("Bewaren"), "btnBewaren");
    btnSluiten = knop(f, QStringLiteral("Sluiten"), "btnSluiten");
    knoppen->addWidget(btnBewaren);
    knoppen->addWidget(btnSluiten);
    rechts->addLayout(knoppen);
    hoofd->addLayout(rechts, 2);
}

QLineEdit *RelatieControllerT::edit(const char *aNaam) const
{
    return fForm->findChild<QLineEdit *>(QLatin1String(fSoort.editVoorvoegsel) + QLatin1String(aNaam));
}

int RelatieControllerT::aantal() const
{
    return fLijst ? fLijst->aantal() : 0;
}

bool RelatieControllerT::openen(const QString &aKantoorId)
{
    KantoorDataT *kantoor = fDiensten.opslag ? fDiensten.opslag->kantoor(aKantoorId) : nullptr;
    if (!kantoor)
        return false;
    fLijst = maakLijst(*kantoor);
    fSelectie = -1;
    fNieuw = false;
    vulLijst();
    QObject::connect(btnNieuw, &QPushButton::clicked, fForm.get(), [this] { nieuwClick(); });
    QObject::connect(btnWijzigen, &QPushButton::clicked, fForm.get(), [this] { wijzigenClick(); });
    QObject::connect(btnVerwijderen, &QPushButton::clicked, fForm.get(), [this] { verwijderenClick(); });
    QObject::connect(btnBewaren, &QPushButton::clicked, fForm.get(), [this] { bewarenClick(); });
    QObject::connect(btnSluiten, &QPushButton::clicked, fForm.get(), [this] { sluitenClick(); });
    QObject::connect(lijst, &QListWidget::itemClicked, fForm.get(),
                     [this](QListWidgetItem *anItem) { lijstKlik(lijst->row(anItem)); });
    // Looked up once postcode and number are left, never while typed: a
    // question would take the keys typed next.
    fPostcodeMelding = KoppelPostcodeRegel({edit("Postcode"), edit("Huisnummer"), edit("Straatnaam"), edit("PlaatsNaam")},
                                           fDiensten.zoekPostcodeAdres,
                                           [this] { return edit("Bedrijfsnaam")->isEnabled(); });
    alleenLezen();
    btnWijzigen->setEnabled(false);
    btnVerwijderen->setEnabled(false);
    GetFormRunner().run(*fForm);
    return true;
}

void RelatieControllerT::vulLijst()
{
    lijst->clear();
    const QString naamVeld = QLatin1String(fSoort.veldVoorvoegsel) + QStringLiteral("BedrijfsNaam");
    for (int i = 0; i < fLijst->aantal(); ++i)
        lijst->addItem(veldTekst(fLijst->item(i), naamVeld));
    if (fSelectie >= 0 && fSelectie < lijst->count())
        lijst->setCurrentRow(fSelectie);
}

void RelatieControllerT::alleenLezen()
{
    for (QWidget *w : fForm->findChildren<QLineEdit *>())
        w->setEnabled(false), ZetVerplichtKleur(w, false);
    for (QWidget *w : std::initializer_list<QWidget *>{rdbtnMan, rdbtnVrouw, fDatum})
        w->setEnabled(false);
    btnBewaren->setEnabled(false);
}

void RelatieControllerT::bewerkbaar()
{
    for (const RelatieVeldT &veld : kRelatieVelden) {
        if (QLineEdit *e = edit(veld.edit)) {
            e->setEnabled(true);
            ZetVerplichtKleur(e, veld.verplicht);
        }
    }
    for (QWidget *w : std::initializer_list<QWidget *>{rdbtnMan, rdbtnVrouw, fDatum})
        w->setEnabled(true);
    ZetVerplichtKleur(fDatum, fSoort.geboortedatumVerplicht);
    btnBewaren->setEnabled(true);
}

void RelatieControllerT::leegEdits()
{
    for (QLineEdit *e : fForm->findChildren<QLineEdit *>())
        e->clear();
    rdbtnMan->setChecked(true);
    fDatum->setDate(QDateFromDate(kStartGeboortedatum));
    if (fPostcodeMelding)
        fPostcodeMelding->Wis();
}

void RelatieControllerT::toon(const DataObjectT &anItem)
{
    if (fPostcodeMelding)
        fPostcodeMelding->Wis();
    const QString voor = QLatin1String(fSoort.veldVoorvoegsel);
    for (const RelatieVeldT &veld : kRelatieVelden) {
        QLineEdit *e = edit(veld.edit);
        if (!e)
            continue;
        e->setText(veldTekst(anItem, voor + QLatin1String(veld.veld)));
    }
    const auto *geslacht = dynamic_cast<const GeslachtFieldT *>(anItem.getFieldForPath(voor + QStringLiteral("Geslacht")));
    const bool vrouw = geslacht && !geslacht->isNull() && geslacht->getValue() == 1;
    (vrouw ? rdbtnVrouw : rdbtnMan)->setChecked(true);
    const auto *datum =
        dynamic_cast<const DataDateFieldT *>(anItem.getFieldForPath(voor + QStringLiteral("GeboorteDatum")));
    fDatum->setDate(QDateFromDate(datum && !datum->isNull() ? datum->getValue() : kStartGeboortedatum));
}

void RelatieControllerT::neemOver(DataObjectT &anItem)
{
    const QString voor = QLatin1String(fSoort.veldVoorvoegsel);
    for (const RelatieVeldT &veld : kRelatieVelden) {
        QLineEdit *e = edit(veld.edit);
        DataFieldT *field = anItem.getFieldForPath(voor + QLatin1String(veld.veld));
        if (!e || !field)
            continue;
        if (veld.soort == S::Notarisnummer) {
            static_cast<DataIntegerFieldT *>(field)->setValue(e->text().trimmed().toInt());
            continue;
        }
        const QString tekst = veld.soort == S::Naam ? CapitalizeFirst(e->text()) : e->text();
        static_cast<DataStringFieldT *>(field)->setValue(tekst);
    }
    if (auto *geslacht = dynamic_cast<GeslachtFieldT *>(anItem.getFieldForPath(voor + QStringLiteral("Geslacht"))))
        geslacht->setValue(rdbtnVrouw->isChecked() ? 1 : 0);
    if (auto *datum = dynamic_cast<DataDateFieldT *>(anItem.getFieldForPath(voor + QStringLiteral("GeboorteDatum"))))
        datum->setValue(DateFromQDate(fDatum->date()));
}

bool RelatieControllerT::controleer()
{
    // An empty field is refused only while its edit can be filled in.
    const auto leeg = [this](const char *aNaam) {
        QLineEdit *e = edit(aNaam);
        return e && e->isEnabled() && e->text().trimmed().isEmpty();
    };
    const auto weiger = [](const QString &aTekst) {
        ShowMessageEx(aTekst);
        return false;
    };
    if (leeg("Bedrijfsnaam"))
        return weiger(RelatieTeksten::kGeenBedrijfsnaam);
    if (leeg("Achternaam"))
        return weiger(RelatieTeksten::kGeenAchternaam);
    if (leeg("Voorletters"))
        return weiger(RelatieTeksten::kGeenVoorletters);
    if (leeg("TelefoonWerk"))
        return weiger(RelatieTeksten::kGeenTelefoonWerk);
    if (leeg("Straatnaam"))
        return weiger(RelatieTeksten::kGeenStraatnaam);
    if (leeg("Postcode"))
        return weiger(RelatieTeksten::kGeenPostcode);
    if (fDiensten.controleerHuisnummer
        && !fDiensten.controleerHuisnummer(edit("Postcode")->text(), edit("Huisnummer")->text(),
                                           RelatieTeksten::kVanUwKantoor))
        return false;
    if (!IsGeldigRelatieEmail(edit("Email")->text().trimmed()))
        return weiger(RelatieTeksten::kOngeldigEmail);
    if (leeg("Huisnummer"))
        return weiger(RelatieTeksten::kGeenHuisnummer);
    if (leeg("PlaatsNaam"))
        return weiger(RelatieTeksten::kGeenPlaatsnaam);
    if (fSoort.metNotarisnummer && edit("Notarisnummer")->text().trimmed().toInt() == 0)
        return weiger(RelatieTeksten::kGeenNotarisnummer);
    return true;
}

bool RelatieControllerT::bewaar()
{
    if (!controleer())
        return false;
    if (fNieuw) {
        std::unique_ptr<DataObjectT> item = fLijst->nieuw();
        neemOver(*item);
        fLijst->voegToe(std::move(item));
        fSelectie = fLijst->aantal() - 1;
    } else if (fSelectie >= 0 && fSelectie < fLijst->aantal()) {
        DataObjectT &item = fLijst->item(fSelectie);
        neemOver(item);
        fLijst->werkBij(item);
    }
    vulLijst();
    return true;
}

void RelatieControllerT::nieuwClick()
{
    bewerkbaar();
    leegEdits();
    fNieuw = true;
    btnVerwijderen->setEnabled(false);
    btnWijzigen->setEnabled(false);
}

void RelatieControllerT::lijstKlik(int aRij)
{
    if (fNieuw && vraagJa(fSoort.annulerenVraag))
        fNieuw = false;
    if (fNieuw)
        return;
    fSelectie = aRij;
    if (fSelectie < 0 || fSelectie >= fLijst->aantal())
        return;
    btnVerwijderen->setEnabled(true);
    btnWijzigen->setEnabled(true);
    toon(fLijst->item(fSelectie));
    bewerkbaar();
}

void RelatieControllerT::wijzigenClick()
{
    if (fSelectie < 0) {
        ShowMessageEx(fSoort.selecteerEerst);
        return;
    }
    bewerkbaar();
    fNieuw = false;
}

void RelatieControllerT::bewarenClick()
{
    if (!bewaar())
        return;
    fNieuw = false;
    alleenLezen();
}

void RelatieControllerT::verwijderenClick()
{
    if (fSelectie < 0 || fSelectie >= fLijst->aantal()) {
        ShowMessageEx(fSoort.selecteerEerst);
        return;
    }
    if (!vraagJa(RelatieTeksten::kVerwijderen, RelatieTeksten::kBevestiging))
        return;
    fLijst->verwijder(fLijst->item(fSelectie));
    fSelectie = -1;
    vulLijst();
    leegEdits();
    alleenLezen();
    btnVerwijderen->setEnabled(false);
    btnWijzigen->setEnabled(false);
}

void RelatieControllerT::sluitenClick()
{
    if (fNieuw && vraagJa(fSoort.opslaanVraag) && !bewaar())
        return;
    fNieuw = false;
    fForm->accept();
}

MakelaarControllerT::MakelaarControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent)
    : RelatieControllerT(kMakelaar, std::move(aDiensten), aParent)
{
}

std::unique_ptr<RelatieLijstT> MakelaarControllerT::maakLijst(KantoorDataT &aKantoor)
{
    return std::make_unique<RelatieLijstVanT<MakelaarsArrayT, MakelaarDataT>>(aKantoor.getMakelaars());
}

NotarisControllerT::NotarisControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent)
    : RelatieControllerT(kNotaris, std::move(aDiensten), aParent)
{
}

std::unique_ptr<RelatieLijstT> NotarisControllerT::maakLijst(KantoorDataT &aKantoor)
{
    return std::make_unique<RelatieLijstVanT<NotarissenArrayT, NotarisDataT>>(aKantoor.getNotarissen());
}
