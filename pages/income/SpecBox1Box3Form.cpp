// The form and the view of the specification page (I.1): one table of rows
// gives the form's controls and binds them to the specification's
// sub-fields.

#include "pages/income/SpecBox1Box3Page.h"

#include "pages/income/MijnPensioenOverzichtReader.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using SpecificatieKolomT = SpecBox1Box3ViewPlaneT::KolomT;
enum GroepT { Inkomsten, Bijtellingen, Aftrekposten, Verplichtingen };

// One row of the page: its caption, a check box's own text, the client's
// and the partner's control, the sub-field they show (none for the counts,
// which show list lengths) and where the view keeps their adapters.
struct SpecificatieRijT
{
    GroepT groep;
    const char *caption;
    const char *tekst;
    const char *client;
    const char *partner;
    const char *veld;
    PageControlKindT soort;
    BooleanControlAdapterT *SpecificatieKolomT::*vinkje;
    IntegerControlAdapterT *SpecificatieKolomT::*getal;
    int loon = -1;
    const char *eenheid = "";
    const char *info = "";
};

constexpr PageControlKindT kVink = PageControlKindT::Check;
constexpr PageControlKindT kGetal = PageControlKindT::Number;

const SpecificatieRijT kSpecificatieRijen[] = {
    {Inkomsten, "Specificeren hoofdinkomen", "1ste", "chckbxClientLoonInkomsten0",
     "chckbxPartnerLoonInkomsten0", "InkomenLoon", kVink, nullptr, nullptr, 0},
    {Inkomsten, "", "2de", "chckbxCLientLoonInkomsten1", "chckbxPartnerLoonInkomsten1",
     "InkomenLoon1", kVink, nullptr, nullptr, 1},
    {Inkomsten, "", "3de", "chckbxCLientLoonInkomsten2", "chckbxPartnerLoonInkomsten2",
     "InkomenLoon2", kVink, nullptr, nullptr, 2},
    {Inkomsten, "Specificeren overig inkomen", "", "chkbxClientOverigeInkomsten",
     "chkbxPartnerOverigeInkomsten", "InkomenOverig", kVink, &SpecificatieKolomT::overig, nullptr},
    {Inkomsten, "Specificeren zelfstandige", "", "chkbxInkomenZelfstandigeCl",
     "chkbxInkomenZelfstandigePa", "InkomenZelfstandige", kVink, &SpecificatieKolomT::zelfstandige, nullptr},
    {Inkomsten, "Geen inkomensbescheiden", "", "chkbxGeenInkomensBescheidenCL",
     "chkbxGeenInkomensBescheidenPa", "GeenInkomensbescheiden", kVink, &SpecificatieKolomT::geenBescheiden,
     nullptr},
    {Inkomsten, "Arbeidsverleden sinds 1998", "", "edtArbeidsVerledenClient",
     "edtArbeidsVerledenPartner", "ArbeidsverledenFeitelijk", kGetal, nullptr,
     &SpecificatieKolomT::arbeidsverleden, -1, "jaar"},
    {Inkomsten, "Voldoet aan jareneis", "WW", "chkbxJareneisWWClient", "chkbxJareneisWWPartner",
     "JareneisWW", kVink, &SpecificatieKolomT::jareneisWW, nullptr, -1, "", "btnJareneisWW"},
    {Inkomsten, "", "AO", "chkbxJareneisAOClient", "chkbxJareneisAOPartner", "JareneisAO", kVink,
     &SpecificatieKolomT::jareneisAO, nullptr, -1, "", "btnJareneisAO"},
    {Inkomsten, "Aantal UPO overzichten", "", "edtNrAantalUPOClient", "edtNrAantalUPOPartner",
     nullptr, kGetal, nullptr, &SpecificatieKolomT::aantalUPO},
    {Bijtellingen, "Auto van de zaak", "", "chkbxClientAutovandezaak", "chkbxPartnerAutovandezaak",
     "BijtellingAuto", kVink, &SpecificatieKolomT::autoVanDeZaak, nullptr},
    {Bijtellingen, "Overige bijtellingen", "", "chkbxClientOverigeBijtellingen",
     "chkbxPartnerOverigeBijtellingen", "BijtellingOverig", kVink, &SpecificatieKolomT::overigeBijtellingen,
     nullptr},
    {Bijtellingen, "Alimentatie (van ex-partner)", "", "chkbxClientAlimentatieInkomsten",
     "chkbxPartnerAlimentatieInkomsten", "BijtellingAlimentatie", kVink,
     &SpecificatieKolomT::alimentatieInkomsten, nullptr},
    {Bijtellingen, "Alimentatie kinderen", "", "chkbxClientAlimentatieKinderenInkomsten",
     "chkbxPartnerAlimentatieKinderenInkomsten", "bijKinderAli", kVink,
     &SpecificatieKolomT::alimentatieKinderenInkomsten, nullptr},
    {Aftrekposten, "Alimentatie (aan ex-partner)", "", "chkbxClientAftrekpostAlimentatie",
     "chkbxPartnerAftrekpostAlimentatie", "AftrekpostAlimentatie", kVink,
     &SpecificatieKolomT::aftrekAlimentatie, nullptr},
    {Aftrekposten, "Overige aftrekposten", "", "chkbxClientOverigeAftrekposten",
     "chkbxPartnerOverigeAftrekposten", "AftrekpostOverig", kVink, &SpecificatieKolomT::overigeAftrekposten,
     nullptr},
    {Verplichtingen, "Doorlopend krediet en/of creditcard", "", "chkbxClientDKLeningen",
     "chkbxPartnerDKLeningen", "VerplichtingDK", kVink, &SpecificatieKolomT::doorlopendKrediet, nullptr},
    {Verplichtingen, "Aflopende- en persoonlijke leningen", "", "chkbxClientPLVerplichtingen",
     "chkbxPartnerPLVerplichtingen", "VerplichtingPL", kVink, &SpecificatieKolomT::persoonlijkeLeningen,
     nullptr},
    {Verplichtingen, "Alimentatieplicht kinderen", "", "chkbxClientAlimentatieKinderen",
     "chkbxPartnerAlimentatieKinderen", "VerplichtingAliKind", kVink,
     &SpecificatieKolomT::alimentatieplichtKinderen, nullptr},
    {Verplichtingen, "Aantal overige verplichtingen", "", "edtNrAantalVerplClient", "", nullptr,
     kGetal, nullptr, nullptr, -1, "(meer en/of andere kredieten, studielening)"},
};

