#include "modules/savingscheck/BespaarRapportHuis.h"

#include "ui/adapters/ControlAdapterFramework.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using S = BespaarVeldSoortT;

// In the order the page is filled: the radio pairs before the amounts and
// explanations they govern, so a loaded "Nee" clears and disables them as a
// click would.
const BespaarVeldT kHuisVelden[] = {
    {"edtAantalKamers", 6, S::GeheelTekst},
    {"edtBouwjaar", 2, S::GeheelTekst},
    {"edtWerkgClient", 32, S::Tekst},
    {"edtWerkgPartner", 33, S::Tekst},
    {"cmbTypeW", 3, S::Keuze, 2},
    {"cmbOnderhoud", 4, S::Keuze, 3},
    {"cmbInhoud", 5, S::Keuze, 4},
    {"cmbDakdekking", 9, S::Keuze, 5},
    {"cmbFundering", 10, S::Keuze, 6},
    {"cmbKeuken", 11, S::Keuze, 7},
    {"cmbBadkamer", 12, S::Keuze, 8},
    {"cmbWoonkamer", 13, S::Keuze, 9},
    {"cmbInkomen", 31, S::Keuze, 10},
    {"rbStenenVloer", 8, S::RadioPaar, 0, "rbHoutenVloer"},
    {"rbStenenMuur", 7, S::RadioPaar, 0, "RbHoutenMuur"},
    {"rbSerreJa", 14, S::RadioPaar, 0, "rbSerreNee"},
    {"rbBorgJa", 15, S::RadioPaar, 0, "rbBorgNee"},
    {"rbPolitieJa", 16, S::RadioPaar, 0, "rbPolitieNee"},
    {"rbBlusdekenJa", 17, S::RadioPaar, 0, "rbBlusdekenNee"},
    {"rbRookmelderja", 18, S::RadioPaar, 0, "rbRookmeldernee"},
    {"rbKamerhuurJa", 19, S::RadioPaar, 0, "rbKamerhuurNee"},
    {"rbOnbewoondJa", 20, S::RadioPaar, 0, "rbOnbewoondnee"},
    {"rbBestemmingJa", 21, S::RadioPaar, 0, "rbBestemmingNee"},
    {"rbBedrijfJa", 22, S::RadioPaar, 0, "rbBedrijfNee"},
    {"rbHorecaJa", 23, S::RadioPaar, 0, "rbHorecaNee"},
    {"rbAsbestJa", 24, S::RadioPaar, 0, "rbAsbestNee"},
    {"rbAudioJa", 25, S::RadioPaar, 0, "rbAudioNee"},
    {"rbSieradenJa", 26, S::RadioPaar, 0, "rbSieradenNee"},
    {"rbAntiekJa", 27, S::RadioPaar, 0, "rbAntiekNee"},
    {"rbHuurderJa", 28, S::RadioPaar, 0, "rbHuurderNee"},
    {"rbReisclaimJa", 29, S::RadioPaar, 0, "rbReisclaimNee"},
    {"rbSchadeJa", 30, S::RadioPaar, 0, "rbSchadeNee"},
    {"edtAudio", 140, S::Bedrag},
    {"edtSieraden", 141, S::Bedrag},
    {"edtAntiek", 142, S::Bedrag},
    {"edtHuurder", 143, S::Bedrag},
    {"memReisclaim", 144, S::Tekst},
    {"memSchade", 145, S::Tekst},
    {"edtHuidigeLeverancierInboedel", 208, S::Tekst},
    {"edtVerzekerdBedragInboedel", 211, S::Bedrag},
    {"edtPremieInboedel", 209, S::Bedrag},
    {"cmbPremieTermijnInboedel", 210, S::Keuze, 1},
};

const BespaarStempelT kHuisStempels[] = {
    {"edtPremieInboedel", 209, 261, 273, true},
};

