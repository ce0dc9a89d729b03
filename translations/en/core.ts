<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ArithmeticBranch</name>
    <message>
        <source>除法题目的取值范围不能只有0！</source>
        <translation>The values of a division exercise cannot all be 0!</translation>
    </message>
</context>
<context>
    <name>ArithmeticExercise</name>
    <message>
        <source>%1的最大值不可小于%2最小值！</source>
        <translation>The maximum of %1 cannot be less than the minimum of %2!</translation>
    </message>
</context>
<context>
    <name>ArithmeticFeasibility</name>
    <message>
        <source>题目类型与填空选项不匹配！</source>
        <translation>The exercise type does not match the blank option!</translation>
    </message>
    <message>
        <source>取值设置的行数与填空选项不符！</source>
        <translation>The number of value rows does not match the blank option!</translation>
    </message>
    <message>
        <source>按当前设置只能出%1道不同的题目，少于题目数量%2，无法生成！</source>
        <translation>The current settings allow only %1 different exercises, fewer than the %2 requested; nothing can be generated!</translation>
    </message>
</context>
<context>
    <name>ArithmeticOperands</name>
    <message>
        <source>数值的位数过多，无法精确计算！</source>
        <translation>The values have too many digits to be computed exactly!</translation>
    </message>
</context>
<context>
    <name>CandidateRange</name>
    <message>
        <source>最小值不是有效的数字（最多36位有效数字）！</source>
        <translation>The minimum is not a valid number (at most 36 significant digits)!</translation>
    </message>
    <message>
        <source>最大值不是有效的数字（最多36位有效数字）！</source>
        <translation>The maximum is not a valid number (at most 36 significant digits)!</translation>
    </message>
    <message>
        <source>精确度不是有效的数字（最多36位有效数字）！</source>
        <translation>The precision is not a valid number (at most 36 significant digits)!</translation>
    </message>
    <message>
        <source>精确度不能为0！</source>
        <translation>The precision cannot be 0!</translation>
    </message>
    <message>
        <source>精确度不能为负数！</source>
        <translation>The precision cannot be negative!</translation>
    </message>
    <message>
        <source>最小值不可大于最大值！</source>
        <translation>The minimum cannot be greater than the maximum!</translation>
    </message>
    <message>
        <source>最小值和最大值必须能被精确度整除！</source>
        <translation>The minimum and maximum must be multiples of the precision!</translation>
    </message>
    <message>
        <source>最小值与最大值之间的随机数个数过多，无法精确生成！</source>
        <translation>There are too many values between the minimum and maximum to generate them exactly!</translation>
    </message>
</context>
<context>
    <name>CanonicalRequest</name>
    <message>
        <source>请求的成员“%1”缺失或类型不对！</source>
        <translation>The request member “%1” is missing or has the wrong type!</translation>
    </message>
    <message>
        <source>文件、图片和声音模式的结果不能再次抽取，无法为其出具抽取证书！</source>
        <translation>Results of the file, image and sound modes cannot be drawn again, so no draw certificate can be issued for them!</translation>
    </message>
    <message>
        <source>请求的模式“%1”未知！</source>
        <translation>The request mode “%1” is unknown!</translation>
    </message>
    <message>
        <source>请求不是程序写出的形式（有多余的成员，或成员的写法不同）！</source>
        <translation>The request is not in the form the program writes (extra members, or members written differently)!</translation>
    </message>
