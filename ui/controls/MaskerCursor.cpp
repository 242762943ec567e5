#include "ui/controls/MaskerCursor.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// The input positions of a mask, in the order the field shows them: every
// character but the case and escape markers is a position; those among
// QLineEdit's input characters take input, the rest are literals.
QList<bool> invoerPlekken(const QString &aMask)
{
    static const QString kInvoer = QStringLiteral("AaNnXx90Dd#HhBb");
    const QString masker = aMask.section(u';', 0, 0);
    QList<bool> plekken;
    for (qsizetype i = 0; i < masker.size(); ++i) {
        const QChar c = masker.at(i);
        if (c == u'>' || c == u'<' || c == u'!')
            continue;
        if (c == u'\\' && i + 1 < masker.size()) {
            ++i;
            plekken << false;
            continue;
        }
        plekken << kInvoer.contains(c);
    }
    return plekken;
}

// Moves the cursor back to the first empty position after the field has
// placed it for the click or the focus.
class MaskerCursorT : public QObject
{
public:
    explicit MaskerCursorT(QLineEdit *anEdit) : QObject(anEdit), fEdit(anEdit) {}

protected:
    bool eventFilter(QObject *, QEvent *anEvent) override
    {
        const QEvent::Type soort = anEvent->type();
        if (soort == QEvent::MouseButtonRelease || soort == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { zet(); });
        return false;
    }

private:
    void zet() const
    {
        if (!fEdit || fEdit->inputMask().isEmpty() || fEdit->hasSelectedText())
            return;
        const int leeg = EersteLegePlek(fEdit->inputMask(), fEdit->displayText());
        if (leeg >= 0 && fEdit->cursorPosition() > leeg)
            fEdit->setCursorPosition(leeg);
    }

    QPointer<QLineEdit> fEdit;
};

} // namespace

int EersteLegePlek(const QString &aMask, const QString &aDisplayText)
{
    const qsizetype puntkomma = aMask.lastIndexOf(u';');
    const QChar blanco = puntkomma >= 0 && puntkomma + 1 < aMask.size() ? aMask.at(puntkomma + 1) : QChar(u' ');
    const QList<bool> plekken = invoerPlekken(aMask);
    for (qsizetype i = 0; i < plekken.size() && i < aDisplayText.size(); ++i)
        if (plekken.at(i) && aDisplayText.at(i) == blanco)
            return int(i);
    return -1;
}

void BeginBijEersteLegePlek(QLineEdit *anEdit)
{
    if (anEdit != nullptr)
        anEdit->installEventFilter(new MaskerCursorT(anEdit));
}

void MaakPostcodeVeld(QLineEdit *anEdit)
{
    if (anEdit == nullptr)
        return;
    anEdit->setInputMask(kPostcodeMasker);
    BeginBijEersteLegePlek(anEdit);
}
