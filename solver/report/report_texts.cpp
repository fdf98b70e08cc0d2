#include "solver/report/report_texts.h"

#include "protocol/cp932.h"
#include "solver/report/field_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace torvi {
namespace {

// The fields of a layout in the order they are written: by form (kind and decimals), in their order
// within one form.
void sortByForm(std::vector<LayoutField>& fields) {
    std::stable_sort(fields.begin(), fields.end(), [](const LayoutField& a, const LayoutField& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.decimals < b.decimals;
    });
}

// Builds one layout; tracks the byte column of the line being built so that words can be placed at
// their starting columns (counted from 1).
class LayoutBuilder {
public:
    LayoutBuilder& text(std::string_view utf8) {
        auto bytes = utf8ToCp932(utf8);
        if (!bytes) throw std::logic_error("report text has no code page 932 form");
        column_ += static_cast<int>(bytes->size());
        layout_.frame += *bytes;
        return *this;
    }
    LayoutBuilder& at(int column, std::string_view utf8) {
        if (column - 1 < column_) throw std::logic_error("report text overlaps the word before it");
        blanks(column - 1 - column_);
        return text(utf8);
    }
    LayoutBuilder& blanks(int n) {
        column_ += n;
        layout_.frame.append(static_cast<std::size_t>(n), ' ');
        return *this;
    }
    LayoutBuilder& fixed(int width, int decimals) { return field(LayoutField::Kind::Fixed, width, decimals); }
    LayoutBuilder& integer(int width) { return field(LayoutField::Kind::Integer, width, 0); }
    LayoutBuilder& scientific() { return field(LayoutField::Kind::Scientific, kScientificWidth, 0); }
    LayoutBuilder& lineBreak() {
        column_ = 0;
        layout_.frame += "\r\n";
        return *this;
    }
    // Words at their columns: {{"LAYER", 4}, {"YOUNG'S", 15}}.
    LayoutBuilder& words(std::initializer_list<std::pair<std::string_view, int>> list) {
        for (const auto& [word, column] : list) at(column, word);
        return *this;
    }
    ReportLayout done() {
        layout_.frame += "\r\n";
        sortByForm(layout_.fields);
        return std::move(layout_);
    }

private:
    LayoutBuilder& field(LayoutField::Kind kind, int width, int decimals) {
        const auto value = static_cast<int>(layout_.fields.size());
        layout_.fields.push_back({kind, static_cast<int>(layout_.frame.size()), width, decimals, value});
        column_ += width;
        layout_.frame.append(static_cast<std::size_t>(width), ' ');
        return *this;
    }
    ReportLayout layout_;
    int column_ = 0;
};

LayoutBuilder line() { return LayoutBuilder(); }

// The report layouts, one field after the other as they stand on the line (kept as written: a line of the
// report is a line of its layout).
// clang-format off
// Result row: X, Y, Z (cm, 2 decimals) in 9 columns each, then 15 scientific fields: 210 bytes.
ReportLayout resultRow() {
    LayoutBuilder b;
    b.fixed(9, 2).blanks(1).fixed(9, 2).blanks(1).fixed(9, 2).blanks(1);
    for (int i = 0; i < 15; ++i) b.scientific();
    return b.done();
}

// Principal table row (59 bytes): k, value, strain, three direction cosines.
LayoutBuilder principalRow() {
    LayoutBuilder b;
    b.blanks(5).integer(1).blanks(1).scientific().blanks(1).scientific();
    for (int i = 0; i < 3; ++i) b.blanks(2).fixed(7, 4);
    return b;
}

// Maximum-shear row (101 bytes): the principal row, then the normal stress and the second direction.
ReportLayout shearRow() {
    LayoutBuilder b = principalRow();
    b.blanks(3).scientific();
    for (int i = 0; i < 3; ++i) b.blanks(2).fixed(7, 4);
    return b.done();
}

// A per-load cylindrical table row (never written): R, Z and the nine cylindrical values.
ReportLayout cylindricalRow() {
    LayoutBuilder b;
    b.fixed(9, 2).blanks(1).fixed(9, 2).blanks(1);
    for (int i = 0; i < 9; ++i) b.scientific();
    return b.done();
}

// The heading of a per-load cylindrical table: R, Z and the nine cylindrical values under the titles
// of the language, over their units; the stress unit is placed by its length.
ReportLayout cylindricalHeading(const std::array<std::string_view, 11>& titles, std::string_view stress) {
    static constexpr std::array<int, 11> kColumns{6, 16, 30, 42, 54, 64, 76, 88, 99, 111, 123};
    LayoutBuilder b;
    for (std::size_t i = 0; i < titles.size(); ++i) b.at(kColumns[i], titles[i]);
    return b.lineBreak()
        .words({{"(cm)", 4}, {"(cm)", 14}, {"(cm)", 28}, {"(cm)", 40}, {"(cm)", 52}})
        .at(stress.size() > 5 ? 61 : 63, stress)
        .done();
}

// The heading of the cylindrical stress and strain tables: R, Z, six stresses and six strains under
// the titles of the language, over their units.
ReportLayout cylindricalStrainHeading(const std::array<std::string_view, 14>& titles, std::string_view stress) {
    static constexpr std::array<int, 14> kColumns{6, 16, 28, 40, 52, 63, 75, 87, 100, 112, 124, 135, 147, 159};
    LayoutBuilder b;
    for (std::size_t i = 0; i < titles.size(); ++i) b.at(kColumns[i], titles[i]);
    return b.lineBreak().words({{"(cm)", 4}, {"(cm)", 14}}).at(stress.size() > 5 ? 25 : 27, stress).done();
}

// The point-of-measurement heading and row: X, Y, Z (cm).
ReportLayout pointHeading() {
    return line().words({{"X", 37}, {"Y", 47}, {"Z", 57}}).lineBreak().words({{"(cm)", 35}, {"(cm)", 45}, {"(cm)", 55}}).done();
}
ReportLayout pointRow() { return line().blanks(31).fixed(8, 2).blanks(2).fixed(8, 2).blanks(2).fixed(8, 2).done(); }

// The English table: the 32 layouts one after the other, each with its words at their columns. The
// function is long because the table is: a layout split off from it would be read apart from its
// neighbours, whose columns it must match.
void fillEnglish(ReportTexts& t) {
    using enum ReportText;
    const auto x = [&t](ReportText which) -> ReportLayout& { return t.text(which); };
    x(LayerProfileTitle) = line().text("   ====  LAYER PROFILE ====").done();
    const auto layerHeading = [] {
        return line().words({{"LAYER", 4}, {"YOUNG'S", 15}, {"POISSON'S", 29}, {"THICKNESS", 41}, {"SLIP", 57}});
    };
    x(LayerHeadingMpa) = layerHeading()
        .lineBreak()
        .words({{"NUMBER", 4}, {"MODULUS(MPa)", 13}, {"RATIO", 31}, {"(cm)", 43}, {"RATE", 57}})
        .done();
    x(LayerHeadingKgf) = layerHeading()
        .lineBreak()
        .words({{"NUMBER", 4}, {"MODULUS", 15}, {"RATIO", 30}, {"RATE", 57}})
        .lineBreak()
        .words({{"(kgf/cm2)", 14}, {"(cm)", 43}})
        .done();
    x(BottomLayerRow) = line().blanks(4).integer(3).blanks(5).fixed(10, 2).blanks(8).fixed(4, 2).done();
    x(LayerRow) = line()
        .blanks(4).integer(3).blanks(5).fixed(10, 2).blanks(8).fixed(4, 2)
        .blanks(6).fixed(7, 2).blanks(9).fixed(4, 2)
        .done();
    // The horizontal-load to vertical-load texts and the cylindrical strain headings describe per-load
    // cylindrical tables that no report writes.
    x(HorizontalLoadTitle) = line().text("   HORIZONTAL LOAD NO.").integer(4).done();
    x(LoadCentre) = line().text("   LOAD CENTRE  X(cm) =").fixed(10, 2).text("   Y(cm) =").fixed(10, 2).done();
    x(CylindricalHeading) =
        cylindricalHeading({"R", "Z", "Ur", "Ut", "Uz", "SIGr", "SIGt", "SIGz", "TAUrt", "TAUrz", "TAUtz"}, "(MPa)");
    x(CylindricalRow) = cylindricalRow();
    x(VerticalLoadTitle) = line().text("   VERTICAL LOAD NO.").integer(4).done();
    x(ResultsTitle) = line().text("   ===== ANALYTICAL RESULTS =====").done();
    const auto resultHeading = [](int xColumn) {
        return line().words({{"X", xColumn}, {"Y", 15}, {"Z", 25}, {"Ux", 37}, {"Uy", 49}, {"Uz", 61},
                             {"STRx", 72}, {"STRy", 84}, {"STRz", 96}, {"STRxy", 107}, {"STRxz", 119},
                             {"STRyz", 131}, {"EPSx", 144}, {"EPSy", 156}, {"EPSz", 168}, {"EPSxy", 179},
                             {"EPSxz", 191}, {"EPSyz", 203}});
    };
    const auto lengthUnits = [](LayoutBuilder b) {
        return b.words({{"(cm)", 4}, {"(cm)", 14}, {"(cm)", 24}, {"(cm)", 36}, {"(cm)", 48}, {"(cm)", 60}});
    };
    x(ResultHeadingMpa) = lengthUnits(resultHeading(6).lineBreak())
        .words({{"(MPa)", 71}, {"(MPa)", 83}, {"(MPa)", 95}, {"(MPa)", 107}, {"(MPa)", 119}, {"(MPa)", 131}})
        .done();
    x(ResultHeadingKgf) = lengthUnits(resultHeading(5).lineBreak())
        .words({{"(kgf/cm2)", 69}, {"(kgf/cm2)", 81}, {"(kgf/cm2)", 93}, {"(kgf/cm2)", 105},
                {"(kgf/cm2)", 117}, {"(kgf/cm2)", 129}})
        .done();
    const auto cylStrainHeading = [](std::string_view stress) {
        return cylindricalStrainHeading({"R", "Z", "SIGr", "SIGt", "SIGz", "TAUrt", "TAUrz", "TAUtz", "EPSr", "EPSt",
                                         "EPSz", "GAMrt", "GAMrz", "GAMtz"},
                                        stress);
    };
    x(CylindricalStrainHeadingMpa) = cylStrainHeading("(MPa)");
    x(CylindricalStrainHeadingKgf) = cylStrainHeading("(kgf/cm2)");
    x(ResultRow) = resultRow();
    x(OneLoadResultRow) = resultRow();
    x(PointTitle) = line().blanks(36).text("POINT OF MEASUREMENT").done();
    x(PointHeading) = pointHeading();
    x(PointRow) = pointRow();
    x(PrincipalTitle) = line().text("   PRINCIPAL STRESS AND STRAINS AND THEIR  DIRECTION COSINES").done();
    x(PrincipalHeadingMpa) = line().words({{"STR(MPa)", 12}, {"EPS", 27}, {"L", 39}, {"M", 48}, {"N", 57}}).done();
    x(PrincipalRow) = principalRow().done();
    x(PrincipalHeadingKgf) =
        line().words({{"STR(kgf/cm2)", 9}, {"EPS", 26}, {"L", 39}, {"M", 48}, {"N", 57}}).done();
    x(ShearTitle) = line()
        .text("   MAXIMUM VALUES AND DIRECTION COSINES OF SHEAR STRESSES AND STRAINS WITH "
              "CORRESPONDING NORMAL STRESSES")
        .done();
    x(ShearHeadingMpa) = line().words({{"SHR(MPa)", 11}, {"GAMMA", 26}, {"L", 39}, {"M", 48}, {"N", 57},
                                       {"NRM(MPa)", 66}, {"L", 81}, {"M", 90}, {"N", 99}}).done();
    x(ShearRow) = shearRow();
    x(ShearHeadingKgf) = line().words({{"SHR(kgf/cm2)", 9}, {"GAMMA", 26}, {"L", 39}, {"M", 48}, {"N", 57},
                                       {"NRM(kgf/cm2)", 64}, {"L", 81}, {"M", 90}, {"N", 99}}).done();
    x(TotalsTitle) = line().text("   ====  TOTAL STRESS AND DISPLACEMENT RESULTS  ====").done();
    x(TotalCylindricalStrainHeadingMpa) = cylStrainHeading("(MPa)");
    x(TotalCylindricalStrainHeadingKgf) = cylStrainHeading("(kgf/cm2)");
    x(StrainEnergyRow) = line().text("   STRAIN ENERGY : ").scientific().done();
}

// The Japanese table, laid out as the English one (and long for the same reason).
void fillJapanese(ReportTexts& t) {
    using enum ReportText;
    const auto x = [&t](ReportText which) -> ReportLayout& { return t.text(which); };
    x(LayerProfileTitle) = line().text("   =======  層特性  =======").done();
    const auto layerHeading = [] {
        return line().words({{"層の", 5}, {"弾性係数", 14}, {"ポアソン比", 27}, {"層厚", 42}, {"層間すべり率", 53}});
    };
    x(LayerHeadingMpa) = layerHeading().lineBreak().words({{"番号", 5}, {"(MPa)", 16}, {"(cm)", 42}}).done();
    x(LayerHeadingKgf) = layerHeading().lineBreak().words({{"番号", 5}, {"(kgf/cm2)", 13}, {"(cm)", 42}}).done();
    x(BottomLayerRow) = line().blanks(4).integer(3).blanks(5).fixed(9, 2).blanks(8).fixed(4, 2).done();
    x(LayerRow) = line()
        .blanks(4).integer(3).blanks(5).fixed(9, 2).blanks(8).fixed(4, 2)
        .blanks(6).fixed(7, 2).blanks(10).fixed(4, 2)
        .done();
    // The horizontal-load to vertical-load texts and the cylindrical strain headings describe per-load
    // cylindrical tables that no report writes.
    x(HorizontalLoadTitle) = line().text("   水平荷重").integer(4).done();
    x(LoadCentre) = line().text("   載荷位置  X(cm) =").fixed(10, 2).text("   Y(cm) =").fixed(10, 2).done();
    x(CylindricalHeading) =
        cylindricalHeading({"R", "Z", "Ur", "Uθ", "Uz", "σr", "σθ", "σz", "τrθ", "τrz", "τθz"}, "(MPa)");
    x(CylindricalRow) = cylindricalRow();
    x(VerticalLoadTitle) = line().text("   鉛直荷重").integer(4).done();
    x(ResultsTitle) = line().text("   =======   解析結果   =======").done();
    const auto resultHeading = [](int ux, int sx) {
        return line().words({{"X", 7}, {"Y", 17}, {"Z", 27}, {"Ux", ux}, {"Uy", ux + 12}, {"Uz", ux + 24},
                             {"σx", sx}, {"σy", sx + 12}, {"σz", sx + 24}, {"τxy", 108}, {"τxz", 120},
                             {"τyz", 132}, {"εx", 145}, {"εy", 157}, {"εz", 169}, {"γxy", 181},
                             {"γxz", 193}, {"γyz", 205}});
    };
    x(ResultHeadingMpa) = resultHeading(38, 73)
        .lineBreak()
        .words({{"(cm)", 5}, {"(cm)", 15}, {"(cm)", 25}, {"(cm)", 37}, {"(cm)", 49}, {"(cm)", 61}})
        .words({{"(MPa)", 72}, {"(MPa)", 84}, {"(MPa)", 96}, {"(MPa)", 108}, {"(MPa)", 120}, {"(MPa)", 132}})
        .done();
    x(ResultHeadingKgf) = resultHeading(37, 72)
        .lineBreak()
        .words({{"(cm)", 5}, {"(cm)", 15}, {"(cm)", 25}, {"(cm)", 36}, {"(cm)", 48}, {"(cm)", 60}})
        .words({{"(kgf/cm2)", 69}, {"(kgf/cm2)", 81}, {"(kgf/cm2)", 93}, {"(kgf/cm2)", 105},
                {"(kgf/cm2)", 117}, {"(kgf/cm2)", 129}})
        .done();
    const auto cylStrainHeading = [](std::string_view stress) {
        return cylindricalStrainHeading(
            {"R", "Z", "σr", "σθ", "σz", "τrθ", "τrz", "τθz", "εr", "εθ", "εz", "γrθ", "γrz", "γθz"}, stress);
    };
    x(CylindricalStrainHeadingMpa) = cylStrainHeading("(MPa)");
    x(CylindricalStrainHeadingKgf) = cylStrainHeading("(kgf/cm2)");
    x(ResultRow) = resultRow();
    x(OneLoadResultRow) = resultRow();
    x(PointTitle) = line().blanks(44).text("着目点").done();
    x(PointHeading) = pointHeading();
    x(PointRow) = pointRow();
    x(PrincipalTitle) = line().text("   主応力と主ひずみ及び方向余弦").done();
    x(PrincipalHeadingMpa) = line().words({{"σ(MPa)", 12}, {"ε", 27}, {"L", 39}, {"M", 48}, {"N", 57}}).done();
    x(PrincipalRow) = principalRow().done();
    x(PrincipalHeadingKgf) = line().words({{"σ(kgf/cm2)", 9}, {"ε", 27}, {"L", 39}, {"M", 48}, {"N", 57}}).done();
    x(ShearTitle) = line().text("   せん断力とせん断ひずみの最大値と方向余弦及びそれらに対応する鉛直応力").done();
    x(ShearHeadingMpa) = line().words({{"τ(MPa)", 11}, {"γ", 27}, {"L", 39}, {"M", 48}, {"N", 57},
                                       {"σ(MPa)", 67}, {"L", 81}, {"M", 90}, {"N", 99}}).done();
    x(ShearRow) = shearRow();
    x(ShearHeadingKgf) = line().words({{"τ(kgf/cm2)", 9}, {"γ", 27}, {"L", 39}, {"M", 48}, {"N", 57},
                                       {"σ(kgf/cm2)", 64}, {"L", 81}, {"M", 90}, {"N", 99}}).done();
    x(TotalsTitle) = line().text("   =======   総計の解析結果   =======").done();
    x(TotalCylindricalStrainHeadingMpa) = cylStrainHeading("(MPa)");
    x(TotalCylindricalStrainHeadingKgf) = cylStrainHeading("(kgf/cm2)");
    x(StrainEnergyRow) = line().text("   ひずみエネルギ：").blanks(1).scientific().done();
}
// clang-format on

}  // namespace