const QString kAantalVerplichtingen = QStringLiteral("edtNrAantalVerplClient");
const QString kJareneisClient = QStringLiteral("chkbxJareneisWWClient");
const QString kAantalUPOClient = QStringLiteral("edtNrAantalUPOClient");

QPushButton *specificatieKnop(const QString &aNaam, const QString &aTekst, QWidget *aParent)
{
    auto *button = new QPushButton(aTekst, aParent);
    button->setObjectName(aNaam);
    return button;
}

} // namespace

// --- form ---------------------------------------------------------------------------

const QStringList &TfrmBox1Box3Spec::Groepen()
{
    static const QStringList groepen{QStringLiteral("grpInkomsten"),
                                     QStringLiteral("grpBijtellingen"),
                                     QStringLiteral("grpAftrekposten"),
                                     QStringLiteral("grpVerplichtingen")};
    return groepen;
}

const PageFormSpecT &TfrmBox1Box3Spec::Spec()
{
    static const PageFormSpecT spec = [] {
        const QStringList captions{QStringLiteral("Inkomsten"), QStringLiteral("Bijtellingen"),
                                   QStringLiteral("Aftrekposten"),
                                   QStringLiteral("Verplichtingen")};
        PageFormSpecT groepen;
        for (int g = 0; g < captions.size(); ++g) {
            PageGroupSpecT groep;
            groep.name = Groepen().at(g);
            groep.caption = captions.at(g);
            groep.layout = PageGroupSpecT::LayoutT::TwoPersons;
            groepen << groep;
        }
        for (const SpecificatieRijT &rij : kSpecificatieRijen) {
            PageRowSpecT row;
            row.caption = QString::fromUtf8(rij.caption);
            row.control = {rij.soort, QString::fromLatin1(rij.client)};
            row.control.text = QString::fromUtf8(rij.tekst);
            if (*rij.partner)
                row.partner = {rij.soort, QString::fromLatin1(rij.partner)};
            row.unit = QString::fromUtf8(rij.eenheid);
            row.info = QString::fromLatin1(rij.info);
            groepen[rij.groep].rows << row;
        }
        return groepen;
    }();
    return spec;
}

