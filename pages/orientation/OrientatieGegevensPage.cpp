#include "pages/orientation/OrientatieGegevensPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOrientatie.h"
#include "pages/orientation/OrientatieRekenen.h"
#include "pages/orientation/OrientatieResultset.h"
#include "products/productdb/ValWaarden.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kBandBoven = 401;
constexpr int kBandOnder = 402;
const QColor kAlleenLezen(0xE3, 0xF1, 0xFE); // the form's $FEF1E3

PageRowSpecT or1Rij(const QString &aCaption, PageControlSpecT aControl,
                    const QString &anEenheid = {})
{
    return {aCaption, std::move(aControl), {}, anEenheid, {}};
}

PageRowSpecT or1Twee(const QString &aCaption, PageControlKindT aSoort, const QString &aClient,
                     const QString &aPartner, const QString &anEenheid = {})
{
    return {aCaption, {aSoort, aClient}, {aSoort, aPartner}, anEenheid, {}};
}

PageControlSpecT or1Vinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

const PageFormSpecT &or1Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT aanleiding;
        aanleiding.name = QStringLiteral("grpbxAanleiding");
        aanleiding.caption = QStringLiteral("Aanleiding oriëntatie");
        aanleiding.rows = {or1Rij({}, or1Vinkje(QStringLiteral("chkAankoopBestaand"),
                                                QStringLiteral("Aankoop bestaand"))),
                           or1Rij({}, or1Vinkje(QStringLiteral("chkAankoopNieuw"),
                                                QStringLiteral("Aankoop nieuwbouw"))),
                           or1Rij({}, or1Vinkje(QStringLiteral("chkOversluiten"),
                                                QStringLiteral("Oversluiten huidige hypotheek"))),
                           or1Rij({}, or1Vinkje(QStringLiteral("chkAanvullendeFinanciering"),
                                                QStringLiteral("Aanvullende financiering")))};
        using K = PageControlKindT;
        PageGroupSpecT personen;
        personen.name = QStringLiteral("grpbxPersonen");
        personen.caption = QStringLiteral(" Aanvragers ");
        personen.layout = PageGroupSpecT::LayoutT::TwoPersons;
        PageRowSpecT vakantie{QStringLiteral("Vakantiegeld"),
                              or1Vinkje(QStringLiteral("chkbxClientVakantiegeld"), QString()),
                              or1Vinkje(QStringLiteral("chkbxPartnerVakantiegeld"), QString()),
                              {},
                              {}};
        PageRowSpecT dertiende{QStringLiteral("13de maand"),
                               or1Vinkje(QStringLiteral("chkbxClient13demaand"), QString()),
                               or1Vinkje(QStringLiteral("chkbxPartner13demaand"), QString()),
                               {},
                               {}};
        personen.rows = {
            or1Twee(QStringLiteral("Voorletters"), K::Text, QStringLiteral("edtClientVoorletters"),
                    QStringLiteral("edtPartnerVoorletters")),
            or1Twee(QStringLiteral("Voornamen"), K::Text, QStringLiteral("edtClientVoornamen"),
                    QStringLiteral("edtPartnerVoornamen")),
            or1Twee(QStringLiteral("Voorvoegsel"), K::Text, QStringLiteral("edtClientVoorvoegsel"),
                    QStringLiteral("edtPartnerVoorvoegsel")),
            or1Twee(QStringLiteral("Achternaam"), K::Text, QStringLiteral("edtClientAchternaam"),
                    QStringLiteral("edtPartnerAchternaam")),
            or1Twee(QStringLiteral("Geboortedatum"), K::Date,
                    QStringLiteral("clndrClientGeboortedatum"),
                    QStringLiteral("clndrPartnerGeboortedatum")),
            or1Twee(QStringLiteral("Leeftijd"), K::Value, QStringLiteral("lblClientLeeftijd"),
                    QStringLiteral("lblpartnerLeeftijd")),
            or1Twee(QStringLiteral("Geslacht"), K::List, QStringLiteral("rdgrpClientGeslacht"),
                    QStringLiteral("rdgrpPartnerGeslacht")),
            or1Twee(QStringLiteral("Bruto inkomen"), K::Amount,
                    QStringLiteral("edtClientBrutoInkomenPerMaand"),
                    QStringLiteral("edtPartnerBrutoInkomenPerMaand"), QStringLiteral("per maand")),
            or1Twee(QStringLiteral("Indicatie netto inkomen "), K::Amount,
                    QStringLiteral("edtClientNettoInkomenPerMaand"),
                    QStringLiteral("edtPartnerNettoInkomenPerMaand"), QStringLiteral("per maand")),
            or1Twee(QStringLiteral("Bruto"), K::Value, QStringLiteral("lblBrutoJaarinkomenClient"),
                    QStringLiteral("lblBrutoJaarinkomenPartner"), QStringLiteral("per jaar")),
            or1Twee(QStringLiteral("Netto"), K::Value, QStringLiteral("lblNettoJaarinkomenClient"),
                    QStringLiteral("lblNettoJaarinkomenPartner"), QStringLiteral("per jaar")),
            vakantie,
            dertiende,
            or1Twee(QStringLiteral("Verplichtingen"), K::Amount,
                    QStringLiteral("edtClientVerplichtingen"),
                    QStringLiteral("edtPartnerVerplichtingen"), QStringLiteral("per maand")),
            or1Twee(QStringLiteral("Kredietlimiet"), K::Amount,
                    QStringLiteral("edtClientSomDKlimiet"),
                    QStringLiteral("edtPartnerSomDKlimiet"))};
        PageGroupSpecT uitgangspunten;
        uitgangspunten.name = QStringLiteral("grpbxUitgangspunten");
        uitgangspunten.caption = QStringLiteral(" Uitgangspunten ");
        PageControlSpecT looptijd{K::Number, QStringLiteral("edtLooptijd")};
        looptijd.digits = 2;
        uitgangspunten.rows = {
            or1Rij(QStringLiteral("Burgerlijke staat"),
                   {K::List, QStringLiteral("cmbxBurgerlijkeStaat"), 360}),
            or1Rij(QStringLiteral("Rekenrente"), {K::Percentage, QStringLiteral("edtToetsRente")},
                   QStringLiteral("%")),
            or1Rij(QStringLiteral("Box3 deel vd hypotheek"),
                   AmountFromZero(QStringLiteral("edtBox3deel"))),
            or1Rij(QStringLiteral("Looptijd hypotheek"), looptijd, QStringLiteral("jaar")),
            or1Rij(
                {},
                or1Vinkje(QStringLiteral("chkbxOvergangsregeling"),
                          QStringLiteral(
                              "Is er recht op de overgangsregeling voor bestaande hypotheken?")))};
        return PageFormSpecT{aanleiding, personen, uitgangspunten};
    }();
    return spec;
}

