<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>PartCountRow</name>
    <message>
        <source>应用%1</source>
        <translation>Apply %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PartGridPanel</name>
    <message>
        <source>随机数维数参数</source>
        <translation>Dimension parameters</translation>
    </message>
    <message>
        <source>随机数组参数</source>
        <translation>Group parameters</translation>
    </message>
    <message>
        <source>当前维的的固定值</source>
        <translation>Fixed value of the current dimension</translation>
    </message>
    <message>
        <source>当前组的的固定值</source>
        <translation>Fixed value of the current group</translation>
    </message>
    <message>
        <source>在这里输入当前维的固定值。</source>
        <translation>Enter the fixed value of the current dimension here.</translation>
    </message>
    <message>
        <source>在这里输入当前组的固定值。</source>
        <translation>Enter the fixed value of the current group here.</translation>
    </message>
</context>
<context>
    <name>PartGridView</name>
    <message>
        <source>范围类型</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>列举类型</source>
        <translation>List</translation>
    </message>
    <message>
        <source>密码类型</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>固定值</source>
        <translation>Fixed value</translation>
    </message>
    <message>
        <source>允许</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>不允许</source>
        <translation>Not allowed</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件地址</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>GridModeWidgets</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>是否换行记录？</source>
        <translation>One result per line?</translation>
    </message>
</context>
<context>
    <name>InputLimit</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ListWindowLogic</name>
    <message>
        <source>多行</source>
        <translation>Multi-line</translation>
    </message>
</context>
<context>
    <name>ModeHigh</name>
    <message>
        <source>在这里输入要排除随机数的范围，最小值和最大值用空格隔开</source>
        <translation>Enter the range to exclude here: minimum and maximum separated by a space</translation>
    </message>
    <message>
        <source>在这里输入要排除随机数的列举集合，各随机数之间用空格隔开</source>
        <translation>Enter the values to exclude here, separated by spaces</translation>
    </message>
    <message>
        <source>在这里输入要排除的随机数</source>
        <translation>Enter the value to exclude here</translation>
    </message>
    <message>
        <source>本功能仅限于在排除类型为列举范围内时使用！</source>
        <translation>This option is only available when the exclusion type is &quot;Values in a list&quot;!</translation>
    </message>
    <message>
        <source>排除内容不能为空！</source>
        <translation>The values to exclude must not be empty!</translation>
    </message>
    <message>
        <source>排除内容不能为空格！</source>
        <translation>The values to exclude must not be only spaces!</translation>
    </message>
    <message>
        <source>小数点前保留位数不能为空或为0！</source>
        <translation>The digits before the decimal point must not be empty or 0!</translation>
    </message>
    <message>
        <source>小数点后保留位数不能为空！</source>
        <translation>The digits after the decimal point must not be empty!</translation>
    </message>
    <message>
        <source>小数点前保留位数不能大于2147483647！</source>
        <translation>The digits before the decimal point must not exceed 2147483647!</translation>
    </message>
    <message>
        <source>小数点后保留位数不能大于2147483647！</source>
        <translation>The digits after the decimal point must not exceed 2147483647!</translation>
    </message>
</context>
<context>
    <name>ModeInfo</name>
    <message>
        <source>范围模式</source>
        <translation>Range Mode</translation>
    </message>
    <message>
        <source>列举模式</source>
        <translation>List Mode</translation>
    </message>
    <message>
        <source>多维模式</source>
        <translation>Multi-Dimension Mode</translation>
    </message>
    <message>
        <source>密码模式</source>
        <translation>Password Mode</translation>
    </message>
    <message>
        <source>组合模式</source>
        <translation>Combination Mode</translation>
    </message>
    <message>
        <source>图片模式</source>
        <translation>Image Mode</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Audio Mode</translation>
    </message>
    <message>
        <source>文件模式</source>
        <translation>File Mode</translation>
    </message>
    <message>
        <source>四则运算模式</source>
        <translation>Arithmetic Mode</translation>
    </message>
    <message>
        <source>一次方程模式</source>
        <translation>Linear Equation Mode</translation>
    </message>
    <message>
        <source>生成随机数</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>配置(&amp;T)</source>
        <translation>Configura&amp;tion</translation>
    </message>
    <message>
        <source>配置(&amp;C)</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>显示助手(&amp;S)</source>
        <translation>&amp;Show Helper</translation>
    </message>
    <message>
        <source>显示助手(&amp;H)</source>
        <translation>Show &amp;Helper</translation>
    </message>
    <message>
        <source>出题模式(&amp;M)</source>
        <translation>Exercise &amp;Modes</translation>
    </message>
    <message>
        <source>出题模式(&amp;T)</source>
        <translation>&amp;Exercise Modes</translation>
    </message>