</context>
<context>
    <name>ConfigDetails</name>
    <message>
        <source>最大值：</source>
        <translation>Maximum: </translation>
    </message>
    <message>
        <source>精确度：</source>
        <translation>Precision: </translation>
    </message>
    <message>
        <source>    【%1】最小值：</source>
        <translation>    [%1] Minimum: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>小写字母</source>
        <translation>lowercase letters</translation>
    </message>
    <message>
        <source>大写字母</source>
        <translation>uppercase letters</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>特殊符号</source>
        <translation>symbols</translation>
    </message>
    <message>
        <source>允许重复</source>
        <translation>Repeats allowed</translation>
    </message>
    <message>
        <source>换行记录</source>
        <translation>new line per result</translation>
    </message>
    <message>
        <source>    随机数最小值：</source>
        <translation>    Minimum: </translation>
    </message>
    <message>
        <source>    随机数集合：</source>
        <translation>    Value set: </translation>
    </message>
    <message>
        <source>    随机数集合：(多行列举)</source>
        <translation>    Value set: (one per line)</translation>
    </message>
    <message>
        <source>    密码长度：</source>
        <translation>    Password length: </translation>
    </message>
    <message>
        <source>密码选项：</source>
        <translation>Password options: </translation>
    </message>
    <message>
        <source>    数字编号</source>
        <translation>    Numeric labels</translation>
    </message>
    <message>
        <source>    自定义编号    编号集合：</source>
        <translation>    Custom labels    Label set: </translation>
    </message>
    <message>
        <source>    值：</source>
        <translation>    Value: </translation>
    </message>
    <message>
        <source>  第%1组</source>
        <translation>  Group %1</translation>
    </message>
    <message>
        <source>  第%1维</source>
        <translation>  Dimension %1</translation>
    </message>
    <message>
        <source>    生成类型：</source>
        <translation>    Type: </translation>
    </message>
    <message>
        <source>  排除随机数：</source>
        <translation>  Excluded values:</translation>
    </message>
    <message>
        <source>指定随机数：</source>
        <translation>Value: </translation>
    </message>
    <message>
        <source>指定范围内的随机数：</source>
        <translation>Values in range: </translation>
    </message>
    <message>
        <source>列举范围内的随机数：</source>
        <translation>Listed values: </translation>
    </message>
    <message>
        <source>  随机数补零：</source>
        <translation>  Zero padding:</translation>
    </message>
    <message>
        <source>小数点前保留位数：</source>
        <translation>Digits before the decimal point: </translation>
    </message>
    <message>
        <source>小数点后保留位数：</source>
        <translation>Digits after the decimal point: </translation>
    </message>
    <message>
        <source>  生成的随机数数量：</source>
        <translation>  Number of values: </translation>
    </message>
    <message>
        <source>配置编号：</source>
        <translation>Configuration number: </translation>
    </message>
    <message>
        <source>配置名称：</source>
        <translation>Configuration name: </translation>
    </message>
    <message>
        <source>生成模式：</source>
        <translation>Mode: </translation>
    </message>
    <message>
        <source>详细参数：</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>  最小值：</source>
        <translation>  Minimum: </translation>
    </message>
    <message>
        <source>  最小字符：</source>
        <translation>  Smallest character: </translation>
    </message>
    <message>
        <source>最大字符：</source>
        <translation>Largest character: </translation>
    </message>
    <message>
        <source>  随机数集合：</source>
        <translation>  Value set: </translation>
    </message>
    <message>
        <source>  随机数集合：(多行列举)</source>
        <translation>  Value set: (one per line)</translation>
    </message>
    <message>
        <source>  维数：</source>
        <translation>  Dimensions: </translation>
    </message>
    <message>
        <source>  生成格式：</source>
        <translation>  Format: </translation>
    </message>
    <message>
        <source>  密码长度：</source>
        <translation>  Password length: </translation>
    </message>
    <message>
        <source>  密码选项：</source>
        <translation>  Password options: </translation>
    </message>
    <message>
        <source>  组数：</source>
        <translation>  Groups: </translation>
    </message>
    <message>
        <source>  题目类型：</source>
        <translation>  Exercise type: </translation>
    </message>
    <message>
        <source>  题目选项：</source>
        <translation>  Exercise layout: </translation>
    </message>
    <message>
        <source>  方程元数：</source>
        <translation>  Unknowns: </translation>
    </message>
    <message>
        <source>    【%1】未知数：%2    最小值：</source>
        <translation>    [%1] Unknown: %2    Minimum: </translation>
    </message>
    <message>
        <source>  题目数量：</source>
        <translation>  Number of exercises: </translation>
    </message>
    <message>
        <source>  换行记录</source>
        <translation>  New line per result</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>配置文件</source>
        <translation>configuration file</translation>
    </message>
    <message>
        <source>空的配置列表</source>
        <translation>an empty configuration list</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>configurations are saved</translation>
    </message>
</context>
<context>
    <name>ConfigMenu</name>
    <message>
        <source>未命名%1</source>
        <translation>Unnamed %1</translation>
    </message>
</context>
<context>
    <name>ConfigModes</name>
    <message>
        <source>数值范围模式</source>
        <translation>Number Range Mode</translation>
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
        <source>字符范围模式</source>
        <translation>Character Range Mode</translation>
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
        <source>四则运算模式</source>
        <translation>Arithmetic Mode</translation>
    </message>
    <message>
        <source>一次方程模式</source>
        <translation>Linear Equation Mode</translation>
    </message>
