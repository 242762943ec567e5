#pragma once

// The login window: borderless, its whole look from the skin
// "CustomLogin.ini" (pictures, places, colours), five picture buttons to the
// maker's pages, and a scrolling news ticker with the items of the maker's
// news feed that are newer than the moment the user marked the news as read.
// Without a skin the window keeps its own plain layout with a frame.

#include "shell/startup/LoginSkin.h"

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TDefEdit;
class TImgButton;
class TMouseEventImage;

// Where the window's outside parts live; the installation's settings give them.
struct LoginVensterConfigT
{
    QString klantcode;    // the installation's customer code ("Klantcode")
    QUrl softwareServer;  // skins: <server>/software/customlogins/ ("SoftwareServer")
    QUrl nieuwsServer;    // the news feed ("NieuwsServer")
    QString webServer;    // the maker's pages ("WebServer")
    QString webToolsLogin; // ("WebToolsLogin")
    QString opleidingen;  // ("OpleidingenPagina")
    QString skinFolder;   // holds "CustomLogin.ini" and its pictures
    QString markerFile;   // the read marker "lichtkrant.xml"

    // From the product settings; the skin and the marker in the user's own
    // folders (the program folder is not writable for the user).
    static LoginVensterConfigT uitInstellingen();
    // The default target of link button 1..5 ("%PREFIX%" still in it);
    // empty when the address is not configured.
    QString standaardLink(int aTag) const;
};

// The scrolling news ticker.
class TLichtkrant : public QWidget
{
    Q_OBJECT
public:
    explicit TLichtkrant(QWidget *aParent = nullptr);

    // Each item's text as HTML; links taken from the items when openable.
    void setItems(const QList<NewsItemT> &anItems);
    void setTekst(const QString &aText);
    void clear();
    QStringList texts() const;

    void setActive(bool anActive);
    bool isActive() const;
    void setInterval(int aMilliseconds);
    int interval() const;
    void setSpacing(int aPixels) { fSpacing = aPixels; }
    int spacing() const { return fSpacing; }
    void setLoopSpacing(int aPixels) { fLoopSpacing = aPixels; }
    int loopSpacing() const { return fLoopSpacing; }
    void setVertical(bool aVertical) { fVertical = aVertical; }
    bool isVertical() const { return fVertical; }
    void setTextColor(const QColor &aColor);
    // Never lower than one line of its font: a box the skin or the design
    // made lower would show each line cut through.
    void houdRegelhoogte();
    // Texts that fit the box whole stand still in its middle: a line that
    // fits has nothing to scroll to and would only be shown cut on its way.
    bool staatStil() const;

signals:
    void linkClicked(const QString &aLink);

protected:
    void paintEvent(QPaintEvent *anEvent) override;
    void mouseReleaseEvent(QMouseEvent *anEvent) override;

private:
    void step();
    int itemLength(int anIndex) const;
    int totalLength() const;
    int rondes() const;
    int eerstePositie() const;

    struct ItemT
    {
        QString text;
        QString link;
    };
    QList<ItemT> fItems;
    QTimer *fTimer;
    int fOffset = 0;
    int fSpacing = 80;
    int fLoopSpacing = 50;
    bool fVertical = true;
    QColor fTextColor;
};

