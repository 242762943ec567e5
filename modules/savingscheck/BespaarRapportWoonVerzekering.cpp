#include "modules/savingscheck/BespaarRapportWoonVerzekering.h"

#include "model/BespaarRapport.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

using S = BespaarVeldSoortT;

// In the order the page is filled.
const BespaarVeldT kWvVelden[] = {
    {"edtHuidigeLeverancierAV", 102, S::Tekst},
    {"edtKostenAV", 103, S::Bedrag},
    {"cmbVerzBedrAansprakelijkheid", 104, S::Keuze, 16},
    {"cmbPremieTermijnAV", 151, S::Keuze, 1},
    {"edtHuidigeLeverancierDRV", 105, S::Tekst},
    {"edtKostenDRV", 106, S::Bedrag},
    {"cmbPremieTermijnDRV", 152, S::Keuze, 1},
    {"chkBagage", 107, S::VinkAdapter},
    {"rbADBijdrageJa", 108, S::RadioPaar, 0, "rbADBijdrageNee"},
    {"rbADGeldJa", 109, S::RadioPaar, 0, "rbADGeldNee"},
    {"rbADHobbyJa", 110, S::RadioPaar, 0, "rbADHobbyNee"},
    {"rbADOngevallenJa", 111, S::RadioPaar, 0, "rbADOngevallenNee"},
    {"rbADMedischJa", 112, S::RadioPaar, 0, "rbADMedischNee"},
    {"rbADWinterJa", 113, S::RadioPaar, 0, "rbADWinterNee"},
    {"rbADReisJa", 114, S::RadioPaar, 0, "rbADReisNee"},
    {"chkAutohulpVerz", 115, S::VinkAdapter},
    {"edtAuVBouwjaar", 116, S::GeheelTekst},
    {"edtAuVKenteken", 117, S::Tekst},
    {"chkAuVVervangend", 119, S::VinkAdapter},
    {"rbAuVAanhangerJa", 118, S::RadioPaar, 0, "rbAuVAanhangerNee"},
    {"edtAuVVervangendBouwjaar", 120, S::GeheelTekst},
    {"rbAuVVerlengJa", 121, S::RadioPaar, 0, "rbAuVVerlengNee"},
    {"chkAnnVerz", 122, S::VinkAdapter},
    {"rbAnnVHogerJa", 123, S::RadioPaar, 0, "rbAnnVHogerNee"},
    {"rbAnnVLuxeJa", 124, S::RadioPaar, 0, "rbAnnVLuxeNee"},
    {"rbAnnVHuisdierJa", 125, S::RadioPaar, 0, "rbAnnVHuisdierNee"},
    {"rbAnnVZaakJa", 126, S::RadioPaar, 0, "rbAnnVZaakNee"},
    {"edtHuidigeLeverancierOV", 127, S::Tekst},
    {"edtKostenOV", 128, S::Bedrag},
    {"edtDekkingOVInvaliditeit", 129, S::Bedrag},
    {"edtDekkingOVOverlijden", 130, S::Bedrag},
    {"cmbPremieTermijnOV", 153, S::Keuze, 1},
    {"edtHuidigeLeverancierRV", 131, S::Tekst},
    {"edtKostenRV", 132, S::Bedrag},
    {"cmbDekkingRV", 133, S::Keuze, 17},
    {"cmbPremieTermijnRV", 154, S::Keuze, 1},
};

// Stamped for amounts above 0 only.
const BespaarStempelT kWvStempels[] = {
    {"edtKostenAV", 103, 262, 274, false},
    {"edtKostenDRV", 106, 263, 275, false},
    {"edtKostenOV", 128, 264, 276, false},
    {"edtKostenRV", 132, 265, 277, false},
};

// The four groups and the group flags that show them.
struct GroepT
{
    const char *naam;
    int vlag;
};
enum { gAV, gDRV, gOV, gRV };
const GroepT kGroepen[] = {
    {"grpbxAansprakelijkheidsVerz", 78},
    {"grpbxDoorloopReisVerz", 75},
    {"grpbxOngevallenVerz", 77},
    {"grpbxRechtbijstandsVerz", 79},
};

