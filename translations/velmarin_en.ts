<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>AtomsModel</name>
    <message>
        <source>元素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子数比</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonModel</name>
    <message>
        <source>材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過率 exp(−μx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の厚さ (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の厚さ (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下側</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上側</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吸収端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IonModel</name>
    <message>
        <source>運動エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子的阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核的阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA 飛程 (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>射影飛程 (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>迂回係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA 飛程 (cm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoppingModel</name>
    <message>
        <source>運動エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>衝突阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA 飛程 (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射収率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度効果補正 δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA 飛程 (cm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::Design</name>
    <message>
        <source>物質の分類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射線計測，被ばく評価に関係する各種物質の組成・密度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組 成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密 度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質の名称等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素&#x3000;重量比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ出典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体組織・臓器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファントム物質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その他，測定関連物質など</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::attenuation_window</name>
    <message>
        <source>   μ = %1 cm⁻¹   平均自由行程 = %2 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数(&amp;1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較と遮蔽(&amp;2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::attenuation_window::AttenuationPlot</name>
    <message>
        <source>光子エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::attenuation_window::AttenuationWindow</name>
    <message>
        <source>CSV で保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー格子の減弱係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーの単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このエネルギーでの値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 662</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー(&amp;E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料が選ばれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この材料の減弱係数は出せません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典: NIST SRD 126 Table 4「%1」(組成が Table 2 と同じため公表値をそのまま示します)。格子点の間は混合則 (mixture rule) です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典: NIST SRD 126 Table 3 (Z = %1、元素そのものの公表値)。格子点の間は両対数補間です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典: 混合則 (mixture rule)。NIST SRD 126 Table 3 の元素の値を質量分率で重み付けして足したものです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 g/cm³: μ = (μ/ρ)·ρ、平均自由行程 = 1/μ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度がないため μ と平均自由行程は出せません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーを入れると、その値での μ/ρ、μen/ρ、μ、平均自由行程を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (例: 662、0.662 MeV、1,25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は吸収端 %2 です。
下側: %3
上側: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光子の減弱係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示している物質がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数を CSV で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 減弱係数.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::attenuation_window::ComparisonPanel</name>
    <message>
        <source>水 (液体)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乾燥空気</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料を追加(&amp;A)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルから…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較を CSV で保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較する材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準の材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子密度と Z/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過のエネルギー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の透過率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さの単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過の注意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過率と価層</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>係数(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準との比(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準(&amp;B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過のエネルギーの単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線源から…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光子のエネルギーの出典: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 662; 1173.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー(&amp;N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さ(&amp;T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の透過率(&amp;G):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーの誤り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さの誤り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の透過率の誤り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線源の光子エネルギー: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透過 (ナロービーム)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較する材料を追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料を検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前の一部 (例: PMMA、骨、concrete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加できる材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較する材料のファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (表示中)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 色 %2、%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、電子密度 (%1 に対する比) = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の透過率: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めない欄があるため保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーを入れるか線源を選ぶと、各材料の透過率、半価層 (HVL)、1/10 価層 (TVL) を示します。表はいま %1 の格子点の値です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組み込みの組成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の格子点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光子の減弱係数の比較と遮蔽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較する材料がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めない欄があります。欄の下の説明に従って直してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較を CSV で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数の比較.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::attenuation_window::ComparisonPlot</name>
    <message>
        <source>比較のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光子エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一点鎖線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二点鎖線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2: 色 %3、%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1) / (%1)基準: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::command_line</name>
    <message>
        <source>velmarin: cannot open display %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作業フォルダ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (基準: %1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: 注: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the data files whose names contain TEXT, one per line: category, path, first name. Exit status 0 if any, 1 if none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the compositions of the data files FILE... to standard output as FORMAT (below) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: number the materials from N (m N, mat[N], material_id=N ...) instead of 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the photon attenuation coefficients (NIST SRD 126, mixture rule) of the data file FILE as tab-separated text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the electron stopping powers, CSDA range, radiation yield and density-effect delta (NIST ESTAR, SRD 124, or its method) of the data file FILE as tab-separated text; --energy=T (MeV unless it ends in keV, 10 keV to 1 GeV) for one kinetic energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --electrons: the mean excitation energy I in eV (or ending in keV), 10 eV to 2 keV, for a file that gives none (it replaces the file&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Export formats: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages are in the locale&apos;s codeset; data output is UTF-8.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--energy is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first-number needs --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--energy needs --attenuation FILE or --electrons FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mean-excitation needs --electrons FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs --attenuation FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ratio-to and --thickness go alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export, --attenuation, --electrons, --find and --version go alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown export format &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first-number: &apos;%1&apos; is not a whole number from 1 to 99999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first-number: the last material would be past 99999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--attenuation needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--electrons needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--electrons takes one data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--find needs a text to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: 実行時エラー &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: unknown export format &apos;%1&apos;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --export needs a data file
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: 注: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 文字目: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タブ (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: この名前のファイルは書けません (UTF-8 でない名前)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: 注: %1 %2 行目 %3 文字目の %4 は %5 として書きます (コードページ 932)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注記</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: もうあります。置き換えるには --force を付けてください
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: 書けません: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: 注: 理想混合の密度は %1 g/cm3 です (--density=ideal で使えます)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --electrons: 電子の阻止能の計算には密度が要ります (--density=D)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: 注: 密度がないので μ と平均自由行程は空欄です (--density=D)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --export=%1: %2 の物質定義には密度が要ります (--density=D)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of FILE: the material of chemical formula TEXT (&quot;NaI&quot;, &quot;Ca5(PO4)3OH&quot;, &quot;CaSO4*2H2O&quot;, &quot;Lu1.8Y0.2SiO5&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of FILE: a mixture, parts separated by &apos;,&apos;, each PART[@DENSITY]:AMOUNT with PART a formula, an element or a data file (&quot;CH2:95,B:5&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --mix: the amounts are parts by mass (the default), by volume or by amount of substance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of FILE: mass fractions typed in (&quot;H:0.111898,O:0.888102&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The density of that material in g/cm3; &quot;ideal&quot; takes the ideal-mixture value of a mixture whose parts all have one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of that material (default: the formula).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write that material as a data file OUT (code page 932, CR LF) the viewer reads, whole or not at all; an existing file only with --force (through a symbolic link, the file it leads to). A character device or FIFO (/dev/stdout) is written into; a folder is refused. Characters code page 932 holds only as others (〜 as ～) are named on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --data-file: replace OUT if it is an existing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: write error: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the air-kerma and exposure rates of a point source behind slab layers (point kernel: XCOM attenuation, ANSI/ANS-6.4.3 GP buildup), one row per photon line and a total, with and without buildup, as tab-separated text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: a nuclide (Cs-137, Co-60, F-18 ...) or E:YIELD pairs (MeV, or ending in keV; photons per decay), separated by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: the activity with its unit: Bq, kBq, MBq, GBq, TBq, Ci, mCi, uCi (1GBq, 10mCi, 3e10Bq).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: from the source to the point, in mm, cm or m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: a slab of the data file FILE, THICKNESS in mm, cm or m; may be given several times, source side first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: the buildup factors of the data file FILE, or of a material of the GP table (lead, iron, water, concrete, air ...); the last layer&apos;s if not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --shield: also print the thickness of the last layer that brings the rate to RATE (uGy/h, mGy/h or mR/h).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --attenuation: add XCOM&apos;s cross sections by process (coherent, incoherent, photoelectric, pair production in the nuclear and electron fields, totals with and without coherent; cm2/g) after the columns of each row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
A point source behind shielding:
  --shield --source=Cs-137 --activity=1GBq --distance=1m
      --layer=&quot;Data-3/19_元素 082 鉛 Pb.txt:5cm&quot; --target=2.5uGy/h
  --shield --source=0.662:0.851,1.25:2 --activity=10mCi --distance=30cm
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs --shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--processes needs --attenuation FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--processes and --ratio-to go alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shield goes alone with its values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --shield には %1 が要ります
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --layer: 「%1」は FILE:THICKNESS （例: 鉛.txt:5cm）ではありません
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --target には --layer が要ります
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（ビルドアップは %1 番目の層の材質）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP 係数の表の %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目の層（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># velmarin --shield: 点線源の空気カーマ率（点減衰核法、XCOM の干渉性散乱なしの減衰、ANSI/ANS-6.4.3-1991 の GP ビルドアップ係数、SRD 126 の乾燥空気の μen/ρ）
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># 線源: %1、放射能 %2、距離 %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># 層 %1: %2: %3、%4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># ビルドアップ: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目の層がなくても目標の線量率以下です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: --buildup には --layer が要ります
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --attenuation: only the row(s) at photon energy E, in MeV unless it ends in keV; may be given several times. With --electrons: the one kinetic energy E. With --protons or --alphas: the one kinetic energy, and the beam&apos;s with --thickness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --attenuation: print each material&apos;s mu/rho and mu_en/rho divided by those of the data file FILE (water, air ...). With --protons or --alphas: add the ratio of the linear stopping powers to those of FILE, one of the 74 materials (water for the RSP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --attenuation: add the narrow-beam transmission through X (cm, mm or g/cm2; cm if no unit) and the half- and tenth-value layers. With --protons or --alphas and --energy=T: the water-equivalent thickness of a slab X thick for a beam of energy T (CSDA ranges).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: velmarin [OPTION]
       velmarin --export=FORMAT [--first-number=N] FILE...
       velmarin --attenuation FILE... [--energy=E]...
           [--ratio-to=FILE] [--thickness=X[cm|mm|g/cm2]]
       velmarin --electrons FILE [--energy=T] [--mean-excitation=EV]
       velmarin (--protons | --alphas) FILE [--energy=T]
           [--ratio-to=FILE | --thickness=X[cm|mm|g/cm2]]
       velmarin --shield --source=LIST --activity=A --distance=D
           [--layer=FILE:THICKNESS]... [--buildup=FILE] [--target=RATE]
       velmarin --attenuation FILE... --processes [--energy=E]...
       velmarin --find=TEXT
       velmarin (--export=FORMAT | --attenuation | --electrons |
                 --protons | --alphas | --data-file=OUT)
                (--formula=TEXT | --mix=PARTS | --fractions=PAIRS)
                [--density=D] [--name=NAME] [the command&apos;s options]
Shows the compositions and densities of the data files in the
folders Data-1, Data-2 and Data-3 of the working directory.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
A material of your own takes the place of FILE, with the command&apos;s options:
  --formula=Lu1.8Y0.2SiO5 --density=7.1
  --mix=&quot;Data-2/03_ポリエチレン PE.txt:95,B:5&quot;   (parts by mass)
  --mix=&quot;H2O@1.0:70,C2H5OH@0.789:30&quot; --mix-by=volume --density=ideal
  --mix=&quot;Ar:90,CH4:10&quot; --mix-by=mol
  --fractions=&quot;H:0.111898,O:0.888102&quot; --density=1
  --attenuation --formula=Pb --density=11.35 --thickness=5mm
  --protons --fractions=&quot;H:0.111894,O:0.888106&quot; --density=1 --energy=100
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: 注: 阻止能比は %1 (%2) に対する線阻止能 (全阻止能 × 密度) の比です
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--protons and --alphas go alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 does not go with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--thickness with %1 needs --energy=T, the beam&apos;s energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ratio-to needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmarin: %1: 陽子・ヘリウムイオンの表は組成と密度で選びます。密度が要ります (--density=D)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the proton stopping powers (electronic, nuclear, total), CSDA and projected ranges and detour factor of NIST PSTAR (SRD 124) for the data file FILE as tab-separated text: one of PSTAR&apos;s 74 materials (its composition and density), else refused; --energy=T (MeV unless it ends in keV, 1 keV to 10 GeV) for one kinetic energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same for helium ions (alpha particles) from NIST ASTAR: T is the whole ion&apos;s kinetic energy, 1 keV to 1 GeV.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::data_window_parts</name>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::electrons_window</name>
    <message>
        <source>CSDA 飛程 %1 g/cm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能 (MeV cm²/g): 衝突 %1   放射 %2   全 %3
%4   放射収率 %5   密度効果補正 δ = %6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::electrons_window::ElectronsWindow</name>
    <message>
        <source>CSV で保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子の阻止能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能と CSDA 飛程のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAR の 81 エネルギーの値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均励起エネルギー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーの単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このエネルギーでの値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均励起エネルギー I (eV)(&amp;I):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>運動エネルギー(&amp;E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料が選ばれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この材料は ESTAR (NIST SRD 124) の物質ではなく、ファイルに平均励起エネルギー I の行 (I = … eV) もありません。推定値で済ませず、使う I を下に入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この I では計算できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I は ICRU 37 などの文献値か、材料の出典の値を使ってください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均励起エネルギー I が決まると、このエネルギーでの値を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この材料の電子の阻止能は出せません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典: %1。平均励起エネルギー %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、密度 %1 g/cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに I がないため、入れた値で計算しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>運動エネルギーを入れると、その値での阻止能、CSDA 飛程、放射収率、密度効果補正を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (例: 1000、1 MeV、0,5 MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示している物質がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子の阻止能を CSV で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 電子の阻止能.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能と飛程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粒子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能比の基準物質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板の厚さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水等価厚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陽子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α粒子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粒子(&amp;P):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能比の基準物質(&amp;R):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 10 (cm)、5 mm、2 g/cm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公開されている表のエネルギーの値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>運動エネルギーを入れると、その値での電子的・核的阻止能、CSDA 飛程と射影飛程を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (例: 100、100 MeV、0,5 MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV: 阻止能 (MeV cm²/g): 電子的 %2   核的 %3   全 %4
CSDA 飛程 %5 g/cm² = %6 cm   射影飛程 %7 g/cm²   迂回係数 %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (上の欄が空か表の外のため既定値)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板の厚さを入れると、上の運動エネルギーのビームについて水等価厚を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水等価厚にはビームのエネルギーが要ります。上の運動エネルギーの欄に入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIST が公開している表の値そのもの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陽子の阻止能と飛程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α粒子の阻止能と飛程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陽子の阻止能と飛程を CSV で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α粒子の阻止能と飛程を CSV で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 陽子の阻止能と飛程.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> α粒子の阻止能と飛程.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板の厚さ(&amp;T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出典: %1、密度 %3 g/cm³。表は NIST が公開している値そのもの (%2 エネルギー)、その間は NIST と同じ ln–ln 3 次スプライン補間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能比 %1: %2 MeV%3 の線阻止能 (全阻止能 × 密度) %4 MeV/cm ÷ 基準物質 (%5) の %6 MeV/cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水等価厚 %1 g/cm² = 水 %2 cm (板 %3 cm = %4 g/cm²、ビーム %5 MeV → 出口 %6 MeV)
この物質の CSDA 飛程 %7 g/cm² = %8 cm、水の CSDA 飛程 %9 g/cm²</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::electrons_window::StoppingPlot</name>
    <message>
        <source>電子の運動エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能 (MeV cm²/g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA 飛程 (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>衝突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = %1 MeV   衝突 %2   放射 %3   全 %4 MeV cm²/g   CSDA 飛程 %5 g/cm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陽子の運動エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α粒子 (ヘリウムイオン) の運動エネルギー (MeV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飛程 (g/cm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>射影</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = %1 MeV   電子的 %2   核的 %3   全 %4 MeV cm²/g   CSDA 飛程 %5 g/cm²</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::file_dialogs</name>
    <message>
        <source>実行時エラー &apos;%1&apos;:

%2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の形で保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::main_window::FindField</name>
    <message>
        <source>検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残り %1 件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み中（残り %1 件）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 件中 %2 件目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::main_window::Form1</name>
    <message>
        <source>ファイル一覧のメニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較に追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルの材料を減弱係数の比較に加えます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>犬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質の組成と密度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のデータファイル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::main_window::PanelMenu</name>
    <message>
        <source>組成表のメニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の表をパネルのとおりテキストでコピーします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表計算ソフト用にコピー (TSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素、原子番号、重量比、原子数比の表をタブ区切りでコピーします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質定義をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の物質定義としてコピーします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の形でファイルに保存します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCNP、PHITS、OpenMC の物質定義に付ける材料番号を選びます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の物質の減弱係数を別のウィンドウで表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この組成から物質を作る…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の組成と密度から始めて、自分の物質を作ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料番号: %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次にコピー・保存する物質定義の材料番号 (1〜%1):
MCNP の m、PHITS の mat[ ]、OpenMC の material_id になり、1 つ使うごとに 1 増えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の形で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻止能と飛程…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の物質の電子 (ESTAR)、陽子・α粒子 (PSTAR・ASTAR) の阻止能と飛程を別のウィンドウで表示します</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::main_window::ShownMaterial</name>
    <message>
        <source>ファイルが表示されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成表として読めません: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::material_window::MaterialWindow</name>
    <message>
        <source>例: Lu1.8Y0.2SiO5、CaSO4·2H2O、Ca5(PO4)3OH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: Data-2/03_ポリエチレン PE.txt:95, B:5 (成分:量、体積比では 成分@密度:量)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: H:0.111898, O:0.888102</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理想混合値を使う</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSV をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質定義をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルとして保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>減弱係数…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電子の阻止能…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質を作る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>化学式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>質量比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体積比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質量比 (mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例: 7.1 (なくても可)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なければ化学式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作り方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合の比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成の入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英語名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力の誤り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>できた物質の表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原子数比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作り方(&amp;M):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合の比(&amp;B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成(&amp;C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度(&amp;D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英語名(&amp;E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の %2 文字目: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理想混合値 %1 を使う</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理想混合値を使うには、どの成分にも密度が要ります: 組成の %1 文字目の「%2」にはありません (「%2@密度:量」と書けます)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⟨Z/A⟩: 標準原子量のない元素があり計算できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
電子密度: 密度がないと計算できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
電子密度 = %1 /cm³
原子密度 = %2 /(barn·cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
密度は理想混合の計算値 (1/ρ = Σ wᵢ/ρᵢ) です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度が要ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルには密度が要ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質ができていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タブ (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注記 %1 行目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の %2 文字目: %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイル (コードページ 932) では、次の文字が別の文字になります。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルとして保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

このまま保存しますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイル (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::reading_errors</name>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デバイス I/O エラーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パス/ファイル アクセス エラーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不明なエラーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダで、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パイプ（FIFO）で、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字デバイスで、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロック デバイスで、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソケットで、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルでないもので、通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::saving</name>
    <message>
        <source>書き込んだ %1 バイトのうち %2 バイトしかファイルにありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルでも、文字デバイスや FIFO でもないので、保存しません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmarin::wording</name>
    <message>
        <source>XCOM のデータのない元素を含みます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使えない質量分率があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成が使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の元素は XCOM の表にありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の質量分率 %2 が負です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正の質量分率がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は XCOM の表の範囲（%2 MeV 以上）より低いエネルギーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は XCOM の表の範囲（%2 MeV 以下）より高いエネルギーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光子の断面積が求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は GP ビルドアップ係数の範囲（%2 MeV 以上）より低いエネルギーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は GP ビルドアップ係数の範囲（%2 MeV 以下）より高いエネルギーです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深さ %1 が負です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV でこの物質の非干渉性散乱の割合 %2 が表の最も軽い元素の値 %3 を上回り、等価原子番号が求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV でこの物質の非干渉性散乱の割合 %2 が表の最も重い元素の値 %3 を下回り、等価原子番号が求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の元素は XCOM のデータがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の質量分率 %2 は使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビルドアップ係数が求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線源の光子がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV は空気の μen/ρ の表（SRD 126、1 keV〜20 MeV）の範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV の放出率 %2 は使えません（0 以上の数）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射能 %1 Bq は使えません（0 以上の数）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距離 %1 cm は使えません（正の数）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目の層の厚さ %2 cm は使えません（0 以上の数）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層の厚さの合計 %1 cm が線源からの距離 %2 cm を超えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目の層の平均自由行程が求められません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目の層はありません（層は %2 つです）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目標の線量率 %1 µGy/h は使えません（正の数）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>層で距離いっぱいまで埋めても目標の %1 µGy/h に届きません（%2 µGy/h）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空気カーマ率が求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力が %1 文字あります。%2 文字までにしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は数値として読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に単位がありません（%2 のどれか）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位「%1」は使えません（%2 のどれか）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線源の %1 番目の項目が空です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>核種「%1」は光子の表にありません（%2）。エネルギー:放出率 でも指定できます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」のエネルギー「%2」は数値として読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の放出率「%2」は数値として読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力が読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 mfp を超える深さのビルドアップ係数は外挿です（Harima の方法）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 mfp を超える深さでは 80 mfp のビルドアップ係数を用いています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K 吸収端のすぐ上のエネルギーで、GP 近似式の表との偏差が 5 % を超えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP 近似式の表との偏差が 5 % を超える行を用いています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 keV の行を写した仮の係数を用いています（Pb、U の 30 keV 未満）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K 吸収端と表の行の間のエネルギーで、その側の端の係数を延ばしています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表にない物質のため、等価原子番号で 2 つの元素の係数を補間しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等価原子番号を挟む元素の組が複数あり（K 吸収端の近く）、質量平均の原子番号に近い組を用いています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5 mfp より浅く、GP 近似式の当てはめのない深さです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビルドアップ係数が求められないため B = 1 としています（過小評価）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材質の異なる層のビルドアップ係数を 1 つの材質で求めています（重い材質の後ろに軽い材質があると過大評価）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放射能 %1 Bq、距離 %2 cm では線量率が数値で表せる範囲を超えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の元素には NIST SRD 126 の表がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素記号 %1 の元素には NIST SRD 126 の表がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>質量分率が負か数ではありません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>質量分率が正の元素がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は正の厚さではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は透過率として使えません。0 より大きく 1 (100 %) より小さい値にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIST SRD 126 Table 3 (補間)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合則 (mixture rule)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (混合則では %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 には値がありません。NIST SRD 126 の表は 1 keV から 20 MeV までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合則による μen/ρ は物質自身の放射損失 (制動放射など) を考えに入れないため、軽い物質で最大 1 % 程度、重い物質では数 MeV 以上で数 % 誤差があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度がないため、厚さは g/cm² でしか扱えません。cm や mm の厚さの透過率と、cm での半価層・1/10 価層は求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狭いビーム（ナロービーム）、ビルドアップなし、散乱線を含まない値です。実際の遮蔽にはビルドアップ係数が必要です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は原子番号ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAR には Z = %1 の元素のデータがありません (Z = 1 から 100 まで)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の重量比 %2 は 0 以上の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z = %1 の元素が二度あります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比が正の元素がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比の和が %1 で、1 ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 は正の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均励起エネルギー %1 eV は正の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均励起エネルギー I が要ります: ESTAR の物質ではなく、ICRU 37 の加算則に使う原子の I の表 (出典を示せるもの) も組み込まれていません。I (eV) とその出典を与えてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度効果の模型に解がありません: I = %1 eV、この密度と組成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV で阻止能が正になりません (I の値は正しいですか)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV には値がありません。ESTAR は 10 keV から 1 GeV までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は正の平均励起エネルギーではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は平均励起エネルギーとしてありえません (%2 eV から %3 eV まで)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成と密度が ESTAR の %1 と同じため、ESTAR の値になるようその I (%2 eV) を使います (%3 の %4 eV ではなく)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成と密度は ESTAR の %1 と同じですが、I が違うため (%2 eV、ESTAR は %3 eV) ESTAR の方法で計算しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAR の物質ではありません: 与えられた組成、密度、I に ESTAR の方法と原子データを当てはめた値です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比の和が %1 のため、和で割って使っています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どの元素も単体では導体です (合金か金属間化合物): ESTAR の方法はその電子をすべて束縛電子として扱うため、他のデータベースとは 1 % 程度まで違うことがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAR の方法 (ESTAR&apos;s method)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 には値がありません。ESTAR の表は 10 keV から 1 GeV (1000 MeV) までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は平均励起エネルギーとしてありえないため使いません (%2 eV から %3 eV まで)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAR の物質ではなく、平均励起エネルギー I の行 (I = … eV) もないため計算できません。I (eV) を与えてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I = %1 eV（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この組成と密度 (%1 g/cm3) の物質には陽子・ヘリウムイオンの値がありません。表があるのは PSTAR・ASTAR (NIST SRD 124) の 74 物質だけで、元素の質量分率と密度がその記録と同じものに限ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エネルギーが数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV には値がありません。表は %2 MeV からです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MeV には値がありません。表は %2 MeV までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cm は正の厚さではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビームは板 (%1 g/cm2) を抜けられません。このエネルギーの CSDA 飛程は %2 g/cm2 です。水等価厚は飛程より薄い板にだけあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この物質には陽子・ヘリウムイオンの表がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このエネルギーには値がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正の厚さではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビームは板を抜けられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表のある 74 物質: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ベリリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホウ素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>炭素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窒素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酸素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フッ素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネオン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ナトリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マグネシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アルミニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケイ素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硫黄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塩素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アルゴン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カルシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スカンジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バナジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マンガン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鉄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コバルト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ニッケル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亜鉛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ガリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲルマニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヒ素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セレン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>臭素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリプトン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルビジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストロンチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イットリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ジルコニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ニオブ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モリブデン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テクネチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルテニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パラジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カドミウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アンチモン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テルル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヨウ素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キセノン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プラセオジム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネオジム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロメチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サマリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ユウロピウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ガドリニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テルビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ジスプロシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホルミウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エルビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イッテルビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルテチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハフニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タンタル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タングステン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オスミウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イリジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水銀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鉛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビスマス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポロニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アスタチン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラドン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フランシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラジウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクチニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロトアクチニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウラン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネプツニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プルトニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アメリシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キュリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バークリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カリホルニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アインスタイニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フェルミウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メンデレビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ノーベリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ローレンシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラザホージウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドブニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シーボーギウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボーリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハッシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイトネリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダームスタチウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レントゲニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コペルニシウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ニホニウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレロビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モスコビウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リバモリウム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テネシン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オガネソン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@密度:量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力が長すぎます。%1 文字までにしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数が書かれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は数ではありません（小数点は一つだけ、桁区切りは使えません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」のコンマが桁区切りか小数点か決められません。%2 か %3 と書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は正のエネルギーではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>化学式が空です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に対応する開き括弧がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>化学式が数で始まっています。数は元素記号か括弧の後に書きます（水和物の数は「·」の後）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の前に化学式がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の後に化学式がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」が閉じていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) には標準原子量がないので、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」（%2 文字目）を「%3」で閉じています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>括弧の中が空です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 を掛けると原子の数が 1e300 を超え、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 を掛けると原子の数が 1e-300 を下回り、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) の原子の数が 1e300 を超え、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。%2 (%3) のことですか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。%2%3 (%4と%5) のことですか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。元素記号は大文字で始まります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。元素記号は大文字で始まります。%2 (%3) のことですか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。元素記号は大文字で始まります。%2%3 (%4と%5) のことですか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という元素記号はありません。元素記号は大文字で始まります。%2 (%3) か %4%5 (%6と%7) のことですか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繰り返しの数「%1」は書けません。重量比は繰り返し単位と同じなので、単位だけを書いてください（(C2H4)n なら C2H4）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 は正の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 は正の数ではありません。小数点は「.」で書いてください（%2 なら %3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数「%1」の小数点の後に数字がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 は 1e-300 より小さく、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個数 %1 は 1e300 より大きく、重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電荷「%1」は書けません。電荷のない化学式にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数「%1」の前に元素記号か括弧がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「,」は化学式に使えない文字です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「,」は化学式に使えない文字です。小数点は「.」で書いてください（%1 なら %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>化学式の途中で改行しています。化学式は一行に書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「�」は化学式に使えない文字です（UTF-8 として読めないバイトです）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は化学式に使えない文字です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「.」は小数点として読めません。水和物なら「%1」と書いてください（水和物の点は「·」か「*」です）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「.」は小数点とも水和物の点とも読めます。水和物なら「%1」、小数の個数なら「%2」と書いてください（水和物の点は「·」か「*」です）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「,」は区切りで、小数点には使えません。小数点は「.」で書いてください（%1 なら %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に「:量」がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に「:重量比」がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「:」の前に何もありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「:」の後に量がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「:」の後に重量比がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量 %1 は正の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質量比の混合では、どの成分も化学式でなければなりません（「%1」はデータファイルです）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」: 実行時エラー &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は組成として読めません: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体積比の混合では、どの成分にも密度が要ります。「%1」のように書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の重量比が 0.0000005 より小さく、小数 6 桁では 0 になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成分が空です（「,」が続いているか、端にあります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「@」の前に成分がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混合する成分がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量 %1 が大きすぎて、重量比を計算できません（質量が倍精度の範囲 1.8e308 を超えます）。量を小さくしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量 %1 が小さすぎて、重量比を計算できません（質量が倍精度で 0 になります）。量を大きくしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量から重量比を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素と重量比の組がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組が空です（「,」が続いているか、端にあります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は元素記号ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の重量比「%2」は数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の重量比 %2 は 0 より大きく 1 以下の数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素 %1 が二度あります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量比の和が %1 で、1 との差が 1e-4 を超えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物質量比の混合には理想混合の密度がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理想混合の密度には、どの成分にも密度が要ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 g/cm³ は 100 g/cm³ を超えています。最も密な元素オスミウムでも 22.59 g/cm³ です（kg/m³ の値ではありませんか）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 g/cm³ は 1e-30 g/cm³ より小さく、銀河間空間の希薄な気体（1 m³ に水素原子 1 個、約 1.7e-30 g/cm³）よりも薄い値です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の重量比 %2 は組成の欄に収まりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 は密度の欄に収まりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルには密度が要ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コードページ 932 への変換が使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」はコードページ 932 (Shift_JIS) で書けない文字です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組成の欄の「%1」は「元素記号 重量比」の形ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度の欄の「%1」は数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度が二つあります（%1 と %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度 %1 から求めた電子密度・原子密度が有限の正の数になりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長すぎる行か多すぎる行があり、全体を読めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目から先は、%2 行を超えるため読んでいません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目から先は、%2 文字を超えるため読んでいません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目が長すぎるため、その途中から先を読んでいません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
