/*
 * Keeps one spreadsheet of 160 rows by 26 columns on the ixion engine and applies this sheet's own
 * error rules on top of the engine's results. Cells are filled through zahl, reihe, text and
 * formel without any recalculation. berechne then computes every formula cell. setze changes one
 * cell and recomputes only what depends on it. After each recalculation the adjusted results are
 * cached per formula cell and every callback from beiAenderung runs. wert, anzeige and markiert
 * only read from that cache and from the input cells, so formula cells read as empty until a
 * recalculation has reached them.
 */
#include "arbeitsblatt.h"

#include "zahlen.h"

#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/formula_tokens.hpp>
#include <ixion/model_context.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

using ixion::abs_address_t;
using ixion::abs_range_t;
using Art = Arbeitsblatt::Wert::Art;

namespace {

// Rows and columns (A to Z) of a sheet.
constexpr int zeilen = 160;
constexpr int spalten = 26;

const QString wertFehler = QStringLiteral("#WERT!");
const QString zahlFehler = QStringLiteral("#ZAHL!");

// An error carries its display name as its text and 0 as its number, and anzeige shows that text.
Arbeitsblatt::Wert fehler(const QString& name)
{
    return {Art::Fehler, 0, name};
}

Arbeitsblatt::Wert zahlwert(double x)
{
    if (!std::isfinite(x))
        return fehler(zahlFehler); // a result too large for a number
    return {Art::Zahl, x, {}};
}

// Engine error codes not listed here all show as #WERT!.
QString fehlername(ixion::formula_error_t f)
{
    using E = ixion::formula_error_t;
    switch (f) {
    case E::division_by_zero: return QStringLiteral("#DIV/0!");
    case E::ref_result_not_available: return QStringLiteral("#BEZUG!");
    case E::name_not_found: return QStringLiteral("#NAME?");
    case E::no_range_intersection: return QStringLiteral("#NULL!");
    default: return wertFehler;
    }
}

// General: the plain number, with fewer decimals when it would be longer
// than eleven characters.
QString allgemein(double x)
{
    const QString t = zahlText(x);
    const qsizetype komma = t.indexOf(u',');
    // The text is kept as it is when it is short, when it has no decimal comma (so long integers
    // are never cut) or when it is in exponent form.
    if (t.size() <= 11 || komma < 0 || t.contains(u'E'))
        return t;
    // This is the number of decimals that still fits eleven characters. For "3,14159265358979" the
    // comma is at index 1, so 11 − 1 − 1 = 9 places are kept. A comma at index 10 or beyond leaves
    // 0, and the pattern then has no point.
    const int stellen = std::max(0, int(11 - komma - 1));
    QString s = format(x, stellen > 0 ? QStringLiteral("0.") + QString(stellen, u'0') : QStringLiteral("0"));
    // Trailing zeros are dropped, and then a bare comma. This runs only when a comma is present,
    // so the zeros of an integer stay.
    if (s.contains(u',')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u','))
            s.chop(1);
    }
    return s;
}

QString formatiert(double x, Arbeitsblatt::Format f)
{
    using F = Arbeitsblatt::Format;
    switch (f) {
    case F::Standard: return allgemein(x);
    case F::Grad: return format(x, QStringLiteral("0 °"));
    case F::EineStelle: return format(x, QStringLiteral("0.0"));
    case F::ZweiStellen: return format(x, QStringLiteral("0.00"));
    case F::DreiStellen: return format(x, QStringLiteral("0.000"));
    case F::Prozent: return format(x, QStringLiteral("0%"));
    case F::MgBsbJeL: return format(x, QStringLiteral("0 mg BSB/l"));
    }
    return allgemein(x);
}

template <class F>
void jedeZelle(const abs_range_t& b, F f)
{
    // Visits the range row by row, with the columns inside each row and both bounds inclusive:
    // B1:C2 gives B1, C1, B2, C2. The "first error" that nachRegeln passes on follows this order.
    for (ixion::row_t z = b.first.row; z <= b.last.row; ++z)
        for (ixion::col_t s = b.first.column; s <= b.last.column; ++s)
            f(abs_address_t(b.first.sheet, z, s));
}

} // namespace

