#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/MessageBoxStandaardKnop.h"
#include "ui/controls/SchermRuimte.h"

#include "ui/wizard/GlyphsEnIconen.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <memory>

namespace {

const QString kProductName = QStringLiteral("Tarvo");
constexpr int kFormWidth = 460;       // designed width of the dialog
constexpr int kHeightAboveLabel = 110; // caption, margins and button row
constexpr int kPictureSize = 32;

// Trim as the program always did: every character up to the blank counts,
// so leading and trailing line breaks and other control characters go too.
QString trimControl(const QString &aText)
{
    qsizetype first = 0;
    qsizetype last = aText.size();
    while (first < last && aText.at(first).unicode() <= u' ')
        ++first;
    while (last > first && aText.at(last - 1).unicode() <= u' ')
        --last;
    return aText.mid(first, last - first);
}

// A message's text as the screen breaks its lines: the messages end their
// lines with "\r" (or "\r\n"), at which a label would not break.
QString DialoogRegels(const QString &aTekst)
{
    QString regels = aTekst;
    regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    regels.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return regels;
}

// The real dialog, shown modally.
class WidgetDialogServiceT final : public DialogServiceT
{
public:
    int execute(const DialogRequestT &aRequest) override
    {
        // Without a display nobody can answer; a forgotten script in a test
        // must not hang the run.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            qWarning().noquote() << "Dialog without a display, answered by default:" << aRequest.text;
            return DefaultAnswerFor(aRequest);
        }
        if (aRequest.kind == DialogKindT::InputBox)
            return executeInput(aRequest);
        // Owned by the window the adviser works in: the window manager keeps
        // the box above it and on its screen.
        TformTarvoDialogbox form(aRequest, QApplication::activeWindow());
        if (aRequest.kind == DialogKindT::TimedBox && aRequest.timeoutMs > 0)
            QTimer::singleShot(aRequest.timeoutMs, &form, [&form] { form.done(IDTIMEOUT); });
        return form.exec();
    }

private:
    static int executeInput(const DialogRequestT &aRequest)
    {
        const std::unique_ptr<QInputDialog> vraag = MaakInvoerVenster(aRequest, QApplication::activeWindow());
        QInputDialog &box = *vraag;
        if (box.exec() != QDialog::Accepted)
            return IDCANCEL;
        if (aRequest.input)
            *aRequest.input = box.textValue();
        return IDOK;
    }
};

WidgetDialogServiceT &widgetService()
{
    static WidgetDialogServiceT service;
    return service;
}

DialogServiceT *gService = nullptr;

QString captionOrProduct(const QString &aCaption)
{
    return aCaption.isEmpty() ? kProductName : aCaption;
}

QString glyphFor(DialogPictureT aPicture)
{
    switch (aPicture) {
    case DialogPictureT::Warning: return QStringLiteral("warning");
    case DialogPictureT::Error: return QStringLiteral("error");
    case DialogPictureT::Question: return QStringLiteral("question");
    case DialogPictureT::Information: return QStringLiteral("info");
    case DialogPictureT::None: break;
    }
    return QString();
}

} // namespace

DialogButtonsT DialogButtonsForFlags(int aFlags)
{
    DialogButtonsT buttons;
    buttons.cancel = (aFlags & 1) != 0;
    buttons.yes = buttons.no = (aFlags & 4) != 0;
    buttons.ok = (aFlags & 0xF) == 0 || (aFlags & 1) != 0;
    if (buttons.cancel && buttons.yes && buttons.no)
        buttons.ok = false;
    if (buttons.count() == 0) // a flags word that selects nothing still gets a way out
        buttons.ok = true;
    return buttons;
}

DialogPictureT DialogPictureForFlags(int aFlags)
{
    if ((aFlags & MB_ICONWARNING) == MB_ICONWARNING)
        return DialogPictureT::Warning;
    if ((aFlags & MB_ICONERROR) != 0)
        return DialogPictureT::Error;
    if ((aFlags & MB_ICONQUESTION) != 0)
        return DialogPictureT::Question;
    if ((aFlags & MB_ICONINFORMATION) != 0)
        return DialogPictureT::Information;
    return DialogPictureT::None;
}