</context>
<context>
    <name>ModeMenus</name>
    <message>
        <source>模式(&amp;M)</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>范围模式(&amp;F)</source>
        <translation>&amp;Range Mode</translation>
    </message>
    <message>
        <source>列举模式(&amp;M)</source>
        <translation>&amp;List Mode</translation>
    </message>
    <message>
        <source>多维模式(&amp;D)</source>
        <translation>&amp;Multi-Dimension Mode</translation>
    </message>
    <message>
        <source>密码模式(&amp;P)</source>
        <translation>&amp;Password Mode</translation>
    </message>
    <message>
        <source>组合模式(&amp;C)</source>
        <translation>&amp;Combination Mode</translation>
    </message>
    <message>
        <source>读取模式(&amp;I)</source>
        <translation>Read&amp;ing Modes</translation>
    </message>
    <message>
        <source>图片模式(&amp;I)</source>
        <translation>&amp;Image Mode</translation>
    </message>
    <message>
        <source>音频模式(&amp;M)</source>
        <translation>&amp;Audio Mode</translation>
    </message>
    <message>
        <source>文件模式(&amp;F)</source>
        <translation>&amp;File Mode</translation>
    </message>
    <message>
        <source>四则运算模式(&amp;C)</source>
        <translation>&amp;Arithmetic Mode</translation>
    </message>
    <message>
        <source>一次方程模式(&amp;E)</source>
        <translation>Linear &amp;Equation Mode</translation>
    </message>
    <message>
        <source>配置中心(&amp;M)</source>
        <translation>Configuration &amp;Manager</translation>
    </message>
    <message>
        <source>添加当前配置(&amp;A)</source>
        <translation>&amp;Add Current Configuration</translation>
    </message>
    <message>
        <source>动画(&amp;D)</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>生成框(&amp;M)</source>
        <translation>&amp;Output Box</translation>
    </message>
    <message>
        <source>字体颜色动画(&amp;F)</source>
        <translation>&amp;Font Color Animation</translation>
    </message>
    <message>
        <source>背景颜色动画(&amp;B)</source>
        <translation>&amp;Background Color Animation</translation>
    </message>
    <message>
        <source>记录框(&amp;R)</source>
        <translation>&amp;Record Box</translation>
    </message>
    <message>
        <source>随机数生成(&amp;M)</source>
        <translation>Random &amp;Generation</translation>
    </message>
    <message>
        <source>生成过程动画(&amp;P)</source>
        <translation>Generation &amp;Process Animation</translation>
    </message>
    <message>
        <source>自动生成随机数动画(&amp;A)</source>
        <translation>&amp;Auto-Generation Animation</translation>
    </message>
    <message>
        <source>声音动画(&amp;S)</source>
        <translation>&amp;Sound Animation</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>备份还原(&amp;B)</source>
        <translation>&amp;Backup and Restore</translation>
    </message>
    <message>
        <source>配置备份(&amp;C)</source>
        <translation>Back Up &amp;Configurations</translation>
    </message>
    <message>
        <source>配置还原(&amp;D)</source>
        <translation>&amp;Restore Configurations</translation>
    </message>
    <message>
        <source>样式备份(&amp;S)</source>
        <translation>Back Up &amp;Styles</translation>
    </message>
    <message>
        <source>样式还原(&amp;T)</source>
        <translation>Res&amp;tore Styles</translation>
    </message>
    <message>
        <source>版本兼容(&amp;A)</source>
        <translation>&amp;Compatibility</translation>
    </message>
    <message>
        <source>旧版本rand文件升级(&amp;R)</source>
        <translation>Upgrade Old .&amp;rand Files</translation>
    </message>
    <message>
        <source>旧版本配置升级(&amp;C)</source>
        <translation>Upgrade Old &amp;Configurations</translation>
    </message>
    <message>
        <source>换行转换(&amp;N)</source>
        <translation>&amp;Newline Conversion</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>超时设置(&amp;T)</source>
        <translation>&amp;Time-Out Settings</translation>
    </message>
    <message>
        <source>等待界面(&amp;W)</source>
        <translation>&amp;Wait Page</translation>
    </message>
    <message>
        <source>生成随机数时显示等待界面(&amp;M)</source>
        <translation>Show While &amp;Generating</translation>
    </message>
    <message>
        <source>处理记录数据时显示等待界面(&amp;D)</source>
        <translation>Show While Processing Record &amp;Data</translation>
    </message>
    <message>
        <source>默认设置(&amp;D)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>默认生成模式(&amp;M)</source>
        <translation>Default &amp;Mode</translation>
    </message>
    <message>
        <source>默认配置(&amp;C)</source>
        <translation>Default &amp;Configuration</translation>
    </message>
    <message>
        <source>默认样式(&amp;M)</source>
        <translation>Default &amp;Style</translation>
    </message>
    <message>
        <source>显示悬浮窗(&amp;F)</source>
        <translation>Show &amp;Floating Window</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>使用帮助(&amp;H)</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <source>官方微博(&amp;M)</source>
        <translation>Official &amp;Microblog</translation>
    </message>
    <message>
        <source>官方博客(&amp;B)</source>
        <translation>Official &amp;Blog</translation>
    </message>
    <message>
        <source>官方视频教程(&amp;V)</source>
        <translation>Official &amp;Video Tutorials</translation>
    </message>
