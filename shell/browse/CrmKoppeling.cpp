#include "shell/browse/CrmKoppeling.h"

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {

const QString kCrmProgramma = QStringLiteral("SarvelCRM.exe");
const QString kGeenResultaat = QStringLiteral("geen resultaat");

// One element of the answer with its text and child elements.
struct CrmKnoopT
{
    QString naam;
    QString tekst;
    QList<CrmKnoopT> kinderen;

    const CrmKnoopT *kind(const QString &aNaam) const
    {
        for (const CrmKnoopT &k : kinderen)
            if (k.naam == aNaam)
                return &k;
        return nullptr;
    }
    QString tekstVan(const QString &aNaam) const
    {
        const CrmKnoopT *k = kind(aNaam);
        return k ? k->tekst : QString();
    }
};

// Reads the element the reader stands on, with everything below it; false
// when the document breaks off inside it.
bool leesKnoop(QXmlStreamReader &aLezer, CrmKnoopT &aKnoop)
{
    aKnoop.naam = aLezer.name().toString();
    while (!aLezer.atEnd()) {
        aLezer.readNext();
        if (aLezer.isStartElement()) {
            CrmKnoopT kind;
            if (!leesKnoop(aLezer, kind))
                return false;
            aKnoop.kinderen << kind;
        } else if (aLezer.isCharacters()) {
            aKnoop.tekst += aLezer.text();
        } else if (aLezer.isEndElement()) {
            aKnoop.tekst = aKnoop.tekst.trimmed();
            return true;
        }
    }
    return false;
}

QHash<QString, QString> teksten(const CrmKnoopT &aKnoop, const QStringList &aNamen, int aVanaf = 0)
{
    QHash<QString, QString> waarden;
    for (int i = aVanaf; i < aNamen.size(); ++i)
        waarden.insert(aNamen.at(i), aKnoop.tekstVan(aNamen.at(i)));
    return waarden;
}

CrmGevondenT relatieVan(const CrmKnoopT &aKnoop)
{
    CrmGevondenT r;
    r.id = aKnoop.tekstVan(QStringLiteral("Id"));
    r.naam = aKnoop.tekstVan(QStringLiteral("Naam"));
    r.adviseur = aKnoop.tekstVan(QStringLiteral("Adviseur"));
    // Only a relation of one or two persons carries them.
    if (const CrmKnoopT *personen = aKnoop.kind(QStringLiteral("Personen"));
        personen && !personen->kinderen.isEmpty() && personen->kinderen.size() <= 2)
        for (const CrmKnoopT &p : personen->kinderen)
            r.relatie.personen << teksten(p, crm_koppeling::kPersoonTeksten);
    if (const CrmKnoopT *adressen = aKnoop.kind(QStringLiteral("Adressen"))) {
        // The main address without its id, the collateral's with it.
        if (!adressen->kinderen.isEmpty())
            r.relatie.adressen << teksten(adressen->kinderen.at(0), crm_koppeling::kAdresTeksten, 1);
        if (adressen->kinderen.size() > 1)
            r.relatie.adressen << teksten(adressen->kinderen.at(1), crm_koppeling::kAdresTeksten);
    }
    return r;
}

struct TekstWaardeT
{
    const char *tekst;
    int waarde;
};

int zoekWaarde(const QString &aTekst, std::initializer_list<TekstWaardeT> aTabel, int aAnders)
{
    const QString hoofd = aTekst.trimmed().toUpper();
    for (const TekstWaardeT &rij : aTabel)
        if (hoofd == QLatin1String(rij.tekst))
            return rij.waarde;
    return aAnders;
}

// The address rows of a group, label names under a prefix.
const char *const kAdresVelden[] = {"Straat", "Huisnummer", "Toevoeging", "Postcode", "Woonplaats", "Land"};

} // namespace

// ---- window-free ------------------------------------------------------------------------------