int FlagsForMessageDlg(TMsgDlgType aType, TMsgDlgButtons aButtons)
{
    int flags = 0;
    switch (aType) {
    case TMsgDlgType::mtWarning: flags = MB_ICONWARNING; break;
    case TMsgDlgType::mtError: flags = MB_ICONERROR; break;
    case TMsgDlgType::mtInformation: flags = MB_ICONINFORMATION; break;
    case TMsgDlgType::mtConfirmation: flags = MB_ICONQUESTION; break;
    case TMsgDlgType::mtCustom: break;
    }
    if (aButtons & (mbYes | mbNo))
        flags += 4;
    if (aButtons & (mbCancel | mbAbort))
        flags += 1;
    return flags;
}

int DefaultAnswerFor(const DialogRequestT &aRequest)
{
    switch (aRequest.kind) {
    case DialogKindT::ShowMessage: return IDOK;
    case DialogKindT::TimedBox: return IDTIMEOUT;
    case DialogKindT::InputBox: return IDOK; // confirmed, the edit left empty
    case DialogKindT::MessageBox: break;
    }
    const DialogButtonsT buttons = DialogButtonsForFlags(aRequest.flags);
    if (aRequest.flags & MB_DEFBUTTON2) {
        if (buttons.yes && buttons.no)
            return IDNO;
        if (buttons.cancel)
            return IDCANCEL;
    }
    return buttons.ok ? IDOK : IDYES;
}

DialogServiceT &GetDialogService()
{
    return gService != nullptr ? *gService : widgetService();
}

DialogServiceT *SetDialogService(DialogServiceT *aService)
{
    DialogServiceT *previous = gService;
    gService = aService;
    return previous;
}

ScopedDialogServiceT::ScopedDialogServiceT(DialogServiceT &aService)
    : fPrevious(SetDialogService(&aService))
{
}

ScopedDialogServiceT::~ScopedDialogServiceT()
{
    SetDialogService(fPrevious);
}

ScriptedDialogServiceT::ScriptedDialogServiceT()
    : fPrevious(SetDialogService(this))
{
}

ScriptedDialogServiceT::~ScriptedDialogServiceT()
{
    SetDialogService(fPrevious);
}

void ScriptedDialogServiceT::addAnswer(int aResult)
{
    fAnswers.append(aResult);
}

void ScriptedDialogServiceT::addInput(const QString &aText)
{
    fAnswers.append(IDOK);
    fInputs.append(aText);
}

int ScriptedDialogServiceT::execute(const DialogRequestT &aRequest)
{
    fRequests.append(aRequest);
    fRequests.last().input = nullptr; // the caller's text does not outlive the call
    const int result = fAnswers.isEmpty() ? DefaultAnswerFor(aRequest) : fAnswers.takeFirst();
    if (aRequest.kind == DialogKindT::InputBox && result == IDOK && aRequest.input)
        // Confirmed without a scripted text: the edit's text stands.
        *aRequest.input = fInputs.isEmpty() ? *aRequest.input : fInputs.takeFirst();
    return result;
}

QStringList ScriptedDialogServiceT::texts() const
{
    QStringList result;
    for (const DialogRequestT &request : fRequests)
        result.append(request.text);
    return result;
}

void ScriptedDialogServiceT::clear()
{
    fAnswers.clear();
    fInputs.clear();
    fRequests.clear();
}

void TTarvoDialog::ShowMessage(const QString &aCaption, const QString &aText)
{
    DialogRequestT request;
    request.kind = DialogKindT::ShowMessage;
    request.caption = aCaption;
    request.text = trimControl(aText);
    GetDialogService().execute(request);
}

int TTarvoDialog::MessageBox(const QString &aCaption, const QString &aText, int aFlags)
{
    DialogRequestT request;
    request.caption = aCaption;
    request.text = aText;
    request.flags = aFlags;
    return GetDialogService().execute(request);
}

int MessageDlgEx(const QString &aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext)
{
    Q_UNUSED(aHelpContext);
    return TTarvoDialog::MessageBox(kProductName, aText, FlagsForMessageDlg(aType, aButtons));
}

void ShowMessageEx(const QString &aText)
{
    TTarvoDialog::ShowMessage(kProductName, aText);
}