// The result captions per column and rate (rate 0 the entered test rate).
const char *const kMaandlastNamen[3][4] = {
    {"lblClientBerekendeVerantwoordeMaandlast", "ClientMaandlast4", "ClientMaandlast5",
     "ClientMaandlast6"},
    {"lblPartnerBerekendeVerantwoordeMaandlast", "PartnerMaandlast4", "PartnerMaandlast5",
     "PartnerMaandlast6"},
    {"lblGezamelijkeBerekendeVerantwoordeMaandlast", "SamenMaandlast4", "SamenMaandlast5",
     "SamenMaandlast6"}};
const char *const kHypotheekNamen[3][4] = {
    {"lblClientBerekendeVerantwoordeHypotheek", "ClientHypMax4", "ClientHypMax5", "ClientHypMax6"},
    {"lblPartnerBerekendeVerantwoordeHypotheek", "PartnerHypMax4", "PartnerHypMax5",
     "PartnerHypMax6"},
    {"lblGezamelijkeBerekendeVerantwoordeHypotheek", "SamenHypMax4", "SamenHypMax5",
     "SamenHypMax6"}};

QString or1Procent(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" %");
}

void or1Laad(SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aField, bool aLaden)
{
    TransferAdapterValue(*anAdapter, aField,
                         aLaden ? TransferDirectionT::FieldToControl
                                : TransferDirectionT::ControlToField);
}