// The check boxes of the additional travel covers and what they govern.
const BespaarSchakelaarT kSchakelaars[] = {
    {"chkBagage", {"pnlADBijdrage", "pnlADGeld", "pnlADHobby"}, {}, {"lblADBijdrage", "lblADGeld", "lblADHobby"}},
    {"chkAutohulpVerz",
     {"pnlAuVAanhanger"},
     {"edtAuVBouwjaar", "edtAuVKenteken"},
     {"lblAuVBouwjaar", "lblAuVKenteken", "lblAuVAanhanger"}},
    {"chkAuVVervangend", {}, {"edtAuVVervangendBouwjaar"}, {"lblAanhangerBouwjaar"}},
    {"chkAnnVerz",
     {"pnlAnnVHoger", "pnlAnnVLuxe", "pnlAnnVHuisdier", "pnlAnnVZaak"},
     {},
     {"lblAnnVHoger", "lblAnnVLuxe", "lblAnnVHuisdier", "lblAnnVZaak"},
     true},
};

// The checks, in order. A check runs only while its group is shown and,
// when it names one, its check box is ticked.
struct ControleT
{
    enum SoortT { Paar, Leeg, Termijn };
    int groep;
    const char *vink;
    SoortT soort;
    const char *a; // the pair's first button, the edit, or the premium
    const char *b; // the pair's second button, or the term list
    const char *melding;
};
const ControleT kControles[] = {
    {gDRV, "chkBagage", ControleT::Paar, "rbADBijdrageJa", "rbADBijdrageNee",
     "U heeft bij aanvullende dekking bagage niet aangegeven of u de vrijwillige bijdrage wilt gebruiken."},
    {gDRV, "chkBagage", ControleT::Paar, "rbADGeldJa", "rbADGeldNee",
     "U heeft bij aanvullende dekking geld niet aangegeven of u deze wilt gebruiken."},
    {gDRV, "chkBagage", ControleT::Paar, "rbADHobbyJa", "rbADHobbyNee",
     "U heeft bij aanvullende dekking Hobby niet aangegeven of u deze wilt gebruiken."},
    {gDRV, "chkAutohulpVerz", ControleT::Leeg, "edtAuVBouwjaar", nullptr,
     "U heeft bij Autohulpverzekering geen bouwjaar ingevuld."},
    {gDRV, "chkAutohulpVerz", ControleT::Leeg, "edtAuVKenteken", nullptr,
     "U heeft bij Autohulpverzekering geen kenteken ingevuld."},
    {gDRV, "chkAutohulpVerz", ControleT::Paar, "rbAuVAanhangerJa", "rbAuVAanhangerNee",
     "U heeft bij Autohulpverzekering niet aangegeven of u de aanhanger wilt meeverzekeren."},
    {gDRV, "chkAuVVervangend", ControleT::Leeg, "edtAuVVervangendBouwjaar", nullptr,
     "U heeft het bouwjaar van de vervangend vervoer nog niet ingevuld."},
    {gDRV, "chkAnnVerz", ControleT::Paar, "rbAnnVHogerJa", "rbAnnVHogerNee",
     "U heeft bij de annuleringsverzekering niet aangegeven of u een hoger verzekerd bedrag wilt."},
    {gDRV, "chkAnnVerz", ControleT::Paar, "rbAnnVLuxeJa", "rbAnnVLuxeNee",
     "U heeft bij de annuleringsverzekering niet aangegeven of u een luxe dekking wilt."},
    {gDRV, "chkAnnVerz", ControleT::Paar, "rbAnnVHuisdierJa", "rbAnnVHuisdierNee",
     "U heeft bij de annuleringsverzekering niet aangegeven of u huisdieren wilt meeverzekeren."},
    {gDRV, "chkAnnVerz", ControleT::Paar, "rbAnnVZaakJa", "rbAnnVZaakNee",
     "U heeft bij de annuleringsverzekering niet aangegeven of u zaakwaarnemer wilt meeverzekeren."},
    {gAV, nullptr, ControleT::Termijn, "edtKostenAV", "cmbPremieTermijnAV",
     "U dient nog bij de aansprakeljkheidsverzekering de premie termijn in te vullen."},
    {gDRV, nullptr, ControleT::Termijn, "edtKostenDRV", "cmbPremieTermijnDRV",
     "U dient nog bij de doorlopende reisverzekering de premie termijn in te vullen."},
    {gOV, nullptr, ControleT::Termijn, "edtKostenOV", "cmbPremieTermijnOV",
     "U dient nog bij de ongevallenverzekering de premie termijn in te vullen."},
    {gRV, nullptr, ControleT::Termijn, "edtKostenRV", "cmbPremieTermijnRV",
     "U dient nog bij de rechtbijstandsverzekering de premie termijn in te vullen."},
};