struct Arbeitsblatt::Impl {
    ixion::model_context cx{ixion::rc_size_t(zeilen, spalten)};
    std::unique_ptr<ixion::formula_name_resolver> namen;
    ixion::abs_range_set_t formeln; // every formula cell
    // The formula cells' values under the sheet's error rules (see nachRegeln).
    std::unordered_map<abs_address_t, Wert, abs_address_t::hash> ergebnisse;
    // Holds one format per cell in row-major order: row z, column s is at index z × 26 + s, so C2
    // (row 1, column 2) is index 28.
    std::vector<Format> formate = std::vector<Format>(zeilen * spalten, Format::Standard);
    struct Markierung {
        abs_range_t bereich;
        double grenze = 0;
        // While grenzzelle is invalid, the fixed grenze applies. A valid grenzzelle replaces it
        // with that cell's current value each time markiert runs.
        abs_address_t grenzzelle{abs_address_t::invalid};
    };
    std::vector<Markierung> markierungen;
    // Each callback runs after every recalculation in rechne, in the order it was registered.
    std::vector<std::function<void()>> beobachter;
    Ausschnitt sichtbar;

    // Resolves an A1 name such as "B3" or "A1:C4" against the origin of sheet 0, so relative and
    // absolute references give the same cells. A name that is neither a cell nor a range throws
    // std::invalid_argument. So does any part lying outside the 160 × 26 sheet, such as "A1:AA2".
    abs_range_t bereich(const QString& name) const
    {
        const QByteArray n = name.toLatin1();
        const ixion::formula_name_t r = namen->resolve({n.constData(), size_t(n.size())}, abs_address_t(0, 0, 0));
        abs_range_t b(abs_range_t::invalid);
        if (r.type == ixion::formula_name_t::cell_reference)
            b = abs_range_t(std::get<ixion::address_t>(r.value).to_abs(abs_address_t(0, 0, 0)));
        else if (r.type == ixion::formula_name_t::range_reference)
            b = std::get<ixion::range_t>(r.value).to_abs(abs_address_t(0, 0, 0));
        if (!b.valid() || b.first.row < 0 || b.first.column < 0 || b.last.row >= zeilen || b.last.column >= spalten)
            throw std::invalid_argument("keine Zelle des Arbeitsblatts: " + n.toStdString());
        return b;
    }

    abs_address_t zelle(const QString& name) const { return bereich(name).first; }

    static bool imBlatt(int zeile, int spalte)
    {
        return zeile >= 0 && zeile < zeilen && spalte >= 0 && spalte < spalten;
    }

    // Before a cell is overwritten, a formula in it is removed from the engine's dependency
    // tracking, from the set berechne recalculates and from the cached results. Cells without a
    // formula are left untouched.
    void ohneFormel(const abs_address_t& pos)
    {
        if (cx.get_celltype(pos) != ixion::celltype_t::formula)
            return;
        ixion::unregister_formula_cell(cx, pos);
        formeln.erase(abs_range_t(pos));
        ergebnisse.erase(pos);
    }

    // Lets the engine recalculate what the changed cells reach (or the given
    // formula cells), in the order of their dependencies.
    void rechne(const ixion::abs_range_set_t& geaendert, const ixion::abs_range_set_t* schmutzig)
    {
        // Returns only the cells reached from geaendert, plus any given in schmutzig. They are
        // sorted so that each cell follows the cells it depends on.
        const std::vector<abs_range_t> folge = ixion::query_and_sort_dirty_cells(cx, geaendert, schmutzig);
        ixion::calculate_sorted_cells(cx, folge, 0);
        // The cached results are rebuilt in that same order. This way nachRegeln on a cell already
        // sees the new results of the formula cells it refers to.
        for (const abs_range_t& b : folge)
            jedeZelle(b, [this](const abs_address_t& pos) { ergebnisse[pos] = nachRegeln(pos); });
        for (const auto& f : beobachter)
            f();
    }

    // A boolean becomes 1 or 0 and a number beyond the double range becomes #ZAHL!. An empty or
    // other cell gives the default Wert, whose art is Leer, as nachRegeln relies on.
    Wert eingabe(const abs_address_t& pos) const
    {
        switch (cx.get_celltype(pos)) {
        case ixion::celltype_t::numeric: return zahlwert(cx.get_numeric_value(pos));
        case ixion::celltype_t::boolean: return zahlwert(cx.get_boolean_value(pos) ? 1 : 0);
        case ixion::celltype_t::string:
            return {Art::Text, 0, QString::fromStdString(std::string(cx.get_string_value(pos)))};
        default: return {};
        }
    }

    // A formula cell only reports its cached result, so before any recalculation reaches it, it
    // reads as empty.
    Wert wert(const abs_address_t& pos) const
    {
        if (cx.get_celltype(pos) != ixion::celltype_t::formula)
            return eingabe(pos);
        const auto e = ergebnisse.find(pos);
        return e == ergebnisse.end() ? Wert{} : e->second;
    }