int MessageBoxEx(const QString &aText, const QString &aCaption, int aFlags)
{
    return TTarvoDialog::MessageBox(captionOrProduct(aCaption), aText, aFlags);
}

void ShowMelding(const QString &aText)
{
    MessageBoxEx(aText, QStringLiteral("Melding"), MB_OK);
}

bool InputBoxEx(const QString &aCaption, const QString &aPrompt, QString &aText)
{
    DialogRequestT request;
    request.kind = DialogKindT::InputBox;
    request.caption = captionOrProduct(aCaption);
    request.text = aPrompt;
    request.flags = MB_OKCANCEL;
    QString typed;
    request.input = &typed;
    if (GetDialogService().execute(request) != IDOK)
        return false;
    aText = typed;
    return true;
}

void InstallTarvoMessageDialog()
{
    SetTarvoMessageSink([](const QString &, const QString &aText) {
        TTarvoDialog::MessageBox(kProductName, aText, MB_OK);
    });
}

namespace {
// Wherever the dialogs are linked in, the platform's messages are shown in them.
const bool kMeldingenInDialoog = (InstallTarvoMessageDialog(), true);
} // namespace

int TimedMessageBox(const QString &aText, const QString &aCaption, int aTimeoutMs, int aButtons)
{
    DialogRequestT request;
    request.kind = DialogKindT::TimedBox;
    request.caption = captionOrProduct(aCaption);
    request.text = aText;
    // The caller chooses the buttons; the picture is always the information.
    request.flags = (aButtons & 0xF) | MB_ICONINFORMATION;
    request.timeoutMs = aTimeoutMs;
    return GetDialogService().execute(request);
}

void ShowTimedMessage(const QString &aText, const QString &aCaption, int aTimeoutMs)
{
    TimedMessageBox(aText, aCaption, aTimeoutMs, MB_OK);
}

bool ConfirmTimed(const QString &aText, const QString &aCaption)
{
    const int result = TimedMessageBox(aText, aCaption);
    return result == IDYES || result == IDTIMEOUT;
}

std::unique_ptr<QInputDialog> MaakInvoerVenster(const DialogRequestT &aRequest, QWidget *aParent)
{
    auto box = std::make_unique<QInputDialog>(aParent);
    box->setWindowTitle(aRequest.caption);
    box->setLabelText(DialoogRegels(aRequest.text));
    // The edit starts with the caller's text (InputBoxEx gives none).
    box->setTextValue(aRequest.input ? *aRequest.input : QString());
    box->setOkButtonText(QStringLiteral("Ok"));
    box->setCancelButtonText(QStringLiteral("Annuleren"));
    // Wide enough for its whole title beside the title bar's buttons: the
    // window manager cuts a title that does not fit ("Verstu… ening").
    // The box sizes itself by its layout, so the width goes to its edit
    // (made with the layout, which asking the size builds).
    box->sizeHint();
    if (auto *edit = box->findChild<QLineEdit *>()) {
        const QMargins rand = box->layout() ? box->layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(InvoerVensterMinimumBreedte(box->fontMetrics(), aRequest.caption) - rand.left()
                              - rand.right());
    }
    return box;
}

int InvoerVensterMinimumBreedte(const QFontMetrics &aLetters, const QString &aTitel)
{
    // The title bar's font is the window manager's, often bold: a tenth
    // more than the dialog's own letters, plus its icon and three buttons.
    constexpr int kTitelbalkKnoppen = 140;
    return int(aLetters.horizontalAdvance(aTitel) * 1.1) + kTitelbalkKnoppen;
}

QString ApplicationTitle()
{
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? kProductName : title;
}

// ---------------------------------------------------------------------------