// The pairs whose "Ja" enables an amount or an explanation, with the check
// that the page makes of it: an amount above a limit, or an explanation.
struct AfhankelijkT
{
    const char *ja;
    const char *nee;
    const char *control;
    double grens; // amounts only; 0 for an explanation
    const char *melding;
};
const AfhankelijkT kAfhankelijk[] = {
    {"rbAudioJa", "rbAudioNee", "edtAudio", 12000,
     "Het bedrag bij Audiovisuele apparatuur moet groter dan € 12.000,- zijn."},
    {"rbSieradenJa", "rbSieradenNee", "edtSieraden", 6000, "Het bedrag bij lijfsieraden moet groter dan € 6.000,- zijn."},
    {"rbAntiekJa", "rbAntiekNee", "edtAntiek", 15000, "Het bedrag bij kunst en antiek moet groter dan € 15.000,- zijn."},
    {"rbHuurderJa", "rbHuurderNee", "edtHuurder", 6000,
     "Het bedrag bij verbeteringen aan huurhuis moet groter dan € 6.000,- zijn."},
    {"rbReisclaimJa", "rbReisclaimNee", "memReisclaim", 0,
     "Indien bij schade claim Reis- annuleringsverzekernig met ja is beantwoord dient u de toelichting in te vullen."},
    {"rbSchadeJa", "rbSchadeNee", "memSchade", 0,
     "Indien bij afgelopen 5 jaar schade met ja is beantwoord dient u de toelichting in te vullen."},
};

QString huisNaam(const char *aNaam) { return QString::fromLatin1(aNaam); }

} // namespace

// ---- the form ----------------------------------------------------------------