namespace crm_koppeling {

const QStringList kPersoonTeksten = {
    QStringLiteral("Id"),           QStringLiteral("VolledigeNaam"),      QStringLiteral("Geslacht"),
    QStringLiteral("Voorletters"),  QStringLiteral("Voornaam"),           QStringLiteral("Tussenvoegsel"),
    QStringLiteral("Achternaam"),   QStringLiteral("Nationaliteit"),      QStringLiteral("OntvangtMailings"),
    QStringLiteral("Opmerking"),    QStringLiteral("EmailAdres1"),        QStringLiteral("TelefoonMobiel"),
    QStringLiteral("TelefoonPrive"), QStringLiteral("TelefoonZakelijk"),  QStringLiteral("Geboortedatum"),
    QStringLiteral("BurgerlijkeStaat"), QStringLiteral("Trouwdatum"),     QStringLiteral("BurgerServiceNummer"),
    QStringLiteral("Bankrekening"), QStringLiteral("Giro"),               QStringLiteral("Identiteitsbewijs"),
    QStringLiteral("HoogstAfgerondeOpleiding"), QStringLiteral("Beroep"),
};

const QStringList kAdresTeksten = {
    QStringLiteral("Id"),        QStringLiteral("Type"),       QStringLiteral("Straat"),
    QStringLiteral("Huisnummer"), QStringLiteral("Toevoeging"), QStringLiteral("Postcode"),
    QStringLiteral("Woonplaats"), QStringLiteral("Land"),       QStringLiteral("LandISO"),
    QStringLiteral("Opmerking"), QStringLiteral("VerhuistBinnen12Maanden"), QStringLiteral("HuurOfKoop"),
    QStringLiteral("Muren"),     QStringLiteral("Dak"),        QStringLiteral("TypeWoning"),
    QStringLiteral("Bestemming"), QStringLiteral("Bouwjaar"),  QStringLiteral("Adressituatie"),
};

CrmAntwoordT LeesAntwoord(const QString &anUitvoer)
{
    CrmAntwoordT antwoord;
    QString tekst = anUitvoer.trimmed();
    if (tekst.isEmpty())
        return antwoord;
    if (tekst.startsWith(QLatin1Char('?')))
        tekst.remove(0, 1);
    QXmlStreamReader lezer(tekst);
    // The root element.
    while (!lezer.atEnd() && !lezer.isStartElement())
        lezer.readNext();
    if (!lezer.isStartElement()) {
        antwoord.geenResultaat = true;
        return antwoord;
    }
    while (!lezer.atEnd()) {
        lezer.readNext();
        if (lezer.isStartElement()) {
            CrmKnoopT relatie;
            if (!leesKnoop(lezer, relatie))
                break;
            antwoord.relaties << relatieVan(relatie);
        } else if (lezer.isEndElement()) {
            break; // the root's end
        }
    }
    if (lezer.hasError() || !lezer.isEndElement())
        antwoord.geenResultaat = true;
    return antwoord;
}

std::optional<TDateTime> Datum(const QString &aTekst)
{
    static const QRegularExpression kVorm(QStringLiteral("^\\s*(\\d+)-(\\d{1,2})-(\\d{1,2})(T.*)?\\s*$"));
    const QRegularExpressionMatch m = kVorm.match(aTekst);
    if (!m.hasMatch())
        return std::nullopt;
    const int jaar = m.captured(1).toInt();
    const int maand = m.captured(2).toInt();
    const int dag = m.captured(3).toInt();
    if (jaar <= 0 || maand <= 0 || dag <= 0 || !QDate::isValid(jaar, maand, dag))
        return std::nullopt;
    return MakeDate(dag, maand, jaar);
}

int BurgerlijkeStaat(const QString &aTekst)
{
    return zoekWaarde(aTekst,
                      {{"GEHUWD(GEMEENSCHAP VAN GOEDEREN)", 0},
                       {"GEHUWD(HUWELIJKSE VOORWAARDEN)", 1},
                       {"ALLEENSTAAND", 2},
                       {"SAMENWONEND", 3},
                       {"ONGEHUWD", 4},
                       {"GEREGISTREERD PARTNERSCHAP", 5},
                       {"PARTNERREGISTRATIE OP HUWELIJKSE VOORWAARDEN", 6},
                       {"GESCHEIDEN", 8}},
                      2);
}

int Legitimatie(const QString &aTekst)
{
    return zoekWaarde(aTekst,
                      {{"PASPOORT", 1},
                       {"RIJBEWIJS", 2},
                       {"TOERISTENKAART", 3},
                       {"VISUM", 4},
                       {"IDENTITEITSKAART", 5},
                       {"EUROPESE IDENTITEITSKAART", 6}},
                      0);
}

int Opleiding(const QString &aTekst)
{
    return zoekWaarde(aTekst,
                      {{"LAGER ONDERWIJS", 0},
                       {"MAVO / WMBO", 1},
                       {"HAVO / VWO", 2},
                       {"LBO", 3},
                       {"MBO", 4},
                       {"HBO", 5},
                       {"WO", 6}},
                      7);
}

} // namespace crm_koppeling

