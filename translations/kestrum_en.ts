<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation type="unfinished">Mat&apos;l:</translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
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
    <name>kestrum::MaterialBox</name>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui</name>
    <message>
        <source>材料“%1”没有对应的钢丝牌号，请选择材料牌号。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小外径大于大外径，已将较大者作为大端外径 De1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由塔形弹簧窗口带入线径、大小外径、有效圈数、自由高度（L0）和荷重高（L1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished">Calc</translation>
    </message>
    <message>
        <source>重量计算的材料中没有与“%1”相当的，未计算：请选择材料后按“=”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由压力弹簧窗口带入（压缩量1 = %1 mm，压缩量2 = %2 mm）：输入自由长度 L0 后，L1 = L0 − 压缩量1，L2 = L0 − 压缩量2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未给出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力 Fi = 初拉力Po %1 gf。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力取推荐范围中值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由扭力弹簧窗口带入线径、外径、圈数和扭转角。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核此弹簧…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算后再校核：请先按“%1”算出结果。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计校核说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每项校核给出三种结论之一：通过（绿）、注意（黄）、不合格（红），并用一句话写出所依据的数值。应力类校核取利用率 u = 应力/许用应力：u ≤ 0.9 通过，0.9 &lt; u ≤ 1.0 注意，u &gt; 1.0 不合格。所有数值按名义尺寸计算，单位为 mm、N、MPa；选择循环载荷时另作疲劳校核。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反求设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给出两个载荷 F1、F2 及其工作长度 L1、L2，逐一试算标准线径和以 0.1 mm 递增的外径（旋绕比 4～15，并受最大外径、最小内径限制）。每种组合按所需刚度 (F2 − F1)/(L1 − L2) 求有效圈数，取到 1/4 圈，再由 L0 = L1 + F1/R 得自由长度；自由长度超限、F2 偏差超过容差 （默认 5%）或任何一项校核不合格的设计都被舍去。列表中全部通过的设计在前，有“注意”项的在后，各自最轻的在前；“提示”列写出需注意的校核项目，勾选“只显示全部通过”只列前者。双击一行即载入压缩页校核（自由长度取到 0.01 mm），Ctrl+P 打印列表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均应力 τm（MPa）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应力幅 τa（MPa）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不安全区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodman 线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>耐久点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无耐久数据，不画 Goodman 线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作点（%1, %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：通过（%2 项校核全部通过）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：注意（%2 项需注意，其余通过）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：不合格（%2 项不合格）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：不合格（%2 项不合格，%3 项需注意）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（未给出）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::DesignSession</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出载荷曲线图片…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出零件图…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零件图打印预览…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算重量…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计校核说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计校核</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未命名的设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”有未保存的修改，是否保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计 (*.kestrum);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计 (*.kestrum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算，没有结果可复制。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次弹簧设计校核未正常关闭，留有一份未保存的设计。是否恢复？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不恢复</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::DesignerWindow</name>
    <message>
        <source>弹簧设计校核</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出载荷曲线图片…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算，没有载荷曲线可导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>载荷曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出载荷曲线图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出 Goodman 图图片…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未按循环载荷计算，没有 Goodman 图可导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodman 图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出 Goodman 图图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算重量…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报价…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算：请先按“计算”，再计算重量或报价。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开计算窗口。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>由反求设计载入：线径 %1 mm，外径 %2 mm，有效圈数 %3。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::KindPage</name>
    <message>
        <source>请输入参数后按“计算”（回车）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished">Calc</translation>
    </message>
    <message>
        <source>载荷曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodman 图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入有误，未计算：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入自由长度 L0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入自由长度 L0 后按“计算”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择材料牌号并输入自由长度 L0 后按“计算”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择材料牌号后按“计算”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算：请输入参数后按“计算”。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::PartDrawingActions</name>
    <message>
        <source>导出零件图…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零件图打印预览…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未计算，没有零件图可导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这种弹簧没有零件图。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧零件图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出零件图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;DXF 文件 (*.dxf);;SVG 图片 (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零件图只能导出为 PDF、DXF 或 SVG 文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开打印预览。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrum::designer_ui::SearchPage</name>
    <message>
        <source>列出数目：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入两个载荷及其工作长度，按“搜索”（回车）列出满足要求的标准线径设计：全部通过的在前，需注意的在后，各自最轻的在前。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示全部通过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击一行，载入压缩页校核</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入有误，未搜索：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有满足要求的设计：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>满足要求的设计 %1 个（候选 %2 个），列出 %3 个：全部通过的在前，各自最轻的在前。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击一行载入压缩页校核。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线径 d
(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外径 De
(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效圈数
n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自由长度
L0 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>载荷 F1
(N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>载荷 F2
(N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质量
(g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计校核</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反求设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压缩弹簧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计要求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未搜索：输入要求后按“搜索”，再打印。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>满足要求的设计</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>sheet</name>
    <message>
        <source>输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹簧设计校核 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核计算单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校核&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;Goodman 图（应力幅–平均应力）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
