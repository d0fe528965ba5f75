#include "common/exact_math.h"

#include <cmath>
#include <limits>

// Double-double arithmetic: a value is carried as an unevaluated sum hi + lo
// of two doubles, |lo| at most half a unit in the last place of hi. Every
// step is made of IEEE additions, multiplications and divisions alone, with
// no fused multiply-add (the build turns contraction off), so each gives the
// same bits on every system. The tables were worked out once to 400 bits and
// rounded to the nearest double-double.
namespace kestrum::exact {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct DD {
    double hi, lo;
};

DD twoSum(double a, double b)
{
    const double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// For |a| >= |b| (or a = 0).
DD fastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's exact product, without relying on a fused multiply-add; the
// factors here stay far from overflow.
DD twoProduct(double a, double b)
{
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ta = split * a, ah = ta - (ta - a), al = a - ah;
    const double tb = split * b, bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD operator-(DD a)
{
    return {-a.hi, -a.lo};
}

DD operator+(DD a, DD b)
{
    DD s = twoSum(a.hi, b.hi);
    const DD t = twoSum(a.lo, b.lo);
    s = fastTwoSum(s.hi, s.lo + t.hi);
    return fastTwoSum(s.hi, s.lo + t.lo);
}

DD operator*(DD a, DD b)
{
    const DD p = twoProduct(a.hi, b.hi);
    return fastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DD operator*(DD a, double b)
{
    const DD p = twoProduct(a.hi, b);
    return fastTwoSum(p.hi, p.lo + a.lo * b);
}

// ln 2 and ln2/64 in three parts each, for a whole multiple of them to 2^-150.
constexpr double kLn2[3] = {0x1.62e42fefa3800p-1, 0x1.ef35793c76730p-45, 0x1.f97b57a079a19p-103};
constexpr double kLn2Over64[3] = {0x1.62e42fefa0000p-7, 0x1.cf79abc9e3b3ap-46, -0x1.ff0342542fc33p-100};
constexpr double k64OverLn2 = 0x1.71547652b82fep+6;
constexpr DD kInverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// log(i/64) for i = 45 … 91, the centres that log reduces its argument to.
constexpr DD kLogCentre[] = {
    {-0x1.68ac83e9c6a14p-2, -0x1.a64eadd740178p-58},  // 45
    {-0x1.522ae0738a3d8p-2, 0x1.8f7e9b38a6979p-57},   // 46
    {-0x1.3c25277333184p-2, 0x1.2ad27e50a8ec6p-56},   // 47
    {-0x1.269621134db92p-2, -0x1.e0efadd9db02bp-56},  // 48
    {-0x1.1178e8227e47cp-2, 0x1.0e63a5f01c691p-57},   // 49
    {-0x1.f991c6cb3b379p-3, -0x1.f665066f980a2p-57},  // 50
    {-0x1.d1037f2655e7bp-3, -0x1.60629242471a2p-57},  // 51
    {-0x1.a93ed3c8ad9e3p-3, -0x1.bcafa9de97203p-57},  // 52
    {-0x1.823c16551a3c2p-3, 0x1.1232ce70be781p-57},   // 53
    {-0x1.5bf406b543db2p-3, 0x1.1f5b44c0df7e7p-61},   // 54
    {-0x1.365fcb0159016p-3, -0x1.7d411a5b944adp-58},  // 55
    {-0x1.1178e8227e47cp-3, 0x1.0e63a5f01c691p-58},   // 56
    {-0x1.da727638446a2p-4, -0x1.401fa71733019p-58},  // 57
    {-0x1.9335e5d594989p-4, 0x1.478a85704ccb7p-58},   // 58
    {-0x1.4d3115d207eacp-4, -0x1.769f42c7842ccp-58},  // 59
    {-0x1.08598b59e3a07p-4, 0x1.dd7009902bf32p-58},   // 60
    {-0x1.894aa149fb343p-5, -0x1.a8be97660a23dp-60},  // 61
    {-0x1.0415d89e74444p-5, -0x1.c05cf1d753622p-59},  // 62
    {-0x1.0205658935847p-6, -0x1.27c8e8416e71fp-60},  // 63
    {0x0.0p+0, 0x0.0p+0},                             // 64
    {0x1.fc0a8b0fc03e4p-7, -0x1.83092c59642a1p-62},   // 65
    {0x1.f829b0e783300p-6, 0x1.33e3f04f1ef23p-60},    // 66
    {0x1.77458f632dcfcp-5, 0x1.18d3ca87b9296p-59},    // 67
    {0x1.f0a30c01162a6p-5, 0x1.85f325c5bbacdp-59},    // 68
    {0x1.341d7961bd1d1p-4, -0x1.b599f227becbbp-58},   // 69
    {0x1.6f0d28ae56b4cp-4, -0x1.906d99184b992p-58},   // 70
    {0x1.a926d3a4ad563p-4, 0x1.942f48aa70ea9p-58},    // 71
    {0x1.e27076e2af2e6p-4, -0x1.61578001e0162p-60},   // 72
    {0x1.0d77e7cd08e59p-3, 0x1.9a5dc5e9030acp-57},    // 73
    {0x1.29552f81ff523p-3, 0x1.301771c407dbfp-57},    // 74
    {0x1.44d2b6ccb7d1ep-3, 0x1.9f4f6543e1f88p-57},    // 75
    {0x1.5ff3070a793d4p-3, -0x1.bc60efafc6f6ep-58},   // 76
    {0x1.7ab890210d909p-3, 0x1.be36b2d6a0608p-59},    // 77
    {0x1.9525a9cf456b4p-3, 0x1.d904c1d4e2e26p-57},    // 78
    {0x1.af3c94e80bff3p-3, -0x1.398cff3641985p-58},   // 79
    {0x1.c8ff7c79a9a22p-3, -0x1.4f689f8434012p-57},   // 80
    {0x1.e27076e2af2e6p-3, -0x1.61578001e0162p-59},   // 81
    {0x1.fb9186d5e3e2bp-3, -0x1.caaae64f21acbp-57},   // 82
    {0x1.0a324e27390e3p-2, 0x1.7dcfde8061c03p-56},    // 83
    {0x1.1675cababa60ep-2, 0x1.ce63eab883717p-61},    // 84
    {0x1.22941fbcf7966p-2, -0x1.76f5eb09628afp-56},   // 85
    {0x1.2e8e2bae11d31p-2, -0x1.8f4cdb95ebdf9p-56},   // 86
    {0x1.3a64c556945eap-2, -0x1.c68651945f97cp-57},   // 87
    {0x1.4618bc21c5ec2p-2, 0x1.f42decdeccf1dp-56},    // 88
    {0x1.51aad872df82dp-2, 0x1.3927ac19f55e3p-59},    // 89
    {0x1.5d1bdbf5809cap-2, 0x1.4236383dc7fe1p-56},    // 90
    {0x1.686c81e9b14afp-2, -0x1.ddea0f7f58e3dp-57},   // 91
};

// 1/(2k + 1): 2·atanh s = 2·(s + s³/3 + s⁵/5 + …).
constexpr DD kInverseOdd[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},                // 1/1
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},   // 1/3
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},  // 1/5
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},   // 1/7
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},   // 1/9
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},  // 1/11
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},  // 1/13
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},   // 1/15
};

