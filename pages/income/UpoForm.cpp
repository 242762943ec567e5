// The form and the view of the pension statements page (UP.1).

#include "pages/income/UpoPage.h"

#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

using VeldSoortT = PageControlKindT;

PageRowSpecT upoRij(const char *aCaption, const char *aNaam, VeldSoortT aSoort, const char *anEenheid = "",
                 const char *aTekst = "")
{
    PageRowSpecT row;
    row.caption = QString::fromUtf8(aCaption);
    row.control = {aSoort, QString::fromLatin1(aNaam)};
    if (aSoort == VeldSoortT::Amount)
        row.control.decimals = 2;
    row.control.text = QString::fromUtf8(aTekst);
    row.unit = QString::fromUtf8(anEenheid);
    return row;
}

PageGroupSpecT upoGroep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QString::fromLatin1(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

// The months of an age, after its years: ["en"] edit "maanden".
void maanden(const PageFormControlsT &aControls, const QString &aJaren, const QString &aNaam, bool anEn)
{
    QWidget *jaren = aControls.find(aJaren);
    auto *box = static_cast<QGroupBox *>(jaren->parentWidget());
    auto *grid = static_cast<QGridLayout *>(box->layout());
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(jaren), &r, &c, &rs, &cs);
    auto *rijtje = new QWidget(box);
    rijtje->setObjectName(QStringLiteral("pnl") + aNaam);
    auto *regel = new QHBoxLayout(rijtje);
    regel->setContentsMargins(0, 0, 0, 0);
    if (anEn)
        regel->addWidget(new QLabel(QStringLiteral("en"), rijtje));
    QWidget *edit = PageFormBuilderT::MakeControl({VeldSoortT::Number, aNaam}, rijtje);
    regel->addWidget(edit);
    regel->addWidget(new QLabel(QStringLiteral("maanden"), rijtje));
    grid->addWidget(rijtje, r, 3);
}

} // namespace

const QStringList &TfrmUPO::Groepen()
{
    static const QStringList groepen{QStringLiteral("grpDetail"), QStringLiteral("grpNPvoorPD"),
                                     QStringLiteral("grpNPnaPD"),  QStringLiteral("grpAO"),
                                     QStringLiteral("grpVroegPensioen"), QStringLiteral("grpANW"),
                                     QStringLiteral("grpWezenpensioen")};
    return groepen;
}

const PageFormSpecT &TfrmUPO::Spec()
{
    static const PageFormSpecT spec{
        upoGroep("grpDetail", "Eigenaar: Cliënt",
              {upoRij("Werkgever", "edtWerkgever", VeldSoortT::Text),
               upoRij("Dienstverband", "chkbxHuidig", VeldSoortT::Check, "", "Huidig dienstverband"),
               upoRij("", "chkbxVoormalig", VeldSoortT::Check, "", "Voormalig dienstverband"),
               upoRij("Leeftijd pensioen", "edtLeeftijd", VeldSoortT::Number, "jaar en"),
               upoRij("Stijging per jaar:", "edtStijging", VeldSoortT::Number, "%"),
               upoRij("Als u uw huidige dienstverband voortzet tot pensioenleeftijd, ontvangt u,\nvanaf "
                   "pensioenleeftijd zolang u leeft: ",
                   "edtOP", VeldSoortT::Amount, "per jaar (ex AOW)")}),
        upoGroep("grpNPvoorPD", "Bij uw overlijden vóór uw pensioendatum ",
              {upoRij("Uw partner ontvangt zolang hij/zij leeft", "edtNPvoorPD", VeldSoortT::Amount, "per jaar")}),
        upoGroep("grpNPnaPD", "Bij uw overlijden ná uw pensioendatum ",
              {upoRij("Uw partner ontvangt zolang hij/zij leeft", "edtNPnaPD", VeldSoortT::Amount, "per jaar")}),
        upoGroep("grpAO", "Arbeidsongeschiktheidspensioen",
              {upoRij("Bij volledige arbeidsongeschiktheid ontvangt u", "edtAO", VeldSoortT::Amount, "per jaar")}),
        upoGroep("grpVroegPensioen", "Tot pensionering (vroegpensioen)",
              {upoRij("Als u uw huidige dienstverband voortzet tot vroegpensioenleeftijd, ontvangt u,\nvanaf de "
                   "opgegeven leeftijd tot uw pensioenleefijd: ",
                   "edtVroegPensioen", VeldSoortT::Amount, "per jaar"),
               upoRij("Vanaf welke leeftijd ontvangt u dit vroegpensioen", "edtStartLeeftijd", VeldSoortT::Number, "jaar"),
               upoRij("Tot welke leeftijd ontvangt u dit vroegpensioen", "edtEindLeeftijd", VeldSoortT::Number, "jaar")}),
        upoGroep("grpANW", "ANW compensatie",
              {upoRij("Bedrag ANW compensatie", "edtANWBedrag", VeldSoortT::Amount, "per jaar"),
               upoRij("Duur", "edtANWDuur", VeldSoortT::Number, "jaar")}),
        upoGroep("grpWezenpensioen", "Wezenpensioen",
              {upoRij("Elk kind ontvangt vanaf uw overlijden tot zijn/haar 18de", "edtWP18", VeldSoortT::Amount, "per jaar"),
               upoRij("Elk kind ontvangt vanaf uw overlijden tot zijn/haar 21ste", "edtWP21", VeldSoortT::Amount,
                   "per jaar")}),
    };
    return spec;
}