double or1Waarde(const FloatControlAdapterT *anAdapter)
{
    return anAdapter->IsEmpty() ? 0.0 : anAdapter->GetValue();
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmOrientatie::TfrmOrientatie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, or1Spec()))
{
    setObjectName(QStringLiteral("frmOrientatie"));
    setWindowTitle(QStringLiteral("OR.1 Oriëntatie"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    auto eigen = [this](QWidget *aWidget, const QString &aNaam) {
        aWidget->setObjectName(aNaam);
        fEigen[aNaam] = aWidget;
        return aWidget;
    };

    // The gross/net buttons and the explanations, one line per person.
    auto *invoer = new QGroupBox(QStringLiteral(" Invoer inkomen "), referentiePanel());
    invoer->setObjectName(QStringLiteral("grpbxInvoer"));
    auto *invoerGrid = new QGridLayout(invoer);
    const struct
    {
        const char *kop, *bruto, *netto, *hulpNetto, *hulpBruto;
    } personen[] = {
        {"Eerste aanvrager", "btnClientBruto", "btnClientnetto", "Button2", "Button3"},
        {"Tweede aanvrager", "btnPartnerBruto", "btnPartnerNetto", "Button1", "Button4"}};
    int regel = 0;
    for (const auto &p : personen) {
        auto *kop = new QLabel(QString::fromUtf8(p.kop), invoer);
        invoerGrid->addWidget(eigen(kop, regel == 0 ? QStringLiteral("lblInvoerClient")
                                                    : QStringLiteral("lblInvoerPartner")),
                              regel, 0);
        int kolom = 1;
        for (const char *naam : {p.bruto, p.netto}) {
            auto *knop = new QToolButton(invoer);
            knop->setText(kolom == 1 ? QStringLiteral("Bruto") : QStringLiteral("Netto"));
            knop->setCheckable(true);
            knop->setAutoExclusive(false);
            invoerGrid->addWidget(eigen(knop, QLatin1String(naam)), regel, kolom++);
        }
        for (const char *naam : {p.hulpNetto, p.hulpBruto}) {
            PageControlSpecT info{PageControlKindT::InfoButton, QLatin1String(naam)};
            invoerGrid->addWidget(
                eigen(PageFormBuilderT::MakeControl(info, invoer), QLatin1String(naam)), regel,
                kolom++);
        }
        ++regel;
    }
    auto *hulp2013 = new QToolButton(invoer);
    hulp2013->setText(QStringLiteral("Regels 2013"));
    invoerGrid->addWidget(eigen(hulp2013, QStringLiteral("btnHulpEWS2012")), regel, 0);
    stapel->insertWidget(stapel->count() - 1, invoer);

    // The results: one line per rate, the burden and the mortgage of each
    // column.
    auto *uitkomst =
        new QGroupBox(QStringLiteral(" Verantwoorde bruto maandlast en Verantwoorde hypotheek "),
                      referentiePanel());
    uitkomst->setObjectName(QStringLiteral("grpbxVerantwoord"));
    auto *grid = new QGridLayout(uitkomst);
    const char *const koppen[] = {"Eerste aanvrager", "Tweede aanvrager", "Samen"};
    for (int k = 0; k < 3; ++k) {
        auto *kop = new QLabel(QString::fromUtf8(koppen[k]), uitkomst);
        grid->addWidget(eigen(kop, QStringLiteral("lblKop%1").arg(k)), 0, 1 + 2 * k, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("maandlast"), uitkomst), 1, 1 + 2 * k);
        grid->addWidget(new QLabel(QStringLiteral("hypotheek"), uitkomst), 1, 2 + 2 * k);
    }
    const char *const renteNamen[] = {"lblrekenrente", "lblRente4", "lblCHFrente", "lblRente6"};
    for (int r = 0; r < 4; ++r) {
        auto *rente = new QLabel(uitkomst);
        if (r == 1)
            rente->setText(or1Procent(4));
        if (r == 3)
            rente->setText(or1Procent(6));
        grid->addWidget(eigen(rente, QLatin1String(renteNamen[r])), 2 + r, 0);
        for (int k = 0; k < 3; ++k) {
            auto *last = new QLabel(uitkomst);
            last->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(eigen(last, QLatin1String(kMaandlastNamen[k][r])), 2 + r, 1 + 2 * k);
            auto *hyp = new QLabel(uitkomst);
            hyp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(eigen(hyp, QLatin1String(kHypotheekNamen[k][r])), 2 + r, 2 + 2 * k);
        }
    }
    int onder = 6;
    for (const char *naam : {"lblCHFrente2", "lblMet3Procent", "lblMet3Procent2"}) {
        auto *tekst = new QLabel(uitkomst);
        tekst->setWordWrap(true);
        grid->addWidget(eigen(tekst, QLatin1String(naam)), onder++, 0, 1, 7);
    }
    stapel->insertWidget(stapel->count() - 1, uitkomst);
}

QWidget *TfrmOrientatie::Widget(const QString &aNaam) const
{
    const auto it = fEigen.find(aNaam);
    return it == fEigen.end() ? nullptr : it->second;
}

// --- view ---------------------------------------------------------------------------

OrientatieViewPlaneT::OrientatieViewPlaneT()
    : ViewPlaneT(new TfrmOrientatie, true, QStringLiteral("OR.1"))
{
    fForm = static_cast<TfrmOrientatie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const QString &aNaam) { return c.find(aNaam); };
    auto label = [&c](const QString &aNaam) { return c.label(aNaam); };
    auto vinkje = [&](const char *aNaam) { return AddBoolean(veld(QLatin1String(aNaam))); };
    auto eigen = [this](const QString &aNaam) { return fForm->Widget(aNaam); };
    chkAankoopBestaand = vinkje("chkAankoopBestaand");
    chkAankoopNieuw = vinkje("chkAankoopNieuw");
    chkOversluiten = vinkje("chkOversluiten");
    chkAanvullendeFinanciering = vinkje("chkAanvullendeFinanciering");
    for (bool isPartner : {false, true}) {
        OrientatiePersoonT &p = isPartner ? partner : client;
        const QString wie = isPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
        auto naam = [&wie](const char *aPatroon) { return QString::fromLatin1(aPatroon).arg(wie); };
        p.voorletters = AddString(veld(naam("edt%1Voorletters")), label(naam("edt%1Voorletters")));
        p.voornamen = AddString(veld(naam("edt%1Voornamen")), label(naam("edt%1Voornamen")));
        p.voorvoegsel = AddString(veld(naam("edt%1Voorvoegsel")), label(naam("edt%1Voorvoegsel")));
        p.achternaam = AddString(veld(naam("edt%1Achternaam")), label(naam("edt%1Achternaam")));
        p.geboortedatum =
            AddDate(veld(naam("clndr%1Geboortedatum")), label(naam("clndr%1Geboortedatum")));
        p.geslacht = AddControl(EnumerationControlAdapterDecoratorT::make<SexControlAdapterT>(
            veld(naam("rdgrp%1Geslacht")), label(naam("rdgrp%1Geslacht")), nullptr));
        p.bruto = AddFloat(veld(naam("edt%1BrutoInkomenPerMaand")),
                           label(naam("edt%1BrutoInkomenPerMaand")));
        p.netto = AddFloat(veld(naam("edt%1NettoInkomenPerMaand")),
                           label(naam("edt%1NettoInkomenPerMaand")));
        p.verplichtingen =
            AddFloat(veld(naam("edt%1Verplichtingen")), label(naam("edt%1Verplichtingen")));
        p.kredietlimiet = AddFloat(veld(naam("edt%1SomDKlimiet")), label(naam("edt%1SomDKlimiet")));
        p.vakantiegeld = AddBoolean(veld(naam("chkbx%1Vakantiegeld")));
        p.dertiendeMaand =
            AddBoolean(veld(QStringLiteral("chkbx") + wie + QStringLiteral("13demaand")));
        p.leeftijd = AddCaption(veld(isPartner ? QStringLiteral("lblpartnerLeeftijd")
                                               : QStringLiteral("lblClientLeeftijd")));
        p.brutoJaar = AddCaption(veld(naam("lblBrutoJaarinkomen%1")));
        p.nettoJaar = AddCaption(veld(naam("lblNettoJaarinkomen%1")));
        p.btnBruto = AddControl(ActionControlAdapterT::make(eigen(
            isPartner ? QStringLiteral("btnPartnerBruto") : QStringLiteral("btnClientBruto"))));
        p.btnNetto = AddControl(ActionControlAdapterT::make(eigen(
            isPartner ? QStringLiteral("btnPartnerNetto") : QStringLiteral("btnClientnetto"))));
        p.hulpNetto = AddControl(ActionControlAdapterT::make(
            eigen(isPartner ? QStringLiteral("Button1") : QStringLiteral("Button2"))));
        p.hulpBruto = AddControl(ActionControlAdapterT::make(
            eigen(isPartner ? QStringLiteral("Button4") : QStringLiteral("Button3"))));
    }
    cmbxBurgerlijkeStaat =
        AddControl(EnumerationControlAdapterDecoratorT::make<BurgerlijkeStaatControlAdapterT>(
            veld(QStringLiteral("cmbxBurgerlijkeStaat")),
            label(QStringLiteral("cmbxBurgerlijkeStaat")), nullptr));
    edtToetsRente =
        AddFloat(veld(QStringLiteral("edtToetsRente")), label(QStringLiteral("edtToetsRente")));
    edtBox3deel =
        AddFloat(veld(QStringLiteral("edtBox3deel")), label(QStringLiteral("edtBox3deel")));
    edtLooptijd =
        AddInteger(veld(QStringLiteral("edtLooptijd")), label(QStringLiteral("edtLooptijd")));
    chkbxOvergangsregeling = AddBoolean(veld(QStringLiteral("chkbxOvergangsregeling")));
    lblrekenrente = AddCaption(eigen(QStringLiteral("lblrekenrente")));
    lblCHFrente = AddCaption(eigen(QStringLiteral("lblCHFrente")));
    lblCHFrente2 = AddCaption(eigen(QStringLiteral("lblCHFrente2")));
    lblMet3Procent = AddCaption(eigen(QStringLiteral("lblMet3Procent")));
    lblMet3Procent2 = AddCaption(eigen(QStringLiteral("lblMet3Procent2")));
    btnHulpEWS2012 =
        AddControl(ActionControlAdapterT::make(eigen(QStringLiteral("btnHulpEWS2012"))));
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r) {
            maandlast[k][r] = AddCaption(eigen(QLatin1String(kMaandlastNamen[k][r])));
            hypotheek[k][r] = AddCaption(eigen(QLatin1String(kHypotheekNamen[k][r])));
        }
}

