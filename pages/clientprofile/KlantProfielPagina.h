#pragma once

// The question pages of the client-profile questionnaire: one family built
// from the rows of KlantProfielVragen.h. Page n has the form
// TFrmKlantProfielNew, the view KlantProfielNewViewPlaneT and the controller
// KlantProfielPageNewControllerT, each made for that n; page 9 adds its
// picture boxes (KlantProfielNewView9PlaneT, KlantProfielPageNew9ControllerT).
//
// CustomKlantProfielPageControllerT is what every page of the process
// shares: it is given the profile and the situation, loads and stores the
// page, asks for unanswered questions and warns of contradicting answers.

#include "pages/clientprofile/KlantProfielRegels.h"
#include "pages/clientprofile/KlantProfielVragen.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QPixmap>

#include <map>

class BooleanControlAdapterT;
class EnumerationControlAdapterT;
class HuidigeSituatieDataT;
class KlantProfielNewDataT;
class SimpleDataControlAdapterT;
class TImage;

// The title every page of the questionnaire shows.
inline const QString kKlantProfielTitel = QStringLiteral("Klantprofiel");

class CustomKlantProfielPageControllerT : public WizardPageControllerT
{
public:
    // Keeps the profile and the situation (none outside the advice wizard),
    // takes the partner and situation-only flags from the situation (without
    // one: a partner when answer 1 is other than "Alleenstaand."), creates
    // the view and loads it.
    void SetProfiel(KlantProfielNewDataT *aProfiel, HuidigeSituatieDataT *aSituatie);
    // Copies every bound control from (FieldToControl) or to the profile.
    virtual void TransferFields(TransferDirectionT aRichting) = 0;
    // Stores the page, has the navigator rebuild the profile's entries and
    // clears the page's modified state.
    virtual void StorePage();

    // True when an answer is given; otherwise shows "Vraag <n> is nog niet
    // beantwoord" (the focus to the control) and gives false.
    bool CheckAnswered(bool anEmpty, const QString &aVraag, SimpleDataControlAdapterT *aControl = nullptr);
    // The warning of the pairs; true when the adviser chooses to ignore it.
    // Without pairs nothing is asked.
    bool ConfirmContradictions(const QList<KlantProfielPaarT> &somePairs);
    // The numbers the questions show in the process's walk; the messages
    // above and the groups' captions use them. Without one (a page shown on
    // its own) a question shows its number in the table.
    void ZetNummering(KlantProfielNummeringT aNummering) { fNummering = std::move(aNummering); }
    QString GetoondNummer(const QString &aVraag) const { return KlantProfielGetoondNummer(fNummering, aVraag); }

    KlantProfielNewDataT *Profiel() const { return fProfiel; }
    HuidigeSituatieDataT *Situatie() const { return fSituatie; }
    bool HeeftPartner() const { return fHeeftPartner; }
    bool AlleenHuidigeSituatie() const { return fAlleenSituatie; }

protected:
    // The navigator's entries of the profile again, and the wizard's back
    // and forward buttons: what the page changed may show or hide pages.
    void VernieuwNavigatie();

private:
    KlantProfielNewDataT *fProfiel = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    bool fHeeftPartner = false;
    bool fAlleenSituatie = false;
    KlantProfielNummeringT fNummering;
};

class TFrmKlantProfielNew : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmKlantProfielNew(const KlantProfielPaginaT &aPagina, QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    // The groups and rows of the page: per question a group captioned with
    // its number, its text as the first row, then its controls.
    static PageFormSpecT Spec(const KlantProfielPaginaT &aPagina);
    // The group of page 9 that holds the three picture boxes.
    static inline const QString kPlaatjesGroep = QStringLiteral("grpbxPlaatjes");

private:
    PageFormControlsT fControls;
};

class KlantProfielNewViewPlaneT : public ViewPlaneT
{
public:
    explicit KlantProfielNewViewPlaneT(int aPagina);
    TFrmKlantProfielNew &Form() const { return *fForm; }
    const KlantProfielPaginaT &Pagina() const { return fPagina; }