</context>
<context>
    <name>DataCondition</name>
    <message>
        <source>%1的最小值和最大值均不能为空！</source>
        <translation>The minimum and maximum of the %1 cannot be empty!</translation>
    </message>
    <message>
        <source>%1的最小值和最大值必须是数值！</source>
        <translation>The minimum and maximum of the %1 must be numbers!</translation>
    </message>
    <message>
        <source>%1的最小值不可大于最大值！</source>
        <translation>The minimum of the %1 cannot be greater than its maximum!</translation>
    </message>
    <message>
        <source>指定随机数</source>
        <translation>A value</translation>
    </message>
    <message>
        <source>在这里输入要替换的随机数</source>
        <translation>The value to replace</translation>
    </message>
    <message>
        <source>指定范围内的随机数</source>
        <translation>Values in a range</translation>
    </message>
    <message>
        <source>在这里输入要替换随机数的范围，最小值和最大值用空格隔开</source>
        <translation>Minimum and maximum, separated by a space</translation>
    </message>
    <message>
        <source>列举范围内的随机数</source>
        <translation>Listed values</translation>
    </message>
    <message>
        <source>在这里输入要替换随机数的列举集合，各随机数之间用空格隔开</source>
        <translation>Values to replace, separated by spaces</translation>
    </message>
    <message>
        <source>介于</source>
        <translation>Between</translation>
    </message>
    <message>
        <source>在这里输入筛选随机数的范围，最小值与最大值之间用空格隔开</source>
        <translation>Minimum and maximum, separated by a space</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>在这里输入要筛选随机数的数值</source>
        <translation>The value to match</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>在这里输入大于筛选随机数的数</source>
        <translation>The number the values must exceed</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>在这里输入小于筛选随机数的数</source>
        <translation>The number the values must stay below</translation>
    </message>
    <message>
        <source>大于或等于</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>在这里输入大于或等于筛选随机数的数</source>
        <translation>The smallest value that matches</translation>
    </message>
    <message>
        <source>小于或等于</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>在这里输入小于或等于筛选随机数的数</source>
        <translation>The largest value that matches</translation>
    </message>
    <message>
        <source>列举</source>
        <translation>In list</translation>
    </message>
    <message>
        <source>在这里输入筛选随机数的列举集合，各随机数之间用空格隔开</source>
        <translation>Values to match, separated by spaces</translation>
    </message>
    <message>
        <source>替换内容不能为空！</source>
        <translation>The text to replace cannot be empty!</translation>
    </message>
    <message>
        <source>替换内容不能为空格！</source>
        <translation>The text to replace cannot be spaces!</translation>
    </message>
    <message>
        <source>筛选条件不能为空！</source>
        <translation>The filter condition cannot be empty!</translation>
    </message>
    <message>
        <source>筛选条件不能为空格！</source>
        <translation>The filter condition cannot be spaces!</translation>
    </message>
    <message>
        <source>替换内容</source>
        <translation>text to replace</translation>
    </message>
    <message>
        <source>筛选条件</source>
        <translation>filter condition</translation>
    </message>
    <message>
        <source>筛选条件必须是数值！</source>
        <translation>The filter condition must be a number!</translation>
    </message>
</context>
<context>
    <name>DocumentBackup</name>
    <message>
        <source>文件“%1”无法读取：%2。<byte value="xd"/>配置没有被还原！</source>
        <translation>The file “%1” cannot be read: %2.<byte value="xd"/>The configurations were not restored!</translation>
    </message>
    <message>
        <source>文件“%1”无法读取：%2。<byte value="xd"/>样式没有被还原！</source>
        <translation>The file “%1” cannot be read: %2.<byte value="xd"/>The styles were not restored!</translation>
    </message>
    <message>
        <source>文件“%1”不是有效的XML文档：%2。<byte value="xd"/>配置没有被还原！</source>
        <translation>The file “%1” is not a valid XML document: %2.<byte value="xd"/>The configurations were not restored!</translation>
    </message>
    <message>
        <source>文件“%1”不是有效的XML文档：%2。<byte value="xd"/>样式没有被还原！</source>
        <translation>The file “%1” is not a valid XML document: %2.<byte value="xd"/>The styles were not restored!</translation>
    </message>
    <message>
        <source>文件“%1”不是配置备份文件。<byte value="xd"/>配置没有被还原！</source>
        <translation>The file “%1” is not a configuration backup.<byte value="xd"/>The configurations were not restored!</translation>
    </message>
    <message>
        <source>文件“%1”不是样式备份文件。<byte value="xd"/>样式没有被还原！</source>
        <translation>The file “%1” is not a style backup.<byte value="xd"/>The styles were not restored!</translation>
    </message>
</context>
<context>
    <name>DocumentMerge</name>
    <message>
        <source>文件中没有程序所需的列表</source>
        <translation>the file holds none of the lists the program needs</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1“%2”无法读取：%3。<byte value="xd"/></source>
        <translation>The %1 “%2” cannot be read: %3.<byte value="xd"/></translation>
    </message>
    <message>
        <source>原文件已改名为“%1”保留，程序使用%2启动！</source>
        <translation>The file was kept under the name “%1”; the program starts with %2!</translation>
    </message>
    <message>
        <source>原文件无法改名保留（%1），程序使用%2启动；%3时将替换该文件！</source>
        <translation>The file could not be renamed to keep it (%1); the program starts with %2, and the file will be replaced when %3!</translation>
    </message>
</context>
<context>
    <name>CertificateCheck</name>
    <message>
        <source>按请求的设置没有可以抽取的结果，抽取永远不会结束！</source>
        <translation>The request leaves nothing to draw; the draw would never end!</translation>
    </message>
    <message>
        <source>按请求的设置至多只有%1个不同的结果，少于需要的%2个，抽取永远不会结束！</source>
        <translation>The request allows at most %1 different results, fewer than the %2 needed; the draw would never end!</translation>
    </message>