void OrientatieViewPlaneT::ToonPartner(bool aTonen)
{
    fPartnerGetoond = aTonen;
    for (QWidget *w : fForm->Controls().partnerColumn(QStringLiteral("grpbxPersonen")))
        w->setVisible(aTonen);
    for (const char *naam : {"lblInvoerPartner", "btnPartnerBruto", "btnPartnerNetto", "Button1",
                             "Button4", "lblKop1", "lblKop2"})
        if (QWidget *w = fForm->Widget(QLatin1String(naam)))
            w->setVisible(aTonen);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             partner.voorletters, partner.voornamen, partner.voorvoegsel, partner.achternaam,
             partner.geboortedatum, partner.geslacht, partner.bruto, partner.netto,
             partner.verplichtingen, partner.kredietlimiet, partner.vakantiegeld,
             partner.dertiendeMaand, partner.leeftijd, partner.btnBruto, partner.btnNetto})
        a->SetVisible(aTonen);
    for (int k = kPartner; k <= kSamen; ++k)
        for (int r = 0; r < 4; ++r) {
            maandlast[k][r]->SetVisible(aTonen);
            hypotheek[k][r]->SetVisible(aTonen);
        }
}

// --- page ---------------------------------------------------------------------------

const QString OrientatieGegevensPageControllerT::kTitel = QStringLiteral(
    "Oriëntatiefase inventarisatie en berekening verantwoorde maandlast en hypotheek ");

const QString OrientatieGegevensPageControllerT::kNettoUitleg =
    QStringLiteral("Bij de berekening van het indicatieve netto inkomen wordt verondersteld dat "
                   "\r- er recht is op (volledige) "
                   "algemene arbeidskorting \r- er recht is op (volledige) heffingskorting\r- de "
                   "inkomensafhankelijke bijdrage aan "
                   "de zorgverzekeringswet (volledig) voldaan moet worden.\r\rAlle andere "
                   "heffingen, kortingen, bijtellingen en "
                   "aftrekposten die eventueel van toepassing zijn, zijn buiten beschouwing "
                   "gelaten.\r\rEventueel vakantiegeld en "
                   "13de maand worden NIET meegerekend in het getoonde netto inkomen.");

const QString OrientatieGegevensPageControllerT::kBrutoUitleg =
    QStringLiteral("Bij de terugberekening van het netto inkomen naar een indicatief bruto inkomen "
                   "wordt verondersteld dat \r- er "
                   "recht was op (volledige) algemene arbeidskorting \r- er recht was op "
                   "(volledige) heffingskorting\r- de "
                   "inkomensafhankelijke bijdrage aan de zorgverzekeringswet (volledig) voldaan "
                   "is.\r\rAlle andere heffingen, "
                   "kortingen, bijtellingen en aftrekposten die eventueel van toepassing zijn, "
                   "zijn buiten beschouwing "
                   "gelaten.\r\rEventueel vakantiegeld en/of 13de maand worden NIET meegerekend in "
                   "het getoonde bruto inkomen.");

