/*
 * Shows message boxes through a display that can be swapped with setzeAnzeige(), by default a
 * QMessageBox. box() fills in the program title when the title is empty and hands text, title and
 * style to the current display. eingabefehler() puts a runtime error's description on the line
 * above the text, and warnung() is the same without an error.
 */
#include "meldung.h"

#include "laufzeitfehler.h"
#include "naht.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace meldung {
namespace {

class EchteBox : public Anzeige {
public:
    int zeige(const QString& text, const QString& titel, int stil) override
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Bits 0x70 of the style pick the icon, and bits 0x0f pick the buttons.
        switch (stil & 0x70) {
        case Kritisch: icon = QMessageBox::Critical; break;
        case Frage: icon = QMessageBox::Question; break;
        case Ausrufezeichen: icon = QMessageBox::Warning; break;
        case Information: icon = QMessageBox::Information; break;
        default: break;
        }
        QString anzeige = text;
        anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QMessageBox mb(icon, titel, anzeige, QMessageBox::NoButton, QApplication::activeWindow());
        mb.setTextFormat(Qt::PlainText);
        QPushButton* ja = nullptr;
        // In a Yes/No box, Enter chooses Ja and Escape chooses Nein; any other style gets a single
        // OK that both keys press.
        if ((stil & 0x0f) == JaNein) {
            ja = mb.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            mb.setDefaultButton(ja);
            mb.setEscapeButton(mb.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
        } else {
            mb.setDefaultButton(mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
            mb.setEscapeButton(mb.defaultButton());
        }
        // The key that closes the box is let go over the input box below,
        // which takes no release of a key pressed elsewhere as input.
        mb.exec();
        // Closing a Yes/No box any way other than by Ja counts as Nein.
        if (ja)
            return mb.clickedButton() == ja ? Ja : Nein;
        return Ok;
    }
};

EchteBox echteBox;
Naht<Anzeige> aktuelle(echteBox);

} // namespace

Anzeige* setzeAnzeige(Anzeige* anzeige)
{
    return aktuelle.setze(anzeige);
}

int box(const QString& text, const QString& titel, int stil)
{
    return aktuelle->zeige(text, titel.isEmpty() ? programmTitel : titel, stil);
}

void eingabefehler(const Laufzeitfehler* fehler, const QString& text, const QString& titel)
{
    const QString beschreibung = fehler ? fehler->beschreibung() : QString();
    // Without an error the description is empty, so the text still starts after a line break.
    box(beschreibung + QStringLiteral("\r\n") + text, titel, NurOk);
}

void warnung(const QString& text, const QString& titel)
{
    eingabefehler(nullptr, text, titel);
}

} // namespace meldung