</context>
<context>
    <name>DrawCertificate</name>
    <message>
        <source>不是有效的抽取证书：%1</source>
        <translation>Not a valid draw certificate: %1</translation>
    </message>
    <message>
        <source>结果太大，证书将超过 %1 MiB，无法写入！</source>
        <translation>The result is too large: the certificate would exceed %1 MiB and cannot be written!</translation>
    </message>
    <message>
        <source>请求中有不能写入证书的值！</source>
        <translation>The request holds values that cannot be written to a certificate!</translation>
    </message>
    <message>
        <source>缺少“format”：“%1”！</source>
        <translation>“format”: “%1” is missing!</translation>
    </message>
    <message>
        <source>格式版本“%1”不受支持（支持 %2）！</source>
        <translation>Format version “%1” is not supported (supported: %2)!</translation>
    </message>
    <message>
        <source>随机流“%1”版本“%2”不受支持（支持 %3 版本 %4）！</source>
        <translation>Random stream “%1” version “%2” is not supported (supported: %3 version %4)!</translation>
    </message>
    <message>
        <source>缺少请求“request”！</source>
        <translation>The “request” is missing!</translation>
    </message>
    <message>
        <source>种子“seed”须是 64 位十六进制数字！</source>
        <translation>The “seed” must be 64 hexadecimal digits!</translation>
    </message>
    <message>
        <source>承诺“commitment”须是 64 位十六进制数字！</source>
        <translation>The “commitment” must be 64 hexadecimal digits!</translation>
    </message>
    <message>
        <source>缺少结果“result”！</source>
        <translation>The “result” is missing!</translation>
    </message>
    <message>
        <source>第 %1 字节处的 JSON 有误！</source>
        <translation>The JSON is wrong at byte %1!</translation>
    </message>
    <message>
        <source>名称“%1”在同一对象中出现了两次！</source>
        <translation>The name “%1” appears twice in one object!</translation>
    </message>
</context>
<context>
    <name>EquationFeasibility</name>
    <message>
        <source>按当前设置至多只能出%1个不同的方程组，少于方程组数量%2，无法生成！</source>
        <translation>The current settings allow at most %1 different systems of equations, fewer than the %2 requested; nothing can be generated!</translation>
    </message>
</context>
<context>
    <name>EquationSetup</name>
    <message>
        <source>每个未知数都需要一行系数范围！</source>
        <translation>Every unknown needs a row of coefficient ranges!</translation>
    </message>
</context>
<context>
    <name>ExclusionMessages</name>
    <message>
        <source>排除随机数的最小值和最大值均不能为空！</source>
        <translation>The minimum and maximum of the excluded values cannot be empty!</translation>
    </message>
    <message>
        <source>排除随机数的最小值和最大值必须是数字！</source>
        <translation>The minimum and maximum of the excluded values must be numbers!</translation>
    </message>
</context>
<context>
    <name>Feasibility</name>
    <message>
        <source>约 %1.%2×10^%3（%4 位数）</source>
        <translation>about %1.%2×10^%3 (%4 digits)</translation>
    </message>
    <message>
        <source>这种模式不抽取随机数。</source>
        <translation>This mode draws no random values.</translation>
    </message>
    <message>
        <source>可能结果数：%1</source>
        <translation>Possible results: %1</translation>
    </message>
    <message>
        <source>可能结果数：至多 %1（不精确）</source>
        <translation>Possible results: at most %1 (not exact)</translation>
    </message>
    <message>
        <source>不重复抽取：可以（需要 %1，共有 %2）</source>
        <translation>Drawing without repeats: possible (%1 needed, %2 available)</translation>
    </message>
    <message>
        <source>不重复抽取：不可以（需要 %1，只有 %2）</source>
        <translation>Drawing without repeats: not possible (%1 needed, only %2)</translation>
    </message>
    <message>
        <source>不重复抽取：不可以（需要 %1，至多 %2）</source>
        <translation>Drawing without repeats: not possible (%1 needed, at most %2)</translation>
    </message>
    <message>
        <source>不重复抽取：不确定（需要 %1，至多 %2）</source>
        <translation>Drawing without repeats: uncertain (%1 needed, at most %2)</translation>
    </message>
    <message>
        <source>熵：%1 位</source>
        <translation>Entropy: %1 bits</translation>
    </message>
    <message>
        <source>抽取熵：%1 位（先等概率选类别，再选字符）</source>
        <translation>Draw entropy: %1 bits (a class chosen with equal odds first, then a character)</translation>
    </message>