// 2^(j/64) for j = 0 … 63.
constexpr DD kTwoToSixtyFourths[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};

// 1/n!: the Taylor series of exp.
constexpr DD kInverseFactorial[] = {
    {0x1.0000000000000p+0, 0x0.0p+0},                 // 1/0!
    {0x1.0000000000000p+0, 0x0.0p+0},                 // 1/1!
    {0x1.0000000000000p-1, 0x0.0p+0},                 // 1/2!
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},    // 1/3!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},    // 1/4!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},    // 1/5!
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},  // 1/6!
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},   // 1/7!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},   // 1/8!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},  // 1/9!
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},   // 1/10!
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},  // 1/11!
};

DD timesWhole(const double (&parts)[3], double k)
{
    return twoProduct(k, parts[0]) + twoProduct(k, parts[1]) + DD{k * parts[2], 0};
}

// log x for a positive finite x, to about 2^-100 of its size. x = 2^e·m with
// m between √½ and √2, and m = c·(1 + s)/(1 − s) around the nearest c = i/64:
// log x = e·ln 2 + log c + 2·atanh s, with |s| < 2^-7.5, so that eight terms
// of the series reach 2^-105.
DD logOf(double x)
{
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    const int i = static_cast<int>(m * 64 + 0.5);
    const double c = i / 64.0;
    // s = (m − c)/(m + c), m − c exact (c/2 <= m <= 2c) and m + c exactly
    // the pair sum; the low part of s from the exact remainder.
    const double num = m - c;
    const DD den = twoSum(m, c);
    const double sHi = num / den.hi;
    const DD product = twoProduct(sHi, den.hi);
    const DD s = fastTwoSum(sHi, (((num - product.hi) - product.lo) - sHi * den.lo) / den.hi);
    const DD t = s * s;
    // From t³/7 on (under 2^-47) a double's precision is enough.
    double tail = kInverseOdd[7].hi;
    for (int k = 6; k >= 3; --k) tail = tail * t.hi + kInverseOdd[k].hi;
    DD series = DD{tail * t.hi, 0} + kInverseOdd[2];
    for (int k = 1; k >= 0; --k) series = series * t + kInverseOdd[k];
    const DD atanh = s * series;
    return timesWhole(kLn2, e) + kLogCentre[i - 45] + DD{2 * atanh.hi, 2 * atanh.lo};
}