const QString OrientatieGegevensPageControllerT::kRegels2013 =
    QStringLiteral("Vanaf 2013 gelden nieuwe regels voor de aftrek van hypotheekrente bij "
                   "hypothecaire leningen die op "
                   "of na 1 januari 2013 worden gesloten.") +
    QStringLiteral("Vanaf 1 januari 2013 moeten huiseigenaren nieuwe leningen in maximaal 30 jaar "
                   "volledig en ten "
                   "minste annuïtair aflossen. Pas dan heeft de huiseigenaar nog recht op "
                   "hypotheekrenteaftrek.\r") +
    QStringLiteral(
        "Voor alle bestaande hypothecaire leningen blijft de hypotheekrenteaftrek onveranderd, ook "
        "als de "
        "lening wordt overgesloten. Eventuele aanvullende leningen vallen wel onder de nieuwe "
        "regels.\r\r") +
    QStringLiteral("Bijzondere situaties (overgangsregeling):\r") +
    QStringLiteral("•  Indien een woning definitief en onherroepelijk is aangekocht in 2012 "
                   "terwijl de financiering "
                   "pas geregeld is in 2013 dan valt ") +
    QStringLiteral("de lening onder het oude belastingregime en hoeft niet te worden afgelost om "
                   "toch in aanmerking "
                   "te komen voor hypotheekrenteaftrek.\r\r") +
    QStringLiteral("•  In 2012 is een onherroepelijke schriftelijke overeenkomst met een aannemer "
                   "gesloten voor het "
                   "doen van een verbouwing en de financiering ") +
    QStringLiteral("wordt pas in 2013 geregeld dan valt de lening onder het oude belastingregime "
                   "en hoeft niet te "
                   "worden afgelost om toch in aanmerking te komen voor hypotheekrenteaftrek. De "
                   "verbouwing moet "
                   "wel in 2013 zijn afgerond.\r\r") +
    QStringLiteral("•  In het geval van een starterslening zijn de eerste jaren vrijgesteld van "
                   "aflossing.\r\r") +
    QStringLiteral("•  Een woning is verkocht in 2012 en men is daarna gaan huren. De "
                   "eigenwoningschuld net voor het "
                   "moment van verkoop mag gezien worden als \"eigenwoningschuld 31 december "
                   "2012\" mits in 2013 "
                   "een huis gekocht wordt/is. ") +
    QStringLiteral(
        "\r\rBinnen deze orientatie wordt uitgegaan van \"alles of niets\". In een gedetaileerde "
        "berekening kan wel een bedrag worden opgegeven. ");

OrientatieGegevensPageControllerT::OrientatieGegevensPageControllerT(DienstenT aDiensten)
    : PlanePageControllerT(kTitel, QString()), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.ghfToetsrente)
        fDiensten.ghfToetsrente = [] { return BlackboxMaximaalT::getKapitaalrente(true); };
    if (!fDiensten.verantwoord)
        fDiensten.verantwoord = [](const VerantwoordInvoerT &v) {
            return BerekenVerantwoordeHypotheek(v);
        };
    if (!fDiensten.valWaarde)
        fDiensten.valWaarde = [](int anId, double aStandaard) {
            return ValWaardenT::Instance().GetWaarde(anId, aStandaard);
        };
}

std::unique_ptr<WizardPageViewT> OrientatieGegevensPageControllerT::CreateView()
{
    fBrutoIngevoerd[0] = fBrutoIngevoerd[1] = true;
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<OrientatieViewPlaneT>());
    auto &p = static_cast<OrientatieViewPlaneT &>(view->Plane());
    for (bool isPartner : {false, true}) {
        OrientatiePersoonT &w = isPartner ? p.partner : p.client;
        w.btnBruto->OnClick = [this, isPartner](ControlAdapterT *) {
            WisselBrutoNetto(isPartner, true);
        };
        w.btnNetto->OnClick = [this, isPartner](ControlAdapterT *) {
            WisselBrutoNetto(isPartner, false);
        };
        w.hulpNetto->OnClick = [this](ControlAdapterT *) { toonHulp(kNettoUitleg); };
        w.hulpBruto->OnClick = [this](ControlAdapterT *) { toonHulp(kBrutoUitleg); };
    }
    p.btnHulpEWS2012->OnClick = [this](ControlAdapterT *) { toonHulp(kRegels2013); };
    return view;
}

