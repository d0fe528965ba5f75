<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Kestrum 弹簧设计计算</source>
        <translation>Kestrum Spring Design Calculator</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>材料“%1”没有对应的钢丝牌号，请选择材料牌号。</source>
        <translation>No wire grade matches the material &quot;%1&quot;: choose a grade.</translation>
    </message>
    <message>
        <source>小外径大于大外径，已将较大者作为大端外径 De1。</source>
        <translation>The small OD was larger than the large OD: the larger one is taken as the large-end OD De1.</translation>
    </message>
    <message>
        <source>由塔形弹簧窗口带入线径、大小外径、有效圈数、自由高度（L0）和荷重高（L1）。</source>
        <translation>From the conical spring window: wire diameter, both ODs, active coils, free length (L0) and loaded length (L1).</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重量计算的材料中没有与“%1”相当的，未计算：请选择材料后按“=”。</source>
        <translation>The weight window has no material like &quot;%1&quot;, so nothing was calculated: choose a material and press &quot;=&quot;.</translation>
    </message>
    <message>
        <source>d × De1/De2 × n：%1 × %2/%3 × %4</source>
        <translation>d × De1/De2 × n: %1 × %2/%3 × %4</translation>
    </message>
    <message>
        <source>d × De × n：%1 × %2 × %3</source>
        <translation>d × De × n: %1 × %2 × %3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>由压力弹簧窗口带入（压缩量1 = %1 mm，压缩量2 = %2 mm）：输入自由长度 L0 后，L1 = L0 − 压缩量1，L2 = L0 − 压缩量2。</source>
        <translation>From the compression spring window (deflection 1 = %1 mm, deflection 2 = %2 mm): once the free length L0 is entered, L1 = L0 − deflection 1, L2 = L0 − deflection 2.</translation>
    </message>
    <message>
        <source>未给出</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力 Fi = 初拉力Po %1 gf。</source>
        <translation>From the extension spring window: L1 = L0 + extension 1, L2 = L0 + extension 2; initial tension Fi = initial tension Po %1 gf.</translation>
    </message>
    <message>
        <source>由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力取推荐范围中值。</source>
        <translation>From the extension spring window: L1 = L0 + extension 1, L2 = L0 + extension 2; initial tension at the middle of the recommended range.</translation>
    </message>
    <message>
        <source>由扭力弹簧窗口带入线径、外径、圈数和扭转角。</source>
        <translation>From the torsion spring window: wire diameter, OD, coils and angles of twist.</translation>
    </message>
    <message>
        <source>校核此弹簧…</source>
        <translation>Check this spring...</translation>
    </message>
    <message>
        <source>计算后再校核：请先按“%1”算出结果。</source>
        <translation>Calculate before checking: press &quot;%1&quot; first.</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 = %2 %3，%4 = %5 %6</source>
        <translation>%1 = %2 %3, %4 = %5 %6</translation>
    </message>
    <message>
        <source>旋绕比 C = D/d（中径除以线径）。4 ≤ C ≤ 15 为通过；3 ≤ C &lt; 4 或 15 &lt; C ≤ 25 为注意：太小难以卷绕、应力集中大，太大则弹簧软而易缠绕、尺寸难保证；其余为不合格。</source>
        <translation>Spring index C = D/d (mean diameter over wire diameter). 4 ≤ C ≤ 15 passes; 3 ≤ C &lt; 4 or 15 &lt; C ≤ 25 warns: too small is hard to coil and concentrates stress, too large makes a soft spring that tangles and is hard to hold to size; anything else fails.</translation>
    </message>
    <message>
        <source>材料的最小抗拉强度按 Rm = a − b·lg d 计算，是对标准表格的拟合。线径在该牌号标准规定的范围内为通过；超出范围时公式只是外推，强度不可靠，判为注意。</source>
        <translation>The minimum tensile strength of the wire is Rm = a − b·lg d, a fit to the standard&apos;s table. A wire diameter within the range the grade&apos;s standard covers passes; outside it the formula only extrapolates, the strength is uncertain, and the check warns.</translation>
    </message>
    <message>
        <source>压并长度 Lc 由总圈数和端部型式得出（并紧磨平 Lc = nt·d），最小间隙和 Sa = n·(0.0015·D²/d + 0.1·d)，最小工作长度 Ln = Lc + Sa。自由长度不大于 Lc 或工作长度 L2 小于 Lc 为不合格（压不到）；L2 小于 Ln 为注意（各圈间隙不足）；否则通过。</source>
        <translation>The solid length Lc follows from the total coils and the end type (closed and ground: Lc = nt·d); the sum of minimum coil gaps is Sa = n·(0.0015·D²/d + 0.1·d), the minimum working length Ln = Lc + Sa. A free length not above Lc, or a working length L2 below Lc, fails (the spring cannot get there); L2 below Ln warns (too little gap between coils); otherwise it passes.</translation>
    </message>
    <message>
        <source>工作切应力 τ2 = 8·D·F2/(π·d³)（未修正），与许用切应力比较。许用值为抗拉强度 Rm 的一定比例：钢 0.50、不锈钢 0.45、铜合金 0.40。利用率 u = τ2/许用值，u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。</source>
        <translation>Working shear stress τ2 = 8·D·F2/(π·d³) (uncorrected), against the allowed shear stress, a share of the tensile strength Rm: steel 0.50, stainless 0.45, copper alloys 0.40. Utilisation u = τ2/allowed: u ≤ 0.9 passes, 0.9 &lt; u ≤ 1.0 warns, u &gt; 1.0 fails.</translation>
    </message>
    <message>
        <source>压并时的切应力 τc = 8·D·Fc/(π·d³)，与压并许用应力（钢 0.56、不锈钢 0.50、铜合金 0.45 倍 Rm）比较。超过时弹簧压并后会产生永久变形，判为注意，从不判不合格：只要使用中不压并即可。</source>
        <translation>Shear stress at solid τc = 8·D·Fc/(π·d³), against the allowed stress at solid (steel 0.56, stainless 0.50, copper alloys 0.45 times Rm). Above it the spring sets when pressed solid: the check warns, never fails, as long as the spring is not pressed solid in use.</translation>
    </message>
    <message>
        <source>临界变形量 sK 由自由长度 L0、中径 D、G/E 和座端系数 ν 算出；根号内为负时弹簧不会失稳。工作变形量 s2 &lt; 0.8·sK 通过，s2 &lt; sK 注意，否则不合格：需要导杆或导套。座端系数：两端固定 0.5，固定–铰支 0.7，两端铰支 1，固定–自由 2。</source>
        <translation>The buckling deflection sK follows from the free length L0, the mean diameter D, G/E and the seating factor ν; with a negative value under the root the spring does not buckle. A working deflection s2 &lt; 0.8·sK passes, s2 &lt; sK warns, otherwise it fails: the spring needs a guide rod or sleeve. Seating factor: both ends fixed 0.5, fixed–pinned 0.7, both pinned 1, fixed–free 2.</translation>
    </message>
    <message>
        <source>弹簧特性只在压并变形量 sc 的中段近似线性。s1 ≥ 0.2·sc 且 s2 ≤ 0.8·sc 为通过，否则为注意：载荷不够准确。</source>
        <translation>A spring&apos;s rate is close to linear only in the middle of its deflection to solid sc. s1 ≥ 0.2·sc and s2 ≤ 0.8·sc passes, otherwise it warns: the loads are less accurate.</translation>
    </message>
    <message>
        <source>按 EN 15800 二级精度给出自由长度、载荷和外径的公差。只在 4 ≤ C ≤ 20、n ≥ 2、0.07 ≤ d ≤ 16、0.63 ≤ D ≤ 200、L0 ≤ 630 时适用并通过；超出范围不给公差，判为注意。</source>
        <translation>Tolerances of the free length, the loads and the OD to EN 15800 grade 2. They apply, and the check passes, only for 4 ≤ C ≤ 20, n ≥ 2, 0.07 ≤ d ≤ 16, 0.63 ≤ D ≤ 200, L0 ≤ 630; outside that no tolerance is given and the check warns.</translation>
    </message>
    <message>
        <source>初拉力产生的切应力 τi = 8·D·Fi/(π·d³) 宜在推荐范围 231/e^(0.105C) ∓ 6.9·(4 − (C − 3)/6.5) MPa 之内，在范围内通过，否则注意：难以卷制。未输入 Fi 时取范围中值；C &gt; 25 时无推荐范围，判为注意。</source>
        <translation>The shear stress of the initial tension τi = 8·D·Fi/(π·d³) should lie in the recommended range 231/e^(0.105C) ∓ 6.9·(4 − (C − 3)/6.5) MPa: inside it passes, otherwise it warns: hard to coil. Without Fi the middle of the range is taken; for C &gt; 25 there is no recommended range and the check warns.</translation>
    </message>
    <message>
        <source>第一工作长度下的载荷 F1 = Fi + R·s1 必须大于初拉力 Fi，否则弹簧在该长度还没有拉开，判为注意。</source>
        <translation>The load at the first working length F1 = Fi + R·s1 must exceed the initial tension Fi; otherwise the coils have not yet opened at that length and the check warns.</translation>
    </message>
    <message>
        <source>弹簧体的切应力按曲度系数修正：τ2 = kW·8·D·F2/(π·d³)，kW = (4C − 1)/(4C − 4) + 0.615/C；许用值为 Rm 的 0.45（钢）或 0.35（不锈钢、铜合金）。u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。</source>
        <translation>Shear stress in the body, corrected for curvature: τ2 = kW·8·D·F2/(π·d³), kW = (4C − 1)/(4C − 4) + 0.615/C; allowed 0.45 (steel) or 0.35 (stainless, copper alloys) times Rm. u ≤ 0.9 passes, 0.9 &lt; u ≤ 1.0 warns, u &gt; 1.0 fails.</translation>
    </message>
    <message>
        <source>钩环根部的弯曲应力 σA = F2·(KA·16·D/(π·d³) + 4/(π·d²))，KA = (4C² − C − 1)/(4C·(C − 1))，许用值为 Rm 的 0.75（钢）或 0.55；判定同工作应力。钩环常是拉伸弹簧最先断的地方。</source>
        <translation>Bending stress at the root of the hook σA = F2·(KA·16·D/(π·d³) + 4/(π·d²)), KA = (4C² − C − 1)/(4C·(C − 1)); allowed 0.75 (steel) or 0.55 times Rm; judged as the working stress. The hook is where an extension spring most often breaks first.</translation>
    </message>
    <message>
        <source>钩环弯折处的扭转应力 τB = 1.25·8·D·F2/(π·d³)（弯曲半径按 2d），许用值为 Rm 的 0.40（钢）或 0.30；判定同工作应力。</source>
        <translation>Torsional stress at the bend of the hook τB = 1.25·8·D·F2/(π·d³) (bend radius taken as 2d); allowed 0.40 (steel) or 0.30 times Rm; judged as the working stress.</translation>
    </message>
    <message>
        <source>弯曲应力 σ2 = Ki·32·M2/(π·d³)，M2 = kt·θ2，Ki = (4C² − C − 1)/(4C·(C − 1))；许用值为 Rm 的 0.70（钢）或 0.60。u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。</source>
        <translation>Bending stress σ2 = Ki·32·M2/(π·d³), M2 = kt·θ2, Ki = (4C² − C − 1)/(4C·(C − 1)); allowed 0.70 (steel) or 0.60 times Rm. u ≤ 0.9 passes, 0.9 &lt; u ≤ 1.0 warns, u &gt; 1.0 fails.</translation>
    </message>
    <message>
        <source>扭转弹簧沿卷绕方向扭转时圈径变小：D2 = D·n/(n + θ2/360)，内径 Di2 = D2 − d。只在输入芯轴直径时校核：Di2 ≥ 1.1 倍芯轴直径通过，Di2 ≥ 芯轴直径注意，否则不合格：弹簧会抱死在芯轴上。</source>
        <translation>Twisted in its winding direction a torsion spring&apos;s coils get smaller: D2 = D·n/(n + θ2/360), inner diameter Di2 = D2 − d. Checked only when an arbor diameter is entered: Di2 ≥ 1.1 times the arbor passes, Di2 ≥ the arbor warns, otherwise it fails: the spring would seize on the arbor.</translation>
    </message>
    <message>
        <source>按等节距模型计算：大圈先并紧，随后刚度逐渐增大。压并长度 Lc 可按图纸输入，否则由圈径差算出。自由长度不大于 Lc 或工作长度 L2 小于 Lc 为不合格（压不到），否则通过。</source>
        <translation>Worked out for a constant pitch: the large coils close first, then the rate rises. The solid length Lc may be entered from the drawing, otherwise it follows from the coil diameters. A free length not above Lc, or a working length L2 below Lc, fails (the spring cannot get there); otherwise it passes.</translation>
    </message>
    <message>
        <source>受载时应力最大的是尚未并紧的最大一圈：τ = 8·F·min(D1, Dx)/(π·d³)（未修正），Dx 为载荷 F 下正在并紧的圈径。τ2 与许用切应力（钢 0.50、不锈钢 0.45、铜合金 0.40 倍 Rm）比较：u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。</source>
        <translation>Under load the highest stress is in the largest coil not yet closed: τ = 8·F·min(D1, Dx)/(π·d³) (uncorrected), Dx the diameter of the coil closing at load F. τ2 against the allowed shear stress (steel 0.50, stainless 0.45, copper alloys 0.40 times Rm): u ≤ 0.9 passes, 0.9 &lt; u ≤ 1.0 warns, u &gt; 1.0 fails.</translation>
    </message>
    <message>
        <source>压并时最后并紧的是最小一圈：τc = 8·Fc·D2/(π·d³)，与压并许用应力比较；超过时判为注意（会产生永久变形），从不判不合格。</source>
        <translation>At solid the last coil to close is the smallest: τc = 8·Fc·D2/(π·d³), against the allowed stress at solid; above it the check warns (the spring sets), never fails.</translation>
    </message>
    <message>
        <source>循环载荷（约 10⁷ 次）下按修正 Goodman 线和 Zimmerli 疲劳数据校核：应力幅 τa 与平均应力 τm 由两个工作长度下的修正应力求得，Ssu = 0.67·Rm，Sse = Ssa/(1 − Ssm/Ssu)（未喷丸 Ssa 241、Ssm 379 MPa，喷丸 398、534 MPa），安全系数 n = 1/(τa/Sse + τm/Ssu)。n ≥ 1.2 通过，1.0 ≤ n &lt; 1.2 注意，否则不合格。铜合金或 Ssu ≤ Ssm 时没有疲劳数据，判为注意。</source>
        <translation>Under cyclic load (about 10⁷ cycles), checked on the modified Goodman line with Zimmerli&apos;s fatigue data: the stress amplitude τa and the mean stress τm come from the corrected stresses at the two working lengths, Ssu = 0.67·Rm, Sse = Ssa/(1 − Ssm/Ssu) (unpeened Ssa 241, Ssm 379 MPa; peened 398, 534 MPa), safety factor n = 1/(τa/Sse + τm/Ssu). n ≥ 1.2 passes, 1.0 ≤ n &lt; 1.2 warns, otherwise it fails. For copper alloys, or when Ssu ≤ Ssm, there are no fatigue data and the check warns.</translation>
    </message>
    <message>
        <source>按修正 Goodman 线校核弹簧体（方法同压缩弹簧，不计喷丸）：n ≥ 1.2 通过，1.0 ≤ n &lt; 1.2 注意，否则不合格。拉伸弹簧最常断在钩环处，本项不包括钩环。</source>
        <translation>The body is checked on the modified Goodman line (as for a compression spring, without peening): n ≥ 1.2 passes, 1.0 ≤ n &lt; 1.2 warns, otherwise it fails. An extension spring most often breaks at a hook, which this check does not cover.</translation>
    </message>
    <message>
        <source>扭转弹簧没有同等可靠的公开疲劳数据，循环载荷下本项总判为注意。</source>
        <translation>There are no equally reliable published fatigue data for torsion springs: under cyclic load this check always warns.</translation>
    </message>
    <message>
        <source>喷丸要求弹丸能打到簧圈内侧：线径 d &gt; 1 mm、旋绕比 C &lt; 15 且自由状态下圈间间隙 m − d 大于 d 时通过，否则注意：喷丸效果难以保证。</source>
        <translation>Shot peening needs the shot to reach the inside of the coils: wire diameter d &gt; 1 mm, spring index C &lt; 15 and a free gap between coils m − d larger than d pass, otherwise it warns: the peening may not take.</translation>
    </message>
    <message>
        <source>输入激振频率时，弹簧固有频率 fe 宜不小于激振频率的 13 倍：fe/f ≥ 13 通过，否则注意：簧圈可能共振（颤振）。</source>
        <translation>With an excitation frequency entered, the spring&apos;s natural frequency fe should be at least 13 times it: fe/f ≥ 13 passes, otherwise it warns: the coils may resonate (surge).</translation>
    </message>
    <message>
        <source>设计校核说明</source>
        <translation>Design check guide</translation>
    </message>
    <message>
        <source>每项校核给出三种结论之一：通过（绿）、注意（黄）、不合格（红），并用一句话写出所依据的数值。应力类校核取利用率 u = 应力/许用应力：u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。所有数值按名义尺寸计算，单位为 mm、N、MPa；选择循环载荷时另作疲劳校核。</source>
        <translation>Each check gives one of three verdicts: pass (green), warning (yellow) or fail (red), with one sentence giving the figures it rests on. Stress checks take the utilisation u = stress/allowed stress: u ≤ 0.9 passes, 0.9 &lt; u ≤ 1.0 warns, u &gt; 1.0 fails. All figures are for the nominal sizes, in mm, N and MPa; a cyclic load adds a fatigue check.</translation>
    </message>
    <message>
        <source>反求设计</source>
        <translation>Design search</translation>
    </message>
    <message>
        <source>给出两个载荷 F1、F2 及其工作长度 L1、L2，逐一试算标准线径和以 0.1 mm 递增的外径（旋绕比 4～15，并受最大外径、最小内径限制）。每种组合按所需刚度 (F2 − F1)/(L1 − L2) 求有效圈数，取到 1/4 圈，再由 L0 = L1 + F1/R 得自由长度；自由长度超限、F2 偏差超过容差 （默认 5%）或任何一项校核不合格的设计都被舍去。列表中全部通过的设计在前，有“注意”项的在后，各自最轻的在前；“提示”列写出需注意的校核项目，勾选“只显示全部通过”只列前者。双击一行即载入压缩页校核（自由长度取到 0.01 mm），Ctrl+P 打印列表。</source>
        <translation>Given two loads F1, F2 and their working lengths L1, L2, the search tries every standard wire diameter with ODs in steps of 0.1 mm (spring index 4 to 15, within the maximum OD and minimum ID). For each it takes the active coils for the rate needed, (F2 − F1)/(L1 − L2), to a quarter coil, then the free length L0 = L1 + F1/R; designs whose free length is over its limit, whose F2 misses by more than the tolerance (5% unless given), or that fail any check are dropped. The list shows the designs that pass everything first, then those with a warning, each lightest first; the &quot;Notes&quot; column names the checks that warn, and &quot;Passing only&quot; lists only the former. Double-click a row to check it on the compression tab (free length to 0.01 mm); Ctrl+P prints the list.</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>校核项目</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>弹簧设计校核 · %1</source>
        <translation>Spring design check · %1</translation>
    </message>
    <message>
        <source>校核计算单</source>
        <translation>Check sheet</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>校核&#x3000;%1</source>
        <translation>Checks  %1</translation>
    </message>
    <message>
        <source>%1–%2曲线</source>
        <translation>%1–%2 curve</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;Goodman 图（应力幅–平均应力）</source>
        <translation>    Goodman diagram (amplitude–mean stress)</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>图号/品名</source>
        <translation>Part No./name</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>平均应力 τm（MPa）</source>
        <translation>Mean stress τm (MPa)</translation>
    </message>
    <message>
        <source>应力幅 τa（MPa）</source>
        <translation>Stress amplitude τa (MPa)</translation>
    </message>
    <message>
        <source>不安全区</source>
        <translation>Unsafe</translation>
    </message>
    <message>
        <source>Goodman 线</source>
        <translation>Goodman line</translation>
    </message>
    <message>
        <source>耐久点</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>无耐久数据，不画 Goodman 线</source>
        <translation>No endurance data: no Goodman line</translation>
    </message>
    <message>
        <source>工作点（%1, %2）</source>
        <translation>Working point (%1, %2)</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1：通过（%2 项校核全部通过）</source>
        <translation>%1: pass (all %2 checks pass)</translation>
    </message>
    <message>
        <source>%1：注意（%2 项需注意，其余通过）</source>
        <translation>%1: warning (%2 to watch, the rest pass)</translation>
    </message>
    <message>
        <source>%1：不合格（%2 项不合格）</source>
        <translation>%1: fail (%2 failed)</translation>
    </message>
    <message>
        <source>%1：不合格（%2 项不合格，%3 项需注意）</source>
        <translation>%1: fail (%2 failed, %3 to watch)</translation>
    </message>
    <message>
        <source>（未给出）</source>
        <translation>(not given)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Kestrum</name>
    <message>
        <source>Kestrum弹簧设计计算软件V2007</source>
        <translation>Kestrum Spring Design Calculator V2007</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>数量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>计算单</source>
        <translation>Calculation Sheet</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>材料：</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>尚未计算：结果栏为空。输入参数后按“%1”，再打印计算单。</source>
        <translation>Not calculated yet: the results are empty. Enter the inputs, press &quot;%1&quot;, then print the sheet.</translation>
    </message>
    <message>
        <source>报价单</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>品名/图号：</source>
        <translation>Part/Drawing No.:</translation>
    </message>
    <message>
        <source>交期：</source>
        <translation>Delivery:</translation>
    </message>
    <message>
        <source>订货</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>个</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>合计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>（单价未计算）</source>
        <translation>(unit price not calculated)</translation>
    </message>
    <message>
        <source>元</source>
        <translation>yuan</translation>
    </message>
    <message>
        <source>弹簧：%1</source>
        <translation>Spring: %1</translation>
    </message>
    <message>
        <source>报价依据</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>报价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>尚未计算价格：价格栏为空。输入各项成本后按“%1”，再打印报价单。</source>
        <translation>Not priced yet: the price is empty. Enter the costs, press &quot;%1&quot;, then print the quotation.</translation>
    </message>
    <message>
        <source>报价人（签字）：</source>
        <translation>Quoted by (signature):</translation>
    </message>
    <message>
        <source>客户确认（签字）：</source>
        <translation>Accepted by customer (signature):</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>打印计算单…</source>
        <translation>Print Sheet...</translation>
    </message>
    <message>
        <source>无法打开打印预览：程序目录中缺少打印模块 kestrum_print。</source>
        <translation>Cannot open the print preview: the print module kestrum_print is missing from the program&apos;s folder.</translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>calculators</name>
    <message>
        <source>请输入线径！</source>
        <translation>Please enter the wire diameter!</translation>
    </message>
    <message>
        <source>请输入中径！</source>
        <translation>Please enter the mean diameter!</translation>
    </message>
    <message>
        <source>请输入有效圈数！</source>
        <translation>Please enter the active coils!</translation>
    </message>
    <message>
        <source>请输入压缩量1！ </source>
        <translation>Please enter deflection 1! </translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请输入以下参数：</source>
        <translation>Enter the values:</translation>
    </message>
    <message>
        <source>横弹性系数：</source>
        <translation>Modulus G:</translation>
    </message>
    <message>
        <source>线径：</source>
        <translation>Wire d:</translation>
    </message>
    <message>
        <source>外径：</source>
        <translation>OD:</translation>
    </message>
    <message>
        <source>有效圈数：</source>
        <translation>Active n:</translation>
    </message>
    <message>
        <source>压缩量1：</source>
        <translation>Deflection 1:</translation>
    </message>
    <message>
        <source>压缩量2：</source>
        <translation>Deflection 2:</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>测试结果为：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>力值1：</source>
        <translation>Load 1:</translation>
    </message>
    <message>
        <source>力值2：</source>
        <translation>Load 2:</translation>
    </message>
    <message>
        <source>弹簧刚度K：</source>
        <translation>Rate K:</translation>
    </message>
    <message>
        <source>旋绕比：</source>
        <translation>Index C:</translation>
    </message>
    <message>
        <source>切应力：</source>
        <translation>Shear stress:</translation>
    </message>
    <message>
        <source>曲度系数：</source>
        <translation>Wahl factor:</translation>
    </message>
    <message>
        <source>圆柱截面弹簧压力计算</source>
        <translation>Compression spring load</translation>
    </message>
    <message>
        <source>请输入小外径！</source>
        <translation>Please enter the small outer diameter!</translation>
    </message>
    <message>
        <source>请输入大外径！</source>
        <translation>Please enter the large outer diameter!</translation>
    </message>
    <message>
        <source>请输入有效圈数！ </source>
        <translation>Please enter the active coils! </translation>
    </message>
    <message>
        <source>请输入自由高度！ </source>
        <translation>Please enter the free length! </translation>
    </message>
    <message>
        <source>请输入荷重高度！ </source>
        <translation>Please enter the loaded length! </translation>
    </message>
    <message>
        <source>圆柱截面塔形弹簧力度计算</source>
        <translation>Conical spring load (round wire)</translation>
    </message>
    <message>
        <source>1.请选择弹簧所用材料：</source>
        <translation>1. Choose material:</translation>
    </message>
    <message>
        <source>2.请输入以下各参数,输入完成后按回车即可：                  （可用下箭头控制光标移动）</source>
        <translation>2. Enter the values below, then press Enter. (The Down arrow moves to the next box.)</translation>
    </message>
    <message>
        <source>小外径：</source>
        <translation>Small OD:</translation>
    </message>
    <message>
        <source>大外径：</source>
        <translation>Large OD:</translation>
    </message>
    <message>
        <source>自由高度：</source>
        <translation>Free L0:</translation>
    </message>
    <message>
        <source>荷重高：</source>
        <translation>Loaded L:</translation>
    </message>
    <message>
        <source>弹簧刚度：</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>弹簧荷重：</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>塔形弹簧力度计算</source>
        <translation>Conical spring load</translation>
    </message>
    <message>
        <source>请输入外径！</source>
        <translation>Please enter the outer diameter!</translation>
    </message>
    <message>
        <source>请输入有效圈数</source>
        <translation>Please enter the active coils</translation>
    </message>
    <message>
        <source>请输入拉伸量1！</source>
        <translation>Please enter stretch 1!</translation>
    </message>
    <message>
        <source>圆柱截面弹簧拉力计算</source>
        <translation>Extension spring load (round wire)</translation>
    </message>
    <message>
        <source>圈数：</source>
        <translation>Coils:</translation>
    </message>
    <message>
        <source>拉伸量1：</source>
        <translation>Stretch 1:</translation>
    </message>
    <message>
        <source>拉伸量2：</source>
        <translation>Stretch 2:</translation>
    </message>
    <message>
        <source>拉簧自由高度：</source>
        <translation>Free length:</translation>
    </message>
    <message>
        <source>初拉力Po：</source>
        <translation>Init. tension:</translation>
    </message>
    <message>
        <source>拉力F1：</source>
        <translation>Load F1:</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>max</translation>
    </message>
    <message>
        <source>拉力F2：</source>
        <translation>Load F2:</translation>
    </message>
    <message>
        <source>弹簧刚度Ｋ：</source>
        <translation>Rate K:</translation>
    </message>
    <message>
        <source>材料切应力：</source>
        <translation>Shear stress:</translation>
    </message>
    <message>
        <source>拉力弹簧设计</source>
        <translation>Extension spring</translation>
    </message>
    <message>
        <source>请输入扭转角度1！</source>
        <translation>Please enter angle 1!</translation>
    </message>
    <message>
        <source>请输入a1作用点！</source>
        <translation>Please enter point a1!</translation>
    </message>
    <message>
        <source>请输入a2作用点！</source>
        <translation>Please enter point a2!</translation>
    </message>
    <message>
        <source>请输入R作用力臂！</source>
        <translation>Please enter the arm R!</translation>
    </message>
    <message>
        <source>圆柱截面弹簧扭力计算</source>
        <translation>Torsion spring torque</translation>
    </message>
    <message>
        <source>E弹性模量：</source>
        <translation>Modulus E:</translation>
    </message>
    <message>
        <source>扭转角度1：</source>
        <translation>Angle 1:</translation>
    </message>
    <message>
        <source>。</source>
        <translation>°</translation>
    </message>
    <message>
        <source>扭转角度2：</source>
        <translation>Angle 2:</translation>
    </message>
    <message>
        <source>L1作用点：</source>
        <translation>Point L1:</translation>
    </message>
    <message>
        <source>L2作用点：</source>
        <translation>Point L2:</translation>
    </message>
    <message>
        <source>R作用力臂：</source>
        <translation>Arm R:</translation>
    </message>
    <message>
        <source>扭矩：</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>扭力1：</source>
        <translation>Force 1:</translation>
    </message>
    <message>
        <source>扭力2：</source>
        <translation>Force 2:</translation>
    </message>
    <message>
        <source>扭转刚度：</source>
        <translation>Torque rate:</translation>
    </message>
    <message>
        <source>曲度系数K：</source>
        <translation>Wahl K:</translation>
    </message>
    <message>
        <source>弯曲应力：</source>
        <translation>Bend stress:</translation>
    </message>
    <message>
        <source>圆截面惯性矩：</source>
        <translation>Inertia I:</translation>
    </message>
    <message>
        <source>抗弯截面系数：</source>
        <translation>Sect. modulus:</translation>
    </message>
    <message>
        <source>请输入机器成本！</source>
        <translation>Please enter the machine cost!</translation>
    </message>
    <message>
        <source>请输入材料成本！</source>
        <translation>Please enter the material cost!</translation>
    </message>
    <message>
        <source>请输入电镀成本！</source>
        <translation>Please enter the plating cost!</translation>
    </message>
    <message>
        <source>请输入生产速度！</source>
        <translation>Please enter the output rate!</translation>
    </message>
    <message>
        <source>请输入弹簧单重！</source>
        <translation>Please enter the unit weight!</translation>
    </message>
    <message>
        <source>请输入应缴税率！</source>
        <translation>Please enter the tax rate!</translation>
    </message>
    <message>
        <source>价格估算</source>
        <translation>Price estimate</translation>
    </message>
    <message>
        <source>机器成本：</source>
        <translation>Machine cost:</translation>
    </message>
    <message>
        <source>元／小时</source>
        <translation>yuan/h</translation>
    </message>
    <message>
        <source>材料成本：</source>
        <translation>Material cost:</translation>
    </message>
    <message>
        <source>元／公斤</source>
        <translation>yuan/kg</translation>
    </message>
    <message>
        <source>电镀成本：</source>
        <translation>Plating cost:</translation>
    </message>
    <message>
        <source>生产速度：</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>个／分钟</source>
        <translation>pcs/min</translation>
    </message>
    <message>
        <source>弹簧单重：</source>
        <translation>Unit weight:</translation>
    </message>
    <message>
        <source>克／个</source>
        <translation>g/pc</translation>
    </message>
    <message>
        <source>应缴税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>该弹簧的价格：</source>
        <translation>Spring price:</translation>
    </message>
    <message>
        <source>元／个</source>
        <translation>yuan/pc</translation>
    </message>
    <message>
        <source>弹簧报价</source>
        <translation>Spring quotation</translation>
    </message>
    <message>
        <source>请先输入一个数据！</source>
        <translation>Enter a value first!</translation>
    </message>
    <message>
        <source>请先清除数据！</source>
        <translation>Clear the boxes first!</translation>
    </message>
    <message>
        <source>常用单位转换</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>说明：在左边或右边任意输入一个数据后按回车即可。</source>
        <translation>Type a value on either side and press Enter.</translation>
    </message>
    <message>
        <source>请输入线材宽度！</source>
        <translation>Please enter the width!</translation>
    </message>
    <message>
        <source>请输入线材厚度！</source>
        <translation>Please enter the thickness!</translation>
    </message>
    <message>
        <source>发条弹簧重量：</source>
        <translation>Clock spring weight:</translation>
    </message>
    <message>
        <source>1.请选择材料：</source>
        <translation>1. Material:</translation>
    </message>
    <message>
        <source>2.请输入以下参数：(可用下箭头控制光标）</source>
        <translation>2. Enter the values (Down arrow: next box):</translation>
    </message>
    <message>
        <source>材料宽度：</source>
        <translation>Width b:</translation>
    </message>
    <message>
        <source>材料厚度：</source>
        <translation>Thick. t:</translation>
    </message>
    <message>
        <source>直线部份长度：</source>
        <translation>Straight L:</translation>
    </message>
    <message>
        <source>发条重量：</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>说明：                                                               如果知道弹簧的展开长度，那么就只输入材料宽度和厚度以及直线长度就可以了，不必输入外径和圈数资料。</source>
        <translation>Note: if you know the spring&apos;s developed length, enter only the width, the thickness and that length as the straight length; the OD and the coils are then not needed.</translation>
    </message>
    <message>
        <source>发条蜗卷簧重量计算</source>
        <translation>Clock spring weight</translation>
    </message>
    <message>
        <source>模具弹簧重量：</source>
        <translation>Die spring weight:</translation>
    </message>
    <message>
        <source>模具弹簧重量计算</source>
        <translation>Die spring weight</translation>
    </message>
    <message>
        <source>请输入线经！</source>
        <translation>Please enter the wire diameter!</translation>
    </message>
    <message>
        <source>中空圆形截面材料重量</source>
        <translation>Hollow round wire weight</translation>
    </message>
    <message>
        <source>线材孔径：</source>
        <translation>Bore:</translation>
    </message>
    <message>
        <source>总圈数：</source>
        <translation>Coils:</translation>
    </message>
    <message>
        <source>直线长：</source>
        <translation>Str. L:</translation>
    </message>
    <message>
        <source>3.你的弹簧重量：</source>
        <translation>3. Weight:</translation>
    </message>
    <message>
        <source>说明：                                                               压簧、拉簧计算必须输入线径、线材孔径、外径、圈数；扭簧计算还必须输入直线部分长度；如果知道弹簧的展开长度，那么就只输入线径、线材孔径和直线长就可以了，不必输入外径和圈数资料。</source>
        <translation>Note: compression and extension springs need the wire d, the bore, the OD and the coils; torsion springs the straight length too. If you know the developed length, enter only the wire d, the bore and that length as the straight length.</translation>
    </message>
    <message>
        <source>中空圆形截面材料重量计算</source>
        <translation>Hollow round wire weight</translation>
    </message>
    <message>
        <source>圆形截面弹簧重量计算</source>
        <translation>Round wire spring weight</translation>
    </message>
    <message>
        <source>说明：                                                               压簧、拉簧计算必须输入线径、外径、圈数；扭簧计算还必须输入直线部分长度；如果知道弹簧的展开长度，那么就只输入线径和直线长就可以了，不必输入外径和圈数资料。</source>
        <translation>Note: compression and extension springs need the wire d, the OD and the coils; torsion springs the straight length too. If you know the spring&apos;s developed length, enter only the wire d and that length as the straight length.</translation>
    </message>
    <message>
        <source>一般弹簧重量计算</source>
        <translation>Spring weight</translation>
    </message>
    <message>
        <source>请输入波距！</source>
        <translation>Please enter the wave pitch!</translation>
    </message>
    <message>
        <source>请输入波数！</source>
        <translation>Please enter the number of waves!</translation>
    </message>
    <message>
        <source>请输入长度！</source>
        <translation>Please enter the length!</translation>
    </message>
    <message>
        <source>请输入波高！</source>
        <translation>Please enter the wave height!</translation>
    </message>
    <message>
        <source>材料：</source>
        <translation>Mat&apos;l:</translation>
    </message>
    <message>
        <source>波距：</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>波数：</source>
        <translation>Waves:</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>波高：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>展开长度：</source>
        <translation>Wire L:</translation>
    </message>
    <message>
        <source>单个重量：</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>蛇形弹簧重量计算</source>
        <translation>Serpentine spring weight</translation>
    </message>
    <message>
        <source>计算出错：浮点运算错误，计算已停止。</source>
        <translation>Calculation error: floating-point fault; the calculation has stopped.</translation>
    </message>
    <message>
        <source>计算出错：数值溢出，计算已停止。</source>
        <translation>Calculation error: numeric overflow; the calculation has stopped.</translation>
    </message>
    <message>
        <source>9.如有任何意见和建议，请到 ks.example 查询最新联系方式进行联系</source>
        <translation>9. Comments or suggestions: ks.example has our contacts.</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>1.使用了键盘下箭头控制光标，尽量减少了使用鼠标，从而加快了输入速   度。</source>
        <translation>1. The Down arrow key moves the cursor from box to box, so the mouse is needed less and input is faster.</translation>
    </message>
    <message>
        <source>2.数据输入完成，可以直接按回车得到结果。</source>
        <translation>2. Once the data are in, press Enter for the result.</translation>
    </message>
    <message>
        <source>3.改进了弹簧重量计算思路，使用起来更加简单明了。</source>
        <translation>3. Spring weights are now simpler to work out.</translation>
    </message>
    <message>
        <source>4.改进了不能直接在win2000系统下运行的弊端。</source>
        <translation>4. Now runs directly on Windows 2000.</translation>
    </message>
    <message>
        <source>5.弹簧设计方面，还是返回到了3.0那种方式，设计的时候，如果某项不    知道，可以先假设一个数据输入就好了。</source>
        <translation>5. Spring design works as in version 3.0 again: when a value is not known, just enter an assumed one.</translation>
    </message>
    <message>
        <source>6.增加了塔形弹簧的荷重计算。</source>
        <translation>6. Added: the loads of conical springs.</translation>
    </message>
    <message>
        <source>7.增加了拉簧的最小和最大荷重的计算。</source>
        <translation>7. Added: min. and max. loads of extension springs.</translation>
    </message>
    <message>
        <source>8.增加了常用单位的转换工具。</source>
        <translation>8. Added: a converter for common units.</translation>
    </message>
    <message>
        <source>帮助系统</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>calculators.short</name>
    <message>
        <source>线径：</source>
        <translation>Wire:</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Len.:</translation>
    </message>
    <message>
        <source>波高：</source>
        <translation>Ht.:</translation>
    </message>
</context>
<context>
    <name>contact</name>
    <message>
        <source>精心设计，用心制造每一只弹簧</source>
        <translation>Every spring made with care</translation>
    </message>
    <message>
        <source>访问作者主页：</source>
        <translation>Author&apos;s website:</translation>
    </message>
    <message>
        <source>请联系作者：</source>
        <translation>Mail the author:</translation>
    </message>
    <message>
        <source>QQ：12345678</source>
        <translation>QQ: 12345678</translation>
    </message>
    <message>
        <source>电话：555-0100</source>
        <translation>Tel: 555-0100</translation>
    </message>
    <message>
        <source>示例市</source>
        <translation>Shili City</translation>
    </message>
</context>
<context>
    <name>designer</name>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>文件超过 1 MiB，不是设计文件</source>
        <translation>the file is over 1 MiB: not a design file</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列不是有效的 UTF-8 文本</source>
        <translation>line %1, column %2: not valid UTF-8 text</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列 JSON 格式有误（%3）</source>
        <translation>line %1, column %2: malformed JSON (%3)</translation>
    </message>
    <message>
        <source>这不是 Kestrum 设计文件</source>
        <translation>it is not a Kestrum design file</translation>
    </message>
    <message>
        <source>文件没有有效的版本号</source>
        <translation>the file has no valid version number</translation>
    </message>
    <message>
        <source>文件版本 %1 比本程序能读的版本 %2 新</source>
        <translation>file version %1 is newer than version %2, the newest this program reads</translation>
    </message>
    <message>
        <source>文件没有注明弹簧种类</source>
        <translation>the file names no spring kind</translation>
    </message>
    <message>
        <source>未知的弹簧种类“%1”</source>
        <translation>unknown spring kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>“%1”应为文本</source>
        <translation>&quot;%1&quot; should be a text</translation>
    </message>
    <message>
        <source>“%1”应为对象</source>
        <translation>&quot;%1&quot; should be an object</translation>
    </message>
    <message>
        <source>“%1”出现了两次</source>
        <translation>&quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>没有输入项“%1”</source>
        <translation>no input &quot;%1&quot; in this kind</translation>
    </message>
    <message>
        <source>无法打开设计文件“%1”：%2</source>
        <translation>Cannot open design file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>静载荷</source>
        <translation>Static load</translation>
    </message>
    <message>
        <source>循环载荷 (10⁷ 次)</source>
        <translation>Cyclic load (10^7 cycles)</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>右旋</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <source>左旋</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <source>疲劳安全系数 n = %1，不小于 1.2</source>
        <translation>Fatigue safety factor n = %1, at least 1.2</translation>
    </message>
    <message>
        <source>疲劳安全系数 n = %1，在 1.0～1.2 之间，余量不足</source>
        <translation>Fatigue safety factor n = %1, between 1.0 and 1.2: little margin</translation>
    </message>
    <message>
        <source>疲劳安全系数 n = %1，小于 1.0，服役中会疲劳断裂</source>
        <translation>Fatigue safety factor n = %1, under 1.0: it will break by fatigue in service</translation>
    </message>
    <message>
        <source>弹簧体在两个工作位置都不受应力，不会疲劳</source>
        <translation>The spring body is unstressed at both working points: no fatigue</translation>
    </message>
    <message>
        <source>铜合金线没有公开的耐久数据，未给出疲劳安全系数</source>
        <translation>No published endurance data for copper alloy wire: no fatigue safety factor given</translation>
    </message>
    <message>
        <source>抗剪强度 Ssu = %1 不大于耐久数据的平均应力 Ssm = %2，超出耐久数据的适用范围，未给出疲劳安全系数</source>
        <translation>Shear strength Ssu = %1 is not above the endurance data&apos;s mean stress Ssm = %2: outside the data&apos;s range, no fatigue safety factor given</translation>
    </message>
    <message>
        <source>；只校核弹簧体，拉簧最常断裂的钩环不在其内</source>
        <translation>; only the body is checked, not the hooks, where extension springs break most often</translation>
    </message>
    <message>
        <source>扭转弹簧没有同等可靠的公开耐久数据，未校核疲劳，静载荷校核须留足余量</source>
        <translation>No published endurance data of the same standing for torsion springs: fatigue not checked, leave ample margin in the static checks</translation>
    </message>
    <message>
        <source>线径 d = %1 mm 大于 1 mm</source>
        <translation>Wire d = %1 mm is over 1 mm</translation>
    </message>
    <message>
        <source>线径 d = %1 mm 不大于 1 mm</source>
        <translation>Wire d = %1 mm is not over 1 mm</translation>
    </message>
    <message>
        <source>旋绕比 C = %1 小于 15</source>
        <translation>index C = %1 is under 15</translation>
    </message>
    <message>
        <source>旋绕比 C = %1 不小于 15</source>
        <translation>index C = %1 is not under 15</translation>
    </message>
    <message>
        <source>自由状态圈间间隙 %1 大于线径</source>
        <translation>the free gap between coils %1 is wider than the wire</translation>
    </message>
    <message>
        <source>自由状态圈间间隙 %1 不大于线径</source>
        <translation>the free gap between coils %1 is not wider than the wire</translation>
    </message>
    <message>
        <source>%1，%2，%3，弹丸能打到簧圈内侧</source>
        <translation>%1, %2, %3: shot reaches the inside of the coils</translation>
    </message>
    <message>
        <source>%1，%2，%3，弹丸难以打到簧圈内侧，喷丸效果没有保证</source>
        <translation>%1, %2, %3: shot can hardly reach the inside of the coils, peening is not assured</translation>
    </message>
    <message>
        <source>固有频率 fe = %1 Hz，为激振频率 %2 Hz 的 %3 倍，不小于 13 倍</source>
        <translation>Natural frequency fe = %1 Hz is %3 times the driving frequency %2 Hz, at least 13 times</translation>
    </message>
    <message>
        <source>固有频率 fe = %1 Hz，为激振频率 %2 Hz 的 %3 倍，小于 13 倍，簧圈可能颤振（共振）</source>
        <translation>Natural frequency fe = %1 Hz is %3 times the driving frequency %2 Hz, under 13 times: the coils may surge (resonance)</translation>
    </message>
    <message>
        <source>应力幅 τa</source>
        <translation>Stress amplitude tau_a</translation>
    </message>
    <message>
        <source>平均应力 τm</source>
        <translation>Mean stress tau_m</translation>
    </message>
    <message>
        <source>抗剪强度 Ssu</source>
        <translation>Shear strength Ssu</translation>
    </message>
    <message>
        <source>耐久应力幅 Ssa</source>
        <translation>Endurance amplitude Ssa</translation>
    </message>
    <message>
        <source>耐久平均应力 Ssm</source>
        <translation>Endurance mean stress Ssm</translation>
    </message>
    <message>
        <source>零平均应力疲劳极限 Sse</source>
        <translation>Fatigue limit at zero mean Sse</translation>
    </message>
    <message>
        <source>疲劳安全系数 n</source>
        <translation>Fatigue safety factor n</translation>
    </message>
    <message>
        <source>固有频率与激振频率之比</source>
        <translation>Natural to driving frequency ratio</translation>
    </message>
    <message>
        <source>疲劳</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>喷丸</source>
        <translation>Peening</translation>
    </message>
    <message>
        <source>共振</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>硬钢线SW-B</source>
        <translation>Hard-drawn steel wire SW-B</translation>
    </message>
    <message>
        <source>硬钢线SW-C</source>
        <translation>Hard-drawn steel wire SW-C</translation>
    </message>
    <message>
        <source>琴钢线SWP-A</source>
        <translation>Music wire SWP-A</translation>
    </message>
    <message>
        <source>琴钢线SWP-B</source>
        <translation>Music wire SWP-B</translation>
    </message>
    <message>
        <source>弹簧钢丝DH</source>
        <translation>Spring steel wire DH</translation>
    </message>
    <message>
        <source>弹簧钢丝SM</source>
        <translation>Spring steel wire SM</translation>
    </message>
    <message>
        <source>不锈钢线SUS304-WPB</source>
        <translation>Stainless wire SUS304-WPB</translation>
    </message>
    <message>
        <source>不锈钢丝1.4310</source>
        <translation>Stainless wire 1.4310</translation>
    </message>
    <message>
        <source>磷青铜线</source>
        <translation>Phosphor bronze wire</translation>
    </message>
    <message>
        <source>铍铜线</source>
        <translation>Beryllium copper wire</translation>
    </message>
    <message>
        <source>未知的输入项 %1</source>
        <translation>unknown input %1</translation>
    </message>
    <message>
        <source>%1重复给出</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1须在 %2～%3%4 之间，收到 %5</source>
        <translation>%1 must be between %2 and %3%4, got %5</translation>
    </message>
    <message>
        <source>%1须不大于 %2%3，收到 %4</source>
        <translation>%1 must be at most %2%3, got %4</translation>
    </message>
    <message>
        <source>%1须不小于 %2%3，收到 %4</source>
        <translation>%1 must be at least %2%3, got %4</translation>
    </message>
    <message>
        <source>%1须为一个十进制数，收到 %2</source>
        <translation>%1 must be one decimal number, got %2</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1须大于 0，收到 %2</source>
        <translation>%1 must be greater than 0, got %2</translation>
    </message>
    <message>
        <source>%1不能为负，收到 %2</source>
        <translation>%1 cannot be negative, got %2</translation>
    </message>
    <message>
        <source>%1须为 0 或 1，收到 %2</source>
        <translation>%1 must be 0 or 1, got %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>未知的%1 %2，可用：%3</source>
        <translation>%1 %2 is unknown; available: %3</translation>
    </message>
    <message>
        <source>旋绕比 C = (De − d)/d = %2 小于 2：%1须不小于线径的 3 倍（%3 mm）</source>
        <translation>Index C = (De - d)/d = %2 is under 2: %1 must be at least 3 times the wire (%3 mm)</translation>
    </message>
    <message>
        <source>载荷曲线</source>
        <translation>Load curve</translation>
    </message>
    <message>
        <source>载荷图</source>
        <translation>Load chart</translation>
    </message>
    <message>
        <source>按这些输入算得的%1超出双精度范围，无法给出</source>
        <translation>%1 worked out from these inputs is beyond double precision and cannot be given</translation>
    </message>
    <message>
        <source>按这些输入算得的%1超出双精度范围，无法给出，请检查%2 = %3</source>
        <translation>%1 worked out from these inputs is beyond double precision and cannot be given; check %2 = %3</translation>
    </message>
    <message>
        <source>并紧磨平</source>
        <translation>Closed, ground</translation>
    </message>
    <message>
        <source>并紧不磨</source>
        <translation>Closed, not ground</translation>
    </message>
    <message>
        <source>不并紧磨平</source>
        <translation>Open, ground</translation>
    </message>
    <message>
        <source>不并紧不磨</source>
        <translation>Open, not ground</translation>
    </message>
    <message>
        <source>两端固定（0.5）</source>
        <translation>Both ends fixed (0.5)</translation>
    </message>
    <message>
        <source>固定–铰支（0.7）</source>
        <translation>Fixed–pinned (0.7)</translation>
    </message>
    <message>
        <source>两端铰支（1）</source>
        <translation>Both ends pinned (1)</translation>
    </message>
    <message>
        <source>固定–自由（2）</source>
        <translation>Fixed–free (2)</translation>
    </message>
    <message>
        <source>材料牌号</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>线径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>线径 d</source>
        <translation>Wire d</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>外径 De</source>
        <translation>Outer diameter De</translation>
    </message>
    <message>
        <source>有效圈数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>有效圈数 n</source>
        <translation>Active coils n</translation>
    </message>
    <message>
        <source>端部型式</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>自由长度</source>
        <translation>Free length</translation>
    </message>
    <message>
        <source>自由长度 L0</source>
        <translation>Free length L0</translation>
    </message>
    <message>
        <source>工作长度 L1</source>
        <translation>Working length L1</translation>
    </message>
    <message>
        <source>工作长度 L2</source>
        <translation>Working length L2</translation>
    </message>
    <message>
        <source>不填同 L1</source>
        <translation>blank: as L1</translation>
    </message>
    <message>
        <source>座端系数</source>
        <translation>Seating coefficient</translation>
    </message>
    <message>
        <source>座端系数 ν</source>
        <translation>Seating coefficient nu</translation>
    </message>
    <message>
        <source>工况</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>喷丸处理</source>
        <translation>Shot peened</translation>
    </message>
    <message>
        <source>激振频率</source>
        <translation>Driving frequency</translation>
    </message>
    <message>
        <source>激振频率 f</source>
        <translation>Driving frequency f</translation>
    </message>
    <message>
        <source>不填不校核共振</source>
        <translation>blank: no resonance check</translation>
    </message>
    <message>
        <source>旋向</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>中径 D</source>
        <translation>Mean diameter D</translation>
    </message>
    <message>
        <source>旋绕比 C</source>
        <translation>Index C</translation>
    </message>
    <message>
        <source>应力修正系数 k</source>
        <translation>Stress correction k</translation>
    </message>
    <message>
        <source>曲度系数 kW</source>
        <translation>Wahl factor kW</translation>
    </message>
    <message>
        <source>刚度 R</source>
        <translation>Rate R</translation>
    </message>
    <message>
        <source>总圈数 nt</source>
        <translation>Total coils nt</translation>
    </message>
    <message>
        <source>压并长度 Lc</source>
        <translation>Solid length Lc</translation>
    </message>
    <message>
        <source>最小间隙和 Sa</source>
        <translation>Sum of minimum gaps Sa</translation>
    </message>
    <message>
        <source>最小工作长度 Ln</source>
        <translation>Minimum working length Ln</translation>
    </message>
    <message>
        <source>压并变形量 sc</source>
        <translation>Deflection to solid sc</translation>
    </message>
    <message>
        <source>变形量 s1</source>
        <translation>Deflection s1</translation>
    </message>
    <message>
        <source>变形量 s2</source>
        <translation>Deflection s2</translation>
    </message>
    <message>
        <source>载荷 F1</source>
        <translation>Load F1</translation>
    </message>
    <message>
        <source>载荷 F2</source>
        <translation>Load F2</translation>
    </message>
    <message>
        <source>最小工作长度载荷 Fn</source>
        <translation>Load at Ln, Fn</translation>
    </message>
    <message>
        <source>压并载荷 Fc</source>
        <translation>Solid load Fc</translation>
    </message>
    <message>
        <source>切应力 τ1</source>
        <translation>Shear stress tau1</translation>
    </message>
    <message>
        <source>切应力 τ2</source>
        <translation>Shear stress tau2</translation>
    </message>
    <message>
        <source>压并切应力 τc</source>
        <translation>Solid shear stress tauc</translation>
    </message>
    <message>
        <source>修正切应力 τk1</source>
        <translation>Corrected shear stress tauk1</translation>
    </message>
    <message>
        <source>修正切应力 τk2</source>
        <translation>Corrected shear stress tauk2</translation>
    </message>
    <message>
        <source>抗拉强度 Rm</source>
        <translation>Tensile strength Rm</translation>
    </message>
    <message>
        <source>许用切应力</source>
        <translation>Allowable shear stress</translation>
    </message>
    <message>
        <source>压并许用切应力</source>
        <translation>Allowable solid shear stress</translation>
    </message>
    <message>
        <source>节距 m</source>
        <translation>Pitch m</translation>
    </message>
    <message>
        <source>压并外径增量 ΔDe</source>
        <translation>OD growth at solid dDe</translation>
    </message>
    <message>
        <source>压并时外径</source>
        <translation>OD at solid</translation>
    </message>
    <message>
        <source>屈曲变形量 sK</source>
        <translation>Buckling deflection sK</translation>
    </message>
    <message>
        <source>固有频率 fe</source>
        <translation>Natural frequency fe</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>公差系数 w</source>
        <translation>Tolerance factor w</translation>
    </message>
    <message>
        <source>载荷公差系数 aF</source>
        <translation>Load tolerance factor aF</translation>
    </message>
    <message>
        <source>圈数系数 kF</source>
        <translation>Coil factor kF</translation>
    </message>
    <message>
        <source>载荷公差 ±AF1</source>
        <translation>Load tolerance ±AF1</translation>
    </message>
    <message>
        <source>载荷公差 ±AF2</source>
        <translation>Load tolerance ±AF2</translation>
    </message>
    <message>
        <source>自由长度公差 ±AL0</source>
        <translation>Free length tolerance ±AL0</translation>
    </message>
    <message>
        <source>直径公差 ±AD</source>
        <translation>Diameter tolerance ±AD</translation>
    </message>
    <message>
        <source>旋绕比</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>压并</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>工作应力</source>
        <translation>Working stress</translation>
    </message>
    <message>
        <source>压并应力</source>
        <translation>Solid stress</translation>
    </message>
    <message>
        <source>屈曲</source>
        <translation>Buckling</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Working range</translation>
    </message>
    <message>
        <source>公差</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>线径范围</source>
        <translation>Wire range</translation>
    </message>
    <message>
        <source>%1须小于自由长度 L0（L0 &gt; L1 ≥ L2）</source>
        <translation>%1 must be less than free length L0 (L0 &gt; L1 ≥ L2)</translation>
    </message>
    <message>
        <source>%1须不大于工作长度 L1（L0 &gt; L1 ≥ L2）</source>
        <translation>%1 must not exceed working length L1 (L0 &gt; L1 ≥ L2)</translation>
    </message>
    <message>
        <source>长度 L</source>
        <translation>Length L</translation>
    </message>
    <message>
        <source>载荷 F</source>
        <translation>Load F</translation>
    </message>
    <message>
        <source>屈曲极限</source>
        <translation>Buckling limit</translation>
    </message>
    <message>
        <source>Ln 以下</source>
        <translation>Below Ln</translation>
    </message>
    <message>
        <source>压缩弹簧</source>
        <translation>Compression spring</translation>
    </message>
    <message>
        <source>压缩</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>自由长度 L0 = %1 不大于并紧长度 Lc = %2，弹簧无法压缩</source>
        <translation>Free length L0 = %1 is not above solid length Lc = %2: the spring cannot be compressed</translation>
    </message>
    <message>
        <source>工作长度 L2 = %1 小于并紧长度 Lc = %2，压不到该长度</source>
        <translation>Working length L2 = %1 is below solid length Lc = %2: it cannot be pressed that far</translation>
    </message>
    <message>
        <source>工作长度 L2 = %1 小于最小工作长度 Ln = %2（并紧长度 %3 加最小间隙 %4），圈间可能接触</source>
        <translation>Working length L2 = %1 is below minimum working length Ln = %2 (solid length %3 plus minimum gaps %4): coils may touch</translation>
    </message>
    <message>
        <source>工作长度 L2 = %1 不小于最小工作长度 Ln = %2（并紧长度 %3 加最小间隙 %4）</source>
        <translation>Working length L2 = %1 is not below minimum working length Ln = %2 (solid length %3 plus minimum gaps %4)</translation>
    </message>
    <message>
        <source>自由长度与中径之比 L0/D = %1，座端系数 ν = %2 时不会失稳</source>
        <translation>Slenderness L0/D = %1: with seating coefficient nu = %2 it does not buckle</translation>
    </message>
    <message>
        <source>最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3</source>
        <translation>Largest deflection s2 = %1 is %3 of buckling deflection sK = %2</translation>
    </message>
    <message>
        <source>最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3，接近失稳</source>
        <translation>Largest deflection s2 = %1 is %3 of buckling deflection sK = %2, close to buckling</translation>
    </message>
    <message>
        <source>最大变形量 s2 = %1，为失稳临界变形量 sK = %2 的 %3，会失稳，需加导杆或导套</source>
        <translation>Largest deflection s2 = %1 is %3 of buckling deflection sK = %2: it buckles, guide it on a rod or in a sleeve</translation>
    </message>
    <message>
        <source>并紧变形量 sc = %1，自由长度不大于并紧长度，没有可用的工作范围</source>
        <translation>Deflection to solid sc = %1: free length not above solid length, no working range</translation>
    </message>
    <message>
        <source>变形量 s1 = %1、s2 = %2，为并紧变形量 sc = %3 的 %4、%5，在 20%～80% 的线性范围内</source>
        <translation>Deflections s1 = %1 and s2 = %2 are %4 and %5 of deflection to solid sc = %3, within the linear range 20%–80%</translation>
    </message>
    <message>
        <source>变形量 s1 = %1、s2 = %2，为并紧变形量 sc = %3 的 %4、%5，超出 20%～80% 的线性范围</source>
        <translation>Deflections s1 = %1 and s2 = %2 are %4 and %5 of deflection to solid sc = %3, outside the linear range 20%–80%</translation>
    </message>
    <message>
        <source>EN 15800 2 级公差：F1 ±%1，F2 ±%2，自由长度 ±%3，外径 ±%4</source>
        <translation>EN 15800 grade 2 tolerances: F1 ±%1, F2 ±%2, free length ±%3, outer diameter ±%4</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>旋绕比 C = %1 不在 4～20 内</source>
        <translation>index C = %1 not within 4–20</translation>
    </message>
    <message>
        <source>有效圈数 n = %1 小于 2</source>
        <translation>active coils n = %1 under 2</translation>
    </message>
    <message>
        <source>线径 d = %1 mm 不在 0.07～16 mm 内</source>
        <translation>wire d = %1 mm not within 0.07–16 mm</translation>
    </message>
    <message>
        <source>中径 D = %1 不在 0.63～200 mm 内</source>
        <translation>mean diameter D = %1 not within 0.63–200 mm</translation>
    </message>
    <message>
        <source>自由长度 L0 = %1 大于 630 mm</source>
        <translation>free length L0 = %1 over 630 mm</translation>
    </message>
    <message>
        <source>%1，超出 EN 15800 的适用范围，未给出公差</source>
        <translation>Outside the scope of EN 15800 (%1): no tolerances given</translation>
    </message>
    <message>
        <source>大端外径</source>
        <translation>Large-end OD</translation>
    </message>
    <message>
        <source>大端外径 De1</source>
        <translation>Large-end OD De1</translation>
    </message>
    <message>
        <source>小端外径</source>
        <translation>Small-end OD</translation>
    </message>
    <message>
        <source>小端外径 De2</source>
        <translation>Small-end OD De2</translation>
    </message>
    <message>
        <source>并紧长度</source>
        <translation>Solid length</translation>
    </message>
    <message>
        <source>并紧长度 Lc</source>
        <translation>Solid length Lc</translation>
    </message>
    <message>
        <source>不填按圈径计算</source>
        <translation>blank: from the coils</translation>
    </message>
    <message>
        <source>大端中径 D1</source>
        <translation>Large-end mean diameter D1</translation>
    </message>
    <message>
        <source>小端中径 D2</source>
        <translation>Small-end mean diameter D2</translation>
    </message>
    <message>
        <source>大端旋绕比 C1</source>
        <translation>Large-end index C1</translation>
    </message>
    <message>
        <source>小端旋绕比 C2</source>
        <translation>Small-end index C2</translation>
    </message>
    <message>
        <source>大端应力修正系数 k1</source>
        <translation>Large-end stress correction k1</translation>
    </message>
    <message>
        <source>小端应力修正系数 k2</source>
        <translation>Small-end stress correction k2</translation>
    </message>
    <message>
        <source>初始刚度 R0</source>
        <translation>Initial rate R0</translation>
    </message>
    <message>
        <source>相邻圈径向错开 δ</source>
        <translation>Radial step between coils delta</translation>
    </message>
    <message>
        <source>每圈间隙 a</source>
        <translation>Gap per coil a</translation>
    </message>
    <message>
        <source>首圈贴合载荷 Fb</source>
        <translation>Load at first coil bottoming Fb</translation>
    </message>
    <message>
        <source>首圈贴合变形量 sb</source>
        <translation>Deflection at first coil bottoming sb</translation>
    </message>
    <message>
        <source>L2 处刚度 R2</source>
        <translation>Rate at L2, R2</translation>
    </message>
    <message>
        <source>自由圈最大中径 Dx2</source>
        <translation>Largest free coil mean diameter Dx2</translation>
    </message>
    <message>
        <source>自由圈数 n2</source>
        <translation>Free coils n2</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>（图纸给定）</source>
        <translation> (as drawn)</translation>
    </message>
    <message>
        <source>（相邻两圈错开 δ = %1 叠放）</source>
        <translation> (coils stacked, offset delta = %1)</translation>
    </message>
    <message>
        <source>（相邻两圈错开 δ = %1，不小于线径，各圈相互套入）</source>
        <translation> (offset delta = %1, not less than the wire: coils nest into each other)</translation>
    </message>
    <message>
        <source>自由长度 L0 = %1 不大于并紧长度 Lc = %2%3，弹簧无法压缩</source>
        <translation>Free length L0 = %1 is not above solid length Lc = %2%3: the spring cannot be compressed</translation>
    </message>
    <message>
        <source>工作长度 L2 = %1 小于并紧长度 Lc = %2%3，压不到该长度</source>
        <translation>Working length L2 = %1 is below solid length Lc = %2%3: it cannot be pressed that far</translation>
    </message>
    <message>
        <source>工作长度 L2 = %1 不小于并紧长度 Lc = %2%3</source>
        <translation>Working length L2 = %1 is not below solid length Lc = %2%3</translation>
    </message>
    <message>
        <source>%1须小于大端外径 De1 = %2 mm，收到 %3 mm</source>
        <translation>%1 must be less than large-end OD De1 = %2 mm, got %3 mm</translation>
    </message>
    <message>
        <source>小端旋绕比 C2 = (De2 − d)/d = %2 小于 2：%1须不小于线径的 3 倍（%3 mm）</source>
        <translation>Small-end index C2 = (De2 - d)/d = %2 is under 2: %1 must be at least 3 times the wire (%3 mm)</translation>
    </message>
    <message>
        <source>%1须大于并紧长度 Lc = %2（图纸给定）：弹簧未受载即已并紧</source>
        <translation>%1 must be greater than solid length Lc = %2 (as drawn): the spring is solid before any load</translation>
    </message>
    <message>
        <source>%1须大于并紧长度 Lc = %2：弹簧未受载即已并紧</source>
        <translation>%1 must be greater than solid length Lc = %2: the spring is solid before any load</translation>
    </message>
    <message>
        <source>塔形弹簧</source>
        <translation>Conical spring</translation>
    </message>
    <message>
        <source>塔形</source>
        <translation>Conical</translation>
    </message>
    <message>
        <source>按等节距模型计算</source>
        <translation>Worked out by the constant-pitch model</translation>
    </message>
    <message>
        <source>圈数</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>圈数 n</source>
        <translation>Coils n</translation>
    </message>
    <message>
        <source>自由长度 L0（钩内）</source>
        <translation>Free length L0 (inside hooks)</translation>
    </message>
    <message>
        <source>初拉力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>初拉力 Fi</source>
        <translation>Initial tension Fi</translation>
    </message>
    <message>
        <source>不填取推荐范围中值</source>
        <translation>blank: middle of preferred range</translation>
    </message>
    <message>
        <source>拉伸长度 L1</source>
        <translation>Extended length L1</translation>
    </message>
    <message>
        <source>拉伸长度 L2</source>
        <translation>Extended length L2</translation>
    </message>
    <message>
        <source>初拉应力下限</source>
        <translation>Initial stress, lower limit</translation>
    </message>
    <message>
        <source>初拉应力上限</source>
        <translation>Initial stress, upper limit</translation>
    </message>
    <message>
        <source>初拉应力 τi</source>
        <translation>Initial stress tau_i</translation>
    </message>
    <message>
        <source>拉伸量 s1</source>
        <translation>Extension s1</translation>
    </message>
    <message>
        <source>拉伸量 s2</source>
        <translation>Extension s2</translation>
    </message>
    <message>
        <source>修正切应力 τ1</source>
        <translation>Corrected shear stress tau1</translation>
    </message>
    <message>
        <source>修正切应力 τ2</source>
        <translation>Corrected shear stress tau2</translation>
    </message>
    <message>
        <source>钩环弯曲系数 KA</source>
        <translation>Hook bending factor KA</translation>
    </message>
    <message>
        <source>钩环弯曲应力 σA2</source>
        <translation>Hook bending stress sigmaA2</translation>
    </message>
    <message>
        <source>钩环扭转系数 KB</source>
        <translation>Hook torsion factor KB</translation>
    </message>
    <message>
        <source>钩环扭转应力 τB2</source>
        <translation>Hook torsion stress tauB2</translation>
    </message>
    <message>
        <source>钩环许用弯曲应力</source>
        <translation>Allowable hook bending stress</translation>
    </message>
    <message>
        <source>钩环许用切应力</source>
        <translation>Allowable hook shear stress</translation>
    </message>
    <message>
        <source>弹簧体长度</source>
        <translation>Body length</translation>
    </message>
    <message>
        <source>载荷</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>钩环弯曲</source>
        <translation>Hook bending</translation>
    </message>
    <message>
        <source>钩环扭转</source>
        <translation>Hook torsion</translation>
    </message>
    <message>
        <source>初拉力 Fi = %1，初应力 τi = %2；旋绕比 C = %3 大于 25，没有推荐的初应力范围，难以卷制</source>
        <translation>Initial tension Fi = %1, initial stress tau_i = %2; index C = %3 is over 25: no preferred initial stress range, hard to wind</translation>
    </message>
    <message>
        <source>初拉力 Fi = %1，初应力 τi = %2，在推荐范围 %3～%4 之内</source>
        <translation>Initial tension Fi = %1, initial stress tau_i = %2, within the preferred range %3–%4</translation>
    </message>
    <message>
        <source>初拉力 Fi = %1，初应力 τi = %2，低于推荐范围 %3～%4，难以卷制</source>
        <translation>Initial tension Fi = %1, initial stress tau_i = %2, below the preferred range %3–%4: hard to wind</translation>
    </message>
    <message>
        <source>初拉力 Fi = %1，初应力 τi = %2，高于推荐范围 %3～%4，难以卷制</source>
        <translation>Initial tension Fi = %1, initial stress tau_i = %2, above the preferred range %3–%4: hard to wind</translation>
    </message>
    <message>
        <source>F1 = %1 大于初拉力 Fi = %2</source>
        <translation>F1 = %1 is above initial tension Fi = %2</translation>
    </message>
    <message>
        <source>F1 = %1 不大于初拉力 Fi = %2，弹簧在 L1 处尚未拉开</source>
        <translation>F1 = %1 is not above initial tension Fi = %2: the coils have not yet opened at L1</translation>
    </message>
    <message>
        <source>钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3</source>
        <translation>Hook bending stress sigmaA = %1 is %3 of the allowable bending stress %2</translation>
    </message>
    <message>
        <source>钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3，接近上限</source>
        <translation>Hook bending stress sigmaA = %1 is %3 of the allowable bending stress %2, close to the limit</translation>
    </message>
    <message>
        <source>钩环弯曲应力 σA = %1，为许用弯曲应力 %2 的 %3，钩环会断裂或变形</source>
        <translation>Hook bending stress sigmaA = %1 is %3 of the allowable bending stress %2: the hook will break or deform</translation>
    </message>
    <message>
        <source>钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3</source>
        <translation>Hook torsion stress tauB = %1 is %3 of the allowable torsion stress %2</translation>
    </message>
    <message>
        <source>钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3，接近上限</source>
        <translation>Hook torsion stress tauB = %1 is %3 of the allowable torsion stress %2, close to the limit</translation>
    </message>
    <message>
        <source>钩环扭转应力 τB = %1，为许用扭转应力 %2 的 %3，钩环根部会断裂或变形</source>
        <translation>Hook torsion stress tauB = %1 is %3 of the allowable torsion stress %2: the hook will break or deform at its root</translation>
    </message>
    <message>
        <source>拉伸弹簧为密绕，弹丸打不到簧圈内侧，不能喷丸处理</source>
        <translation>An extension spring is close-wound: shot cannot reach inside the coils, so it cannot be peened</translation>
    </message>
    <message>
        <source>%1须不小于自由长度 L0（L0 ≤ L1 ≤ L2）</source>
        <translation>%1 must be at least free length L0 (L0 ≤ L1 ≤ L2)</translation>
    </message>
    <message>
        <source>%1须不小于拉伸长度 L1（L0 ≤ L1 ≤ L2）</source>
        <translation>%1 must be at least extended length L1 (L0 ≤ L1 ≤ L2)</translation>
    </message>
    <message>
        <source>拉伸弹簧</source>
        <translation>Extension spring</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>扭转角 θ1</source>
        <translation>Angle theta1</translation>
    </message>
    <message>
        <source>扭转角 θ2</source>
        <translation>Angle theta2</translation>
    </message>
    <message>
        <source>不填同 θ1</source>
        <translation>blank: as theta1</translation>
    </message>
    <message>
        <source>芯轴直径</source>
        <translation>Arbor diameter</translation>
    </message>
    <message>
        <source>无芯轴可不填</source>
        <translation>blank: no arbor</translation>
    </message>
    <message>
        <source>曲度系数 Ki</source>
        <translation>Curvature factor Ki</translation>
    </message>
    <message>
        <source>扭转刚度 kt</source>
        <translation>Torsional rate kt</translation>
    </message>
    <message>
        <source>扭矩 M1</source>
        <translation>Torque M1</translation>
    </message>
    <message>
        <source>扭矩 M2</source>
        <translation>Torque M2</translation>
    </message>
    <message>
        <source>弯曲应力 σ1</source>
        <translation>Bending stress sigma1</translation>
    </message>
    <message>
        <source>弯曲应力 σ2</source>
        <translation>Bending stress sigma2</translation>
    </message>
    <message>
        <source>许用弯曲应力</source>
        <translation>Allowable bending stress</translation>
    </message>
    <message>
        <source>扭转后中径 D2</source>
        <translation>Mean diameter wound up D2</translation>
    </message>
    <message>
        <source>扭转后内径 Di2</source>
        <translation>Inner diameter wound up Di2</translation>
    </message>
    <message>
        <source>扭转后体长</source>
        <translation>Body length wound up</translation>
    </message>
    <message>
        <source>芯轴</source>
        <translation>Arbor</translation>
    </message>
    <message>
        <source>工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3</source>
        <translation>Working bending stress sigma2 = %1 is %3 of the allowable bending stress %2</translation>
    </message>
    <message>
        <source>工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3，接近上限</source>
        <translation>Working bending stress sigma2 = %1 is %3 of the allowable bending stress %2, close to the limit</translation>
    </message>
    <message>
        <source>工作弯曲应力 σ2 = %1，为许用弯曲应力 %2 的 %3，超过许用应力</source>
        <translation>Working bending stress sigma2 = %1 is %3 of the allowable bending stress %2: over the allowable stress</translation>
    </message>
    <message>
        <source>扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，不小于 1.1 倍</source>
        <translation>Inner diameter wound up Di2 = %1 is %3 times the arbor diameter %2, at least 1.1 times</translation>
    </message>
    <message>
        <source>扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，小于 1.1 倍，间隙偏小</source>
        <translation>Inner diameter wound up Di2 = %1 is %3 times the arbor diameter %2, under 1.1 times: little clearance</translation>
    </message>
    <message>
        <source>扭转后内径 Di2 = %1，为芯轴直径 %2 的 %3 倍，弹簧会抱紧芯轴</source>
        <translation>Inner diameter wound up Di2 = %1 is %3 times the arbor diameter %2: the spring will grip the arbor</translation>
    </message>
    <message>
        <source>%1须不小于扭转角 θ1（0 &lt; θ1 ≤ θ2）</source>
        <translation>%1 must be at least angle theta1 (0 &lt; theta1 ≤ theta2)</translation>
    </message>
    <message>
        <source>扭转角 θ</source>
        <translation>Angle theta</translation>
    </message>
    <message>
        <source>扭矩 M</source>
        <translation>Torque M</translation>
    </message>
    <message>
        <source>超过许用应力</source>
        <translation>Over allowable stress</translation>
    </message>
    <message>
        <source>许用应力</source>
        <translation>Allowable stress</translation>
    </message>
    <message>
        <source>扭转弹簧</source>
        <translation>Torsion spring</translation>
    </message>
    <message>
        <source>扭转</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>最大外径</source>
        <translation>Max. outer diameter</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>最小内径</source>
        <translation>Min. inner diameter</translation>
    </message>
    <message>
        <source>最大自由长度</source>
        <translation>Max. free length</translation>
    </message>
    <message>
        <source>载荷容差</source>
        <translation>Load tolerance</translation>
    </message>
    <message>
        <source>不填为 0.05</source>
        <translation>blank: 0.05</translation>
    </message>
    <message>
        <source>没有旋绕比在 4～15 之间且满足最大外径、最小内径的标准线径和外径</source>
        <translation>No standard wire and outer diameter with index 4–15 fit the maximum outer and minimum inner diameters</translation>
    </message>
    <message>
        <source>%1校核</source>
        <translation>%1 check</translation>
    </message>
    <message>
        <source>设计范围（圈数不超过 10000，自由长度在 0～100000 mm 内）</source>
        <translation>Design range (at most 10000 coils, free length 0–100000 mm)</translation>
    </message>
    <message>
        <source>所有 %1 个候选设计都未满足%2</source>
        <translation>All %1 candidates failed: %2</translation>
    </message>
    <message>
        <source>未满足%1的候选设计最多（%2 / %3）</source>
        <translation>Most candidates failed: %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>%1须大于载荷 F1（F2 &gt; F1 &gt; 0）</source>
        <translation>%1 must be greater than load F1 (F2 &gt; F1 &gt; 0)</translation>
    </message>
    <message>
        <source>%1须小于工作长度 L1（L1 &gt; L2）</source>
        <translation>%1 must be less than working length L1 (L1 &gt; L2)</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>%1 = %2，在 4～15 之间</source>
        <translation>%1 = %2, within 4–15</translation>
    </message>
    <message>
        <source>%1 = %2，在 3～4 之间，小于 4，难以卷制</source>
        <translation>%1 = %2, between 3 and 4: under 4, hard to wind</translation>
    </message>
    <message>
        <source>%1 = %2，在 15～25 之间，大于 15，尺寸难以控制</source>
        <translation>%1 = %2, between 15 and 25: over 15, dimensions hard to hold</translation>
    </message>
    <message>
        <source>%1 = %2，小于 3，无法正常卷制</source>
        <translation>%1 = %2, under 3: cannot be wound properly</translation>
    </message>
    <message>
        <source>%1 = %2，大于 25，尺寸无法控制</source>
        <translation>%1 = %2, over 25: dimensions cannot be held</translation>
    </message>
    <message>
        <source>线径 d = %1 mm 在%2 的线径范围 %3～%4 mm 之内，最小抗拉强度 Rm = %5</source>
        <translation>Wire d = %1 mm is within the range %3–%4 mm of %2, minimum tensile strength Rm = %5</translation>
    </message>
    <message>
        <source>线径 d = %1 mm 超出%2 的线径范围 %3～%4 mm，最小抗拉强度 Rm = %5 为外推值</source>
        <translation>Wire d = %1 mm is outside the range %3–%4 mm of %2, minimum tensile strength Rm = %5 is extrapolated</translation>
    </message>
    <message>
        <source>工作应力 %1，为许用应力 %2 的 %3</source>
        <translation>Working stress %1 is %3 of the allowable stress %2</translation>
    </message>
    <message>
        <source>工作应力 %1，为许用应力 %2 的 %3，接近上限</source>
        <translation>Working stress %1 is %3 of the allowable stress %2, close to the limit</translation>
    </message>
    <message>
        <source>工作应力 %1，为许用应力 %2 的 %3，超过许用应力</source>
        <translation>Working stress %1 is %3 of the allowable stress %2: over the allowable stress</translation>
    </message>
    <message>
        <source>并紧应力 %1，为并紧许用应力 %2 的 %3</source>
        <translation>Solid stress %1 is %3 of the allowable solid stress %2</translation>
    </message>
    <message>
        <source>并紧应力 %1，为并紧许用应力 %2 的 %3，接近上限</source>
        <translation>Solid stress %1 is %3 of the allowable solid stress %2, close to the limit</translation>
    </message>
    <message>
        <source>并紧应力 %1，为并紧许用应力 %2 的 %3，压并时会产生永久变形</source>
        <translation>Solid stress %1 is %3 of the allowable solid stress %2: pressed solid, it takes a permanent set</translation>
    </message>
    <message>
        <source>校核中的数值</source>
        <translation>A figure in the checks</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>图号/品名</source>
        <translation>Part No.</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>制图</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Kestrum 弹簧设计校核</source>
        <translation>Kestrum spring designer</translation>
    </message>
    <message>
        <source>技术要求</source>
        <translation>Technical requirements</translation>
    </message>
    <message>
        <source>%1. %2：%3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>旋向</source>
        <translation>Coiling</translation>
    </message>
    <message>
        <source>左旋</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <source>右旋</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <source>展开长度</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>圈数</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>有效圈数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>总圈数</source>
        <translation>Total coils</translation>
    </message>
    <message>
        <source>（中径 D = %1 mm，不计端圈磨削）</source>
        <translation>(mean diameter D = %1 mm, before grinding)</translation>
    </message>
    <message>
        <source>端部</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>并紧磨平</source>
        <translation>Closed and ground</translation>
    </message>
    <message>
        <source>（两端各按一整圈圆钩计）</source>
        <translation>(a full round loop at each end)</translation>
    </message>
    <message>
        <source>初拉力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>（只含弹簧体，两腿长度另加）</source>
        <translation>(body only; add the legs)</translation>
    </message>
    <message>
        <source>自由角</source>
        <translation>Free angle</translation>
    </message>
    <message>
        <source>%1°（由圈数小数部分）</source>
        <translation>%1° (from the part coil)</translation>
    </message>
    <message>
        <source>精度等级</source>
        <translation>Tolerance grade</translation>
    </message>
    <message>
        <source>EN 15800 2级</source>
        <translation>EN 15800 grade 2</translation>
    </message>
    <message>
        <source>（±AL0 = %1 mm，±AD = %2 mm）</source>
        <translation>(±AL0 = %1 mm, ±AD = %2 mm)</translation>
    </message>
    <message>
        <source>（超出其适用范围，公差另定）</source>
        <translation>(outside its range: tolerances by agreement)</translation>
    </message>
    <message>
        <source>热处理</source>
        <translation>Heat treatment</translation>
    </message>
    <message>
        <source>表面处理</source>
        <translation>Surface finish</translation>
    </message>
    <message>
        <source>硬度</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>弹簧零件图</source>
        <translation>Spring drawing</translation>
    </message>
</context>
<context>
    <name>kestrum::MainWindow</name>
    <message>
        <source>重量计算</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>一般弹簧</source>
        <translation>Round-Wire Spring</translation>
    </message>
    <message>
        <source>中空圆料</source>
        <translation>Hollow Round Stock</translation>
    </message>
    <message>
        <source>蛇形弹簧</source>
        <translation>Serpentine Spring</translation>
    </message>
    <message>
        <source>发条蜗卷</source>
        <translation>Clock Spring</translation>
    </message>
    <message>
        <source>模具弹簧</source>
        <translation>Die Spring</translation>
    </message>
    <message>
        <source>弹簧报价</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>弹簧设计</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>压力弹簧</source>
        <translation>Compression Spring</translation>
    </message>
    <message>
        <source>塔形弹簧计算</source>
        <translation>Conical Spring</translation>
    </message>
    <message>
        <source>拉力弹簧</source>
        <translation>Extension Spring</translation>
    </message>
    <message>
        <source>扭力弹簧</source>
        <translation>Torsion Spring</translation>
    </message>
    <message>
        <source>设计校核…</source>
        <translation>Design Check...</translation>
    </message>
    <message>
        <source>反求设计…</source>
        <translation>Backwards Search...</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>圆柱截面弹簧重量计算</source>
        <translation>Weight of a round-wire spring</translation>
    </message>
    <message>
        <source>欢迎使用Kestrum弹簧软件！</source>
        <translation>Welcome to Kestrum spring software!</translation>
    </message>
    <message>
        <source>当前时间为：</source>
        <translation>Current time: </translation>
    </message>
    <message>
        <source>无法启动计算器程序！</source>
        <translation>Cannot start the calculator program!</translation>
    </message>
</context>
<context>
    <name>kestrum::MaterialBox</name>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::DesignSession</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>导出载荷曲线图片…</source>
        <translation>Export Load Chart Picture...</translation>
    </message>
    <message>
        <source>导出零件图…</source>
        <translation>Export Part Drawing...</translation>
    </message>
    <message>
        <source>零件图打印预览…</source>
        <translation>Part Drawing Print Preview...</translation>
    </message>
    <message>
        <source>计算重量…</source>
        <translation>Weight...</translation>
    </message>
    <message>
        <source>报价…</source>
        <translation>Quotation...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>Copy Results</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>设计校核说明</source>
        <translation>Design Check Guide</translation>
    </message>
    <message>
        <source>弹簧设计校核</source>
        <translation>Spring Designer</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>未命名的设计</source>
        <translation>the untitled design</translation>
    </message>
    <message>
        <source>“%1”有未保存的修改，是否保存？</source>
        <translation>&quot;%1&quot; has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>弹簧设计 (*.kestrum);;所有文件 (*)</source>
        <translation>Spring designs (*.kestrum);;All files (*)</translation>
    </message>
    <message>
        <source>弹簧设计</source>
        <translation>Spring design</translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>弹簧设计 (*.kestrum)</source>
        <translation>Spring designs (*.kestrum)</translation>
    </message>
    <message>
        <source>尚未计算，没有结果可复制。</source>
        <translation>Nothing calculated yet: there are no results to copy.</translation>
    </message>
    <message>
        <source>上次弹簧设计校核未正常关闭，留有一份未保存的设计。是否恢复？</source>
        <translation>The spring designer did not close normally last time and left an unsaved design. Restore it?</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>不恢复</source>
        <translation>Don&apos;t Restore</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>图号/品名：</source>
        <translation>Part No./name:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remarks:</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::DesignerWindow</name>
    <message>
        <source>弹簧设计校核</source>
        <translation>Spring Designer</translation>
    </message>
    <message>
        <source>导出载荷曲线图片…</source>
        <translation>Export Load Chart Picture...</translation>
    </message>
    <message>
        <source>尚未计算，没有载荷曲线可导出。</source>
        <translation>Nothing calculated yet: there is no load chart to export.</translation>
    </message>
    <message>
        <source>载荷曲线</source>
        <translation>Load chart</translation>
    </message>
    <message>
        <source>导出载荷曲线图片</source>
        <translation>Export Load Chart Picture</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>导出 Goodman 图图片…</source>
        <translation>Export Goodman Diagram Picture...</translation>
    </message>
    <message>
        <source>尚未按循环载荷计算，没有 Goodman 图可导出。</source>
        <translation>Not calculated for a cyclic load: there is no Goodman diagram to export.</translation>
    </message>
    <message>
        <source>Goodman 图</source>
        <translation>Goodman diagram</translation>
    </message>
    <message>
        <source>导出 Goodman 图图片</source>
        <translation>Export Goodman Diagram Picture</translation>
    </message>
    <message>
        <source>计算重量…</source>
        <translation>Weight...</translation>
    </message>
    <message>
        <source>报价…</source>
        <translation>Quotation...</translation>
    </message>
    <message>
        <source>尚未计算：请先按“计算”，再计算重量或报价。</source>
        <translation>Nothing calculated yet: press &quot;Calculate&quot; before the weight or a quotation.</translation>
    </message>
    <message>
        <source>无法打开计算窗口。</source>
        <translation>Cannot open the calculator window.</translation>
    </message>
    <message>
        <source>由反求设计载入：线径 %1 mm，外径 %2 mm，有效圈数 %3。</source>
        <translation>Loaded from the design search: wire diameter %1 mm, OD %2 mm, active coils %3.</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::KindPage</name>
    <message>
        <source>请输入参数后按“计算”（回车）。</source>
        <translation>Enter the data, then press &quot;Calculate&quot; (Enter).</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>载荷曲线</source>
        <translation>Load chart</translation>
    </message>
    <message>
        <source>Goodman 图</source>
        <translation>Goodman diagram</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>校核项目</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>输入有误，未计算：%1</source>
        <translation>Wrong input, nothing calculated: %1</translation>
    </message>
    <message>
        <source>请输入自由长度 L0</source>
        <translation>Enter the free length L0</translation>
    </message>
    <message>
        <source>请输入自由长度 L0 后按“计算”。</source>
        <translation>Enter the free length L0, then press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>请选择材料牌号并输入自由长度 L0 后按“计算”。</source>
        <translation>Choose a grade and enter the free length L0, then press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>请选择材料牌号后按“计算”。</source>
        <translation>Choose a grade, then press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>尚未计算：请输入参数后按“计算”。</source>
        <translation>Nothing calculated yet: enter the data, then press &quot;Calculate&quot;.</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::PartDrawingActions</name>
    <message>
        <source>导出零件图…</source>
        <translation>Export Part Drawing...</translation>
    </message>
    <message>
        <source>零件图打印预览…</source>
        <translation>Part Drawing Print Preview...</translation>
    </message>
    <message>
        <source>尚未计算，没有零件图可导出。</source>
        <translation>Nothing calculated yet: there is no part drawing to export.</translation>
    </message>
    <message>
        <source>这种弹簧没有零件图。</source>
        <translation>There is no part drawing for this kind of spring.</translation>
    </message>
    <message>
        <source>导出零件图</source>
        <translation>Export Part Drawing</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;DXF 文件 (*.dxf);;SVG 图片 (*.svg)</source>
        <translation>PDF files (*.pdf);;DXF files (*.dxf);;SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>零件图只能导出为 PDF、DXF 或 SVG 文件：%1</source>
        <translation>A part drawing is exported only as a PDF, DXF or SVG file: %1</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>无法打开打印预览。</source>
        <translation>Cannot open the print preview.</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::SearchPage</name>
    <message>
        <source>列出数目：</source>
        <translation>List:</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>输入两个载荷及其工作长度，按“搜索”（回车）列出满足要求的标准线径设计：全部通过的在前，需注意的在后，各自最轻的在前。</source>
        <translation>Enter two loads and their working lengths, then press &quot;Search&quot; (Enter) to list the standard-wire designs that meet them: those passing everything first, then those with a warning, each lightest first.</translation>
    </message>
    <message>
        <source>只显示全部通过</source>
        <translation>Passing only</translation>
    </message>
    <message>
        <source>双击一行，载入压缩页校核</source>
        <translation>Double-click a row to check it on the compression tab</translation>
    </message>
    <message>
        <source>输入有误，未搜索：%1</source>
        <translation>Wrong input, no search: %1</translation>
    </message>
    <message>
        <source>没有满足要求的设计：%1</source>
        <translation>No design meets the requirements: %1</translation>
    </message>
    <message>
        <source>满足要求的设计 %1 个（候选 %2 个），列出 %3 个：全部通过的在前，各自最轻的在前。</source>
        <translation>%1 designs meet the requirements (of %2 tried), %3 listed: those passing everything first, each lightest first.</translation>
    </message>
    <message>
        <source>双击一行载入压缩页校核。</source>
        <translation> Double-click a row to check it on the compression tab.</translation>
    </message>
    <message>
        <source>线径 d
(mm)</source>
        <translation>Wire d
(mm)</translation>
    </message>
    <message>
        <source>外径 De
(mm)</source>
        <translation>OD De
(mm)</translation>
    </message>
    <message>
        <source>有效圈数
n</source>
        <translation>Active
coils n</translation>
    </message>
    <message>
        <source>自由长度
L0 (mm)</source>
        <translation>Free length
L0 (mm)</translation>
    </message>
    <message>
        <source>载荷 F1
(N)</source>
        <translation>Load F1
(N)</translation>
    </message>
    <message>
        <source>载荷 F2
(N)</source>
        <translation>Load F2
(N)</translation>
    </message>
    <message>
        <source>质量
(g)</source>
        <translation>Mass
(g)</translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>弹簧设计校核</source>
        <translation>Spring Designer</translation>
    </message>
    <message>
        <source>反求设计</source>
        <translation>Design search</translation>
    </message>
    <message>
        <source>压缩弹簧</source>
        <translation>Compression spring</translation>
    </message>
    <message>
        <source>设计要求</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>尚未搜索：输入要求后按“搜索”，再打印。</source>
        <translation>No search yet: enter the requirements, press &quot;Search&quot;, then print.</translation>
    </message>
    <message>
        <source>满足要求的设计</source>
        <translation>Designs meeting the requirements</translation>
    </message>
</context>
<context>
    <name>materials</name>
    <message>
        <source>纯铜线CU</source>
        <translation>Copper CU</translation>
    </message>
    <message>
        <source>碳钢线SWC</source>
        <translation>Carbon SWC</translation>
    </message>
    <message>
        <source>琴钢线SWP</source>
        <translation>Music wire SWP</translation>
    </message>
    <message>
        <source>不锈钢线SUS304</source>
        <translation>Stainl. SUS304</translation>
    </message>
    <message>
        <source>铁线SUM</source>
        <translation>Iron SUM</translation>
    </message>
    <message>
        <source>铝线AL</source>
        <translation>Aluminium AL</translation>
    </message>
    <message>
        <source>普通钢线SWC、SWP</source>
        <translation>Steel SWC, SWP</translation>
    </message>
    <message>
        <source>不锈钢SUS631</source>
        <translation>Stainless SUS631</translation>
    </message>
    <message>
        <source>SUS302、304、316</source>
        <translation>SUS302, 304, 316</translation>
    </message>
    <message>
        <source>铍铜线</source>
        <translation>Beryllium copper</translation>
    </message>
    <message>
        <source>磷青铜线</source>
        <translation>Phosphor bronze</translation>
    </message>
    <message>
        <source>白、黄、铝青铜线</source>
        <translation>Brass, bronzes</translation>
    </message>
    <message>
        <source>磷青铜、黄铜线</source>
        <translation>P-bronze, brass</translation>
    </message>
    <message>
        <source>白铜、铝青铜线</source>
        <translation>Cu-Ni, Al bronze</translation>
    </message>
</context>
</TS>
