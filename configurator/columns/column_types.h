#pragma once
// The column types of the column list `ComboStütze`: for every column text
// the check that runs it (its member), its material group and its outer size;
// for every member its section values, caption and the choices of its check;
// for every material group its ω table, limits and gauge scale. Every reader
// of a column's limits (the column check, the gauge window, the summary, the
// follow-up checks) finds them here, through column_reading.h.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

#include "configurator/columns/omega_tables.h"

namespace kova::columns {

enum class MaterialGroup { Aluminium, St37, St52 };

struct MaterialGroupRow {
    MaterialGroup group;
    OmegaTable omegaTable;
    int tableEnd;        // last λ of the ω table
    double limit;        // kN/cm², a stress at or above fails
    float warningLevel;  // kN/cm², a stress above shows yellow
    double gaugeMaximum; // scale of the column gauge
    float gaugeCap;      // gauge value for a stress beyond the scale
    int limitMarkTwips;  // x of the limit mark over the gauge bar
};

const MaterialGroupRow &materialGroup(MaterialGroup group);

// The check procedures of the column types.
enum class Member {
    Stuetzen840,
    Stuetzen840mV3,
    Stuetzen840mV4,
    Stuetzen840mV4S355,
    StuetzeAlu60604,
    StuetzeAlu70704,
    StuetzeAlu80804,
    StuetzeAlu1001004,
    StuetzeAlu1001004mV3,
    StuetzeAlu1001004mV5,
    Stuetze749870,
    Stuetze749120,
    Stuetze60603,
    Stuetze60604,
    Stuetze60605,
    Stuetze749870mV,
    Stuetze60604S355,
    Stuetze70705,
    Stuetze70708,
    Stuetze749120mV5, // no section values: checks nothing
};

// The depth that loads the column: the roof depth, or half of it with side
// supports (the steel-substructure variant also halves it under a steel
// substructure).
enum class LoadDepth { Plain, SideSupports, SideSupportsAndSteelSubstructure };
// The wind force: the front term alone, the larger of front and side, or the
// larger of the two doubled for a roof without the connection to the house.
enum class WindForce { FrontOnly, LargerOfFrontAndSide, HouseConnection };
// λ beyond the ω table: red gauge and a box that ends the check; a box and
// the check goes on; a plain notice and the check goes on.
enum class SlendernessEnd { Stop, WarnAndGoOn, NoticeAndGoOn };

struct OuterSize {
    float width = 0;  // mm, `Stützenbreite`
    float depth = 0;  // mm, `Stützentiefe`
};

// A failure text: a `Meldungen` entry or a sentence of the member's own.
struct FailureText {
    int meldung = -1; // index into `Meldungen`, -1 when `text` holds the sentence
    QStringView text;
};

struct ColumnMember {
    Member member;
    QStringView name;       // the procedure's name
    float radiusOfGyration; // i, cm
    double area;            // A, cm²
    double sectionModulus;  // W, cm³
    QStringView caption;    // for `Label57`
    bool eltrunGuard;       // the Eltrun gutter empties the spacing and checks nothing
    LoadDepth loadDepth;
    WindForce windForce;
    SlendernessEnd slendernessEnd;
    std::optional<FailureText> slendernessText; // box at the slenderness end
    std::optional<FailureText> stressText;      // box at a stress failure
    std::optional<OuterSize> sizeAfterSlendernessBox;
    std::optional<OuterSize> sizeAfterStressBox;
};

// How a column type's outer size is found: fixed, or by the column-head
// options (width 75; depth 100 with "777505", 110 with "777525", kept as the
// previous check left it with neither).
enum class SizeRule { Fixed, ColumnHead };

// Whether a column type is an item of the column list `Stützenliste`.
enum class ListItem { Always, InHouseOnly, Never };

struct ColumnType {
    QStringView text; // exact item text of `ComboStütze`
    Member member;
    std::optional<MaterialGroup> group; // none for the type without a check
    SizeRule sizeRule;
    OuterSize size; // with SizeRule::Fixed
    ListItem listItem = ListItem::Always;
};

// The 22 column types in the order the dispatch tests them.
std::span<const ColumnType> columnTypes();
// The row of a column text (exact, case-sensitive); nullptr for any other text.
const ColumnType *columnType(QStringView text);
const ColumnMember &columnMember(Member member);
// The limits of the material group of a column text; none for a text of no
// type or of the type without a check.
std::optional<MaterialGroupRow> materialGroupOf(QStringView columnText);

// The items of the column list in the table's order; the in-house edition
// ("EIGEN.txt") offers three more.
QStringList columnList(bool inHouseEdition);

// The insulated columns, whose head the options "777505" and "777525" choose.
bool isInsulatedColumn(QStringView text);

} // namespace kova::columns