TfrmBox1Box3Spec::TfrmBox1Box3Spec(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmBox1Box3Spec"));
    // The import row closes the income group: the site with its help
    // button, then each person's button in that person's column.
    QGroupBox *inkomsten = fControls.group(Groepen().at(Inkomsten));
    auto *grid = static_cast<QGridLayout *>(inkomsten->layout());
    const int rij = grid->rowCount() - 1; // the builder's empty stretch row
    grid->setRowStretch(rij, 0);
    grid->setRowStretch(rij + 1, 1);

    auto *site = new QWidget(inkomsten);
    site->setObjectName(QStringLiteral("pnlImporterenUPO"));
    auto *regel = new QHBoxLayout(site);
    regel->setContentsMargins(0, 0, 0, 0);
    regel->setSpacing(4);
    auto *importeren = new QLabel(QStringLiteral("Importeren UPO van"), site);
    importeren->setObjectName(QStringLiteral("lblImporterenUPO"));
    auto *domein = new QLabel(MijnPensioenOverzichtReaderT::kDomein, site);
    domein->setObjectName(QStringLiteral("lblMijnPensioenOverzicht"));
    regel->addWidget(importeren);
    regel->addWidget(domein);
    mijnpensioenoverzicht = specificatieKnop(QStringLiteral("mijnpensioenoverzicht"),
                                 QStringLiteral("MijnPensioenOverzicht"), site);
    mijnpensioenoverzicht->setFlat(true);
    mijnpensioenoverzicht->setCursor(Qt::PointingHandCursor);
    mijnpensioenoverzicht->setToolTip(MijnPensioenOverzichtReaderT::kDomein);
    regel->addWidget(mijnpensioenoverzicht);
    PageControlSpecT help{PageControlKindT::InfoButton, QStringLiteral("cxButton1")};
    cxButton1 = static_cast<QPushButton *>(PageFormBuilderT::MakeControl(help, site));
    cxButton1->setToolTip(QStringLiteral("Help"));
    regel->addWidget(cxButton1);
    regel->addStretch(1);
    grid->addWidget(site, rij, 0);

    btnImportPensioenClient =
        specificatieKnop(QStringLiteral("btnImportPensioenClient"), QStringLiteral("Importeer"), inkomsten);
    btnImportPensioenPartner =
        specificatieKnop(QStringLiteral("btnImportPensioenPartner"), QStringLiteral("Importeer"), inkomsten);
    grid->addWidget(btnImportPensioenClient, rij, 1);
    grid->addWidget(btnImportPensioenPartner, rij, 2);
}

QList<QWidget *> TfrmBox1Box3Spec::PartnerKolom() const
{
    QList<QWidget *> kolom;
    for (const QString &groep : Groepen())
        kolom += fControls.partnerColumn(groep);
    kolom << btnImportPensioenPartner;
    return kolom;
}

// --- view ---------------------------------------------------------------------------

SpecBox1Box3ViewPlaneT::SpecBox1Box3ViewPlaneT()
    : ViewPlaneT(new TfrmBox1Box3Spec, true, QStringLiteral("I.1"))
{
    fForm = static_cast<TfrmBox1Box3Spec *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (const QString &groep : TfrmBox1Box3Spec::Groepen())
        fClientKoppen.push_back(
            AddCaption(fForm->findChild<QLabel *>(groep + QStringLiteral("Client"))));
    for (const SpecificatieRijT &rij : kSpecificatieRijen) {
        const QString namen[2] = {QString::fromLatin1(rij.client), QString::fromLatin1(rij.partner)};
        SimpleDataControlAdapterT *adapters[2] = {nullptr, nullptr};
        for (int p = 0; p < 2; ++p) {
            if (namen[p].isEmpty())
                continue;
            QWidget *control = c.find(namen[p]);
            // Only the client's boxes carry a caption of their own.
            QWidget *label = p == 0 ? c.label(namen[p]) : nullptr;
            SpecificatieKolomT &kolom = fKolommen[size_t(p)];
            if (rij.soort == kVink) {
                BooleanControlAdapterT *vink = AddBoolean(control, label);
                if (rij.loon >= 0)
                    kolom.loon[size_t(rij.loon)] = vink;
                else
                    kolom.*rij.vinkje = vink;
                kolom.vinkjes.push_back(vink);
                adapters[p] = vink;
            } else {
                IntegerControlAdapterT *getal = AddInteger(control, label);
                if (rij.getal)
                    kolom.*rij.getal = getal;
                else if (namen[p] == kAantalVerplichtingen)
                    fAantalVerplichtingen = getal;
                adapters[p] = getal;
            }
        }
        if (rij.veld)
            fKoppelingen.push_back({adapters[0], adapters[1], QString::fromLatin1(rij.veld)});
    }
    fLblJareneis = AddCaption(c.label(kJareneisClient));
    fLblAantalUPO = AddCaption(c.label(kAantalUPOClient));
    ImportClient = AddAction(fForm->btnImportPensioenClient);
    ImportPartner = AddAction(fForm->btnImportPensioenPartner);
    JareneisWW = AddAction(c.find(QStringLiteral("btnJareneisWW")));
    JareneisAO = AddAction(c.find(QStringLiteral("btnJareneisAO")));
    Help = AddAction(fForm->cxButton1);
    Logo = AddAction(fForm->mijnpensioenoverzicht);
}
