// Opens every window of the table by its name, as many as there are when the
// test runs, and works it by keyboard: Tab and Shift+Tab go round and come
// back to where they started, no box keeps the focus, and moving the focus
// alone changes nothing the window shows. Every control a user works is named
// for a screen reader and reached by Tab; Enter presses a focused button.
// Each calculator's worked example gives by keyboard alone what it gives by
// mouse.
#include "ablauf.h"
#include "fenster.h"
#include "hauptfenster.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>
#include <limits>
#include <utility>

namespace {

QWidget* oeffne(const QString& name)
{
    QWidget* w = fenster::zeige(name);
    return w && w->objectName() == name && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// The controls of the window itself, not the parts of a control (the scroll
// bars of a text box, the headers of a table).
QList<QWidget*> steuerelemente(QWidget* w)
{
    QList<QWidget*> s;
    for (QWidget* k : w->findChildren<QWidget*>()) {
        bool teil = false;
        for (QWidget* p = k->parentWidget(); p && p != w; p = p->parentWidget())
            teil = teil || qobject_cast<QAbstractScrollArea*>(p);
        if (!teil)
            s << k;
    }
    return s;
}

// Tab reaches an option button, or the one of its group that Tab goes to
// (the arrow keys choose within the group).
bool perTab(const QWidget* k)
{
    const auto* o = qobject_cast<const QRadioButton*>(k);
    if (!o || !o->autoExclusive())
        return k->focusPolicy() & Qt::TabFocus;
    for (const QRadioButton* g : k->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (g->autoExclusive() && (g->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// What the window shows: every text, choice and position.
QStringList inhalt(QWidget* w)
{
    QStringList t;
    for (QWidget* k : steuerelemente(w)) {
        QString s;
        if (auto* e = qobject_cast<QLineEdit*>(k))
            s = e->text();
        else if (auto* l = qobject_cast<QLabel*>(k))
            s = l->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(k))
            s = p->toPlainText();
        else if (auto* x = qobject_cast<QTextEdit*>(k))
            s = x->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(k))
            s = b->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
        else if (auto* r = qobject_cast<QAbstractSlider*>(k))
            s = QString::number(r->value());
        else if (auto* l = qobject_cast<QListWidget*>(k))
            for (const QListWidgetItem* e : l->selectedItems())
                s += e->text() + u';';
        else
            continue;
        t << k->objectName() + u'=' + s;
    }
    return t;
}

// Whether the control lies at least in part inside its window, where the user
// can see it.
bool inSicht(const QWidget* w, const QWidget* k)
{
    return QRect(k->mapTo(w, QPoint(0, 0)), k->size()).intersects(w->rect());
}

// Once round by Tab (or Shift+Tab), pressed where the focus is; released
// where it went, or not at all, so that only the focus moves.
void rundum(QWidget* w, bool vor, bool loslassen)
{
    const auto erreichbar = [w] { // the controls Tab can reach now; a key release may reveal more
        int n = 0;
        for (QWidget* k : w->findChildren<QWidget*>())
            n += k->isVisibleTo(w) && k->isEnabled() && (k->focusPolicy() & Qt::TabFocus);
        return n;
    };
    QWidget *const start = QApplication::focusWidget(), *jetzt = start;
    for (qsizetype schritt = 0, alle = w->findChildren<QWidget*>().size();
         jetzt && schritt < alle && (schritt == 0 || jetzt != start); ++schritt) {
        QKeyEvent druck(QEvent::KeyPress, vor ? Qt::Key_Tab : Qt::Key_Backtab, vor ? Qt::NoModifier : Qt::ShiftModifier,
                        vor ? QStringLiteral("\t") : QString());
        QApplication::sendEvent(jetzt, &druck);
        QWidget* neu = QApplication::focusWidget();
        QVERIFY2(neu && w->isAncestorOf(neu) && (neu != jetzt || erreichbar() == 1),
                 qPrintable(jetzt->objectName() + " -> " + (neu ? neu->objectName() : "niemand")));
        QVERIFY2(inSicht(w, neu), qPrintable(neu->objectName() + " ausser Sicht"));
        if (loslassen)
            QTest::keyRelease(neu, Qt::Key_Tab);
        jetzt = QApplication::focusWidget();
    }
    QVERIFY2(jetzt == start && (start || erreichbar() == 0), "der Fokus kommt nicht zurück");
}

// Whether Tab stops at the control now: in the window and in sight, enabled.
bool tabHalt(QWidget* w, const QWidget* k)
{
    return k->window() == w && k->isVisible() && k->isEnabled() && (k->focusPolicy() & Qt::TabFocus) && !k->focusProxy()
           && inSicht(w, k);
}

// Whether the focus is on the control, or on an option button of its group,
// from where the arrow keys go on (Tab reaches one option of a group).
bool amZiel(const QWidget* f, const QWidget* ziel)
{
    const auto* o = qobject_cast<const QRadioButton*>(ziel);
    const auto* g = qobject_cast<const QRadioButton*>(f);
    return f == ziel || (o && g && o->autoExclusive() && g->autoExclusive() && f->parentWidget() == o->parentWidget());
}

// How many presses of Tab (or Shift+Tab) the focus chain takes from the
// control to the other one.
int abstand(QWidget* w, QWidget* von, const QWidget* ziel, bool vor)
{
    int n = 0;
    for (QWidget* x = vor ? von->nextInFocusChain() : von->previousInFocusChain(); x != von;
         x = vor ? x->nextInFocusChain() : x->previousInFocusChain()) {
        n += tabHalt(w, x);
        if (tabHalt(w, x) && amZiel(x, ziel))
            return n;
    }
    return std::numeric_limits<int>::max();
}

// Tab or Shift+Tab, whichever is shorter, until the focus is on the control,
// each press where the focus is and its release where the focus went; then
// within an option group the arrow keys (which choose the option they go to
// when the one they leave was chosen).
void perTab(QWidget* w, QWidget* ziel)
{
    QWidget* von = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    const auto [taste, umschalt] = abstand(w, von, ziel, true) <= abstand(w, von, ziel, false)
                                       ? std::pair(Qt::Key_Tab, Qt::NoModifier)
                                       : std::pair(Qt::Key_Backtab, Qt::ShiftModifier);
    for (qsizetype n = w->findChildren<QWidget*>().size(); n > 0 && von && !amZiel(von, ziel); --n) {
        QTest::keyPress(von, taste, umschalt);
        QTest::keyRelease(QApplication::focusWidget(), taste, umschalt);
        von = QApplication::focusWidget();
    }
    for (int n = 20; n > 0 && von && von != ziel; --n) {
        const QPoint d = ziel->mapToGlobal(QPoint()) - von->mapToGlobal(QPoint());
        QTest::keyClick(von, std::abs(d.y()) >= std::abs(d.x()) ? (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                                                                : (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left));
        von = QApplication::focusWidget();
    }
    QVERIFY2(von == ziel, qPrintable(ziel->objectName() + " nicht erreicht"));
}

// The tab control and the index of its page that holds the control, when
// another page is shown.
std::pair<QTabWidget*, int> seite(QWidget* c)
{
    for (QWidget* k = c; k->parentWidget() && !k->isWindow(); k = k->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(k->parentWidget()->parentWidget());
            t && t->indexOf(k) >= 0 && t->indexOf(k) != t->currentIndex())
            return {t, t->indexOf(k)};
    return {nullptr, 0};
}

// A step of the row runner ("box=text", "box~Return", "knopf!", "leiste>30")
// as a keyboard user takes it: by Tab to the control (to a page by the arrow
// keys on the tab bar), then the text typed over the text that Tab selected,
// the key, Enter on a button, Space on an option, the arrow keys on a scroll
// bar.
void perTastatur(QWidget* w, const QString& s)
{
    const qsizetype k = s.indexOf(QRegularExpression(QStringLiteral("[=~!>]")));
    QWidget* c = steuerelement(w, s.left(k));
    const QString text = s.mid(k + 1);
    QWidget* fenster = c->window();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    if (const auto [register_, index] = seite(c); register_) {
        perTab(fenster, register_->tabBar());
        while (!QTest::currentTestFailed() && register_->currentIndex() != index)
            QTest::keyClick(register_->tabBar(), register_->currentIndex() < index ? Qt::Key_Right : Qt::Key_Left);
    }
    if (QApplication::focusWidget() != c)
        perTab(fenster, c);
    if (QTest::currentTestFailed())
        return;
    auto* box = qobject_cast<QLineEdit*>(c);
    auto* knopf = qobject_cast<QAbstractButton*>(c);
    auto* leiste = qobject_cast<QScrollBar*>(c);
    if (s.at(k) == u'~') {
        QTest::keySequence(c, QKeySequence(text));
    } else if (box) {
        text.isEmpty() ? QTest::keyClick(box, Qt::Key_Backspace) : tippe(box, text);
    } else if (knopf) {
        if (!knopf->isCheckable())
            QTest::keyClick(knopf, Qt::Key_Return);
        else if (!knopf->isChecked() || !knopf->autoExclusive())
            QTest::keyClick(knopf, Qt::Key_Space);
    } else {
        QVERIFY2(leiste, qPrintable(s));
        const bool quer = leiste->orientation() == Qt::Horizontal;
        for (int n = leiste->maximum() - leiste->minimum(); n > 0 && leiste->value() != text.toInt(); --n)
            QTest::keyClick(leiste, leiste->value() < text.toInt() ? (quer ? Qt::Key_Right : Qt::Key_Down)
                                                                   : (quer ? Qt::Key_Left : Qt::Key_Up));
        QCOMPARE(leiste->value(), text.toInt());
    }
}

// The same step by mouse: the page's tab and a box clicked first, then as
// the row runner takes it.
void perMaus(QWidget* w, const QString& s)
{
    QWidget* c = steuerelement(w, s.section(QRegularExpression(QStringLiteral("[=~!>]")), 0, 0));
    if (const auto [register_, index] = seite(c); register_)
        QTest::mouseClick(register_->tabBar(), Qt::LeftButton, {}, register_->tabBar()->tabRect(index).center());
    if (qobject_cast<QLineEdit*>(c))
        QTest::mouseClick(c, Qt::LeftButton);
    ablauf(w, {s});
}

} // namespace

class TestTabfolge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        delete neuesHauptfenster(); // registers the window table
    }
    void fenster_data()
    {
        QTest::addColumn<QString>("fenstername");
        for (const QString& n : fenster::namen())
            QTest::newRow(qPrintable(n)) << n;
    }

    // Round both ways by the focus alone, then as a user tabs, the key let
    // go in the box it went to (what the boxes answer to it is recorded).
    void rundum_data() { fenster_data(); }
    void rundum()
    {
        QFETCH(QString, fenstername);
        Testumgebung umgebung;
        QWidget* w = oeffne(fenstername);
        QVERIFY(w);
        const QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(!fokus || inSicht(w, fokus), qPrintable((fokus ? fokus->objectName() : QString()) + " ausser Sicht"));
        const QStringList vorher = inhalt(w);
        for (const bool vor : {true, false}) {
            ::rundum(w, vor, false);
            if (QTest::currentTestFailed())
                return alleSchliessen();
        }
        QCoreApplication::processEvents();
        QCOMPARE(inhalt(w), vorher);
        ::rundum(w, true, true);
        alleSchliessen();
    }

    // Every box, button, list and scroll bar in sight has a name for a
    // screen reader (a button's caption) and is reached by Tab; a label that
    // shows a text carries no name that would hide it, a picture is told.
    void zugaenglich_data() { fenster_data(); }
    void zugaenglich()
    {
        QFETCH(QString, fenstername);
        Testumgebung umgebung;
        QWidget* w = oeffne(fenstername);
        QVERIFY(w);
        QStringList fehler;
        for (QWidget* k : steuerelemente(w)) {
            if (!k->isVisibleTo(w))
                continue;
            const QString name = k->objectName();
            if (qobject_cast<QLineEdit*>(k) || qobject_cast<QAbstractButton*>(k) || qobject_cast<QAbstractSlider*>(k)
                || qobject_cast<QAbstractItemView*>(k) || qobject_cast<QPlainTextEdit*>(k)
                || qobject_cast<QTextEdit*>(k)) {
                const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
                if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                    fehler << name + " ohne Namen";
                if (!perTab(k))
                    fehler << name + " ohne Tab";
            }
            auto* l = qobject_cast<QLabel*>(k);
            if (l && !l->text().isEmpty() && !l->accessibleName().isEmpty())
                fehler << name + " verdeckt seinen Text";
            if (l && !l->pixmap().isNull() && l->accessibleName().isEmpty() && l->accessibleDescription().isEmpty())
                fehler << name + " Bild ohne Beschreibung";
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(", ")));
        alleSchliessen();
    }

    // Enter and keypad Enter on a focused button do what a click does;
    // Enter in a text box presses nothing.
    void enter_data()
    {
        QTest::addColumn<QString>("fenstername");
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<int>("taste");
        QTest::newRow("Regenspende") << "frmRegenspende"
                                     << "Command1" << int(Qt::Key_Return);
        QTest::newRow("Kleinkläranlagen") << "frmJKKKA"
                                          << "Command1" << int(Qt::Key_Return);
        QTest::newRow("Kleinkläranlagen, Ziffernblock") << "frmJKKKA"
                                                        << "Command1" << int(Qt::Key_Enter);
        QTest::newRow("große Kläranlage, Beispiel") << "frmgroseKA"
                                                    << "Beispiel" << int(Qt::Key_Return);
        QTest::newRow("Kleinkläranlagen, Textfeld") << "frmJKKKA"
                                                    << "txtE" << int(Qt::Key_Return);
    }
    void enter()
    {
        QFETCH(QString, fenstername);
        QFETCH(QString, steuerelement);
        QFETCH(int, taste);
        const auto stand = [&](bool klick) {
            Testumgebung umgebung;
            QWidget* w = oeffne(fenstername);
            QWidget* k = w ? kind<QWidget>(w, qPrintable(steuerelement)) : nullptr;
            if (!k)
                return QStringList();
            k->setFocus(Qt::TabFocusReason);
            if (klick)
                klicke(static_cast<QAbstractButton*>(k));
            else
                QTest::keyClick(k, Qt::Key(taste), taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QStringList s = inhalt(w);
            for (const Box& b : umgebung.meldungen.boxen)
                s << b.titel + u':' + b.text;
            alleSchliessen();
            return s;
        };
        const QStringList enter = stand(false);
        Testumgebung umgebung;
        QWidget* w = oeffne(fenstername);
        QVERIFY(w);
        const QStringList geoeffnet = inhalt(w);
        const bool knopf = qobject_cast<QAbstractButton*>(kind<QWidget>(w, qPrintable(steuerelement)));
        alleSchliessen();
        if (!knopf)
            QCOMPARE(enter, geoeffnet);
        else
            QVERIFY(enter != geoeffnet && enter == stand(true));
    }

    // The worked example of each calculator, by keyboard and by mouse, each
    // on a fresh window (the row's name begins with its name): the example's
    // results are there, and every open window shows the same after both
    // ways, with the same messages.
    void tastaturweg_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("soll");
        const auto reihe = [](const char* name, const QString& schritte, const QString& soll) {
            QTest::newRow(name) << schritte.split(u';') << soll.split(u';');
        };
        reihe("frmGefaelle_gegeben", "txtDN=300;txti=5;txti~Return;txtRLL=100;txtEVB=2,5",
              "lblv=0,9779 ;lblls=69,127 ;lblLV=0,5 ;lblEV=0,1 ;lblGV=0,6 ");
        reihe("frmGefaelle_gegeben, nebenrechnung", "txtDN=200;txtHL=300", "txti=3,3 ;@txti=aus;lblv=0,6064 ");
        reihe("frmGefaelle_gesucht", "txtDN=300;txtls=100", "lblv=1,4147 ;lbli=10,4 ;txtMZ=96,0 ");
        reihe("frmThomsen", "txtAlpha=45;txtÜberfallhöhe=10", "lblMue=0,592512 ;lblQls=4,43 ;lblQm3d=382,44 ");
        reihe("frmhyAusfluss", "Option2!;txtAnzahl=16;txtDurchmesser=38;txth=100",
              "txtFläche=0,01815 ;lblÄquiDN=152;lblQls=16,5 ;lblAusflussmenge=9,9");
        reihe("frmBodendruck", "txtd=1000;txtWS=5", "lblFläche=0,7854 ;lblkp=3.927,0 ;lblPa=49.050,0 ");
        reihe("frmRegenspende", "Command1!", "lblrTn=149,9 ;lblVA=128,13 ;lblQls=142,37 ");
        reihe("frmCs", "txtTemp=10;txtCx=5", "lblCs=11,25;lblrelativeKonzentration=44,44;LblCsCx=1,80");
        reihe("frmEW", "txtEW=5000", "lblBsb=300,0;lblP_15=8,0");
        reihe("frmSchlamm", "txtTMtd=0,05", "lblTMkgh=2,1;txtEW=1,0;lblTMta=18,25;txtSVm3d=2,0");
        reihe("frmSchlammStart", "Option1!;frmSchlammA/OA2!",
              "frmSchlamm/txtgEd=45;frmSchlamm/txtTS=5;frmSchlamm/txtEW=1;#aktiv=frmSchlammA");
        reihe("frmSchlammEindick", "txtEW=1000;txtTS=5;txtTS~Return;txtentTS=25",
              "txtTMtd=0,05;txtSVm3d=1,00;lblwasm3a=292,0;lblSVred=80,0");
        reihe("frmBSB", "txtBSB5=250;Command1!", "lblBSBAbbaugrenze=365,6 ");
        reihe("frm_natürl_bel_Teich", "txtE=2000;HScroll2>20;txtE=1000",
              "lblSubstratkonzentrationAblauf=32 ;lblReserve=20 ;lblTeichvolumen=8.000,00 ");
        reihe("frmPyramidenstumpf", "txtGefälleAbsolut=0,4;txtWassertiefe=3",
              "txtGefälleProzent=40,0;lblBöschungswinkel=21,8;lblGesamtvolumen=2.632,3");
        reihe("frmgroseKA", "TxtEWKAreal=30;txtAnschlußEW=9;txtBruttoGKKA=25,5;Command1!",
              "lblvorhReserveEW=21,0 ;lblnichtGebührenfähigDM=3,8 Mio € ;lblNichtGebührenfähigProzent=14,9 % ");
        reihe("frmEnergiePW", "txtQls=10;txtHman=20;txtPZhd=8;TxtPZda=365",
              "LblPk=2,614;lblkWha=7.633 ;lblEkEuro_1=2,389 ");
        reihe("frmIndex", "OptKA!;txtAusschreibungsjahr=1992;txtIkAusschreibung=1000.000",
              "lblIKAusschreibung=511.291,88 ;lblFaktor2003=1,108 ;lblIK2003=566.511,40 ");
        reihe("frmJKKKA", "txtFM=100;Command1!", "lblAbschreibung=304 ;lblJKEuroa=672 ;lblJKEurom3=5,12 ");
        reihe("frmKreis", "txtDurchmesser=2;txtZylinderhöhe=10", "txtFläche=3,142 ;txtZylindervolumen=31,416 ");
        // Gross in euro, then the white look: Shift+Tab passes the DM column.
        reihe("frmEuro", "BruttoEuro=10;Option2!", "NettoEuro=8,40 ;UstEuro=1,60 ;NettoDM=16,43 ;UstDM=3,13 ");
        reihe("frmWinkel", "txtBetrag=0,5;Option2!", "lblArkuskosinus=1,0471975511966;lblAlphaGrad=60,00");
    }
    void tastaturweg()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, soll);
        QStringList gezeigt[2];
        for (const bool tastatur : {false, true}) {
            Testumgebung umgebung;
            QWidget* w = oeffne(QString::fromUtf8(QTest::currentDataTag()).section(u',', 0, 0));
            QVERIFY(w);
            const auto schliessen = qScopeGuard([] { alleSchliessen(); });
            const int breite = w->width();
            for (const QString& s : schritte) {
                tastatur ? perTastatur(w, s) : perMaus(w, s);
                QCoreApplication::processEvents(); // as between a user's steps
                if (QTest::currentTestFailed())
                    return;
            }
            QCOMPARE(stand(w, soll), soll);
            QCOMPARE(w->width(), breite); // the worked example fits the window as it opened
            for (const QString& name : lesen::offen().split(u','))
                for (const QString& s : inhalt(fenster::offen(name)))
                    gezeigt[tastatur] << name + u'/' + s;
            for (const Box& b : umgebung.meldungen.boxen)
                gezeigt[tastatur] << b.titel + u':' + b.text;
        }
        QCOMPARE(gezeigt[1], gezeigt[0]);
    }
};

QTEST_MAIN(TestTabfolge)
#include "tst_tabfolge.moc"