// ---- the window -------------------------------------------------------------------------------

TfrmCRMKoppeling::TfrmCRMKoppeling(ZoekerT aZoek, QWidget *aParent) : QDialog(aParent), fZoek(std::move(aZoek))
{
    setObjectName(QStringLiteral("frmCRMKoppeling"));
    setWindowTitle(QStringLiteral("CRM-koppeling"));
    resize(760, 520);
    auto *l = new QVBoxLayout(this);

    auto *zoekRegel = new QHBoxLayout;
    zoekRegel->addWidget(new QLabel(QStringLiteral("Zoek relatie"), this));
    fZoekVeld = new QLineEdit(this);
    fZoekVeld->setObjectName(QStringLiteral("crmZoek"));
    zoekRegel->addWidget(fZoekVeld, 1);
    auto *zoek = new QPushButton(QStringLiteral("Zoek"), this);
    zoek->setObjectName(QStringLiteral("btnZoek"));
    fZoekKnop = zoek;
    zoekRegel->addWidget(zoek);
    l->addLayout(zoekRegel);

    fLijst = new QListWidget(this);
    fLijst->setObjectName(QStringLiteral("lbCRM"));
    l->addWidget(fLijst, 1);
    auto *wacht = new QWidget(this);
    wacht->setObjectName(QStringLiteral("pnWait"));
    auto *wachtRegel = new QHBoxLayout(wacht);
    auto *wachtTekst = new QLabel(QStringLiteral("Een ogenblik A.U.B. Gegevens worden opgehaald."), wacht);
    wachtTekst->setAlignment(Qt::AlignCenter);
    wachtRegel->addWidget(wachtTekst, 1);
    // The CRM program is outside the workstation's hands: the adviser can
    // always stop waiting for it.
    auto *afbreken = new QPushButton(QStringLiteral("Afbreken"), wacht);
    afbreken->setObjectName(QStringLiteral("btnAfbreken"));
    wachtRegel->addWidget(afbreken);
    connect(afbreken, &QPushButton::clicked, this, &TfrmCRMKoppeling::BreekAf);
    fWacht = wacht;
    l->addWidget(fWacht);

    const auto label = [this](QWidget *aOuder, const QString &aNaam) {
        auto *lbl = new QLabel(QStringLiteral("-"), aOuder);
        lbl->setObjectName(aNaam);
        fLabels << lbl;
        return lbl;
    };
    auto *relatie = new QGroupBox(QStringLiteral("Relatie"), this);
    relatie->setObjectName(QStringLiteral("RelatieInfo"));
    (new QHBoxLayout(relatie))->addWidget(label(relatie, QStringLiteral("lblRelatie")));
    l->addWidget(relatie);

    auto *personen = new QGroupBox(QStringLiteral("Personen"), this);
    auto *p = new QGridLayout(personen);
    p->addWidget(new QLabel(QStringLiteral("Cliënt"), personen), 0, 0);
    p->addWidget(label(personen, QStringLiteral("Persoon1")), 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Partner"), personen), 1, 0);
    p->addWidget(label(personen, QStringLiteral("Persoon2")), 1, 1);
    l->addWidget(personen);

    auto *adressen = new QHBoxLayout;
    for (const auto &[titel, voorvoegsel] :
         {std::pair{QStringLiteral("Hoofd adres"), QStringLiteral("lblHoofd")},
          std::pair{QStringLiteral("Onderpand adres"), QStringLiteral("lblOnderpand")}}) {
        auto *groep = new QGroupBox(titel, this);
        auto *g = new QGridLayout(groep);
        int rij = 0;
        for (const char *veld : kAdresVelden) {
            const QString naam = QString::fromLatin1(veld);
            g->addWidget(new QLabel(naam == QLatin1String("Toevoeging") ? QStringLiteral("Toevoeging ") : naam, groep),
                         rij, 0);
            g->addWidget(label(groep, voorvoegsel + naam), rij++, 1);
        }
        adressen->addWidget(groep);
    }
    l->addLayout(adressen);

    auto *knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnAnnuleren"));
    fSelecteer = knoppen->addButton(QStringLiteral("Selecteer"), QDialogButtonBox::AcceptRole);
    fSelecteer->setObjectName(QStringLiteral("crmOK"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(knoppen);

    connect(zoek, &QPushButton::clicked, this, &TfrmCRMKoppeling::Zoek);
    connect(fZoekVeld, &QLineEdit::returnPressed, this, &TfrmCRMKoppeling::Zoek);
    connect(fLijst, &QListWidget::currentRowChanged, this, &TfrmCRMKoppeling::toonKeuze);
    fZoekVeld->clear();
    reset();
}

void TfrmCRMKoppeling::reset()
{
    fWacht->hide();
    fSelecteer->setEnabled(false);
    for (QLabel *lbl : fLabels)
        lbl->setText(QStringLiteral("-"));
}

QString TfrmCRMKoppeling::label(const QString &aNaam) const
{
    for (const QLabel *lbl : fLabels)
        if (lbl->objectName() == aNaam)
            return lbl->text();
    return {};
}

void TfrmCRMKoppeling::Zoek()
{
    if (fBezig)
        return;
    reset();
    fLijst->clear();
    fRelaties.clear();
    fBezig = true;
    fAfgebroken = false;
    fZoekKnop->setEnabled(false);
    fZoekVeld->setEnabled(false);
    fWacht->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    const QString uitvoer = fZoek ? fZoek(fZoekVeld->text(), [this] { return fAfgebroken; }) : QString();
    if (!fAfgebroken) {
        const CrmAntwoordT antwoord = crm_koppeling::LeesAntwoord(uitvoer);
        for (const CrmGevondenT &r : antwoord.relaties) {
            fRelaties << r;
            fLijst->addItem(r.id + QLatin1Char('\t') + r.naam + QLatin1Char('\t') + r.adviseur);
        }
        if (antwoord.geenResultaat)
            fLijst->addItem(kGeenResultaat);
    }
    fWacht->hide();
    fZoekKnop->setEnabled(true);
    fZoekVeld->setEnabled(true);
    fBezig = false;
    QApplication::restoreOverrideCursor();
}

void TfrmCRMKoppeling::toonKeuze()
{
    const int rij = fLijst->currentRow();
    if (rij < 0 || rij >= fRelaties.size())
        return;
    const CrmGevondenT &r = fRelaties.at(rij);
    const auto zet = [this](const QString &aNaam, const QString &aTekst) {
        for (QLabel *lbl : fLabels)
            if (lbl->objectName() == aNaam)
                lbl->setText(aTekst);
    };
    zet(QStringLiteral("lblRelatie"), r.id + QStringLiteral(" - ") + r.naam);
    for (int i = 0; i < 2; ++i)
        zet(QStringLiteral("Persoon%1").arg(i + 1),
            i < r.relatie.personen.size() ? r.relatie.personen.at(i).value(QStringLiteral("VolledigeNaam")) : QString());
    for (int a = 0; a < 2; ++a)
        for (const char *veld : kAdresVelden) {
            const QString naam = QString::fromLatin1(veld);
            zet((a == 0 ? QStringLiteral("lblHoofd") : QStringLiteral("lblOnderpand")) + naam,
                a < r.relatie.adressen.size() ? r.relatie.adressen.at(a).value(naam) : QString());
        }
    fSelecteer->setEnabled(true);
}

std::optional<CrmRelatieT> TfrmCRMKoppeling::gekozen() const
{
    const int rij = fLijst->currentRow();
    if (rij < 0 || rij >= fRelaties.size())
        return std::nullopt;
    return fRelaties.at(rij).relatie;
}

// ---- the program's link -----------------------------------------------------------------------

CrmProgrammaKoppelingT::CrmProgrammaKoppelingT(QString aProgrammaMap) : fProgrammaMap(std::move(aProgrammaMap)) {}

QString CrmProgrammaKoppelingT::zoek(const QString &aTekst, const std::function<bool()> &aStop) const
{
    const QString map = fProgrammaMap.isEmpty() ? PlatformPathsT::programFolder() : fProgrammaMap;
    const QString programma = QDir(map).filePath(kCrmProgramma);
    if (!QFileInfo(programma).isExecutable())
        return {};
    return TUtility::RunAndCapture(programma,
                                   {QStringLiteral("R"), QStringLiteral("Naam"), QStringLiteral("C"), aTekst}, false,
                                   aStop);
}

std::optional<CrmRelatieT> CrmProgrammaKoppelingT::kiesRelatie(QWidget *aParent)
{
    TfrmCRMKoppeling venster(
        [this](const QString &aTekst, const std::function<bool()> &aAfgebroken) { return zoek(aTekst, aAfgebroken); },
        aParent);
    if (GetFormRunner().run(venster) != QDialog::Accepted)
        return std::nullopt;
    return venster.gekozen();
}