    // The engine's result with the spreadsheet's error rules on top, which the
    // engine does not keep everywhere: an error met in a referenced cell is
    // passed on unchanged (the first in the formula's order), a text used in
    // arithmetic is #WERT! (the sheet's formulas use their references only in
    // arithmetic; a formula that is only a reference shows the text), and a
    // number beyond the double range is #ZAHL!.
    Wert nachRegeln(const abs_address_t& pos) const
    {
        const ixion::formula_cell* f = cx.get_formula_cell(pos);
        if (!f)
            return {};
        const ixion::formula_tokens_t& tokens = f->get_tokens()->get();
        // True for a formula such as "=B2", which is one single-reference token. A text in the
        // referenced cell is then passed through as text.
        const bool nurVerweis = tokens.size() == 1 && tokens[0]->get_opcode() == ixion::fop_single_ref;
        for (const ixion::formula_token* t : f->get_ref_tokens(cx, pos)) {
            abs_range_t quellen(abs_range_t::invalid);
            if (t->get_opcode() == ixion::fop_single_ref)
                quellen = abs_range_t(t->get_single_ref().to_abs(pos));
            else if (t->get_opcode() == ixion::fop_range_ref)
                quellen = t->get_range_ref().to_abs(pos);
            if (!quellen.valid())
                continue;
            Wert gefunden;
            // Each range is scanned until the first error or text is found. Example: =B1+C1 with a
            // text in B1 and #DIV/0! in C1 gives #WERT!, because B1 comes first.
            jedeZelle(quellen, [&](const abs_address_t& q) {
                if (gefunden.art != Art::Leer)
                    return;
                const Wert w = wert(q);
                if (w.art == Art::Fehler)
                    gefunden = w;
                else if (w.art == Art::Text && !nurVerweis)
                    gefunden = fehler(wertFehler);
            });
            if (gefunden.art != Art::Leer)
                return gefunden;
        }
        // Reached only when no referenced cell held an error or text. The throwing wait policy
        // turns a missing result into an exception instead of a wait.
        const ixion::formula_result r = f->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        switch (r.get_type()) {
        case ixion::formula_result::result_type::value: return zahlwert(r.get_value());
        case ixion::formula_result::result_type::string: return {Art::Text, 0, QString::fromStdString(r.get_string())};
        case ixion::formula_result::result_type::error: return fehler(fehlername(r.get_error()));
        default: return fehler(wertFehler);
        }
    }
};

Arbeitsblatt::Arbeitsblatt(const QString& name) : d(std::make_unique<Impl>())
{
    // The sheet is appended before the resolver is created. Every address in this class uses sheet
    // index 0, which is this sheet.
    d->cx.append_sheet(name.toStdString());
    d->namen = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &d->cx);
}

Arbeitsblatt::~Arbeitsblatt() = default;

void Arbeitsblatt::zahl(const char* zelle, double x)
{
    // A single cell is a series with step 0.
    reihe(zelle, x, 0);
}

void Arbeitsblatt::reihe(const char* bereich, double erster, double schritt)
{
    // Cells are filled in jedeZelle's order, adding schritt after each one: reihe("A1:A3", 10, 5)
    // writes 10, 15 and 20. Nothing is recalculated until berechne or setze runs.
    double x = erster;
    jedeZelle(d->bereich(QString::fromLatin1(bereich)), [&](const abs_address_t& pos) {
        d->ohneFormel(pos);
        d->cx.set_numeric_cell(pos, x);
        x += schritt;
    });
}

void Arbeitsblatt::text(const char* zelle, const QString& text)
{
    const abs_address_t pos = d->zelle(QString::fromLatin1(zelle));
    d->ohneFormel(pos);
    d->cx.set_string_cell(pos, text.toStdString());
}

void Arbeitsblatt::formel(const char* bereich, const char* formel)
{
    const abs_range_t b = d->bereich(QString::fromLatin1(bereich));
    // Parsed once for the first cell; the cells share the tokens, whose
    // relative references count from the cell that is computed.
    // The formulas are written with a decimal point ("1.047"), which the
    // engine reads through the C library.
    const CZahlen punkt;
    ixion::formula_tokens_store_ptr_t tokens = ixion::formula_tokens_store::create();
    tokens->get() = ixion::parse_formula_string(d->cx, b.first, *d->namen, formel);
    // Each cell is registered with the engine so that later changes to its inputs reach it through
    // rechne, and is added to the set berechne uses.
    jedeZelle(b, [&](const abs_address_t& pos) {
        d->ohneFormel(pos);
        d->cx.set_formula_cell(pos, tokens);
        ixion::register_formula_cell(d->cx, pos);
        d->formeln.insert(abs_range_t(pos));
    });
}

void Arbeitsblatt::format(const char* bereich, Format f)
{
    // A format changes only the display in anzeige. It triggers no recalculation and no callbacks.
    jedeZelle(d->bereich(QString::fromLatin1(bereich)),
              [&](const abs_address_t& pos) { d->formate[pos.row * spalten + pos.column] = f; });
}