TformTarvoDialogbox::TformTarvoDialogbox(const DialogRequestT &aRequest, QWidget *aParent)
    : QDialog(aParent, kDialoogVensterVlaggen)
{
    const bool plain = aRequest.kind == DialogKindT::ShowMessage;
    const DialogButtonsT buttons = plain ? DialogButtonsT{true, false, false, false}
                                         : DialogButtonsForFlags(aRequest.flags);
    fPicture = plain ? DialogPictureT::None : DialogPictureForFlags(aRequest.flags);

    setObjectName(QStringLiteral("formTarvoDialogbox"));
    // The window manager draws the title bar: the box can be moved by it
    // like any window. The caption stays the box's own heading.
    setWindowTitle(ApplicationTitle());
    setModal(true);
    setAutoFillBackground(true);
    QPalette outer = palette();
    outer.setColor(QPalette::Window, QColor(154, 193, 236));
    setPalette(outer);
    QFont face = font();
    face.setFamily(QStringLiteral("Tahoma"));
    setFont(face);

    auto *formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(2, 2, 2, 2);
    fGroupBox = new QGroupBox(aRequest.caption, this);
    fGroupBox->setObjectName(QStringLiteral("cxGroupBox1"));
    fGroupBox->installEventFilter(this);
    formLayout->addWidget(fGroupBox);

    QPalette inner = palette();
    inner.setColor(QPalette::Window, QColor(195, 218, 244));
    auto *groupLayout = new QVBoxLayout(fGroupBox);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->setSpacing(0);

    auto *panel1 = new QFrame(fGroupBox);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setAutoFillBackground(true);
    panel1->setPalette(inner);
    auto *row = new QHBoxLayout(panel1);
    row->setContentsMargins(8, 8, 8, 8);
    const std::pair<const char *, DialogPictureT> pictures[] = {
        {"imgQuestion", DialogPictureT::Question}, {"imgError", DialogPictureT::Error},
        {"imgInfo", DialogPictureT::Information}, {"ImgWarning", DialogPictureT::Warning}};
    for (const auto &[name, kind] : pictures) {
        auto *image = new QLabel(panel1);
        image->setObjectName(QString::fromLatin1(name));
        image->setPixmap(GlyphPixmap(glyphFor(kind), kPictureSize));
        image->setFixedSize(kPictureSize + 8, kPictureSize);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setVisible(kind == fPicture);
        row->addWidget(image, 0, Qt::AlignTop);
        fPictures.append(image);
    }
    auto *panel3 = new QWidget(panel1);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto *panel3Layout = new QVBoxLayout(panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    fLabel = new QLabel(DialoogRegels(aRequest.text), panel3);
    fLabel->setObjectName(QStringLiteral("cxLabel1"));
    fLabel->setWordWrap(true);
    fLabel->setTextFormat(Qt::PlainText);
    fLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel3Layout->addWidget(fLabel);
    panel3Layout->addStretch();
    row->addWidget(panel3, 1);
    groupLayout->addWidget(panel1, 1);

    fPanel2 = new QFrame(fGroupBox);
    fPanel2->setObjectName(QStringLiteral("Panel2"));
    fPanel2->setAutoFillBackground(true);
    fPanel2->setPalette(inner);
    fPanel2->setFixedHeight(41);
    groupLayout->addWidget(fPanel2);

    fBtnOK = makeButton(QStringLiteral("Ok"), IDOK);
    fBtnJa = makeButton(QStringLiteral("Ja"), IDYES);
    fBtnCancel = makeButton(QStringLiteral("Annuleren"), IDCANCEL);
    fBtnNee = makeButton(QStringLiteral("Nee"), IDNO);
    fBtnOK->setObjectName(QStringLiteral("btnOK"));
    fBtnJa->setObjectName(QStringLiteral("btnJa"));
    fBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    fBtnNee->setObjectName(QStringLiteral("btnNee"));
    fBtnOK->setVisible(buttons.ok);
    fBtnJa->setVisible(buttons.yes);
    fBtnCancel->setVisible(buttons.cancel);
    fBtnNee->setVisible(buttons.no);
    QPushButton *enterButton = buttons.ok ? fBtnOK : fBtnJa;
    if (aRequest.flags & MB_DEFBUTTON2)
        enterButton = buttons.yes && buttons.no ? fBtnNee : buttons.cancel ? fBtnCancel : enterButton;
    enterButton->setDefault(true);
    enterButton->setFocus();

    resize(kFormWidth, labelHeightFor(kFormWidth) + kHeightAboveLabel);
    fitToScreen(!plain);
    placeButtons();
    CentreerOpScherm(this);
    QApplication::alert(this);
}

QPushButton *TformTarvoDialogbox::makeButton(const QString &aCaption, int aResult)
{
    auto *button = new QPushButton(aCaption, fPanel2);
    button->setAutoDefault(false);
    button->resize(85, 25);
    connect(button, &QPushButton::clicked, this, [this, aResult] { done(aResult); });
    return button;
}

int TformTarvoDialogbox::labelHeightFor(int aFormWidth) const
{
    // Form and group margins, both picture columns' worth of room and the
    // panel's own margins leave this much for the text.
    int pictureRoom = 0;
    for (const QLabel *picture : fPictures)
        pictureRoom += picture->isVisibleTo(this) ? picture->width() + 6 : 0;
    const int textWidth = std::max(50, aFormWidth - 4 - 8 - 16 - pictureRoom - 6);
    return fLabel->heightForWidth(textWidth);
}

void TformTarvoDialogbox::fitToScreen(bool aAlways)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    if (height() > 0.9 * area.height()) {
        const int width = area.width() - 50;
        resize(width, std::min(labelHeightFor(width) + kHeightAboveLabel, area.height()));
    } else if (aAlways) {
        resize(width(), labelHeightFor(width()) + kHeightAboveLabel);
    }
    // The button row is placed against the final width.
    fPanel2->resize(width() - 12, fPanel2->height());
}