TfrmUPO::TfrmUPO(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmUPO"));
    maanden(fControls, QStringLiteral("edtLeeftijd"), QStringLiteral("edtLeeftijdMnd"), false);
    maanden(fControls, QStringLiteral("edtStartLeeftijd"), QStringLiteral("edtStartLeeftijdMnd"), true);
    maanden(fControls, QStringLiteral("edtEindLeeftijd"), QStringLiteral("edtEindLeeftijdMnd"), true);

    // The two lists above the details.
    QGroupBox *panel = referentiePanel();
    auto *overzichten = new QGroupBox(QStringLiteral("UPO overzichten"), panel);
    overzichten->setObjectName(QStringLiteral("grpOverzichten"));
    auto *grid = new QGridLayout(overzichten);
    auto *kies = new QLabel(QStringLiteral("Kies uit onderstaand overzicht om een UPO te wijzigen"), overzichten);
    grid->addWidget(kies, 0, 0, 1, 2);
    auto *lblClient = new QLabel(QStringLiteral("Cliënt"), overzichten);
    lblClient->setObjectName(QStringLiteral("lblClient"));
    lblPartner = new QLabel(QStringLiteral("Partner"), overzichten);
    lblPartner->setObjectName(QStringLiteral("lblPartner"));
    lstClient = new QListWidget(overzichten);
    lstClient->setObjectName(QStringLiteral("lstClient"));
    lstPartner = new QListWidget(overzichten);
    lstPartner->setObjectName(QStringLiteral("lstPartner"));
    for (QListWidget *lijst : {lstClient, lstPartner}) {
        lijst->setFixedSize(260, 90);
        lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    grid->addWidget(lblClient, 1, 0);
    grid->addWidget(lblPartner, 1, 1);
    grid->addWidget(lstClient, 2, 0);
    grid->addWidget(lstPartner, 2, 1);
    auto *waarschuwing = new QLabel(QStringLiteral("Alle pensioenbedragen EXCLUSIEF AOW invullen !"), overzichten);
    waarschuwing->setObjectName(QStringLiteral("lblExclusiefAOW"));
    grid->addWidget(waarschuwing, 3, 0, 1, 2);
    edtEigenaar = new QLineEdit(overzichten);
    edtEigenaar->setObjectName(QStringLiteral("edtEigenaar"));
    edtEigenaar->setVisible(false);
    auto *datum = new TDateEdit(overzichten);
    datum->setObjectName(QStringLiteral("clndrDatum"));
    datum->setVisible(false);
    auto *anw = new QCheckBox(QStringLiteral("ANW Compensatie"), overzichten);
    anw->setObjectName(QStringLiteral("chkbxANWCompensatie"));
    anw->setVisible(false);
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout *>(panel->layout())->insertWidget(0, overzichten);
}

UpoViewPlaneT::UpoViewPlaneT() : ViewPlaneT(new TfrmUPO, true, QStringLiteral("UP.1"))
{
    fForm = static_cast<TfrmUPO *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&](const char *aNaam) {
        QWidget *widget = c.find(QString::fromLatin1(aNaam));
        return widget ? widget : fForm->findChild<QWidget *>(QString::fromLatin1(aNaam));
    };
    auto l = [&](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto bedrag = [&](const char *aNaam) { return AddFloat(w(aNaam), l(aNaam)); };
    auto getal = [&](const char *aNaam) { return AddInteger(w(aNaam), l(aNaam)); };
    LijstClient = AddList(fForm->lstClient, fForm->findChild<QLabel *>(QStringLiteral("lblClient")));
    LijstPartner = AddList(fForm->lstPartner, fForm->lblPartner);
    Eigenaar = AddString(fForm->edtEigenaar);
    Detail = AddContainer(c.group(QStringLiteral("grpDetail")));
    Werkgever = AddString(w("edtWerkgever"), l("edtWerkgever"));
    Huidig = AddBoolean(w("chkbxHuidig"), l("chkbxHuidig"));
    Voormalig = AddBoolean(w("chkbxVoormalig"));
    Leeftijd = getal("edtLeeftijd");
    LeeftijdMnd = getal("edtLeeftijdMnd");
    Stijging = AddFloat(w("edtStijging"), l("edtStijging"));
    OP = bedrag("edtOP");
    NPvoorPD = bedrag("edtNPvoorPD");
    NPnaPD = bedrag("edtNPnaPD");
    AO = bedrag("edtAO");
    VroegPensioen = bedrag("edtVroegPensioen");
    StartLeeftijd = getal("edtStartLeeftijd");
    StartLeeftijdMnd = getal("edtStartLeeftijdMnd");
    EindLeeftijd = getal("edtEindLeeftijd");
    EindLeeftijdMnd = getal("edtEindLeeftijdMnd");
    ANWBedrag = bedrag("edtANWBedrag");
    ANWDuur = getal("edtANWDuur");
    WP18 = bedrag("edtWP18");
    WP21 = bedrag("edtWP21");
    ANW = AddBoolean(w("chkbxANWCompensatie"));
    Datum = AddDate(w("clndrDatum"));
}