</context>
<context>
    <name>HistogramPainter</name>
    <message>
        <source>没有数据</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>InputMessages</name>
    <message>
        <source>维数</source>
        <translation>number of dimensions</translation>
    </message>
    <message>
        <source>组数</source>
        <translation>number of groups</translation>
    </message>
    <message>
        <source>最小字符不能为空！</source>
        <translation>The smallest character cannot be empty!</translation>
    </message>
    <message>
        <source>最大字符不能为空！</source>
        <translation>The largest character cannot be empty!</translation>
    </message>
    <message>
        <source>最小字符的ASCII码不可大于最大字符！<byte value="xd"/>&quot;%1&quot;的ASCII码为%2，&quot;%3&quot;的ASCII码为%4</source>
        <translation>The code of the smallest character cannot be greater than that of the largest!<byte value="xd"/>The code of &quot;%1&quot; is %2, the code of &quot;%3&quot; is %4</translation>
    </message>
    <message>
        <source>最小字符和最大字符必须是完整的字符！</source>
        <translation>The smallest and largest characters must be whole characters!</translation>
    </message>
    <message>
        <source>随机数数量必须是正整数！</source>
        <translation>The number of values must be a positive whole number!</translation>
    </message>
    <message>
        <source>随机数数量不能大于2147483647！</source>
        <translation>The number of values cannot exceed 2147483647!</translation>
    </message>
    <message>
        <source>随机数数量不能为0！</source>
        <translation>The number of values cannot be 0!</translation>
    </message>
    <message>
        <source>随机数%1不能为空！</source>
        <translation>The %1 cannot be empty!</translation>
    </message>
    <message>
        <source>随机数%1必须是正整数！</source>
        <translation>The %1 must be a positive whole number!</translation>
    </message>
    <message>
        <source>随机数%1不能为0！</source>
        <translation>The %1 cannot be 0!</translation>
    </message>
    <message>
        <source>随机数%1最高不可超过%2！</source>
        <translation>The %1 cannot exceed %2!</translation>
    </message>
    <message>
        <source>请选择生成类型！</source>
        <translation>Please choose a type!</translation>
    </message>
    <message>
        <source>请输入详细参数！</source>
        <translation>Please enter the parameters!</translation>
    </message>
    <message>
        <source>最小值不能为空！</source>
        <translation>The minimum cannot be empty!</translation>
    </message>
    <message>
        <source>最大值不能为空！</source>
        <translation>The maximum cannot be empty!</translation>
    </message>
    <message>
        <source>精确度不能为空或为0！</source>
        <translation>The precision cannot be empty or 0!</translation>
    </message>
    <message>
        <source>精确度不能为大于1的小数！</source>
        <translation>The precision cannot be a decimal greater than 1!</translation>
    </message>
    <message>
        <source>未知数不能为空！</source>
        <translation>The unknown cannot be empty!</translation>
    </message>
    <message>
        <source>取值范围内没有非0的值！</source>
        <translation>The range holds no value other than 0!</translation>
    </message>
    <message>
        <source>未知数必须是一个英文字母！</source>
        <translation>The unknown must be one Latin letter!</translation>
    </message>
    <message>
        <source>未知数不能与【%1】的未知数相同！</source>
        <translation>The unknown cannot be the same as the unknown of [%1]!</translation>
    </message>
    <message>
        <source>方程元数不能为0！</source>
        <translation>The number of unknowns cannot be 0!</translation>
    </message>
    <message>
        <source>方程元数最大不可超过26！</source>
        <translation>The number of unknowns cannot exceed 26!</translation>
    </message>
    <message>
        <source>随机数集合不能为空！</source>
        <translation>The value set cannot be empty!</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>！</source>
        <translation>!</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>MultiDimensionGenerator</name>
    <message>
        <source>不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！<byte value="xd"/>出错位置：第%1维<byte value="xd"/>生成类型：%2<byte value="xd"/>可生成随机数数量：%3<byte value="xd"/>生成的随机数总数：%4<byte value="xd"/></source>
        <translation>Without repeats, fewer values are available than requested; generation failed!<byte value="xd"/>Where: dimension %1<byte value="xd"/>Type: %2<byte value="xd"/>Values available: %3<byte value="xd"/>Values requested: %4<byte value="xd"/></translation>
    </message>
    <message>
        <source>范围类型的详细参数应为“最小值;最大值;精确度”！</source>
        <translation>The parameters of the range type must be “minimum;maximum;precision”!</translation>
    </message>
    <message>
        <source>列举类型的详细参数应以“0;”或“1;”开头！</source>
        <translation>The parameters of the list type must start with “0;” or “1;”!</translation>
    </message>
    <message>
        <source>编号的详细参数应以“数字;”或“自定义;”开头！</source>
        <translation>The parameters of the numbering must start with “数字;” or “自定义;”!</translation>
    </message>
    <message>
        <source>生成类型只能是范围类型、列举类型、密码类型、编号或固定值！</source>
        <translation>The type must be range, list, password, numbering or fixed value!</translation>
    </message>
    <message>
        <source>随机数详细参数：最小值：%1&#x3000;最大值：%2&#x3000;精确度：%3</source>
        <translation>Parameters: minimum: %1  maximum: %2  precision: %3</translation>
    </message>
    <message>
        <source>随机数集合：%1</source>
        <translation>Value set: %1</translation>
    </message>
    <message>
        <source>随机数详细参数：%1</source>
        <translation>Parameters: %1</translation>
    </message>
    <message>
        <source>自定义编号数量小于生成的随机数数量，生成出错！<byte value="xd"/>出错位置：第%1维<byte value="xd"/>生成类型：%2<byte value="xd"/>自定义编号数量：%3<byte value="xd"/>生成的随机数总数：%4<byte value="xd"/>随机数集合：%5</source>
        <translation>There are fewer custom labels than values requested; generation failed!<byte value="xd"/>Where: dimension %1<byte value="xd"/>Type: %2<byte value="xd"/>Custom labels: %3<byte value="xd"/>Values requested: %4<byte value="xd"/>Value set: %5</translation>
    </message>
    <message>
        <source>详细参数有误，生成出错！<byte value="xd"/>出错位置：第%1维<byte value="xd"/>生成类型：%2<byte value="xd"/>随机数详细参数：%3<byte value="xd"/>%4</source>
        <translation>The parameters are wrong; generation failed!<byte value="xd"/>Where: dimension %1<byte value="xd"/>Type: %2<byte value="xd"/>Parameters: %3<byte value="xd"/>%4</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>密码长度不能为空！</source>
        <translation>The password length cannot be empty!</translation>
    </message>
    <message>
        <source>密码长度必须是正整数！</source>
        <translation>The password length must be a positive whole number!</translation>
    </message>
    <message>
        <source>密码长度最高不可超过%1！</source>
        <translation>The password length cannot exceed %1!</translation>
    </message>
    <message>
        <source>密码长度不能为0！</source>
        <translation>The password length cannot be 0!</translation>
    </message>
    <message>
        <source>至少要选中一个密码选项！</source>
        <translation>Choose at least one password option!</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Zorvane 开发组</source>
        <translation>The Zorvane developers</translation>
    </message>
    <message>
        <source>版权所有 © 2024-2026 Zorvane 开发组</source>
        <translation>Copyright © 2024-2026 The Zorvane developers</translation>
    </message>
    <message>
        <source>GPL-3.0-or-later（GNU 通用公共许可证第 3 版或更新版本）</source>
        <translation>GPL-3.0-or-later (GNU General Public License version 3 or later)</translation>
    </message>