void TformTarvoDialogbox::placeButtons()
{
    const int clientWidth = fPanel2->width();
    const int mid = clientWidth / 2;
    const int top = (fPanel2->height() - fBtnOK->height()) / 2;
    QList<QPushButton *> shown;
    for (QPushButton *button : {fBtnOK, fBtnJa, fBtnCancel, fBtnNee}) {
        if (button->isVisibleTo(this))
            shown.append(button);
    }
    auto place = [top](QPushButton *aButton, int aLeft) { aButton->move(aLeft, top); };
    if (shown.size() == 1) {
        place(shown.first(), (clientWidth - shown.first()->width()) / 2);
    } else if (shown.size() == 2) {
        for (QPushButton *button : shown) {
            if (button == fBtnOK || button == fBtnJa)
                place(button, mid - button->width() - 5);
            else
                place(button, mid + 5);
        }
    } else if (shown.size() == 3) {
        for (QPushButton *button : shown) {
            if (button == fBtnOK || button == fBtnJa)
                place(button, mid - button->width() - 5);
        }
        place(fBtnNee, mid + 5);
        place(fBtnCancel, mid + fBtnNee->width() + 10);
    }
}

void TformTarvoDialogbox::keyPressEvent(QKeyEvent *anEvent)
{
    // Escape answers with the cancelling button that shows: "Annuleren"
    // before "Nee"; with neither the key does nothing.
    if (anEvent->key() == Qt::Key_Escape) {
        if (fBtnCancel->isVisibleTo(this))
            done(IDCANCEL);
        else if (fBtnNee->isVisibleTo(this))
            done(IDNO);
        return;
    }
    // Enter answers with the default button ("Nee" or "Annuleren" when the
    // flags make it so).
    if (anEvent->key() == Qt::Key_Return || anEvent->key() == Qt::Key_Enter) {
        const std::pair<QPushButton *, int> knoppen[] = {
            {fBtnNee, IDNO}, {fBtnCancel, IDCANCEL}, {fBtnOK, IDOK}, {fBtnJa, IDYES}};
        for (const auto &[knop, antwoord] : knoppen)
            if (knop->isVisibleTo(this) && knop->isDefault()) {
                done(antwoord);
                return;
            }
        done(fBtnOK->isVisibleTo(this) ? IDOK : IDYES);
        return;
    }
    QDialog::keyPressEvent(anEvent);
}

bool TformTarvoDialogbox::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    // The body drags it as well as the title bar.
    if (aWatched == fGroupBox) {
        switch (anEvent->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(anEvent);
            if (mouse->button() == Qt::LeftButton) {
                fDragging = true;
                fDragStart = mouse->globalPosition().toPoint();
            }
            return false;
        }
        case QEvent::MouseMove:
            if (fDragging) {
                const QPoint now = static_cast<QMouseEvent *>(anEvent)->globalPosition().toPoint();
                move(pos() + (now - fDragStart));
                fDragStart = now;
            }
            return false;
        case QEvent::MouseButtonRelease:
            fDragging = false;
            return false;
        default:
            break;
        }
    }
    return QDialog::eventFilter(aWatched, anEvent);
}