ReportTexts reportTexts(int language) {
    ReportTexts t;
    if (language == 1) {
        fillJapanese(t);
    } else if (language == 2) {
        fillEnglish(t);
    } else {
        return t;
    }
    t.language = language;
    return t;
}

void renderLayout(std::string& out, const ReportLayout& layout, const double* values, std::size_t count) {
    if (layout.empty()) {
        out += "\r\n";
        return;
    }
    const std::size_t start = out.size();
    out += layout.frame;
    char* const row = out.data() + start;
    writeFields(row, layout.fields.data(), layout.fields.size(), values, count);
}

void renderLayout(std::string& out, const ReportLayout& layout, std::initializer_list<double> values) {
    renderLayout(out, layout, values.begin(), values.size());
}

ReportLayout joinLayouts(std::initializer_list<const ReportLayout*> parts) {
    ReportLayout joined;
    for (const ReportLayout* part : parts) {
        if (part == nullptr) {
            joined.frame += " \r\n";
            continue;
        }
        if (part->empty()) {
            joined.frame += "\r\n";
            continue;
        }
        const int base = static_cast<int>(joined.frame.size());
        const auto values = static_cast<int>(joined.fields.size());
        joined.frame += part->frame;
        for (LayoutField field : part->fields) {
            field.offset += base;
            field.value += values;
            joined.fields.push_back(field);
        }
    }
    sortByForm(joined.fields);
    return joined;
}

void appendBlankRecord(std::string& out) { out += " \r\n"; }

}  // namespace torvi