// The information buttons and the pieces of their texts.
struct InfoT
{
    const char *knop;
    std::array<const char *, 4> stukken;
};
const InfoT kInfo[] = {
    {"btnAnnVHoger",
     {"Hogere vergoeding bij annulering voor aanvang van de reis of tussentijdse afbreking van de reis.\r",
      "Tot maximaal € 3.000,-.", nullptr, nullptr}},
    {"btnAnnVLuxe",
     {"Met de dekking Luxe krijgt u ook de dagen vergoed die u wel op vakantie bent geweest.\r",
      "U krijgt maximaal € 1.500,- per verzekerde per reis vergoed.\r",
      "Kiest u ook de dekking Hoger verzekerd bedrag?\r",
      "Dan krijgt u maximaal € 3.000,- per verzekerde per reis vergoed."}},
    {"btnAnnVHuisdier",
     {"Krijgt uw hond, kat of paard een ernstig ongeluk, wordt deze ernstig ziek of overlijdt deze plotseling?\r",
      "Dan mag u uw reis ook annuleren.\r", "Dit geldt voor maximaal drie huisdieren.", nullptr}},
    {"btnAnnVZaak",
     {"Krijgt degene die op uw huis(derde) of bedrijf(zaakwaarnemer) past een ernstig ongeluk,\r",
      "wordt deze ernstig ziek of overlijdt deze plotseling?\r", "Dan mag u uw reis ook annuleren.", nullptr}},
};

QString wvNaam(const char *aNaam) { return QString::fromLatin1(aNaam); }

} // namespace

// ---- the form ------------------------------------------------------------------