void OrientatieGegevensPageControllerT::toonHulp(const QString &aTekst)
{
    ShowErrorText(QString(aTekst).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

OrientatiePersoonT &OrientatieGegevensPageControllerT::persoon(bool aPartner)
{
    return aPartner ? Plane().partner : Plane().client;
}

OrientatieFaseDataT *OrientatieGegevensPageControllerT::fase() const
{
    return fDossier ? &fDossier->OrientatieFase.getOrientatieFase() : nullptr;
}

bool OrientatieGegevensPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

void OrientatieGegevensPageControllerT::SetData(NewDossierDataT *aDossier,
                                                HuidigeSituatieDataT *aHuidigeSituatie,
                                                OrientatieResultset *aResultaat)
{
    fDossier = aDossier;
    fHuidigeSituatie = aHuidigeSituatie;
    fResultaat = aResultaat;
    fGhfToetsrente = fDiensten.ghfToetsrente();
    GetView();
    TransferData(true);
    fAOW[0] = fAOW[1] = false;
    for (OrientatiePersoonT *p : {&Plane().client, &Plane().partner}) {
        p->brutoJaar->SetVisible(false);
        p->nettoJaar->SetVisible(false);
    }
}

void OrientatieGegevensPageControllerT::StoreData()
{
    TransferData(false);
    SetModified(false);
}

void OrientatieGegevensPageControllerT::TransferData(bool aLaden)
{
    OrientatieFaseDataT *o = fase();
    if (!o || !fHuidigeSituatie)
        return;
    OrientatieViewPlaneT &p = Plane();
    AnalyseAlgemeenDataT &algemeen = fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const struct
    {
        OrientatiePersoonT &w;
        PersoonsGegevensFieldT &gegevens;
        DataFloatFieldT &bruto, &verplichtingen, &limiet;
        DataBooleanFieldT &vakantie, &dertiende;
    } personen[] = {
        {p.client, algemeen.ClientGegevens, o->BrutoInkomenClient, o->VerplichtingenClient,
         o->SomDKlimietClient, o->ClientVakantiegeld, o->Client13deMaand},
        {p.partner, algemeen.PartnerGegevens, o->BrutoInkomenPartner, o->Verplichtingenpartner,
         o->SomDKlimietPartner, o->PartnerVakantiegeld, o->Partner13deMaand}};
    for (const auto &x : personen) {
        or1Laad(x.w.voorletters, x.gegevens.Voornaam, aLaden);
        or1Laad(x.w.voornamen, x.gegevens.vnmVoluit, aLaden);
        or1Laad(x.w.voorvoegsel, x.gegevens.Voorvoegsel, aLaden);
        or1Laad(x.w.achternaam, x.gegevens.Achternaam, aLaden);
        or1Laad(x.w.geboortedatum, x.gegevens.GeboorteDatum, aLaden);
        or1Laad(x.w.geslacht, x.gegevens.Geslacht, aLaden);
        or1Laad(x.w.bruto, x.bruto, aLaden);
        or1Laad(x.w.verplichtingen, x.verplichtingen, aLaden);
        or1Laad(x.w.kredietlimiet, x.limiet, aLaden);
        or1Laad(x.w.vakantiegeld, x.vakantie, aLaden);
        or1Laad(x.w.dertiendeMaand, x.dertiende, aLaden);
    }
    or1Laad(p.edtToetsRente, o->Toetsrente, aLaden);
    or1Laad(p.edtBox3deel, o->Box3deel, aLaden);
    or1Laad(p.edtLooptijd, o->Looptijd, aLaden);
    or1Laad(p.chkbxOvergangsregeling, o->Overgangsregeling, aLaden);
    or1Laad(p.cmbxBurgerlijkeStaat, algemeen.BurgerlijkeStaat, aLaden);
    const auto redenen = p.Aanleidingen();
    if (aLaden) {
        // The form starts at a test rate of 5,00.
        if (o->Toetsrente.isNull())
            p.edtToetsRente->SetValue(5.0);
        for (int i = 0; i < 4; ++i)
            redenen[size_t(i)]->SetValue(o->Aanleiding.getValue() == i + 1);
    } else {
        o->Aanleiding.setValue(0);
        for (int i = 0; i < 4; ++i)
            if (redenen[size_t(i)]->GetValue())
                o->Aanleiding.setValue(i + 1);
        o->PFAAankoopWoning.setValue(p.chkAankoopBestaand->GetValue() ||
                                     p.chkAankoopNieuw->GetValue());
        o->PFAOversluiten.setValue(p.chkOversluiten->GetValue());
        o->PFAVerbouwingWoning.setValue(p.chkAanvullendeFinanciering->GetValue());
        o->VerantwoordeMaandLastClient.setValue(fBijToetsrente[0].maandlast);
        o->VerantwoordeHypotheekLastClient.setValue(fBijToetsrente[0].hypotheek);
        o->VerantwoordeMaandLastPartner.setValue(fBijToetsrente[1].maandlast);
        o->VerantwoordeHypotheekLastPartner.setValue(fBijToetsrente[1].hypotheek);
        o->GezamelijkeMaand.setValue(fBijToetsrente[2].maandlast);
        o->GezamelijkeHypotheek.setValue(fBijToetsrente[2].hypotheek);
        o->NettoInkomenClient.setValue(fNettoMaand[0]);
        o->NettoInkomenPartner.setValue(fNettoMaand[1]);
        o->BrutoInkomenIngevoerdClient.setValue(fBrutoIngevoerd[0]);
        o->BrutoInkomenIngevoerdPartner.setValue(fBrutoIngevoerd[1]);
    }
    // Their checks are the page's own messages.
    for (OrientatiePersoonT *w : {&p.client, &p.partner})
        for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
                 w->voorletters, w->voorvoegsel, w->achternaam, w->geboortedatum, w->bruto})
            a->SetRequired(false);
}

void OrientatieGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    OrientatieViewPlaneT &p = Plane();
    p.ToonPartner(heeftPartner());
    p.lblCHFrente->SetCaption(or1Procent(fGhfToetsrente));
    p.lblCHFrente2->SetCaption(or1Procent(fGhfToetsrente));
    ControlExit(p.client.geboortedatum);
    ControlExit(p.partner.geboortedatum);
    ControlExit(p.edtToetsRente);
    berekenInkomen(false);
    Changed(p.cmbxBurgerlijkeStaat);
    if (p.edtLooptijd->IsEmpty())
        p.edtLooptijd->SetValue(30);
    if (OrientatieFaseDataT *o = fase();
        o && o->Overgangsregeling.isNull() && o->Aanleiding.getValue() == 3)
        p.chkbxOvergangsregeling->SetValue(true);
    p.edtToetsRente->Highlight();
    p.client.geboortedatum->Highlight();
    p.partner.geboortedatum->Highlight();
    WisselBrutoNetto(false, fBrutoIngevoerd[0]);
    WisselBrutoNetto(true, fBrutoIngevoerd[1]);
    const QString tekst = QStringLiteral("Bij toetsinkomens tussen ") +
                          FormatBedragKaal(fDiensten.valWaarde(kBandOnder, 19500), true) +
                          QStringLiteral("-") +
                          FormatBedragKaal(fDiensten.valWaarde(kBandBoven, 30000), true) +
                          QStringLiteral(" wordt met verhoogde woonquotes gerekend.");
    p.lblMet3Procent->SetCaption(tekst);
    p.lblMet3Procent2->SetCaption(tekst);
    berekenVerantwoordeLasten();
    // The defaults filled in on entry (the term of 30 years, the transitional
    // rule) and the figures worked out from them are the page as the adviser
    // finds it: only looked at, it must not warn on a change of tab that her
    // input is lost.
    SetModified(false);
}

