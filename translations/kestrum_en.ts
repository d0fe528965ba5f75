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
        <translation>Not calculated yet: the results are empty. Enter the inputs, press "%1", then print the sheet.</translation>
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
        <translation>Not priced yet: the price is empty. Enter the costs, press "%1", then print the quotation.</translation>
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
        <translation>Cannot open the print preview: the print module kestrum_print is missing from the program's folder.</translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>calculators</name>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