</context>
<context>
    <name>RandomMake</name>
    <message>
        <source>不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！<byte value="xd"/>可生成随机数数量：%1<byte value="xd"/>生成的随机数总数：%2</source>
        <translation>Without repeats, fewer values are available than requested; generation failed!<byte value="xd"/>Values available: %1<byte value="xd"/>Values requested: %2</translation>
    </message>
    <message>
        <source>排除设置排除了所有可生成的随机数，生成出错！</source>
        <translation>The exclusion settings exclude every possible value; generation failed!</translation>
    </message>
    <message>
        <source>随机数生成出错</source>
        <translation>Generation Failed</translation>
    </message>
</context>
<context>
    <name>RangeBranch</name>
    <message>
        <source>小数点前后保留位数不能大于255！</source>
        <translation>The digits kept before and after the decimal point cannot exceed 255!</translation>
    </message>
</context>
<context>
    <name>RecordDispose</name>
    <message>
        <source>隔行的随机数记录数量不能为空或为0！</source>
        <translation>The number of results per line cannot be empty or 0!</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>正在粘贴……</source>
        <translation>Pasting…</translation>
    </message>
</context>
<context>
    <name>RecordHistogram</name>
    <message>
        <source>统计图：没有数据</source>
        <translation>Chart: no data</translation>
    </message>
    <message>
        <source>统计图：%1个数分为%2组</source>
        <translation>Chart: %1 numbers in %2 bins</translation>
    </message>
    <message>
        <source>统计图：出现次数最多的%1项</source>
        <translation>Chart: the %1 most frequent items</translation>
    </message>
    <message>
        <source>其余%1项共出现%2次</source>
        <translation>The other %1 items occur %2 times in all</translation>
    </message>
</context>
<context>
    <name>RecordSearch</name>
    <message>
        <source>找不到随机数&quot;%1&quot;！</source>
        <translation>Cannot find &quot;%1&quot;!</translation>
    </message>
</context>
<context>
    <name>RecordStat</name>
    <message>
        <source>超出可精确计算的范围</source>
        <translation>beyond what can be computed exactly</translation>
    </message>
    <message>
        <source>未计入的非数字项：%1</source>
        <translation>Items left out (not numbers): %1</translation>
    </message>
    <message>
        <source>总数量：%1</source>
        <translation>Count: %1</translation>
    </message>
    <message>
        <source>总行数：%1</source>
        <translation>Lines: %1</translation>
    </message>
    <message>
        <source>最小值：%1</source>
        <translation>Minimum: %1</translation>
    </message>
    <message>
        <source>最大值：%1</source>
        <translation>Maximum: %1</translation>
    </message>
    <message>
        <source>平均数：%1</source>
        <translation>Average: %1</translation>
    </message>
    <message>
        <source>总和：%1</source>
        <translation>Sum: %1</translation>
    </message>