class TfrmInlogCustom : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kSkinBestand = QStringLiteral("CustomLogin.ini");

    explicit TfrmInlogCustom(LoginVensterConfigT aConfig, QWidget *aParent = nullptr);
    ~TfrmInlogCustom() override;

    QString DataDir() const { return fDataDir; }
    void setDataDir(const QString &aDataDir) { fDataDir = aDataDir; }
    QString Gebruikersnaam() const;
    void setGebruikersnaam(const QString &aText);
    QString Wachtwoord() const;
    void setWachtwoord(const QString &aText);
    QString Kantoor() const;
    void setKantoor(const QString &aText);
    QDateTime LaatsteLeesDatum() const { return fLaatsteLeesDatum; }
    void setLaatsteLeesDatum(const QDateTime &aMoment) { fLaatsteLeesDatum = aMoment; }

    // The installation prefix (computed once).
    QString prefix();
    // Makes sure the skin is there for the prefix (downloads it when the
    // software server is configured), then applies it. Raises ETarvoError
    // when the skin file is missing in the end.
    void applySkin(const QString &aFile = kSkinBestand);
    bool isSkinned() const { return fSkinned; }

    // What the login button does (the login controller's check); without
    // one the button accepts the window.
    void setLoginAction(std::function<void()> anAction) { fLoginAction = std::move(anAction); }
    // Runs the login button's action, as Enter does.
    void clickLogin();

    QLabel *imgInlog() const { return fImgInlog; }
    QLabel *imgBtnBackground() const { return fImgBtnBackground; }
    QLabel *lblKantoor() const { return fLblKantoor; }
    // The labels of the plain layout; hidden under a skin.
    QLabel *lblGebruiker() const { return fLblGebruiker; }
    QLabel *lblWachtwoord() const { return fLblWachtwoord; }
    QLineEdit *edtKantoor() const { return fEdtKantoor; }
    TDefEdit *edtGebruikersnaam() const { return fEdtGebruikersnaam; }
    TDefEdit *edtWachtwoord() const { return fEdtWachtwoord; }
    QPushButton *btnOk() const { return fBtnOk; }
    QPushButton *btnAnnuleren() const { return fBtnAnnuleren; }
    QCheckBox *chkGelezen() const { return fChkGelezen; }
    TLichtkrant *lichtkrant() const { return fLichtkrant; }
    // Link button 1..5.
    TImgButton *linkButton(int aTag) const;
    // The picture buttons a skin puts in place of the login and cancel buttons.
    TImgButton *imgLogin() const { return fImgLogin.get(); }
    TImgButton *imgAnnuleren() const { return fImgAnnuleren.get(); }
    bool loginEnabled() const;
    bool feedHandled() const { return fFeedHandled; }
    const QString &wachtBericht() const { return fWachtBericht; }
    const QString &geenBericht() const { return fGeenBericht; }

public slots:
    // The two steps of the ticker: start (posted on creation) and the end of
    // the feed fetch.
    void startLichtkrant();
    void feedOntvangen(const QList<NewsItemT> &anItems);

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;
    void showEvent(QShowEvent *anEvent) override;
    void hideEvent(QHideEvent *anEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void gelezenGeklikt(bool aChecked);
    void linkGeklikt(int aTag);
    QString picturePath(const QString &aSkinPath) const;
    void setLoginEnabled(bool anEnabled);

    LoginVensterConfigT fConfig;
    QString fDataDir;
    QDateTime fLaatsteLeesDatum;
    QString fPrefix;
    bool fPrefixKnown = false;
    QString fWachtBericht;
    QString fGeenBericht;
    bool fWaitForFeed = false;
    bool fGelezenAangeboden = false;
    bool fFeedHandled = false;
    bool fSkinned = false;
    std::function<void()> fLoginAction;
    QPoint fDragStart;
    bool fDragging = false;

    QLabel *fImgInlog;
    QLabel *fImgBtnBackground;
    QLabel *fLblKantoor;
    QLabel *fLblGebruiker;
    QLabel *fLblWachtwoord;
    QLineEdit *fEdtKantoor;
    TDefEdit *fEdtGebruikersnaam;
    TDefEdit *fEdtWachtwoord;
    QPushButton *fBtnOk;
    QPushButton *fBtnAnnuleren;
    QCheckBox *fChkGelezen;
    TLichtkrant *fLichtkrant;
    QList<TImgButton *> fLinkButtons;
    QStringList fLinkTargets;
    std::unique_ptr<TImgButton> fImgLogin;
    std::unique_ptr<TImgButton> fImgAnnuleren;
    QPointer<NewsFeedFetcherT> fFetcher;
};