TfrmBespaarHuis::TfrmBespaarHuis(QWidget *aParent) : TfrmBespaarRapport(aParent)
{
    setObjectName(QStringLiteral("frmBespaarHuis"));
    setWindowTitle(QStringLiteral("Bespaar woonhuis"));
    QGroupBox *box = groep(QStringLiteral("grpbxWoonhuis"), QStringLiteral("Woonhuis en inboedel"));
    QGridLayout *g = grid();
    auto kolom = [&](int aKolom) {
        auto *w = new QWidget(box);
        auto *k = new QGridLayout(w);
        k->setContentsMargins(0, 0, 0, 0);
        k->setHorizontalSpacing(8);
        k->setVerticalSpacing(3);
        k->setColumnMinimumWidth(0, 260);
        k->setColumnStretch(3, 1);
        g->addWidget(w, 0, aKolom, Qt::AlignTop);
        naar(k);
    };

    kolom(0);
    keuze(QStringLiteral("Type woning"), QStringLiteral("cmbTypeW"));
    geheel(QStringLiteral("Bouwjaar"), QStringLiteral("edtBouwjaar"), 4);
    keuze(QStringLiteral("Onderhoud"), QStringLiteral("cmbOnderhoud"));
    keuze(QStringLiteral("Inhoud"), QStringLiteral("cmbInhoud"));
    geheel(QStringLiteral("Aantal kamers (excl. woonkamer)"), QStringLiteral("edtAantalKamers"), 3);
    paar(QStringLiteral("Buitenmuren"), QStringLiteral("rbStenenMuur"), QStringLiteral("RbHoutenMuur"), {},
         QStringLiteral("pnlBuitenmuren"), QStringLiteral("Steen"), QStringLiteral("Hout"));
    paar(QStringLiteral("Soort vloer"), QStringLiteral("rbStenenVloer"), QStringLiteral("rbHoutenVloer"), {},
         QStringLiteral("pnlSoortVloer"), QStringLiteral("Steen"), QStringLiteral("Hout"));
    keuze(QStringLiteral("Dakbedekking"), QStringLiteral("cmbDakdekking"));
    keuze(QStringLiteral("Fundering"), QStringLiteral("cmbFundering"));
    keuze(QStringLiteral("Keuken"), QStringLiteral("cmbKeuken"));
    keuze(QStringLiteral("Badkamer"), QStringLiteral("cmbBadkamer"));
    keuze(QStringLiteral("Woonkamer"), QStringLiteral("cmbWoonkamer"));
    paar(QStringLiteral("Serre aanwezig"), QStringLiteral("rbSerreJa"), QStringLiteral("rbSerreNee"));
    paar(QStringLiteral("BORG gecertificeerd beveiligingssyteem"), QStringLiteral("rbBorgJa"), QStringLiteral("rbBorgNee"));
    paar(QStringLiteral("Politie keurmerk \"Veilig wonen\""), QStringLiteral("rbPolitieJa"), QStringLiteral("rbPolitieNee"));
    paar(QStringLiteral("Blusdeken en brandblusser aanwezig"), QStringLiteral("rbBlusdekenJa"),
         QStringLiteral("rbBlusdekenNee"));
    paar(QStringLiteral("Elke woonlaag tenminste 1 rookmelder"), QStringLiteral("rbRookmelderja"),
         QStringLiteral("rbRookmeldernee"), {}, QStringLiteral("pnlRookmelder"));
    paar(QStringLiteral("Is er sprake van kamerverhuur"), QStringLiteral("rbKamerhuurJa"), QStringLiteral("rbKamerhuurNee"));
    paar(QStringLiteral("Langer dan 2 maanden onbewoond"), QStringLiteral("rbOnbewoondJa"),
         QStringLiteral("rbOnbewoondnee"));
    paar(QStringLiteral("Andere bestemming dan particulier woonhuis"), QStringLiteral("rbBestemmingJa"),
         QStringLiteral("rbBestemmingNee"));
    paar(QStringLiteral("Grenst aan een bedrijfspand"), QStringLiteral("rbBedrijfJa"), QStringLiteral("rbBedrijfNee"));
    paar(QStringLiteral("Grenst aan horeca en/of brandgevaarlijk bedrijf"), QStringLiteral("rbHorecaJa"),
         QStringLiteral("rbHorecaNee"));
    paar(QStringLiteral("Asbest in woning of bijgebouwen"), QStringLiteral("rbAsbestJa"), QStringLiteral("rbAsbestNee"));

    kolom(1);
    paar(QStringLiteral("Meer dan € 12.000,- aan audiovisuele en computer apparatuur"), QStringLiteral("rbAudioJa"),
         QStringLiteral("rbAudioNee"));
    bedrag(QString(), QStringLiteral("edtAudio"), 0);
    paar(QStringLiteral("Meer dan € 6.000,- aan lijfsieraden"), QStringLiteral("rbSieradenJa"),
         QStringLiteral("rbSieradenNee"));
    bedrag(QString(), QStringLiteral("edtSieraden"), 0);
    paar(QStringLiteral("Meer dan € 15.000,- aan kunst, antiek, verzamelingen, muziekinstrumenten en/of andere "
                        "bijzondere bezittingen"),
         QStringLiteral("rbAntiekJa"), QStringLiteral("rbAntiekNee"));
    bedrag(QString(), QStringLiteral("edtAntiek"), 0);
    paar(QStringLiteral("Bent u huurder en heeft u > €  6.000 verbeteringen aan uw huurwoning aangebracht"),
         QStringLiteral("rbHuurderJa"), QStringLiteral("rbHuurderNee"));
    bedrag(QString(), QStringLiteral("edtHuurder"), 0);
    paar(QStringLiteral("Heeft u de afgelopen 12 maanden schades geclaimd op een reis- of annuleringsverzekering"),
         QStringLiteral("rbReisclaimJa"), QStringLiteral("rbReisclaimNee"));
    memo(QStringLiteral("Toelichting"), QStringLiteral("memReisclaim"));
    paar(QStringLiteral("Heeft u de afgelopen 5 jaar schade gehad"), QStringLiteral("rbSchadeJa"),
         QStringLiteral("rbSchadeNee"));
    memo(QStringLiteral("Toelichting"), QStringLiteral("memSchade"));
    keuze(QStringLiteral("Netto maandinkomen kostwinner"), QStringLiteral("cmbInkomen"));
    regel(QStringLiteral("lblWerkgever"), QStringLiteral("Naam werkgever ivm korting op verzekeringen"));
    tekst(QStringLiteral("Cliënt"), QStringLiteral("edtWerkgClient"), 0);
    tekst(QStringLiteral("Partner"), QStringLiteral("edtWerkgPartner"), 0, QStringLiteral("lblWerkgPartner"));
    tekst(QStringLiteral("Huidige Leverancier"), QStringLiteral("edtHuidigeLeverancierInboedel"), 69);
    bedrag(QStringLiteral("Premie"), QStringLiteral("edtPremieInboedel"), 2);
    keuze(QStringLiteral("per"), QStringLiteral("cmbPremieTermijnInboedel"));
    bedrag(QStringLiteral("Verzekerd bedrag"), QStringLiteral("edtVerzekerdBedragInboedel"), 0);
    g->setColumnStretch(2, 1);
}

// ---- the view -----------------------------------------------------------------