</context>
<context>
    <name>ModeWidgets</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>是否允许重复？</source>
        <translation>Allow repeats?</translation>
    </message>
    <message>
        <source>是否换行记录？</source>
        <translation>One result per line?</translation>
    </message>
</context>
<context>
    <name>ModeWindows</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>无法显示图片“%1”：%2</source>
        <translation>Cannot show the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>文件无法读取。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>文件不是可以识别的图片格式。</source>
        <translation>The file is not in a recognized picture format.</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整。</source>
        <translation>The picture data is damaged or incomplete.</translation>
    </message>
    <message>
        <source>图片无法解码。</source>
        <translation>The picture cannot be decoded.</translation>
    </message>
    <message>
        <source>Windows 图元文件（EMF/WMF）不受支持。</source>
        <translation>Windows metafiles (EMF/WMF) are not supported.</translation>
    </message>
    <message>
        <source>图片太大（%1×%2），无法显示。</source>
        <translation>The picture is too large (%1×%2) to show.</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>SoundPlayback</name>
    <message>
        <source>正在播放</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>暂停播放</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>无法播放音频文件“%1”！</source>
        <translation>Cannot play the audio file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>原因：%1。</source>
        <translation><byte value="xd"/>Reason: %1.</translation>
    </message>
</context>
<context>
    <name>CombinationWindow</name>
    <message>
        <source>请输入随机数数量</source>
        <translation>Enter the count</translation>
    </message>
    <message>
        <source>请设置随机数的组参数和随机数数量</source>
        <translation>Group parameters and count</translation>
    </message>
    <message>
        <source>随机数组数：</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>请输入随机数组数</source>
        <translation>Enter the number of groups</translation>
    </message>
    <message>
        <source>随机数数量：</source>
        <translation>Count:</translation>
    </message>