void OrientatieGegevensPageControllerT::WisselBrutoNetto(bool aPartner, bool aBruto)
{
    if (aPartner && !heeftPartner())
        return;
    OrientatiePersoonT &w = persoon(aPartner);
    const PageFormControlsT &c = Plane().Form().Controls();
    const QString wie = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    if (QLabel *l = c.label(QStringLiteral("edt%1BrutoInkomenPerMaand").arg(wie)); l && !aPartner)
        l->setText(QStringLiteral("Bruto inkomen"));
    if (QLabel *l = c.label(QStringLiteral("edt%1NettoInkomenPerMaand").arg(wie)); l && !aPartner)
        l->setText(aBruto ? QStringLiteral("Indicatie netto inkomen ")
                          : QStringLiteral("Netto inkomen"));
    FloatControlAdapterT *invoer = aBruto ? w.bruto : w.netto;
    FloatControlAdapterT *berekend = aBruto ? w.netto : w.bruto;
    invoer->SetReadOnly(false);
    invoer->Highlight();
    berekend->Unhighlight();
    berekend->SetReadOnly(true);
    if (!aBruto)
        berekend->SetBackgroundColor(kAlleenLezen);
    w.hulpNetto->SetVisible(aBruto);
    w.hulpBruto->SetVisible(!aBruto);
    if (auto *knop = qobject_cast<QToolButton *>(Plane().Form().Widget(
            aPartner ? QStringLiteral("btnPartnerBruto") : QStringLiteral("btnClientBruto"))))
        knop->setChecked(aBruto);
    if (auto *knop = qobject_cast<QToolButton *>(Plane().Form().Widget(
            aPartner ? QStringLiteral("btnPartnerNetto") : QStringLiteral("btnClientnetto"))))
        knop->setChecked(!aBruto);
    invoer->SetFocus();
    fBrutoIngevoerd[aPartner] = aBruto;
}

void OrientatieGegevensPageControllerT::berekenInkomen(bool aPartner)
{
    OrientatiePersoonT &w = persoon(aPartner);
    const orientatie::NettoBronT netto = orientatie::IndicatiefNetto(fAOW[aPartner]);
    double brutoMaand = or1Waarde(w.bruto);
    if (fBrutoIngevoerd[aPartner]) {
        fNettoMaand[aPartner] = brutoMaand > 0 ? netto(12 * brutoMaand) / 12 : 0.0;
        if (w.bruto->IsEmpty())
            w.netto->Clear();
        else
            w.netto->SetValue(orientatie::Afgerond(fNettoMaand[aPartner]));
    } else {
        fNettoMaand[aPartner] = or1Waarde(w.netto);
        if (w.netto->IsEmpty()) {
            w.bruto->Clear();
            brutoMaand = 0;
        } else {
            brutoMaand = orientatie::Afgerond(
                orientatie::BrutoJaarUitNetto(12 * fNettoMaand[aPartner], netto) / 12);
            w.bruto->SetValue(brutoMaand);
        }
    }
    if (fResultaat)
        (aPartner ? fResultaat->nettoInkomenPartner : fResultaat->nettoInkomenClient) =
            orientatie::Afgerond(fNettoMaand[aPartner]);
    fJaarinkomen[aPartner] = OrientatieFaseDataT::getJaarInkomen(
        w.dertiendeMaand->GetValue(), w.vakantiegeld->GetValue(), brutoMaand);
    const bool tonen = fNettoMaand[aPartner] > 0;
    w.brutoJaar->SetCaption(QStringLiteral("  ") + FormatBedragKaal(fJaarinkomen[aPartner], true) +
                            QStringLiteral("  "));
    w.nettoJaar->SetCaption(QStringLiteral("  ") +
                            FormatBedragKaal(netto(fJaarinkomen[aPartner]), true) +
                            QStringLiteral("  "));
    w.brutoJaar->SetVisible(tonen);
    w.nettoJaar->SetVisible(tonen);
}

void OrientatieGegevensPageControllerT::berekenVerantwoordeLasten()
{
    OrientatieViewPlaneT &p = Plane();
    const bool metToetsrente = !p.edtToetsRente->IsEmpty();
    const double rentes[4] = {or1Waarde(p.edtToetsRente), 4.0, fGhfToetsrente, 6.0};
    const bool client = !p.client.bruto->IsEmpty();
    const bool partner = p.PartnerGetoond() && !p.partner.bruto->IsEmpty();
    const bool berekend[3] = {client, partner, client && partner};
    const double limiet[3] = {or1Waarde(p.client.kredietlimiet), or1Waarde(p.partner.kredietlimiet),
                              or1Waarde(p.client.kredietlimiet) +
                                  or1Waarde(p.partner.kredietlimiet)};
    const int looptijd = p.edtLooptijd->IsEmpty() ? 0 : p.edtLooptijd->GetValue();
    for (int k = 0; k < 3; ++k) {
        fBijToetsrente[k] = {};
        for (int r = 0; r < 4; ++r) {
            VerantwoordT uit;
            const bool rekenen = berekend[k] && (r > 0 || metToetsrente);
            if (rekenen) {
                VerantwoordInvoerT v;
                v.looptijdJaren = looptijd;
                v.box3deel = or1Waarde(p.edtBox3deel);
                v.rentePercentage = rentes[r];
                v.kredietlimieten = limiet[k];
                v.gezamenlijk = k == OrientatieViewPlaneT::kSamen;
                v.alleenstaand = !p.PartnerGetoond();
                v.inkomenEerste =
                    k == OrientatieViewPlaneT::kPartner ? fJaarinkomen[1] : fJaarinkomen[0];
                v.aowEerste = k == OrientatieViewPlaneT::kPartner ? fAOW[1] : fAOW[0];
                v.aowTweede = k == OrientatieViewPlaneT::kPartner ? false : fAOW[1];
                v.inkomenTweede = k == OrientatieViewPlaneT::kSamen ? fJaarinkomen[1] : 0.0;
                uit = fDiensten.verantwoord(v);
                p.maandlast[k][r]->SetCaption(FormatBedragKaal(uit.maandlast, false));
                p.hypotheek[k][r]->SetCaption(FormatBedragKaal(uit.hypotheek, false));
            } else {
                const QString leeg = r == 0 ? QString() : QStringLiteral("-");
                p.maandlast[k][r]->SetCaption(leeg);
                p.hypotheek[k][r]->SetCaption(leeg);
            }
            if (r == 0)
                fBijToetsrente[k] = uit;
            if (fResultaat) {
                fResultaat->verantwoord[k][0][r] = uit.maandlast;
                fResultaat->verantwoord[k][1][r] = uit.hypotheek;
            }
        }
    }
}

void OrientatieGegevensPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    OrientatieViewPlaneT &p = Plane();
    const auto redenen = p.Aanleidingen();
    for (BooleanControlAdapterT *reden : redenen)
        if (anAdapter == reden && reden->GetValue())
            for (BooleanControlAdapterT *ander : redenen)
                if (ander != reden)
                    ander->SetValue(false);
    for (bool isPartner : {false, true}) {
        OrientatiePersoonT &w = persoon(isPartner);
        if (anAdapter == w.vakantiegeld || anAdapter == w.dertiendeMaand) {
            berekenInkomen(isPartner);
            berekenVerantwoordeLasten();
        }
    }
    if (anAdapter == p.cmbxBurgerlijkeStaat && fHuidigeSituatie) {
        TransferAdapterValue(
            *p.cmbxBurgerlijkeStaat,
            fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat,
            TransferDirectionT::ControlToField);
        p.ToonPartner(heeftPartner());
        if (heeftPartner())
            berekenInkomen(true);
    }
}

bool OrientatieGegevensPageControllerT::isTabelVeld(ControlAdapterT *anAdapter)
{
    OrientatieViewPlaneT &p = Plane();
    for (OrientatiePersoonT *w : {&p.client, &p.partner})
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 w->bruto, w->geboortedatum, w->kredietlimiet, w->vakantiegeld, w->dertiendeMaand})
            if (a == anAdapter)
                return true;
    return anAdapter == p.edtToetsRente || anAdapter == p.edtBox3deel || anAdapter == p.edtLooptijd;
}

void OrientatieGegevensPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    OrientatieViewPlaneT &p = Plane();
    for (bool isPartner : {false, true}) {
        OrientatiePersoonT &w = persoon(isPartner);
        if (anAdapter == w.voorletters && !w.voorletters->IsEmpty())
            w.voorletters->SetText(MakeInitials(w.voorletters->GetText()).left(12));
        for (StringControlAdapterT *naam : {w.achternaam, w.voornamen})
            if (anAdapter == naam && !naam->IsEmpty())
                naam->SetText(CapitalizeFirst(naam->GetText()));
        if (anAdapter == w.geboortedatum) {
            if (w.geboortedatum->IsEmpty()) {
                w.leeftijd->SetCaption(QString());
                fAOW[isPartner] = false;
            } else {
                const TDateTime geboren = w.geboortedatum->GetValue();
                w.leeftijd->SetCaption(
                    orientatie::LeeftijdTekst(WholeYearsBetween(Today(), geboren)));
                fAOW[isPartner] = AOWCalculationObjectT::isAOWGerechtigd(Peildatum(Today()),
                                                                         Geboortedatum(geboren));
            }
            berekenInkomen(isPartner);
        }
        if (anAdapter == w.bruto || anAdapter == w.netto)
            berekenInkomen(isPartner);
    }
    if (anAdapter == p.edtLooptijd && !p.edtLooptijd->IsEmpty())
        p.edtLooptijd->SetValue(orientatie::BegrensdeLooptijd(p.edtLooptijd->GetValue()));
    if (anAdapter == p.edtToetsRente)
        p.lblrekenrente->SetCaption(
            p.edtToetsRente->IsEmpty() ? QString() : or1Procent(p.edtToetsRente->GetValue()));
    if (isTabelVeld(anAdapter))
        berekenVerantwoordeLasten();
}

bool OrientatieGegevensPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    OrientatieViewPlaneT &p = Plane();
    bool reden = false;
    for (BooleanControlAdapterT *b : p.Aanleidingen())
        reden = reden || b->GetValue();
    const int looptijd = p.edtLooptijd->IsEmpty() ? 0 : p.edtLooptijd->GetValue();
    const double rente = or1Waarde(p.edtToetsRente);
    const bool partner = p.PartnerGetoond();
    const struct
    {
        bool fout;
        const char *tekst;
        SimpleDataControlAdapterT *veld;
    } regels[] = {
        {!reden, "Kies een aanleiding voor de oriëntatie", nullptr},
        {looptijd < 10 || looptijd > 30,
         "De looptijd van de hypotheek moet tussen de 10 en 30 jaar liggen.", p.edtLooptijd},
        {p.client.geboortedatum->IsEmpty(), "De geboortedatum (eerste aanvrager) is verplicht",
         p.client.geboortedatum},
        {p.client.bruto->IsEmpty(), "De inkomen (eerste aanvrager) is verplicht", p.client.bruto},
        {p.edtToetsRente->IsEmpty() || rente < 1 || rente > 12,
         "De toetsrente moet zijn ingevuld en liggen tussen de 1% en 12%", p.edtToetsRente},
        {p.client.geslacht->IsEmpty(), "Het geslacht van de eerste aanvrager is nog niet ingevuld",
         p.client.geslacht},
        {partner && p.partner.geboortedatum->IsEmpty(),
         "De geboortedatum (tweede aanvrager) is verplicht", p.partner.geboortedatum},
        {partner && p.partner.geslacht->IsEmpty(),
         "Het geslacht van de tweede aanvrager is nog niet ingevuld", p.partner.geslacht},
        {partner && p.partner.bruto->IsEmpty(), "De inkomen (tweede aanvrager) is verplicht",
         p.partner.bruto},
    };
    for (const auto &r : regels)
        if (r.fout) {
            ShowError(QString::fromUtf8(r.tekst), r.veld);
            return false;
        }
    return true;
}