</context>
<context>
    <name>StyleFile</name>
    <message>
        <source>样式文件</source>
        <translation>style file</translation>
    </message>
    <message>
        <source>空的样式列表</source>
        <translation>an empty style list</translation>
    </message>
    <message>
        <source>保存样式</source>
        <translation>styles are saved</translation>
    </message>
</context>
<context>
    <name>StyleText</name>
    <message>
        <source>生成框样式管理中心</source>
        <translation>Generation Box Style Center</translation>
    </message>
    <message>
        <source>记录框样式管理中心</source>
        <translation>Record Box Style Center</translation>
    </message>
    <message>
        <source>粗斜体</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字型：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>字符集：</source>
        <translation>Character set:</translation>
    </message>
    <message>
        <source>效果：</source>
        <translation>Effects:</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>字体：%1</source>
        <translation>Font: %1</translation>
    </message>
    <message>
        <source>字型：%1</source>
        <translation>Style: %1</translation>
    </message>
    <message>
        <source>颜色：RGB(%1)</source>
        <translation>Color: RGB(%1)</translation>
    </message>
    <message>
        <source>大小：%1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>字符集：%1</source>
        <translation>Character set: %1</translation>
    </message>
    <message>
        <source>效果：%1</source>
        <translation>Effects: %1</translation>
    </message>
    <message>
        <source>背景颜色：RGB(%1)</source>
        <translation>Background color: RGB(%1)</translation>
    </message>
    <message>
        <source>颜色“%1”</source>
        <translation>color “%1”</translation>
    </message>
    <message>
        <source>大小“%1”</source>
        <translation>size “%1”</translation>
    </message>
    <message>
        <source>背景颜色“%1”</source>
        <translation>background color “%1”</translation>
    </message>
    <message>
        <source>样式“%1”的%2不是有效的数值（颜色为0到255的三个整数，以“,”分隔；大小为1到%3的整数），此样式无法应用！</source>
        <translation>The %2 of style “%1” is not a valid value (a color is three whole numbers from 0 to 255 separated by “,”; a size is a whole number from 1 to %3); this style cannot be applied!</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ConfigCenter</name>
    <message>
        <source>配置列表</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>相关属性</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>配置中心</source>
        <translation>Configuration Center</translation>
    </message>
    <message>
        <source>配置名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>生成模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>配置编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>更改配置名称(&amp;N)</source>
        <translation>Re&amp;name Configuration</translation>
    </message>
    <message>
        <source>应用配置(&amp;U)</source>
        <translation>&amp;Use Configuration</translation>
    </message>
    <message>
        <source>删除配置(&amp;D)</source>
        <translation>&amp;Delete Configuration</translation>
    </message>
    <message>
        <source>清除所有配置(&amp;C)</source>
        <translation>&amp;Clear All Configurations</translation>
    </message>
    <message>
        <source>保存配置(&amp;S)</source>
        <translation>&amp;Save Configurations</translation>
    </message>
    <message>
        <source>更改的配置名称</source>
        <translation>New Configuration Name</translation>
    </message>
    <message>
        <source>配置的名称可以为任意字符，作为配置的标识。</source>
        <translation>The name can be any text; it identifies the configuration.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>配置无法保存到“%1”：%2！</source>
        <translation>The configurations cannot be saved to “%1”: %2!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>配置保存成功！</source>
        <translation>The configurations were saved!</translation>
    </message>
    <message>
        <source>配置文件已被修改</source>
        <translation>Configuration File Changed</translation>
    </message>
    <message>
        <source>配置文件“%1”在读取之后已被其他程序修改，现在无法读取：%2。<byte value="xd"/>是否用本窗口中的配置列表覆盖它？选择“否”则不保存。</source>
        <translation>Another program changed the configuration file “%1” after it was read, and it cannot be read now: %2.<byte value="xd"/>Replace it with the configuration list of this window? “No” saves nothing.</translation>
    </message>
    <message>
        <source>配置保存成功！<byte value="xd"/>配置文件在读取之后已被其他程序修改，其中的配置已一并保留，配置列表已更新。</source>
        <translation>The configurations were saved!<byte value="xd"/>Another program changed the configuration file after it was read; its configurations were kept as well, and the list shows them.</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>筛选</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>筛除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>筛选或筛除</source>
        <translation>Keep or remove</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>筛除随机数</source>
        <translation>Remove Matching Values</translation>
    </message>
    <message>
        <source>筛选随机数</source>
        <translation>Keep Matching Values</translation>
    </message>
    <message>
        <source>筛除条件：</source>
        <translation>Remove where:</translation>
    </message>
    <message>
        <source>筛选条件：</source>
        <translation>Keep where:</translation>
    </message>
    <message>
        <source>筛除条件</source>
        <translation>Remove where</translation>
    </message>
    <message>
        <source>筛选条件</source>
        <translation>Keep where</translation>
    </message>
    <message>
        <source>筛除条件内容</source>
        <translation>Remove condition value</translation>
    </message>
    <message>
        <source>筛选条件内容</source>
        <translation>Keep condition value</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>替换随机数</source>
        <translation>Replace Values</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>With:</translation>
    </message>
    <message>
        <source>替换类型：</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>替换一处</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>替换全部</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Md5Dialog</name>
    <message>
        <source>16位</source>
        <translation>16 digits</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 digits</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Lowercase</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Uppercase</translation>
    </message>
    <message>
        <source>随机数转MD5码</source>
        <translation>Convert Values to MD5</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>位数：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>大小写：</source>
        <translation>Letter case:</translation>
    </message>