TfrmBespaarWoonverzekeringen::TfrmBespaarWoonverzekeringen(QWidget *aParent) : TfrmBespaarRapport(aParent)
{
    setObjectName(QStringLiteral("frmBespaarWoonverzekeringen"));
    setWindowTitle(QStringLiteral("Bespaar woonverzekeringen"));
    const auto basis = [this](const char *aSleutel, const QString &aTitel, const char *aGroep) {
        groep(wvNaam(aGroep), aTitel);
        grid()->setColumnMinimumWidth(0, 260);
        grid()->setColumnStretch(3, 1);
        const QString s = wvNaam(aSleutel);
        tekst(QStringLiteral("Huidige Leverancier"), QStringLiteral("edtHuidigeLeverancier") + s, 69);
        bedrag(QStringLiteral("Premie"), QStringLiteral("edtKosten") + s, 2);
        keuze(QStringLiteral("Termijn"), QStringLiteral("cmbPremieTermijn") + s);
    };

    basis("AV", QStringLiteral("Aansprakelijkheidsverzekering"), "grpbxAansprakelijkheidsVerz");
    keuze(QStringLiteral("Verzekerd bedrag aansprakelijkheid"), QStringLiteral("cmbVerzBedrAansprakelijkheid"));

    basis("DRV", QStringLiteral("Doorlopende reisverzekering"), "grpbxDoorloopReisVerz");
    regel(QStringLiteral("lblBasis"), QStringLiteral("Basis:"));
    regel(QStringLiteral("lblHulpverlening"), QStringLiteral("Hulpverlening en onvoorziene uitgaven"));
    regel(QStringLiteral("lblAanvullend"), QStringLiteral("Aanvullende dekkingen"));
    vink(QStringLiteral("Bagage"), QStringLiteral("chkBagage"));
    paar(QStringLiteral("- Vrijwillige eigen bijdrage van € 50,00"), QStringLiteral("rbADBijdrageJa"),
         QStringLiteral("rbADBijdrageNee"), QStringLiteral("lblADBijdrage"), QStringLiteral("pnlADBijdrage"));
    paar(QStringLiteral("- Geld"), QStringLiteral("rbADGeldJa"), QStringLiteral("rbADGeldNee"), QStringLiteral("lblADGeld"),
         QStringLiteral("pnlADGeld"));
    paar(QStringLiteral("- Hobby/sportuitrusting"), QStringLiteral("rbADHobbyJa"), QStringLiteral("rbADHobbyNee"),
         QStringLiteral("lblADHobby"), QStringLiteral("pnlADHobby"));
    paar(QStringLiteral("Ongevallen"), QStringLiteral("rbADOngevallenJa"), QStringLiteral("rbADOngevallenNee"));
    paar(QStringLiteral("Medische kosten"), QStringLiteral("rbADMedischJa"), QStringLiteral("rbADMedischNee"));
    paar(QStringLiteral("Wintersport en bijzondere sporten"), QStringLiteral("rbADWinterJa"),
         QStringLiteral("rbADWinterNee"));
    paar(QStringLiteral("Reisrechtsbijstand"), QStringLiteral("rbADReisJa"), QStringLiteral("rbADReisNee"));
    vink(QStringLiteral("Autohulpverzekering"), QStringLiteral("chkAutohulpVerz"));
    geheel(QStringLiteral("- Bouwjaar"), QStringLiteral("edtAuVBouwjaar"), 4, QStringLiteral("lblAuVBouwjaar"));
    tekst(QStringLiteral("- Kenteken"), QStringLiteral("edtAuVKenteken"), 69, QStringLiteral("lblAuVKenteken"));
    paar(QStringLiteral("- Aanhanger meeverzekeren?"), QStringLiteral("rbAuVAanhangerJa"),
         QStringLiteral("rbAuVAanhangerNee"), QStringLiteral("lblAuVAanhanger"), QStringLiteral("pnlAuVAanhanger"));
    vink(QStringLiteral("Vervangend vervoer en verblijf"), QStringLiteral("chkAuVVervangend"));
    geheel(QStringLiteral("- Bouwjaar"), QStringLiteral("edtAuVVervangendBouwjaar"), 4,
           QStringLiteral("lblAanhangerBouwjaar"));
    paar(QStringLiteral("Verlenging dekkingsduur naar 180 dagen"), QStringLiteral("rbAuVVerlengJa"),
         QStringLiteral("rbAuVVerlengNee"));
    vink(QStringLiteral("Annuleringsverzekering"), QStringLiteral("chkAnnVerz"));
    for (const auto &[sleutel, tekst] : {std::pair{"Hoger", "Hoger verzekerd bedrag"}, std::pair{"Luxe", "Luxe dekking"},
                                         std::pair{"Huisdier", "Huisdieren"}, std::pair{"Zaak", "Zaakwaarnemer"}}) {
        const QString s = wvNaam(sleutel);
        paar(QString::fromUtf8(tekst), QStringLiteral("rbAnnV") + s + QStringLiteral("Ja"),
             QStringLiteral("rbAnnV") + s + QStringLiteral("Nee"), QStringLiteral("lblAnnV") + s,
             QStringLiteral("pnlAnnV") + s);
        info(QStringLiteral("btnAnnV") + s);
    }

    basis("OV", QStringLiteral("Ongevallenverzekering"), "grpbxOngevallenVerz");
    bedrag(QStringLiteral("Dekking bij blijvende invaliditeit"), QStringLiteral("edtDekkingOVInvaliditeit"), 0);
    bedrag(QStringLiteral("Dekking bij overlijden"), QStringLiteral("edtDekkingOVOverlijden"), 0);

    basis("RV", QStringLiteral("Rechtbijstandsverzekering"), "grpbxRechtbijstandsVerz");
    keuze(QStringLiteral("Dekking"), QStringLiteral("cmbDekkingRV"));
}

// ---- the view -------------------------------------------------------------------