// exp x for a double-double x between -746 and 710, as the double nearest
// to it. x = (64·q + j)·ln2/64 + r with |r| <= ln2/128: exp x =
// 2^q·2^(j/64)·exp r, twelve terms of exp r's series reaching 2^-107.
double expOf(DD x)
{
    const double k = std::floor(x.hi * k64OverLn2 + 0.5);
    const DD r = x + -timesWhole(kLn2Over64, k);
    // From r⁶/6! on (under 2^-54) a double's precision is enough.
    double tail = kInverseFactorial[11].hi;
    for (int n = 10; n >= 6; --n) tail = tail * r.hi + kInverseFactorial[n].hi;
    DD series = DD{tail * r.hi, 0} + kInverseFactorial[5];
    for (int n = 4; n >= 0; --n) series = series * r + kInverseFactorial[n];
    const double q = std::floor(k / 64);
    const DD y = kTwoToSixtyFourths[static_cast<int>(k - 64 * q)] * series;
    // Rounded once here; the power of two is exact unless the result is
    // subnormal or overflows.
    return std::ldexp(y.hi + y.lo, static_cast<int>(q));
}

double expOfReal(DD x)
{
    if (x.hi > 710) return kInfinity;
    if (x.hi < -746) return 0;
    return expOf(x);
}

// A whole power by repeated squaring in double-double arithmetic, rounded
// once: exact, and so rounded to even, whenever the power is a halfway point
// (it then has at most 54 bits, and so has every power on the way).
double wholePower(double x, unsigned n)
{
    DD result{1, 0}, base{x, 0};
    while (true) {
        if (n & 1) result = result * base;
        n >>= 1;
        if (n == 0) break;
        base = base * base;
    }
    return result.hi + result.lo;
}

}  // namespace

double exp(double x)
{
    if (std::isnan(x)) return x;
    return expOfReal({x, 0});
}

double log(double x)
{
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -kInfinity;
    if (x == kInfinity) return x;
    const DD l = logOf(x);
    return l.hi + l.lo;
}

double log10(double x)
{
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -kInfinity;
    if (x == kInfinity) return x;
    const DD l = logOf(x) * kInverseLn10;
    return l.hi + l.lo;
}

double cbrt(double x)
{
    if (!std::isfinite(x) || x == 0) return x + x;
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e);
    // |x| = 2^(3q)·a with a between ½ and 4.
    const int r = ((e % 3) + 3) % 3;
    const double a = std::ldexp(m, r);
    const int q = (e - r) / 3;
    // Newton's method from (a + 2)/3, which lies above the root, comes down
    // to within a unit or two in the last place.
    double y = (a + 2) / 3;
    for (int i = 0; i < 6; ++i) y = (2 * y + a / (y * y)) / 3;
    // One more step, its residual a − y³ worked out exactly: y³ is the sum of
    // four doubles, the first within a factor of 2 of a.
    const DD y2 = twoProduct(y, y);
    const DD y3hi = twoProduct(y, y2.hi), y3lo = twoProduct(y, y2.lo);
    const DD residual = twoSum(a - y3hi.hi, -y3hi.lo) + -y3lo;
    const double root = y + residual.hi / (3 * y2.hi);
    return std::copysign(std::ldexp(root, q), x);
}

double pow(double x, double y)
{
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool whole = std::isfinite(y) && y == std::floor(y);
    const bool odd = whole && std::fabs(y) < 0x1p53 && std::floor(y / 2) != y / 2;
    if (x < 0 && std::isfinite(x) && !whole) return kNaN;
    const double sign = std::signbit(x) && odd ? -1 : 1;
    const double magnitude = std::fabs(x);
    if (std::isinf(y)) {
        if (magnitude == 1) return 1;
        return (magnitude > 1) == (y > 0) ? kInfinity : 0;
    }
    if (magnitude == 0 || std::isinf(magnitude)) return sign * ((magnitude == 0) == (y < 0) ? kInfinity : 0);
    if (whole && y >= 1 && y <= 64) {
        // Of a number between ½ and 1, then scaled: the splits of the exact
        // products stay far from overflow, and the scaling is exact.
        int e = 0;
        const double m = std::frexp(magnitude, &e);
        const int n = static_cast<int>(y);
        return sign * std::ldexp(wholePower(m, static_cast<unsigned>(n)), e * n);
    }
    return sign * expOfReal(logOf(magnitude) * y);
}

}  // namespace kestrum::exact
