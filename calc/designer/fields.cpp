/*
 * Holds the input fields each spring kind asks for, one constant table per kind and one for the
 * search by loads and lengths. inputFields picks a kind's table by its DesignKind, and
 * searchFields returns the search table. Each returned span views a static array, so it stays
 * valid for the whole run.
 */
#include "designer/designer.h"

namespace kestrum::designer {

namespace {

constexpr InputField kCompression[] = {
    {"grade", "材料牌号", "", true},  {"d", "线径", "mm", true},           {"De", "外径", "mm", true},
    {"n", "有效圈数", "", true},      {"ends", "端部型式", "", false},     {"L0", "自由长度", "mm", true},
    {"L1", "工作长度 L1", "mm", true}, {"L2", "工作长度 L2", "mm", false}, {"nu", "座端系数", "", false},
};

// Where the compression table has ends and nu, this one has Fi instead.
constexpr InputField kExtension[] = {
    {"grade", "材料牌号", "", true}, {"d", "线径", "mm", true},    {"De", "外径", "mm", true},
    {"n", "圈数", "", true},         {"L0", "自由长度", "mm", true}, {"Fi", "初拉力", "N", false},
    {"L1", "拉伸长度 L1", "mm", true}, {"L2", "拉伸长度 L2", "mm", false},
};

constexpr InputField kTorsion[] = {
    {"grade", "材料牌号", "", true},        {"d", "线径", "mm", true},
    {"De", "外径", "mm", true},             {"n", "圈数", "", true},
    {"theta1", "扭转角 θ1", "°", true}, {"theta2", "扭转角 θ2", "°", false},
    {"arbor", "芯轴直径", "mm", false},
};

// The search starts from two working points (F1 at L1, F2 at L2) rather than from a wire and coil
// count. De_max, Di_min and L0_max are optional bounds on the result.
constexpr InputField kSearch[] = {
    {"grade", "材料牌号", "", true},      {"F1", "载荷 F1", "N", true},         {"L1", "工作长度 L1", "mm", true},
    {"F2", "载荷 F2", "N", true},         {"L2", "工作长度 L2", "mm", true},     {"De_max", "最大外径", "mm", false},
    {"Di_min", "最小内径", "mm", false},  {"L0_max", "最大自由长度", "mm", false}, {"ends", "端部型式", "", false},
    {"nu", "座端系数", "", false},        {"ftol", "载荷容差", "", false},
};

}  // namespace

std::span<const InputField> inputFields(DesignKind kind)
{
    switch (kind) {
        case DesignKind::Compression: return kCompression;
        case DesignKind::Extension: return kExtension;
        // Torsion breaks out to the return below the switch, and so does any value outside these
        // three cases, so every call gets a table.
        case DesignKind::Torsion: break;
    }
    return kTorsion;
}

std::span<const InputField> searchFields() { return kSearch; }

}  // namespace kestrum::designer
