/*
 * Sends every printout through a replaceable Drucker. The real one takes the default printer's
 * page layout and hands the page to reicheEin. reicheEin paints it into a temporary PDF through
 * zeichne, gives that file to CUPS, and turns the job number into a result.
 */
#include "drucker.h"

#include "naht.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace drucker {
namespace {

class EchterDrucker : public Drucker {
public:
    Ergebnis drucke(const Seite& seite) override
    {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (standard.isNull())
            return Ergebnis::KeinDrucker;
        // Qt's own CUPS job drops the print system's answer, so that a
        // refused job would look printed: the page goes in as a PDF file of
        // the printer's page instead, and the answer is read.
        const QPrinter p(standard, QPrinter::HighResolution);
        return reicheEin(standard.printerName(), p.pageLayout(), seite);
    }
};

EchterDrucker echterDrucker;
Naht<Drucker> aktueller(echterDrucker);

} // namespace

Drucker* setzeDrucker(Drucker* drucker)
{
    return aktueller.setze(drucker);
}

Ergebnis drucke(const Seite& seite)
{
    return aktueller->drucke(seite);
}

Ergebnis reicheEin(const QString& warteschlange, const QPageLayout& layout, const Seite& seite)
{
    // The XXXXXX becomes a unique suffix. The file is deleted when datei goes out of scope, after
    // cupsPrintFile has returned.
    QTemporaryFile datei(QDir::tempPath() + QStringLiteral("/kelmo-XXXXXX.pdf"));
    if (!datei.open())
        return Ergebnis::Fehlgeschlagen;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei.fileName());
    pdf.setPageLayout(layout);
    if (!zeichne(pdf, seite))
        return Ergebnis::Fehlgeschlagen;
    // A queue such as "office/duplex" gives name "office" and instance "duplex". Without a slash,
    // the instance is empty and passed as nullptr.
    const QByteArray name = warteschlange.section(u'/', 0, 0).toUtf8();
    const QByteArray instanz = warteschlange.section(u'/', 1).toUtf8();
    cups_dest_t* ziel =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instanz.isEmpty() ? nullptr : instanz.constData());
    const int auftrag =
        cupsPrintFile(name.constData(), QFile::encodeName(datei.fileName()).constData(),
                      seite.auftrag.toUtf8().constData(), ziel ? ziel->num_options : 0, ziel ? ziel->options : nullptr);
    // A missing destination is freed with a count of zero.
    cupsFreeDests(ziel ? 1 : 0, ziel);
    // cupsPrintFile returns the new job id, or 0 when the job was refused.
    return auftrag > 0 ? Ergebnis::Gedruckt : Ergebnis::Fehlgeschlagen;
}

bool zeichne(QPrinter& drucker, const Seite& seite)
{
    QPainter maler;
    if (!maler.begin(&drucker))
        return false;
    QFont schrift = QGuiApplication::font();
    schrift.setPointSizeF(10);
    maler.setFont(schrift);
    // The painter's origin is the top left of the printable area, in device
    // pixels.
    const double proCm = drucker.resolution() / 2.54;
    const QFontMetricsF masse(schrift, &drucker);
    double x = seite.linksCm * proCm;
    double y = seite.obenCm * proCm;
    for (const QString& zeile : seite.zeilen) {
        // drawText takes the baseline, so adding ascent puts the top of the text at y.
        maler.drawText(QPointF(x, y + masse.ascent()), zeile);
        x = 0;
        y += masse.lineSpacing();
    }
    // A printer in the Error or Aborted state also counts as failure.
    return maler.end() && drucker.printerState() != QPrinter::Error && drucker.printerState() != QPrinter::Aborted;
}

} // namespace drucker