</context>
<context>
    <name>NewLineDialog</name>
    <message>
        <source>每次生成随机数后自动批量换行</source>
        <translation>Break lines automatically after each generation</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Break Lines</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>随机数批量换行</source>
        <translation>Break Lines in Batch</translation>
    </message>
    <message>
        <source>每隔几个随机数记录换一行</source>
        <translation>Results per line</translation>
    </message>
    <message>
        <source>每隔</source>
        <translation>Start a new line after every</translation>
    </message>
    <message>
        <source>个随机数记录换一行</source>
        <translation>results</translation>
    </message>
    <message>
        <source>保存出错</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>无法保存newline.dat：%1！</source>
        <translation>Cannot save newline.dat: %1!</translation>
    </message>
</context>
<context>
    <name>StyleCenter</name>
    <message>
        <source>样式</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>编辑字体</source>
        <translation>Edit Font</translation>
    </message>
    <message>
        <source>编辑背景颜色</source>
        <translation>Edit Background Color</translation>
    </message>
    <message>
        <source>编辑样式(&amp;E)</source>
        <translation>&amp;Edit Style</translation>
    </message>
    <message>
        <source>更改样式名称(&amp;N)</source>
        <translation>Re&amp;name Style</translation>
    </message>
    <message>
        <source>应用样式(&amp;U)</source>
        <translation>&amp;Use Style</translation>
    </message>
    <message>
        <source>删除样式(&amp;D)</source>
        <translation>&amp;Delete Style</translation>
    </message>
    <message>
        <source>清除所有样式(&amp;C)</source>
        <translation>&amp;Clear All Styles</translation>
    </message>
    <message>
        <source>保存样式(&amp;S)</source>
        <translation>&amp;Save Styles</translation>
    </message>
    <message>
        <source>（本机无此字体，以%1显示）</source>
        <translation> (not installed; shown as %1)</translation>
    </message>
    <message>
        <source>样式无法应用</source>
        <translation>Style Cannot Be Applied</translation>
    </message>
    <message>
        <source>更改的样式名称</source>
        <translation>New Style Name</translation>
    </message>
    <message>
        <source>样式的名称可以为任意字符，作为样式的标识。</source>
        <translation>The name can be any text; it identifies the style.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>样式无法保存到“%1”：%2！</source>
        <translation>The styles cannot be saved to “%1”: %2!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>样式保存成功！</source>
        <translation>The styles were saved!</translation>
    </message>
    <message>
        <source>样式文件已被修改</source>
        <translation>Style File Changed</translation>
    </message>
    <message>
        <source>样式文件“%1”在读取之后已被其他程序修改，现在无法读取：%2。<byte value="xd"/>是否用本窗口中的样式覆盖它？选择“否”则不保存。</source>
        <translation>Another program changed the style file “%1” after it was read, and it cannot be read now: %2.<byte value="xd"/>Replace it with the styles of this window? “No” saves nothing.</translation>
    </message>
    <message>
        <source>样式保存成功！<byte value="xd"/>样式文件在读取之后已被其他程序修改，其中的样式已一并保留，样式列表已更新。</source>
        <translation>The styles were saved!<byte value="xd"/>Another program changed the style file after it was read; its styles were kept as well, and the list shows them.</translation>
    </message>
</context>
<context>
    <name>WaitBanner</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>方程组练习</source>
        <translation>Equation Practice</translation>
    </message>
    <message>
        <source>口算练习</source>
        <translation>Mental Arithmetic Practice</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>姓名：__________&#x3000;&#x3000;班级：__________&#x3000;&#x3000;日期：__________</source>
        <translation>Name: __________    Class: __________    Date: __________</translation>
    </message>
    <message>
        <source>%1 · 答案</source>
        <translation>%1 · Answers</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>无法写入练习卷“%1”：%2！</source>
        <translation>Cannot write the worksheet “%1”: %2!</translation>
    </message>
</context>
</TS>