void Arbeitsblatt::markiereUeber(const char* bereich, double grenze)
{
    d->markierungen.push_back(
        {d->bereich(QString::fromLatin1(bereich)), grenze, abs_address_t(abs_address_t::invalid)});
}

void Arbeitsblatt::markiereUeber(const char* bereich, const char* grenzzelle)
{
    d->markierungen.push_back({d->bereich(QString::fromLatin1(bereich)), 0, d->zelle(QString::fromLatin1(grenzzelle))});
}

void Arbeitsblatt::zeige(const char* bereich)
{
    const abs_range_t b = d->bereich(QString::fromLatin1(bereich));
    // Stores first row, first column, row count and column count: "B2:D5" gives 1, 1, 4, 3.
    d->sichtbar = {b.first.row, b.first.column, b.last.row - b.first.row + 1, b.last.column - b.first.column + 1};
}

Arbeitsblatt::Ausschnitt Arbeitsblatt::ausschnitt() const
{
    return d->sichtbar;
}

void Arbeitsblatt::berechne()
{
    const ixion::abs_range_set_t alle = d->formeln;
    // Passes every formula cell as dirty, with no changed input cell.
    d->rechne({}, &alle);
}

// Empty text clears the cell, a text that istZahl accepts becomes a number, and anything else is
// stored as text. Then only what depends on this cell is recalculated and the callbacks run.
// ::zahl names the free function, not the member zahl.
void Arbeitsblatt::setze(const QString& zelle, const QString& text)
{
    const abs_address_t pos = d->zelle(zelle);
    d->ohneFormel(pos);
    if (text.isEmpty())
        d->cx.empty_cell(pos);
    else if (istZahl(text))
        d->cx.set_numeric_cell(pos, ::zahl(text));
    else
        d->cx.set_string_cell(pos, text.toStdString());
    d->rechne({abs_range_t(pos)}, nullptr);
}

void Arbeitsblatt::setze(const QString& zelle, double x)
{
    const abs_address_t pos = d->zelle(zelle);
    d->ohneFormel(pos);
    d->cx.set_numeric_cell(pos, x);
    d->rechne({abs_range_t(pos)}, nullptr);
}

Arbeitsblatt::Wert Arbeitsblatt::wert(int zeile, int spalte) const
{
    // Outside the sheet this returns the empty Wert instead of throwing, unlike the overload by
    // name, which throws through zelle.
    if (!Impl::imBlatt(zeile, spalte))
        return {};
    return d->wert(abs_address_t(0, zeile, spalte));
}

Arbeitsblatt::Wert Arbeitsblatt::wert(const QString& zelle) const
{
    return d->wert(d->zelle(zelle));
}

QString Arbeitsblatt::anzeige(int zeile, int spalte) const
{
    const Wert w = wert(zeile, spalte);
    if (w.art != Art::Zahl)
        return w.text;
    // Only numbers get a format, and wert returns a number only inside the sheet. So this index
    // stays within the 160 × 26 entries.
    return formatiert(w.zahl, d->formate[zeile * spalten + spalte]);
}

bool Arbeitsblatt::markiert(int zeile, int spalte) const
{
    const Wert w = wert(zeile, spalte);
    if (w.art != Art::Zahl)
        return false;
    // The cell is marked as soon as any rule covering it has a bound that the number exceeds
    // strictly. A value equal to the bound is not marked. An empty bound cell counts with its
    // number.
    for (const Impl::Markierung& m : d->markierungen) {
        const abs_range_t& b = m.bereich;
        if (zeile < b.first.row || zeile > b.last.row || spalte < b.first.column || spalte > b.last.column)
            continue;
        double grenze = m.grenze;
        if (m.grenzzelle.valid()) {
            const Wert g = d->wert(m.grenzzelle);
            if (g.art != Art::Zahl && g.art != Art::Leer)
                continue; // an error or a text as the bound marks nothing
            grenze = g.zahl;
        }
        if (w.zahl > grenze)
            return true;
    }
    return false;
}

void Arbeitsblatt::beiAenderung(std::function<void()> f)
{
    d->beobachter.push_back(std::move(f));
}

QString Arbeitsblatt::spaltenname(int spalte)
{
    QString name;
    // Uses bijective base 26: column 0 gives A and 25 gives Z. Column 26 starts with s = 27, which
    // yields A and then s = 1, which yields A again, giving AA. Column 701 gives ZZ.
    for (int s = spalte + 1; s > 0; s = (s - 1) / 26)
        name.prepend(QChar(u'A' + (s - 1) % 26));
    return name;
}