    // The adapter of a bound control by its name; none for another name.
    SimpleDataControlAdapterT *Adapter(const QString &aNaam) const;
    EnumerationControlAdapterT *Keuze(const QString &aNaam) const;
    BooleanControlAdapterT *Vinkje(const QString &aNaam) const;
    StringControlAdapterT *Tekst(const QString &aNaam) const;
    // Any built widget by name (controls, groups, labels).
    QWidget *Widget(const QString &aNaam) const { return fForm->Controls().find(aNaam); }

private:
    const KlantProfielPaginaT &fPagina;
    TFrmKlantProfielNew *fForm;
    std::map<QString, SimpleDataControlAdapterT *> fAdapters;
};

class KlantProfielPageNewControllerT : public CustomKlantProfielPageControllerT
{
public:
    explicit KlantProfielPageNewControllerT(int aPagina);
    int Nummer() const { return fNummer; }
    const KlantProfielPaginaT &Pagina() const { return KlantProfielPagina(fNummer); }
    KlantProfielNewViewPlaneT &Plane() { return static_cast<KlantProfielNewViewPlaneT &>(GetView().Plane()); }

    // Storing page 1 also writes the profile's "BurgerlijkeStaat".
    void TransferFields(TransferDirectionT aRichting) override;
    // Header texts, the radio groups' answers, the page's enabling rules.
    void Activate() override;
    // The framework's check, the required answers in question order, then
    // the page's contradictions.
    bool Validate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    // The page's enabling rules; aGewijzigd is none when the page is shown.
    virtual void PasRegelsToe(ControlAdapterT *aGewijzigd);
    virtual bool CheckVragen();
    QList<KlantProfielPaarT> Tegenstrijdigheden();

    // The answer of a radio group of the page; none when nothing is chosen.
    std::optional<int> Antwoord(const QString &aControl);
    // An answer as stored in the profile; none when empty.
    std::optional<int> Opgeslagen(const QString &aVeld) const;
    void ZetActief(const QStringList &someControls, bool anActief);
    void PasExclusiefToe(const KlantProfielVraagT &aVraag, bool aVrijgeven = true);

private:
    int fNummer;
    // Page 6: the partner as answer 1 says when the page was loaded.
    bool fPartnerVolgensAntwoord = false;
};

// --- page 9 --------------------------------------------------------------------------------

class KlantProfielNewView9PlaneT : public KlantProfielNewViewPlaneT
{
public:
    // The group of the pictures is this wide; the boxes are spaced evenly.
    static constexpr int kGroepBreedte = 620;

    // Loads the eight pictures from aMap (the general layout folder when
    // empty). A picture that cannot be read stays empty: its box shows
    // nothing and the page works.
    explicit KlantProfielNewView9PlaneT(const QString &aMap = QString());

    const QList<QPixmap> &Plaatjes() const { return fPlaatjes; }
    const QStringList &Bestanden() const { return fBestanden; }
    TImage *Image(int anIndex) const { return fImages[size_t(anIndex)]; }

    // The left edges of three boxes of these widths in a group this wide.
    static std::array<int, 3> Posities(int aGroepBreedte, const std::array<int, 3> &someBreedtes);

private:
    QList<QPixmap> fPlaatjes;
    QStringList fBestanden;
    std::array<TImage *, 3> fImages{};
};

class KlantProfielPageNew9ControllerT : public KlantProfielPageNewControllerT
{
public:
    // The folder of the pictures; the general layout folder when empty.
    explicit KlantProfielPageNew9ControllerT(QString aMap = QString());
    KlantProfielNewView9PlaneT &Plane9() { return static_cast<KlantProfielNewView9PlaneT &>(Plane()); }

    // The picture rule after a change of the control (none: on showing).
    void UpdatePictures(ControlAdapterT *aGewijzigd);
    static inline const QString kMinimaalEen = QStringLiteral("Minimaal 1 vorm kiezen, a.u.b.");

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void PasRegelsToe(ControlAdapterT *aGewijzigd) override;
    bool CheckVragen() override;

private:
    QString fMap;
};

// The page controller of page n of the family.
std::unique_ptr<KlantProfielPageNewControllerT> MaakKlantProfielPagina(int aNummer);