</context>
<context>
    <name>MultiPartWindow</name>
    <message>
        <source>请输入随机数数量</source>
        <translation>Enter the count</translation>
    </message>
    <message>
        <source>请设置随机数维数参数、生成格式和随机数数量</source>
        <translation>Dimension parameters, output format and count</translation>
    </message>
    <message>
        <source>随机数维数：</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>请输入随机数维数</source>
        <translation>Enter the number of dimensions</translation>
    </message>
    <message>
        <source>随机数数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>生成格式</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>自定义格式</source>
        <translation>Custom format</translation>
    </message>
    <message>
        <source>自定义格式开头</source>
        <translation>Custom format: start</translation>
    </message>
    <message>
        <source>自定义格式分隔符</source>
        <translation>Custom format: separator</translation>
    </message>
    <message>
        <source>自定义格式分隔符（同上）</source>
        <translation>Custom format: separator (same as above)</translation>
    </message>
    <message>
        <source>自定义格式结尾</source>
        <translation>Custom format: end</translation>
    </message>
</context>
<context>
    <name>PartDetailDialog</name>
    <message>
        <source>在这里输入最小值</source>
        <translation>Enter the minimum here</translation>
    </message>
    <message>
        <source>在这里输入最大值</source>
        <translation>Enter the maximum here</translation>
    </message>
    <message>
        <source>请输入精确度</source>
        <translation>Enter the precision</translation>
    </message>
    <message>
        <source>请输入密码长度</source>
        <translation>Enter the password length</translation>
    </message>
    <message>
        <source>在这里输入编号集合，各个编号之间用空格隔开</source>
        <translation>Enter the numbers here, separated by spaces</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>范围类型的详细参数</source>
        <translation>Range Details</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>精确度：</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>随机数集合：</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source>多行</source>
        <translation>Multi-line</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>密码长度：</source>
        <translation>Password length:</translation>
    </message>
    <message>
        <source>密码选项</source>
        <translation>Password options</translation>
    </message>
    <message>
        <source>小写字母</source>
        <translation>Lowercase letters</translation>
    </message>
    <message>
        <source>大写字母</source>
        <translation>Uppercase letters</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>特殊符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>数字编号</source>
        <translation>Numeric numbering</translation>
    </message>
    <message>
        <source>自定义编号</source>
        <translation>Custom numbering</translation>
    </message>
    <message>
        <source>编号集合：</source>
        <translation>Numbers:</translation>
    </message>
    <message>
        <source>设置详细参数：当前维的最小值、最大值、精确度</source>
        <translation>Details: minimum, maximum and precision of the current dimension</translation>
    </message>
    <message>
        <source>设置详细参数：当前组的最小值、最大值、精确度</source>
        <translation>Details: minimum, maximum and precision of the current group</translation>
    </message>
    <message>
        <source>设置详细参数：当前维的随机数集合</source>
        <translation>Details: values of the current dimension</translation>
    </message>
    <message>
        <source>设置详细参数：当前组的随机数集合</source>
        <translation>Details: values of the current group</translation>
    </message>
    <message>
        <source>设置详细参数：当前维的密码长度和密码选项</source>
        <translation>Details: password length and options of the current dimension</translation>
    </message>
    <message>
        <source>设置详细参数：当前组的密码长度和密码选项</source>
        <translation>Details: password length and options of the current group</translation>
    </message>
    <message>
        <source>设置详细参数：当前维的编号选项</source>
        <translation>Details: numbering of the current dimension</translation>
    </message>
    <message>
        <source>设置详细参数：当前组的编号选项</source>
        <translation>Details: numbering of the current group</translation>
    </message>
    <message>
        <source>列举类型的详细参数</source>
        <translation>List Details</translation>
    </message>
    <message>
        <source>密码类型的详细参数</source>
        <translation>Password Details</translation>
    </message>
    <message>
        <source>编号的详细参数</source>
        <translation>Numbering Details</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2！</source>
        <translation>Cannot read the file &quot;%1&quot;: %2!</translation>
    </message>
