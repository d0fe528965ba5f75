<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <source>Kestrum弹簧设计计算软件V2007</source>
        <translation>Kestrum Spring Design Software V2007</translation>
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
    <name>SheetText</name>
    <message>
        <source>数量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料</source>
        <translation type="unfinished">Material</translation>
    </message>
    <message>
        <source>材料：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished">Value</translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished">Results</translation>
    </message>
    <message>
        <source>尚未计算：结果栏为空。输入参数后按“%1”，再打印计算单。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户：</source>
        <translation type="unfinished">Customer:</translation>
    </message>
    <message>
        <source>品名/图号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>订货</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合计：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（单价未计算）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价依据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算价格：价格栏为空。输入各项成本后按“%1”，再打印报价单。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价人（签字）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户确认（签字）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印计算单…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开打印预览：程序目录中缺少打印模块 kestrum_print。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation type="unfinished">Export PDF...</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished">Cannot write the file %1: %2</translation>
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
    <name>kestrum::designer_ui::DesignSession</name>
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
</TS>