BespaarRapportWoonverzekeringViewPlaneT::BespaarRapportWoonverzekeringViewPlaneT()
    : BespaarRapportViewPlaneT(new TfrmBespaarWoonverzekeringen, QStringLiteral("BR.wv"))
{
    Bind(Velden());
    for (const BespaarStempelT &s : kWvStempels)
        Bedrag(wvNaam(s.control))->SetShowDecimals(true);
    AddKenteken(Control<QLineEdit>(QStringLiteral("edtAuVKenteken")));
    for (const InfoT &info : kInfo)
        AddAction(Control<QPushButton>(wvNaam(info.knop)))->OnClick = [knop = wvNaam(info.knop)](ControlAdapterT *) {
            ShowMessageEx(BespaarRapportWoonVerzekeringPageControllerT::InfoTekst(knop));
        };
}

std::span<const BespaarVeldT> BespaarRapportWoonverzekeringViewPlaneT::Velden() { return kWvVelden; }

// ---- the page --------------------------------------------------------------------

BespaarRapportWoonVerzekeringPageControllerT::BespaarRapportWoonVerzekeringPageControllerT()
    : BespaarRapportPageControllerT(QStringLiteral("Specificatie woonverzekeringen"), kWvStempels)
{
}

std::span<const BespaarStempelT> BespaarRapportWoonVerzekeringPageControllerT::Stempels() { return kWvStempels; }

QString BespaarRapportWoonVerzekeringPageControllerT::InfoTekst(const QString &aKnop)
{
    for (const InfoT &info : kInfo)
        if (aKnop == QLatin1String(info.knop)) {
            QString tekst;
            for (const char *stuk : info.stukken)
                if (stuk)
                    tekst += QString::fromUtf8(stuk);
            return tekst;
        }
    return {};
}

std::unique_ptr<WizardPageViewT> BespaarRapportWoonVerzekeringPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<BespaarRapportWoonverzekeringViewPlaneT>());
}

void BespaarRapportWoonVerzekeringPageControllerT::ToonGroepen(const BespaarRapportXML &aRapport)
{
    BespaarRapportWoonverzekeringViewPlaneT &p = Plane();
    for (const GroepT &groep : kGroepen)
        p.Control<QGroupBox>(wvNaam(groep.naam))->setVisible(aRapport.getWhole(groep.vlag) == 1);
}

void BespaarRapportWoonVerzekeringPageControllerT::Activate()
{
    BespaarRapportPageControllerT::Activate();
    for (int i = 0; i < int(std::size(kSchakelaars)); ++i)
        VolgSchakelaar(kSchakelaars[i]);
}

void BespaarRapportWoonVerzekeringPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BespaarRapportPageControllerT::Changed(anAdapter);
    for (int i = 0; i < int(std::size(kSchakelaars)); ++i)
        if (anAdapter && anAdapter->Name == QLatin1String(kSchakelaars[i].vink))
            VolgSchakelaar(kSchakelaars[i]);
}

bool BespaarRapportWoonVerzekeringPageControllerT::Validate()
{
    if (!BespaarRapportPageControllerT::Validate())
        return false;
    BespaarRapportWoonverzekeringViewPlaneT &p = Plane();
    for (const ControleT &c : kControles) {
        // A hidden group's answers cannot be seen or mended here: they do
        // not hold the adviser on the page.
        if (p.Control<QGroupBox>(wvNaam(kGroepen[c.groep].naam))->isHidden())
            continue;
        if (c.vink && !p.Control<QCheckBox>(wvNaam(c.vink))->isChecked())
            continue;
        bool fout = false;
        switch (c.soort) {
        case ControleT::Paar:
            fout = !p.Control<QRadioButton>(wvNaam(c.a))->isChecked() && !p.Control<QRadioButton>(wvNaam(c.b))->isChecked();
            break;
        case ControleT::Leeg:
            // On the text: a building year showing 0 is filled.
            fout = p.Control<QLineEdit>(wvNaam(c.a))->text().isEmpty();
            break;
        case ControleT::Termijn: {
            FloatControlAdapterT *premie = p.Bedrag(wvNaam(c.a));
            fout = !premie->IsEmpty() && premie->GetValue() > 0 &&
                   p.Control<QComboBox>(wvNaam(c.b))->currentIndex() < 0;
            break;
        }
        }
        if (fout) {
            Melding(QString::fromUtf8(c.melding));
            return false;
        }
    }
    return true;
}