</context>
<context>
    <name>EquationWindow</name>
    <message>
        <source>请输入方程元数</source>
        <translation>Enter the number of unknowns</translation>
    </message>
    <message>
        <source>请输入题目数量</source>
        <translation>Enter the number of exercises</translation>
    </message>
    <message>
        <source>请设置方程元数、取值范围和题目数量</source>
        <translation>Unknowns, value ranges and number of exercises</translation>
    </message>
    <message>
        <source>设置方程元数</source>
        <translation>Set the number of unknowns</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>方程元数：</source>
        <translation>Unknowns:</translation>
    </message>
    <message>
        <source>方程形式</source>
        <translation>Equation form</translation>
    </message>
    <message>
        <source>取值设置：</source>
        <translation>Value ranges:</translation>
    </message>
    <message>
        <source>未知数</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>精确度</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>x元素取值设置</source>
        <translation>Value ranges of the x terms</translation>
    </message>
    <message>
        <source>题目数量：</source>
        <translation>Exercises:</translation>
    </message>
</context>
<context>
    <name>ArithmeticWindow</name>
    <message>
        <source>请输入题目数量</source>
        <translation>Enter the number of exercises</translation>
    </message>
    <message>
        <source>加法</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>减法（非负）</source>
        <translation>Subtraction (non-negative)</translation>
    </message>
    <message>
        <source>减法（正负）</source>
        <translation>Subtraction (signed)</translation>
    </message>
    <message>
        <source>加减法混合</source>
        <translation>Mixed addition and subtraction</translation>
    </message>
    <message>
        <source>乘法</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>除法（整除）</source>
        <translation>Division (exact)</translation>
    </message>
    <message>
        <source>除法（余数）</source>
        <translation>Division (with remainder)</translation>
    </message>
    <message>
        <source>除法（小数）</source>
        <translation>Division (decimal)</translation>
    </message>
    <message>
        <source>(&#x3000;)</source>
        <translation>(  )</translation>
    </message>
    <message>
        <source>请设置题目类型、填空选项、取值范围和题目数量</source>
        <translation>Exercise type, blank, value ranges and number of exercises</translation>
    </message>
    <message>
        <source>题目类型：</source>
        <translation>Exercise type:</translation>
    </message>
    <message>
        <source>填空选项：</source>
        <translation>Blank:</translation>
    </message>
    <message>
        <source>取值设置：</source>
        <translation>Value ranges:</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>精确度</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>题目数量：</source>
        <translation>Exercises:</translation>
    </message>
</context>
<context>
    <name>FileModeWindow</name>
    <message>
        <source>请输入打开文件的个数</source>
        <translation>Enter the number of files to open</translation>
    </message>
    <message>
        <source>请设置文件列表和打开文件的个数</source>
        <translation>File list and number of files to open</translation>
    </message>
    <message>
        <source>文件列表：</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>打开文件的个数：</source>
        <translation>Files to open:</translation>
    </message>
</context>
<context>
    <name>FileResultWindow</name>
    <message>
        <source>文件模式</source>
        <translation>File Mode</translation>
    </message>
    <message>
        <source>已打开文件列表：</source>
        <translation>Opened files:</translation>
    </message>
    <message>
        <source>未打开文件</source>
        <translation>No file opened</translation>
    </message>
    <message>
        <source>打开状态</source>
        <translation>Open state</translation>
    </message>
    <message>
        <source>已打开文件</source>
        <translation>Files opened</translation>
    </message>
</context>
<context>
    <name>RangeWindow</name>
    <message>
        <source>在这里输入最小值</source>
        <translation>Enter the minimum here</translation>
    </message>
    <message>
        <source>在这里输入最大值</source>
        <translation>Enter the maximum here</translation>
    </message>
    <message>
        <source>请输入精确度</source>
        <translation>Enter the precision</translation>
    </message>
    <message>
        <source>请输入随机数数量</source>
        <translation>Enter the count</translation>
    </message>
    <message>
        <source>在这里输入最小字符</source>
        <translation>Enter the first character here</translation>
    </message>
    <message>
        <source>在这里输入最大字符</source>
        <translation>Enter the last character here</translation>
    </message>
    <message>
        <source>请设置最小值、最大值、精确度、随机数数量</source>
        <translation>Minimum, maximum, precision and count</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>精确度：</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>随机数数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>请设置最小字符、最大字符、随机数数量</source>
        <translation>First character, last character and count</translation>
    </message>
    <message>
        <source>最小字符：</source>
        <translation>First character:</translation>
    </message>
    <message>
        <source>最大字符：</source>
        <translation>Last character:</translation>
    </message>
    <message>
        <source>数值范围模式</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>字符范围模式</source>
        <translation>Characters</translation>
    </message>
</context>
<context>
    <name>PictureModeWindow</name>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Add Pictures</translation>
    </message>
    <message>
        <source>所有支持的图片格式 (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)</source>
        <translation>All supported pictures (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)</translation>
    </message>
    <message>
        <source>GIF文件 (*.gif)</source>
        <translation>GIF files (*.gif)</translation>
    </message>
    <message>
        <source>PNG文件 (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>JPEG文件 (*.jpg *.jpeg)</source>
        <translation>JPEG files (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP位图文件 (*.bmp)</source>
        <translation>BMP bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>TIFF文件 (*.tif *.tiff)</source>
        <translation>TIFF files (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>ICO图标文件 (*.ico)</source>
        <translation>ICO icons (*.ico)</translation>
    </message>
    <message>
        <source>EMF文件 (*.emf)</source>
        <translation>EMF files (*.emf)</translation>
    </message>
    <message>
        <source>WMF文件 (*.wmf)</source>
        <translation>WMF files (*.wmf)</translation>
    </message>
    <message>
        <source>请设置图片列表和图片选项</source>
        <translation>Picture list and picture options</translation>
    </message>
    <message>
        <source>图片列表：</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>图片选项：</source>
        <translation>Picture options:</translation>
    </message>
    <message>
        <source>显示图片名称</source>
        <translation>Show the picture name</translation>
    </message>
    <message>
        <source>自动进行图片变换</source>
        <translation>Change pictures automatically</translation>
    </message>
    <message>
        <source>交替间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>交替间隔单位</source>
        <translation>Interval unit</translation>
    </message>
</context>
<context>
    <name>PictureResultWindow</name>
    <message>
        <source>图片模式</source>
        <translation>Image Mode</translation>
    </message>
    <message>
        <source>图片将显示在这里</source>
        <translation>The picture will be shown here</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Picture name</translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>请设置随机数集合和随机数数量</source>
        <translation>Values and count</translation>
    </message>
    <message>
        <source>多行</source>
        <translation>Multi-line</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>随机数集合：</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source>随机数数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>是否允许重复？</source>
        <translation>Allow repeats?</translation>
    </message>
    <message>
        <source>是否换行记录？</source>
        <translation>One result per line?</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2！</source>
        <translation>Cannot read the file &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>文件“%1”的第一行有%2个字符，单行的随机数集合最多导入%3个字符，未导入。请把各个随机数分行写入文件，勾选“多行”后再导入。</source>
        <translation>The first line of the file &quot;%1&quot; has %2 characters; the one-line value set imports at most %3 characters, so nothing was imported. Write the values one per line into the file, tick &quot;Multi-line&quot; and import again.</translation>
    </message>
</context>
<context>
    <name>MultiRowPopup</name>
    <message>
        <source>多行列举</source>
        <translation>Multi-line list</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>配置高级参数</source>
        <translation>Advanced Parameters</translation>
    </message>
    <message>
        <source>排除随机数</source>
        <translation>Exclude values</translation>
    </message>
    <message>
        <source>排除类型：</source>
        <translation>Exclusion type:</translation>
    </message>
    <message>
        <source>指定随机数</source>
        <translation>Single values</translation>
    </message>
    <message>
        <source>指定范围内的随机数</source>
        <translation>Values in a range</translation>
    </message>
    <message>
        <source>列举范围内的随机数</source>
        <translation>Values in a list</translation>
    </message>
    <message>
        <source>排除内容：</source>
        <translation>Values to exclude:</translation>
    </message>
    <message>
        <source>每次生成随机数后自动排除已生成的随机数</source>
        <translation>Exclude the generated values after each generation</translation>
    </message>
    <message>
        <source>随机数补零</source>
        <translation>Pad with zeros</translation>
    </message>
    <message>
        <source>小数点前保留位数：</source>
        <translation>Digits before the point:</translation>
    </message>
    <message>
        <source>小数点后保留位数：</source>
        <translation>Digits after the point:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PasswordWindow</name>
    <message>
        <source>请输入密码长度</source>
        <translation>Enter the password length</translation>
    </message>
    <message>
        <source>请输入随机数数量</source>
        <translation>Enter the count</translation>
    </message>
    <message>
        <source>请设置密码长度、密码选项和随机数数量</source>
        <translation>Password length, options and count</translation>
    </message>
    <message>
        <source>密码长度：</source>
        <translation>Password length:</translation>
    </message>
    <message>
        <source>密码选项</source>
        <translation>Password options</translation>
    </message>
    <message>
        <source>小写字母</source>
        <translation>Lowercase letters</translation>
    </message>
    <message>
        <source>大写字母</source>
        <translation>Uppercase letters</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>特殊符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>随机数数量：</source>
        <translation>Count:</translation>
    </message>
</context>
<context>
    <name>SoundModeWindow</name>
    <message>
        <source>音频模式</source>
        <translation>Audio Mode</translation>
    </message>
    <message>
        <source>请设置音频列表和播放选项</source>
        <translation>Audio list and playback options</translation>
    </message>
    <message>
        <source>音频列表：</source>
        <translation>Audio files:</translation>
    </message>
    <message>
        <source>播放选项：</source>
        <translation>Playback options:</translation>
    </message>
    <message>
        <source>单音频重复播放</source>
        <translation>Repeat the audio file</translation>
    </message>
    <message>
        <source>添加音频</source>
        <translation>Add Audio Files</translation>
    </message>
    <message>
        <source>常见音频文件 (*.mp3 *.wav *.wma)</source>
        <translation>Common audio files (*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>mp3文件 (*.mp3)</source>
        <translation>MP3 files (*.mp3)</translation>
    </message>
    <message>
        <source>wav文件 (*.wav)</source>
        <translation>WAV files (*.wav)</translation>
    </message>
    <message>
        <source>wma文件 (*.wma)</source>
        <translation>WMA files (*.wma)</translation>
    </message>
</context>
<context>
    <name>SoundResultWindow</name>
    <message>
        <source>音频模式</source>
        <translation>Audio Mode</translation>
    </message>
    <message>
        <source>等待播放</source>
        <translation>Waiting to play</translation>
    </message>
    <message>
        <source>播放状态：</source>
        <translation>Playback state:</translation>
    </message>
    <message>
        <source>音频地址：</source>
        <translation>Audio file:</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>导出练习卷</source>
        <translation>Export Worksheet</translation>
    </message>
    <message>
        <source>标题(&amp;T)：</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>列数(&amp;C)：</source>
        <translation>&amp;Columns:</translation>
    </message>
    <message>
        <source>标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>题目按列编号排列并留出作答空间，答案另起一页。</source>
        <translation>Exercises are numbered in columns with space for the answers; the answers follow on a new page.</translation>
    </message>
    <message>
        <source>导出(&amp;E)…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WorksheetExport</name>
    <message>
        <source>导出练习卷</source>
        <translation>Export Worksheet</translation>
    </message>
    <message>
        <source>导出练习卷(&amp;W)…</source>
        <translation>Export &amp;Worksheet…</translation>
    </message>
    <message>
        <source>还没有可导出的题目，请先点击“开始”生成题目！</source>
        <translation>There are no exercises to export yet: click &quot;Start&quot; to generate some first!</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export Complete</translation>
    </message>
    <message>
        <source>练习卷已保存到“%1”。</source>
        <translation>The worksheet was saved to &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
