#pragma once

// "Specificatie inkomsten, bijtellingen, aftrekposten en verplichtingen"
// (I.1), the first page of the income step: per person the kinds of income,
// additions, deductions and obligations that apply (the later pages of the
// step follow these ticks), the employment history since 1998 with the two
// "jareneis" flags, the number of pension statements and, for the client,
// the number of other obligations. Two buttons import pension statements
// from the pension-overview website's export file.
//
// In the dossier wizards the page serves one person: the partner column is
// hidden and only that person is stored.

#include "pages/income/InkomenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <map>
#include <vector>

class AnalyseInkomenDataT;
class HuidigeSituatieDataT;
class PersoonsGegevensFieldT;
class QPushButton;
class SpecificatieInkomenFieldT;

class TfrmBox1Box3Spec : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBox1Box3Spec(QWidget *aParent = nullptr);

    // The groups, in the order they stand on the page.
    static const QStringList &Groepen();
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnImportPensioenClient;
    QPushButton *btnImportPensioenPartner;
    QPushButton *mijnpensioenoverzicht;
    QPushButton *cxButton1;
    // The partner's part of every group (headings, controls, units and the
    // partner's import button).
    QList<QWidget *> PartnerKolom() const;

private:
    PageFormControlsT fControls;
};

// One check box or number per person bound to a sub-field of the person's
// income specification.
struct SpecKoppelingT
{
    SimpleDataControlAdapterT *client;
    SimpleDataControlAdapterT *partner; // none for client-only fields
    QString veld;
};

class SpecBox1Box3ViewPlaneT : public ViewPlaneT
{
public:
    SpecBox1Box3ViewPlaneT();

    TfrmBox1Box3Spec &Form() const { return *fForm; }

    // The controls of one person (0 client, 1 partner).
    struct KolomT
    {
        std::array<BooleanControlAdapterT *, 3> loon{};
        BooleanControlAdapterT *overig = nullptr;
        BooleanControlAdapterT *zelfstandige = nullptr;
        BooleanControlAdapterT *geenBescheiden = nullptr;
        BooleanControlAdapterT *jareneisWW = nullptr;
        BooleanControlAdapterT *jareneisAO = nullptr;
        BooleanControlAdapterT *autoVanDeZaak = nullptr;
        BooleanControlAdapterT *overigeBijtellingen = nullptr;
        BooleanControlAdapterT *alimentatieInkomsten = nullptr;
        BooleanControlAdapterT *alimentatieKinderenInkomsten = nullptr;
        BooleanControlAdapterT *aftrekAlimentatie = nullptr;
        BooleanControlAdapterT *overigeAftrekposten = nullptr;
        BooleanControlAdapterT *doorlopendKrediet = nullptr;
        BooleanControlAdapterT *persoonlijkeLeningen = nullptr;
        BooleanControlAdapterT *alimentatieplichtKinderen = nullptr;
        IntegerControlAdapterT *arbeidsverleden = nullptr;
        IntegerControlAdapterT *aantalUPO = nullptr;
        // Every check box of the person, in table order.
        std::vector<BooleanControlAdapterT *> vinkjes;
    };
    const KolomT &Kolom(int aPersoon) const { return fKolommen[size_t(aPersoon)]; }
    IntegerControlAdapterT &AantalVerplichtingen() const { return *fAantalVerplichtingen; }
    // "Voldoet aan jareneis" (the client's) and "Aantal UPO overzichten".
    CaptionControlAdapterT &LblJareneis() const { return *fLblJareneis; }
    CaptionControlAdapterT &LblAantalUPO() const { return *fLblAantalUPO; }
    // The "Cliënt" headings of the four groups.
    const std::vector<CaptionControlAdapterT *> &ClientKoppen() const { return fClientKoppen; }
    // The controls bound to the specification's sub-fields.
    const std::vector<SpecKoppelingT> &Koppelingen() const { return fKoppelingen; }

    ActionControlAdapterT *ImportClient = nullptr;
    ActionControlAdapterT *ImportPartner = nullptr;
    ActionControlAdapterT *JareneisWW = nullptr;
    ActionControlAdapterT *JareneisAO = nullptr;
    ActionControlAdapterT *Help = nullptr;
    ActionControlAdapterT *Logo = nullptr;

private:
    TfrmBox1Box3Spec *fForm;
    std::array<KolomT, 2> fKolommen;
    IntegerControlAdapterT *fAantalVerplichtingen = nullptr;
    CaptionControlAdapterT *fLblJareneis = nullptr;
    CaptionControlAdapterT *fLblAantalUPO = nullptr;
    std::vector<CaptionControlAdapterT *> fClientKoppen;
    std::vector<SpecKoppelingT> fKoppelingen;
};

class SpecBox1Box3PageControllerT : public PlanePageControllerT<SpecBox1Box3ViewPlaneT>,
                                    public InkomenKindPaginaT
{
public:
    SpecBox1Box3PageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kJareneisWWTekst;
    static const QString kJareneisAOTekst;
    static const QString kHelpTekst;

    // Binds the page to the situation and its income and fills it.
    void LoadData(HuidigeSituatieDataT *aSituatie, AnalyseInkomenDataT &anInkomen,
                  bool anEenPersoon, bool aPersoonIsClient);
    // Writes the page back (only the page's own person in one-person mode).
    void StoreData(AnalyseInkomenDataT &anInkomen);

    // The two "Importeer" buttons.
    void ImportClient();
    void ImportPartner();

    // The information buttons and the site's logo.
    void btnJareneisWWClick();
    void btnJareneisAOClick();
    void cxButton1Click();
    void mijnpensioenoverzichtClick();

    bool Validate() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

    bool EenPersoon() const { return fEenPersoon; }
    bool HeeftPartner() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    enum class AanleidingT { Eerste, Zelfstandige };

    bool metPartner() const { return HeeftPartner() && !fEenPersoon; }
    SpecificatieInkomenFieldT &spec(int aPersoon) const;
    // The person of a column in the situation the page was given; on the
    // partner's own page of the dossier wizard that is her own record, whose
    // client she is.
    const PersoonsGegevensFieldT &persoon(int aPersoon) const;
    bool isPartner(int aPersoon) const;
    // "cliënt" or "partner", as the messages name the column's person.
    QString persoonNaam(int aPersoon) const;
    int leeftijd(int aPersoon) const;

    void kolomLaden(int aPersoon);
    void kolomBewaren(int aPersoon);
    void zichtbaarheid();
    void ketting(int aPersoon, int aVan);
    void jareneisBeschikbaar(int aPersoon, AanleidingT anAanleiding);
    void jareneis(int aPersoon, bool anAan);
    void arbeidsverleden(int aPersoon);
    void eersteGewijzigd(int aPersoon);
    bool valideerArbeidsverleden(int aPersoon);
    void importeer(int aPersoon);

    HuidigeSituatieDataT *fSituatie = nullptr;
    AnalyseInkomenDataT *fInkomen = nullptr;
    bool fEenPersoon = false;
    bool fPersoonIsClient = true;
    QString fClientKop;
};