BespaarRapportHuisViewPlaneT::BespaarRapportHuisViewPlaneT()
    : BespaarRapportViewPlaneT(new TfrmBespaarHuis, QStringLiteral("BR.h"))
{
    Bind(Velden());
    Bedrag(QStringLiteral("edtPremieInboedel"))->SetShowDecimals(true);
}

std::span<const BespaarVeldT> BespaarRapportHuisViewPlaneT::Velden() { return kHuisVelden; }

// ---- the page -----------------------------------------------------------------

BespaarRapportHuisPageControllerT::BespaarRapportHuisPageControllerT()
    : BespaarRapportPageControllerT(QStringLiteral("Specificatie Woonhuis en inboedel"), kHuisStempels)
{
}

std::span<const BespaarStempelT> BespaarRapportHuisPageControllerT::Stempels() { return kHuisStempels; }

std::unique_ptr<WizardPageViewT> BespaarRapportHuisPageControllerT::CreateView()
{
    auto plane = std::make_unique<BespaarRapportHuisViewPlaneT>();
    BespaarRapportHuisViewPlaneT &p = *plane;
    // The radio rule runs on every change of a pair, also when the page
    // itself checks a button while filling.
    for (int i = 0; i < int(std::size(kAfhankelijk)); ++i)
        for (const char *knop : {kAfhankelijk[i].ja, kAfhankelijk[i].nee})
            QObject::connect(p.Control<QRadioButton>(huisNaam(knop)), &QRadioButton::toggled, p.Form(),
                             [this, i](bool) { volgPaar(i); });
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BespaarRapportHuisPageControllerT::volgPaar(int aPaar)
{
    const AfhankelijkT &a = kAfhankelijk[aPaar];
    BespaarRapportHuisViewPlaneT &p = Plane();
    const bool ja = p.Control<QRadioButton>(huisNaam(a.ja))->isChecked();
    const bool nee = p.Control<QRadioButton>(huisNaam(a.nee))->isChecked();
    if (FloatControlAdapterT *bedrag = p.Bedrag(huisNaam(a.control))) {
        if (nee)
            bedrag->Clear();
        bedrag->SetEnabled(ja);
    } else {
        auto *memo = p.Control<QPlainTextEdit>(huisNaam(a.control));
        if (nee)
            memo->clear();
        memo->setEnabled(ja);
    }
}

void BespaarRapportHuisPageControllerT::Activate()
{
    BespaarRapportPageControllerT::Activate();
    BespaarRapportHuisViewPlaneT &p = Plane();
    // The framework re-applied the adapters' enabled states; the pairs
    // decide over their amounts.
    for (int i = 0; i < int(std::size(kAfhankelijk)); ++i)
        volgPaar(i);
    p.Control<QLabel>(QStringLiteral("lblWerkgPartner"))->setVisible(HeeftPartner());
    p.Control<QLineEdit>(QStringLiteral("edtWerkgPartner"))->setVisible(HeeftPartner());
}

bool BespaarRapportHuisPageControllerT::Validate()
{
    if (!BespaarRapportPageControllerT::Validate())
        return false;
    BespaarRapportHuisViewPlaneT &p = Plane();
    for (const AfhankelijkT &a : kAfhankelijk) {
        if (!p.Control<QRadioButton>(huisNaam(a.ja))->isChecked())
            continue;
        if (FloatControlAdapterT *bedrag = p.Bedrag(huisNaam(a.control))) {
            const double waarde = bedrag->IsEmpty() ? 0.0 : bedrag->GetValue();
            if (!(waarde > a.grens)) {
                Melding(QString::fromUtf8(a.melding), bedrag->GetControl());
                return false;
            }
        } else {
            auto *memo = p.Control<QPlainTextEdit>(huisNaam(a.control));
            if (memo->toPlainText().isEmpty()) {
                Melding(QString::fromUtf8(a.melding), memo);
                return false;
            }
        }
    }
    FloatControlAdapterT *premie = p.Bedrag(QStringLiteral("edtPremieInboedel"));
    if (!premie->IsEmpty() && premie->GetValue() > 0 &&
        p.Control<QComboBox>(QStringLiteral("cmbPremieTermijnInboedel"))->currentIndex() < 0) {
        Melding(QStringLiteral("U dient nog bij inboedel de premie termijn in te vullen."));
        return false;
    }
    return true;
}
