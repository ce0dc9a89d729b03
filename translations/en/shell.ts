<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AnimateFile</name>
    <message>
        <source>设置中含有不能保存到 INI 文件的字符</source>
        <translation>The settings contain characters that cannot be saved to an INI file</translation>
    </message>
</context>
<context>
    <name>AnimateWidgets</name>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>相隔时间的单位</source>
        <translation>Unit of the interval</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存出错</source>
        <translation>Save Error</translation>
    </message>
    <message>
        <source>无法保存animate.ini：%1！</source>
        <translation>Cannot save animate.ini: %1!</translation>
    </message>
</context>
<context>
    <name>AnimationPlayback</name>
    <message>
        <source>生成动画出错</source>
        <translation>Animation Error</translation>
    </message>
    <message>
        <source>不能同时使用生成过程动画和自动生成随机数动画！</source>
        <translation>The generation animation and the automatic generation animation cannot be used at the same time!</translation>
    </message>
</context>
<context>
    <name>CertificateCommand</name>
    <message>
        <source>保存抽取证书</source>
        <translation>Save Draw Certificate</translation>
    </message>
    <message>
        <source>还没有可出具证书的生成！<byte value="xd"/>证书记录生成窗口最近一次成功的生成；文件、图片和声音模式的结果不出具证书。</source>
        <translation>There is no draw to certify yet!<byte value="xd"/>A certificate records the latest successful draw of a generation window; the results of the file, image and audio modes get no certificate.</translation>
    </message>
    <message>
        <source>抽取证书 (*.json)</source>
        <translation>Draw certificates (*.json)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1已存在<byte value="xd"/>是否覆盖？</source>
        <translation>%1 already exists.<byte value="xd"/>Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>CompanionGestures</name>
    <message>
        <source>你好！</source>
        <translation>Hello!</translation>
    </message>
    <message>
        <source>正在记录……</source>
        <translation>Taking notes…</translation>
    </message>
    <message>
        <source>看这边！</source>
        <translation>Look over here!</translation>
    </message>
    <message>
        <source>成功啦！</source>
        <translation>It worked!</translation>
    </message>
    <message>
        <source>唉，没成功……</source>
        <translation>Oh, that didn&apos;t work…</translation>
    </message>
    <message>
        <source>注意啦！</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>建议先确认一下</source>
        <translation>Better check first</translation>
    </message>
    <message>
        <source>让我看看……</source>
        <translation>Let me see…</translation>
    </message>
    <message>
        <source>我来解释一下</source>
        <translation>Let me explain</translation>
    </message>
    <message>
        <source>小心！</source>
        <translation>Careful!</translation>
    </message>
    <message>
        <source>咦？</source>
        <translation>Huh?</translation>
    </message>
</context>
<context>
    <name>CompanionWindow</name>
    <message>
        <source>助手</source>
        <translation>Helper</translation>
    </message>
</context>
<context>
    <name>DataSortStatCommands</name>
    <message>
        <source>随机数统计设置</source>
        <translation>Statistics Settings</translation>
    </message>
    <message>
        <source>随机数统计数据</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>设置未能保存到“%1”：%2！</source>
        <translation>The settings could not be saved to &quot;%1&quot;: %2!</translation>
    </message>
</context>
<context>
    <name>DesktopArguments</name>
    <message>
        <source>--lang 只接受 zh 或 en，而不是“%1”</source>
        <translation>--lang accepts zh or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lang 后面缺少 zh 或 en</source>
        <translation>--lang needs zh or en after it</translation>
    </message>
    <message>
        <source>未知的选项“%1”</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>用法：zorvane [选项] [记录文件.rand]
随机抽取数字、字符、名单、密码、题目等，并保存抽取记录。

选项：
  --lang zh|en   界面语言（默认按系统区域设置：LANG=en_* 为英文，其余为中文）
  -h, --help     显示本帮助并退出
  --version      显示版本并退出

不打开窗口的功能见 zorvane-cli --help。
</source>
        <translation>Usage: zorvane [OPTION]... [RECORD.rand]
Draws random numbers, characters, names from a list, passwords, exercises and more, and keeps a record of them.

Options:
  --lang zh|en   interface language (by default the system locale: English for LANG=en_*, Chinese otherwise)
  -h, --help     display this help and exit
  --version      output version information and exit

For what runs without a window, see zorvane-cli --help.
</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>文件无法读取或不是可以播放的音频</source>
        <translation>the file cannot be read or is no playable audio</translation>
    </message>
    <message>
        <source>音频格式不受支持</source>
        <translation>the audio format is not supported</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>播放出错</source>
        <translation>playback failed</translation>
    </message>
</context>
<context>
    <name>PartGridModel</name>
    <message>
        <source>维</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>维数</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>组数</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>%1数</source>
        <translation>%1 count</translation>
    </message>
    <message>
        <source>生成类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>详细参数</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>允许重复？</source>
        <translation>Repeats?</translation>
    </message>
</context>
<context>
    <name>PartDetailForm</name>
    <message>
        <source>最小值不能为空！</source>
        <translation>The minimum cannot be empty!</translation>
    </message>
    <message>
        <source>最大值不能为空！</source>
        <translation>The maximum cannot be empty!</translation>
    </message>
    <message>
        <source>精确度不能为空！</source>
        <translation>The precision cannot be empty!</translation>
    </message>
    <message>
        <source>最小值不可大于最大值！</source>
        <translation>The minimum cannot be greater than the maximum!</translation>
    </message>
    <message>
        <source>精确度不能为大于1的小数！</source>
        <translation>The precision cannot be a fraction greater than 1!</translation>
    </message>
    <message>
        <source>精确度不能为0！</source>
        <translation>The precision cannot be 0!</translation>
    </message>
    <message>
        <source>编号集合不能为空！</source>
        <translation>The set of numbers cannot be empty!</translation>
    </message>
</context>
<context>
    <name>EquationForm</name>
    <message>
        <source>方程元数不能为空！</source>
        <translation>The number of unknowns cannot be empty!</translation>
    </message>
    <message>
        <source>方程元数不是有效的数字！</source>
        <translation>The number of unknowns is not a valid number!</translation>
    </message>
</context>
<context>
    <name>FileConvert</name>
    <message>
        <source>升级成功</source>
        <translation>Upgrade Succeeded</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Upgrade Failed</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Upgrade Finished</translation>
    </message>
</context>
<context>
    <name>FileConvertTask</name>
    <message>
        <source>无法读取“%1”：%2！</source>
        <translation>Cannot read &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2！</source>
        <translation>Cannot write &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>配置文件内没有任何内容，升级失败！</source>
        <translation>The configuration file is empty; the upgrade failed!</translation>
    </message>
    <message>
        <source>以下文件不存在，未能升级：<byte value="xd"/>%1</source>
        <translation>These files do not exist and were not upgraded:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>未能删除旧版本配置文件“%1”：%2！</source>
        <translation>Could not delete the old configuration file &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>配置文件升级成功，升级后的配置已写入“%1”！</source>
        <translation>The configuration file was upgraded; the upgraded configurations were written to &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>配置文件升级成功，升级后的配置已在配置列表中！</source>
        <translation>The configuration file was upgraded; the upgraded configurations are in the configuration list now!</translation>
    </message>
    <message>
        <source>配置文件升级成功，升级后的配置已在配置列表中；原来的配置保留在“%1”！</source>
        <translation>The configuration file was upgraded; the upgraded configurations are in the configuration list now, and the previous ones are kept in &quot;%1&quot;!</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>文件在读取之后已被其他程序修改</source>
        <translation>another program changed the file after it was read</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小</source>
        <translation>the file exceeds the size the system allows</translation>
    </message>
    <message>
        <source>路径中有一段不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>符号链接过多</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>文件正在使用中</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>接收数据的一方已关闭</source>
        <translation>the receiving end was closed</translation>
    </message>
    <message>
        <source>设备不可用</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>读写设备时出错</source>
        <translation>the device could not be read or written</translation>
    </message>
    <message>
        <source>系统错误%1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>无法删除</source>
        <translation>it cannot be deleted</translation>
    </message>
    <message>
        <source>无法改名</source>
        <translation>it cannot be renamed</translation>
    </message>
    <message>
        <source>无法复制</source>
        <translation>it cannot be copied</translation>
    </message>
    <message>
        <source>无法改变文件大小</source>
        <translation>the file size cannot be changed</translation>
    </message>
    <message>
        <source>操作已中止</source>
        <translation>the operation was aborted</translation>
    </message>
    <message>
        <source>操作超时</source>
        <translation>the operation timed out</translation>
    </message>
    <message>
        <source>文件操作失败</source>
        <translation>the file operation failed</translation>
    </message>
    <message>
        <source>不是可读的XML文档（%1）</source>
        <translation>not a readable XML document (%1)</translation>
    </message>
    <message>
        <source>第%1行第%2列有误</source>
        <translation>error at line %1, column %2</translation>
    </message>
    <message>
        <source>这是文件夹，不是文件</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>不是普通文件（文件夹、设备或管道）</source>
        <translation>not a regular file (a folder, device or pipe)</translation>
    </message>
    <message>
        <source>文件大于%1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>读取失败</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>writing failed</translation>
    </message>
</context>
<context>
    <name>FileListForm</name>
    <message>
        <source>文件列表不能为空！</source>
        <translation>The file list cannot be empty!</translation>
    </message>
</context>
<context>
    <name>FilePicking</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source><byte value="xd"/>……等共%1个文件</source>
        <translation><byte value="xd"/>… %1 files in all</translation>
    </message>
    <message>
        <source>文件列表中没有可以打开的文件，未打开任何文件！</source>
        <translation>The file list holds no file that can be opened; no file was opened!</translation>
    </message>
    <message>
        <source>文件列表中只有%1个不同的文件可以打开，少于要打开的%2个，已打开这%1个文件！</source>
        <translation>Only %1 different files in the list can be opened, fewer than the %2 requested; these %1 files were opened!</translation>
    </message>
    <message>
        <source>以下文件不存在：%1</source>
        <translation>These files do not exist:%1</translation>
    </message>
    <message>
        <source>以下文件无法用默认程序打开：%1</source>
        <translation>These files could not be opened with their default program:%1</translation>
    </message>
</context>
<context>
    <name>FileModeForm</name>
    <message>
        <source>打开文件的个数不是有效的数字！</source>
        <translation>The number of files to open is not a valid number!</translation>
    </message>
    <message>
        <source>打开文件的个数不能为0！</source>
        <translation>The number of files to open cannot be 0!</translation>
    </message>
    <message>
        <source>打开文件的个数不可大于文件列表中的文件总数！</source>
        <translation>The number of files to open cannot be greater than the number of files in the list!</translation>
    </message>
</context>
<context>
    <name>FolderRoots</name>
    <message>
        <source>/ 根文件夹</source>
        <translation>/ Root folder</translation>
    </message>
    <message>
        <source>%1 主文件夹</source>
        <translation>%1 Home folder</translation>
    </message>
</context>
<context>
    <name>FontColourDialog</name>
    <message>
        <source>删除线(&amp;K)</source>
        <translation>Stri&amp;keout</translation>
    </message>
    <message>
        <source>下划线(&amp;U)</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>AaBbYyZz 随机数</source>
        <translation>AaBbYyZz 123</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>粗斜体</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>字体(&amp;F)：</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>字型(&amp;Y)：</source>
        <translation>St&amp;yle:</translation>
    </message>
    <message>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>字型</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>颜色(&amp;C)：</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>RangeForm</name>
    <message>
        <source>%1的有效数字不能超过%2位！</source>
        <translation>%1 cannot have more than %2 significant digits!</translation>
    </message>
    <message>
        <source>%1不是有效的数字！</source>
        <translation>%1 is not a valid number!</translation>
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
        <source>请输入精确度！</source>
        <translation>Please enter the precision!</translation>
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
        <source>最小值不可大于最大值！</source>
        <translation>The minimum cannot be greater than the maximum!</translation>
    </message>
    <message>
        <source>精确度不能为大于1的小数！</source>
        <translation>The precision cannot be a fraction greater than 1!</translation>
    </message>
    <message>
        <source>精确度不能为0！</source>
        <translation>The precision cannot be 0!</translation>
    </message>
    <message>
        <source>精确度不能为负数！</source>
        <translation>The precision cannot be negative!</translation>
    </message>
</context>
<context>
    <name>GenerationDriver</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>HistogramView</name>
    <message>
        <source>统计图</source>
        <translation>Statistics chart</translation>
    </message>
</context>
<context>
    <name>PictureModeForm</name>
    <message>
        <source>交替间隔不能为空！</source>
        <translation>The change interval cannot be empty!</translation>
    </message>
    <message>
        <source>交替间隔不是有效的数字！</source>
        <translation>The change interval is not a valid number!</translation>
    </message>
    <message>
        <source>交替间隔不能为0！</source>
        <translation>The change interval cannot be 0!</translation>
    </message>
    <message>
        <source>交替间隔不能大于2147483秒！</source>
        <translation>The change interval cannot be more than 2147483 seconds!</translation>
    </message>
    <message>
        <source>交替间隔不能大于2147483647毫秒！</source>
        <translation>The change interval cannot be more than 2147483647 milliseconds!</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>INI 文件的节名、键名或值中含有不能保存的字符</source>
        <translation>A section name, key or value of the INI file holds characters that cannot be saved</translation>
    </message>
</context>
<context>
    <name>JobMessages</name>
    <message>
        <source>正在删除重复项</source>
        <translation>Removing Duplicates</translation>
    </message>
    <message>
        <source>正在删除随机数记录中的重复项，请稍后……</source>
        <translation>Removing duplicates from the record, please wait…</translation>
    </message>
    <message>
        <source>删除重复项已取消！</source>
        <translation>Removing duplicates was cancelled!</translation>
    </message>
    <message>
        <source>删除重复项超时！</source>
        <translation>Removing duplicates timed out!</translation>
    </message>
    <message>
        <source>正在批量换行</source>
        <translation>Breaking into Lines</translation>
    </message>
    <message>
        <source>正在对随机数记录进行批量换行，请稍后……</source>
        <translation>Breaking the record into lines, please wait…</translation>
    </message>
    <message>
        <source>批量换行已取消！</source>
        <translation>Breaking into lines was cancelled!</translation>
    </message>
    <message>
        <source>批量换行超时！</source>
        <translation>Breaking into lines timed out!</translation>
    </message>
    <message>
        <source>正在批量删除换行</source>
        <translation>Joining Lines</translation>
    </message>
    <message>
        <source>正在批量删除随机数记录的换行，请稍后……</source>
        <translation>Joining the lines of the record, please wait…</translation>
    </message>
    <message>
        <source>批量删除换行已取消！</source>
        <translation>Joining lines was cancelled!</translation>
    </message>
    <message>
        <source>批量删除换行超时！</source>
        <translation>Joining lines timed out!</translation>
    </message>
    <message>
        <source>正在转换为MD5码</source>
        <translation>Converting to MD5</translation>
    </message>
    <message>
        <source>正在把随机数记录转换为MD5码，请稍后……</source>
        <translation>Converting the record to MD5 digests, please wait…</translation>
    </message>
    <message>
        <source>转MD5码已取消！</source>
        <translation>Converting to MD5 was cancelled!</translation>
    </message>
    <message>
        <source>正在进行随机数替换</source>
        <translation>Replacing</translation>
    </message>
    <message>
        <source>正在对随机数进行替换，请稍后……</source>
        <translation>Replacing random numbers, please wait…</translation>
    </message>
    <message>
        <source>随机数替换已取消！</source>
        <translation>Replacing was cancelled!</translation>
    </message>
    <message>
        <source>随机数替换超时！</source>
        <translation>Replacing timed out!</translation>
    </message>
    <message>
        <source>正在进行随机数筛选</source>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>正在对随机数进行筛选，请稍后……</source>
        <translation>Filtering random numbers, please wait…</translation>
    </message>
    <message>
        <source>随机数筛选已取消！</source>
        <translation>Filtering was cancelled!</translation>
    </message>
    <message>
        <source>随机数筛选超时！</source>
        <translation>Filtering timed out!</translation>
    </message>
    <message>
        <source>正在进行随机数筛除</source>
        <translation>Filtering Out</translation>
    </message>
    <message>
        <source>正在对随机数进行筛除，请稍后……</source>
        <translation>Filtering out random numbers, please wait…</translation>
    </message>
    <message>
        <source>随机数筛除已取消！</source>
        <translation>Filtering out was cancelled!</translation>
    </message>
    <message>
        <source>随机数筛除超时！</source>
        <translation>Filtering out timed out!</translation>
    </message>
    <message>
        <source>正在进行随机数排序</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>正在对随机数进行排序，请稍后……</source>
        <translation>Sorting random numbers, please wait…</translation>
    </message>
    <message>
        <source>随机数排序已取消！</source>
        <translation>Sorting was cancelled!</translation>
    </message>
    <message>
        <source>随机数排序超时！</source>
        <translation>Sorting timed out!</translation>
    </message>
    <message>
        <source>正在进行随机数统计</source>
        <translation>Computing Statistics</translation>
    </message>
    <message>
        <source>正在对随机数进行统计，请稍后……</source>
        <translation>Computing statistics, please wait…</translation>
    </message>
    <message>
        <source>随机数统计已取消！</source>
        <translation>Statistics were cancelled!</translation>
    </message>
    <message>
        <source>随机数统计超时！</source>
        <translation>Statistics timed out!</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>正在，请稍后……</source>
        <translation>Working, please wait…</translation>
    </message>
    <message>
        <source>生成取消</source>
        <translation>Generation Cancelled</translation>
    </message>
    <message>
        <source>生成超时</source>
        <translation>Generation Timed Out</translation>
    </message>
    <message>
        <source>随机数生成超时！</source>
        <translation>Generating random numbers timed out!</translation>
    </message>
    <message>
        <source>处理超时</source>
        <translation>Processing Timed Out</translation>
    </message>
    <message>
        <source>随机数生成已取消！</source>
        <translation>Generating random numbers was cancelled!</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>在这里输入随机数集合，各个随机数之间用空格隔开</source>
        <translation>Type the set of values here, separated by spaces</translation>
    </message>
    <message>
        <source>请输入随机数数量</source>
        <translation>Enter the number of values</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>RandomFile</name>
    <message>
        <source>随机数文件(*.rand)</source>
        <translation>Random number files (*.rand)</translation>
    </message>
    <message>
        <source>带格式的文本文件(*.rtf)</source>
        <translation>Rich text files (*.rtf)</translation>
    </message>
    <message>
        <source>纯文本文件(*.txt)</source>
        <translation>Plain text files (*.txt)</translation>
    </message>
    <message>
        <source>保存随机数记录</source>
        <translation>Save Record</translation>
    </message>
    <message>
        <source>打开随机数记录</source>
        <translation>Open Record</translation>
    </message>
    <message>
        <source>%1已存在<byte value="xd"/>是否覆盖？</source>
        <translation>%1 already exists.<byte value="xd"/>Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>RecordMenus</name>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>清除(&amp;E)</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>样式(&amp;Y)</source>
        <translation>St&amp;yle</translation>
    </message>
    <message>
        <source>管理样式(&amp;M)</source>
        <translation>&amp;Manage Styles</translation>
    </message>
    <message>
        <source>添加当前样式(&amp;A)</source>
        <translation>&amp;Add Current Style</translation>
    </message>
    <message>
        <source>恢复默认样式(&amp;D)</source>
        <translation>Restore &amp;Default Style</translation>
    </message>
    <message>
        <source>字体(&amp;F)</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>背景颜色(&amp;B)</source>
        <translation>&amp;Background Color</translation>
    </message>
    <message>
        <source>记录(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>打开(&amp;R)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存抽取证书(&amp;V)…</source>
        <translation>Sa&amp;ve Draw Certificate…</translation>
    </message>
    <message>
        <source>清除(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>删除重复项(&amp;D)</source>
        <translation>&amp;Remove Duplicates</translation>
    </message>
    <message>
        <source>批量换行(&amp;H)</source>
        <translation>Break into &amp;Lines</translation>
    </message>
    <message>
        <source>批量删除换行(&amp;L)</source>
        <translation>&amp;Join Lines</translation>
    </message>
    <message>
        <source>转MD5码(&amp;M)</source>
        <translation>Convert to &amp;MD5</translation>
    </message>
    <message>
        <source>查找(&amp;S)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>查找下一个(&amp;N)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>数据(&amp;D)</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>筛选(&amp;S)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>筛除(&amp;D)</source>
        <translation>Filter &amp;Out</translation>
    </message>
    <message>
        <source>排序(&amp;O)</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>统计(&amp;T)</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>删除重复项(&amp;R)</source>
        <translation>&amp;Remove Duplicates</translation>
    </message>
    <message>
        <source>排序(&amp;S)</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>统计(&amp;G)</source>
        <translation>Stat&amp;istics</translation>
    </message>
    <message>
        <source>添加选项卡(&amp;C)</source>
        <translation>&amp;Add Tab</translation>
    </message>
    <message>
        <source>删除当前选项卡(&amp;D)</source>
        <translation>&amp;Delete Current Tab</translation>
    </message>
    <message>
        <source>删除所有选项卡(&amp;A)</source>
        <translation>Delete A&amp;ll Tabs</translation>
    </message>
    <message>
        <source>显示(&amp;S)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>生成框(&amp;M)</source>
        <translation>&amp;Generation Box</translation>
    </message>
    <message>
        <source>记录框(&amp;R)</source>
        <translation>&amp;Record Box</translation>
    </message>
    <message>
        <source>粘附(&amp;F)</source>
        <translation>&amp;Attach</translation>
    </message>
    <message>
        <source>对接(&amp;C)</source>
        <translation>&amp;Dock</translation>
    </message>
</context>
<context>
    <name>RecordSearchCommands</name>
    <message>
        <source>查找的随机数不能为空！</source>
        <translation>The value to find cannot be empty!</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>RTF 文档的分组嵌套超过 %1 层</source>
        <translation>The RTF document nests groups deeper than %1 levels</translation>
    </message>
    <message>
        <source>RTF 文档中的二进制数据不完整</source>
        <translation>The binary data in the RTF document is incomplete</translation>
    </message>
</context>
<context>
    <name>SoftInfo</name>
    <message>
        <source>帮助文件%1不存在！</source>
        <translation>The help file %1 does not exist!</translation>
    </message>
    <message>
        <source>软件名称：%1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>软件版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>作者：%1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>作者邮箱：%1</source>
        <translation>Contact: %1</translation>
    </message>
    <message>
        <source>许可协议：%1</source>
        <translation>License: %1</translation>
    </message>
    <message>
        <source>使用的库：Qt %1，libsodium %2</source>
        <translation>Libraries: Qt %1, libsodium %2</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>无法打开帮助文件%1：桌面没有可以打开网页的默认程序。</source>
        <translation>Cannot open the help file %1: the desktop has no default program for web pages.</translation>
    </message>
    <message>
        <source>关于本软件</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ColourAnimationDialog</name>
    <message>
        <source>颜色预览</source>
        <translation>Color preview</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>更改颜色(&amp;E)</source>
        <translation>&amp;Edit Color</translation>
    </message>
    <message>
        <source>添加颜色(&amp;A)</source>
        <translation>&amp;Add Color</translation>
    </message>
    <message>
        <source>删除颜色(&amp;D)</source>
        <translation>&amp;Delete Color</translation>
    </message>
    <message>
        <source>清除所有颜色(&amp;C)</source>
        <translation>&amp;Clear All Colors</translation>
    </message>
    <message>
        <source>相隔时间：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>动画方式</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>颜色列表：</source>
        <translation>Color list:</translation>
    </message>
    <message>
        <source>颜色列表</source>
        <translation>Color list</translation>
    </message>
    <message>
        <source>生成框字体颜色动画</source>
        <translation>Generation Box Text Color Animation</translation>
    </message>
    <message>
        <source>生成框背景颜色动画</source>
        <translation>Generation Box Background Color Animation</translation>
    </message>
    <message>
        <source>记录框字体颜色动画</source>
        <translation>Record Box Text Color Animation</translation>
    </message>
    <message>
        <source>记录框背景颜色动画</source>
        <translation>Record Box Background Color Animation</translation>
    </message>
    <message>
        <source>启用%1</source>
        <translation>Use the %1</translation>
    </message>
    <message>
        <source>按顺序改变字体颜色</source>
        <translation>Change the text color in order</translation>
    </message>
    <message>
        <source>按顺序改变背景颜色</source>
        <translation>Change the background color in order</translation>
    </message>
    <message>
        <source>随机改变字体颜色</source>
        <translation>Change the text color at random</translation>
    </message>
    <message>
        <source>随机改变背景颜色</source>
        <translation>Change the background color at random</translation>
    </message>
    <message>
        <source>动画设置成功</source>
        <translation>Animation Saved</translation>
    </message>
    <message>
        <source>%1动画设置成功，重启软件后生效</source>
        <translation>%1 settings saved; they take effect after a restart</translation>
    </message>
</context>
<context>
    <name>ProcessAnimationDialog</name>
    <message>
        <source>生成框</source>
        <translation>Generation box</translation>
    </message>
    <message>
        <source>记录框</source>
        <translation>Record box</translation>
    </message>
    <message>
        <source>按F1开始，不限定次数</source>
        <translation>Start with F1, no limit</translation>
    </message>
    <message>
        <source>按F1开始，连续到指定次数后停止：</source>
        <translation>Start with F1, stop after this many times:</translation>
    </message>
    <message>
        <source>连续次数</source>
        <translation>Number of times</translation>
    </message>
    <message>
        <source>相隔时间：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>应用于：</source>
        <translation>Apply to:</translation>
    </message>
    <message>
        <source>开始与停止</source>
        <translation>Start and stop</translation>
    </message>
    <message>
        <source>连续次数：</source>
        <translation>Number of times:</translation>
    </message>
    <message>
        <source>生成过程动画设置</source>
        <translation>Generation Animation Settings</translation>
    </message>
    <message>
        <source>自动生成随机数动画设置</source>
        <translation>Automatic Generation Settings</translation>
    </message>
    <message>
        <source>设置生成过程动画</source>
        <translation>Use the generation animation</translation>
    </message>
    <message>
        <source>设置自动生成随机数动画</source>
        <translation>Use automatic generation</translation>
    </message>
</context>
<context>
    <name>ProcessAnimationWindow</name>
    <message>
        <source>生成过程动画</source>
        <translation>Generation animation</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>倒计次数</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>倒计次数%1</source>
        <translation>Countdown %1</translation>
    </message>
</context>
<context>
    <name>SoundAnimationDialog</name>
    <message>
        <source>声音动画设置</source>
        <translation>Sound Settings</translation>
    </message>
    <message>
        <source>随机数生成过程中：</source>
        <translation>While generating:</translation>
    </message>
    <message>
        <source>随机数生成结束：</source>
        <translation>When generation ends:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>浏览%1</source>
        <translation>Browse %1</translation>
    </message>
    <message>
        <source>清除%1</source>
        <translation>Clear %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>常见音频文件 (*.mp3 *.wav *.wma)</source>
        <translation>Audio files (*.mp3 *.wav *.wma)</translation>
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
    <name>ConfigUpgradeWindow</name>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>删除旧版本配置文件</source>
        <translation>Delete the old configuration file</translation>
    </message>
    <message>
        <source>删除当前版本配置文件</source>
        <translation>Delete the current configuration file</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>旧版本配置升级</source>
        <translation>Upgrade Old Configuration</translation>
    </message>
    <message>
        <source>配置版本：</source>
        <translation>Configuration version:</translation>
    </message>
    <message>
        <source>配置文件：</source>
        <translation>Configuration file:</translation>
    </message>
    <message>
        <source>浏览配置文件</source>
        <translation>Browse for the configuration file</translation>
    </message>
    <message>
        <source>请选择旧版本配置文件config.ini</source>
        <translation>Choose the old configuration file config.ini</translation>
    </message>
    <message>
        <source>旧版本配置文件 (config.ini)</source>
        <translation>Old configuration file (config.ini)</translation>
    </message>
    <message>
        <source>正在升级配置文件，请等待……</source>
        <translation>Upgrading the configuration file, please wait…</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Upgrade Cancelled</translation>
    </message>
    <message>
        <source>旧版本配置升级已取消！</source>
        <translation>The configuration upgrade was cancelled!</translation>
    </message>
</context>
<context>
    <name>NewLineTool</name>
    <message>
        <source>单空格</source>
        <translation>One space</translation>
    </message>
    <message>
        <source>双空格</source>
        <translation>Two spaces</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>换行转换工具</source>
        <translation>Line Break Converter</translation>
    </message>
    <message>
        <source>转换内容：</source>
        <translation>Text to convert:</translation>
    </message>
    <message>
        <source>转换结果：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>转换方式：</source>
        <translation>Replace line breaks with:</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>查找随机数</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找随机数：</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>向后</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向前</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>开头</source>
        <translation>Beginning</translation>
    </message>
    <message>
        <source>光标处</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start at</translation>
    </message>
    <message>
        <source>在这里输入要查找的随机数</source>
        <translation>Type the value to find here</translation>
    </message>
</context>
<context>
    <name>SortDialog</name>
    <message>
        <source>随机数排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>按数值排序</source>
        <translation>By value</translation>
    </message>
    <message>
        <source>按字符排序</source>
        <translation>By text</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>排序顺序：</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>排序方式：</source>
        <translation>Compare:</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>总数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>总行数</source>
        <translation>Lines</translation>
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
        <source>平均数</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>总和</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>随机数统计设置</source>
        <translation>Statistics Settings</translation>
    </message>
    <message>
        <source>统计设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>以数值统计</source>
        <translation>As numbers</translation>
    </message>
    <message>
        <source>以字符统计</source>
        <translation>As text</translation>
    </message>
    <message>
        <source>统计方式：</source>
        <translation>Count values:</translation>
    </message>
    <message>
        <source>请选择需要统计的信息：</source>
        <translation>Choose what to compute:</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FloatWindow</name>
    <message>
        <source>悬浮窗</source>
        <translation>Float window</translation>
    </message>
    <message>
        <source>单击或按回车键恢复窗口，菜单键打开菜单</source>
        <translation>Click or press Enter to restore the windows; the Menu key opens the menu</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>%1不能为空！</source>
        <translation>Please enter %1!</translation>
    </message>
    <message>
        <source>%1中不可出现下划线！</source>
        <translation>An underscore may not appear in %1!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>请输入%1</source>
        <translation>Enter %1</translation>
    </message>
    <message>
        <source>在这里输入%1</source>
        <translation>Type %1 here</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>RecordUpgradeWindow</name>
    <message>
        <source>升级状态：未升级</source>
        <translation>Status: not upgraded</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>随机数文件(*.rand)</source>
        <translation>Random number files (*.rand)</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>文件列表：</source>
        <translation>File list:</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>旧版本rand文件升级</source>
        <translation>Upgrade Old Record Files</translation>
    </message>
    <message>
        <source>文件版本：</source>
        <translation>File version:</translation>
    </message>
    <message>
        <source>输出文件夹：</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>浏览输出文件夹</source>
        <translation>Browse for the output folder</translation>
    </message>
    <message>
        <source>升级状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>升级状态：已完成升级</source>
        <translation>Status: upgrade finished</translation>
    </message>
    <message>
        <source>升级确认</source>
        <translation>Confirm Upgrade</translation>
    </message>
    <message>
        <source>升级状态：正在升级文件，请等待……</source>
        <translation>Status: upgrading files, please wait…</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Upgrade Cancelled</translation>
    </message>
    <message>
        <source>旧版本rand文件升级已取消！</source>
        <translation>The record file upgrade was cancelled!</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>XX查看器</source>
        <translation>Viewer</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>随机数记录</source>
        <translation>Random Number Record</translation>
    </message>
    <message>
        <source>生成框</source>
        <translation>Generation box</translation>
    </message>
    <message>
        <source>记录框</source>
        <translation>Record box</translation>
    </message>
    <message>
        <source>停止自动生成</source>
        <translation>Stop automatic generation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>新的选项卡的名称</source>
        <translation>the name of the new tab</translation>
    </message>
    <message>
        <source>选项卡的名称可以为任意字符，作为选项卡的标识。</source>
        <translation>A tab name may hold any characters; it identifies the tab.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>助手设置成功</source>
        <translation>Helper Setting Saved</translation>
    </message>
    <message>
        <source>助手设置成功！重启软件后生效。</source>
        <translation>The helper setting was saved! It takes effect after a restart.</translation>
    </message>
    <message>
        <source>悬浮窗设置成功</source>
        <translation>Float Window Setting Saved</translation>
    </message>
    <message>
        <source>悬浮窗设置成功！</source>
        <translation>The float window setting was saved!</translation>
    </message>
    <message>
        <source>设置未能保存到“%1”：%2！</source>
        <translation>The settings could not be saved to &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取（%2），已使用默认设置。<byte value="xd"/></source>
        <translation>The settings file &quot;%1&quot; cannot be read (%2); the defaults are used.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>请选择要xx到的文件夹：</source>
        <translation>Choose the folder:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择要xx到的文件夹</source>
        <translation>Choose a Folder</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>请选择要备份到的文件夹</source>
        <translation>Choose the Folder to Back Up To</translation>
    </message>
    <message>
        <source>请选择要输出升级后的rand文件的文件夹</source>
        <translation>Choose the Folder for the Upgraded Record Files</translation>
    </message>
    <message>
        <source>请选择要备份到的文件夹：</source>
        <translation>Choose the folder to back up to:</translation>
    </message>
    <message>
        <source>请选择要输出升级后的rand文件的文件夹：</source>
        <translation>Choose the folder for the upgraded record files:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>范围模式</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>列举模式</source>
        <translation>List</translation>
    </message>
    <message>
        <source>多维模式</source>
        <translation>Multi-dimension</translation>
    </message>
    <message>
        <source>密码模式</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>组合模式</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>图片模式</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>音频模式</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>文件模式</source>
        <translation>File</translation>
    </message>
    <message>
        <source>四则运算模式</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>一次方程模式</source>
        <translation>Linear equations</translation>
    </message>
    <message>
        <source>设置超时时间</source>
        <translation>Set a time-out</translation>
    </message>
    <message>
        <source>设置默认生成模式</source>
        <translation>Set the default mode</translation>
    </message>
    <message>
        <source>设置默认配置</source>
        <translation>Set the default configuration</translation>
    </message>
    <message>
        <source>设置默认样式</source>
        <translation>Set the default styles</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>软件参数设置</source>
        <translation>Program Settings</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>Time-out:</translation>
    </message>
    <message>
        <source>时间单位</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>请选择默认生成模式：</source>
        <translation>Default generation mode:</translation>
    </message>
    <message>
        <source>请选择默认配置的名称：</source>
        <translation>Default configuration:</translation>
    </message>
    <message>
        <source>默认生成框样式：</source>
        <translation>Generation box style:</translation>
    </message>
    <message>
        <source>默认记录框样式：</source>
        <translation>Record box style:</translation>
    </message>
    <message>
        <source>超时设置</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>超时时间无法保存到“%1”：%2！</source>
        <translation>The time-out could not be saved to &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>设置无法保存到“%1”：%2！</source>
        <translation>The settings could not be saved to &quot;%1&quot;: %2!</translation>
    </message>
</context>
<context>
    <name>TabSet</name>
    <message>
        <source>recordoption.ini 中有%1个记录标签，超过了%2个的上限，只载入了前%2个。<byte value="xd"/>其余的标签在下次保存标签时不再保留。</source>
        <translation>recordoption.ini names %1 record tabs, more than the limit of %2; only the first %2 were loaded.<byte value="xd"/>The others are not kept when the tabs are next saved.</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>TimePass</name>
    <message>
        <source>超时时间只能是整数！</source>
        <translation>The time-out must be a whole number!</translation>
    </message>
    <message>
        <source>超时时间不能超过2147483647毫秒（约24.8天）！</source>
        <translation>The time-out cannot be more than 2147483647 ms (about 24.8 days)!</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>milliseconds</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>备份失败</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2！</source>
        <translation>Cannot write &quot;%1&quot;: %2!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup Succeeded</translation>
    </message>
    <message>
        <source>随机数配置已成功备份到指定路径，文件名为ConfigBackup.xml。</source>
        <translation>The configurations were backed up to the chosen folder as ConfigBackup.xml.</translation>
    </message>
    <message>
        <source>样式已成功备份到指定路径，文件名为StyleBackup.xml。</source>
        <translation>The styles were backed up to the chosen folder as StyleBackup.xml.</translation>
    </message>
    <message>
        <source>请打开要还原的配置备份文件ConfigBackup.xml</source>
        <translation>Open the Configuration Backup ConfigBackup.xml to Restore</translation>
    </message>
    <message>
        <source>请打开要还原的样式备份文件StyleBackup.xml</source>
        <translation>Open the Style Backup StyleBackup.xml to Restore</translation>
    </message>
    <message>
        <source>配置备份文件 (ConfigBackup.xml)</source>
        <translation>Configuration backup (ConfigBackup.xml)</translation>
    </message>
    <message>
        <source>样式备份文件 (StyleBackup.xml)</source>
        <translation>Style backup (StyleBackup.xml)</translation>
    </message>
    <message>
        <source>还原失败</source>
        <translation>Restore Failed</translation>
    </message>
    <message>
        <source>还原成功</source>
        <translation>Restore Succeeded</translation>
    </message>
    <message>
        <source>随机数配置还原成功！</source>
        <translation>The configurations were restored!</translation>
    </message>
    <message>
        <source>样式还原成功！</source>
        <translation>The styles were restored!</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>显示(&amp;S)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>最大化记录窗口(&amp;M)</source>
        <translation>&amp;Maximize Record Window</translation>
    </message>
    <message>
        <source>最小化到托盘(&amp;T)</source>
        <translation>Minimize to &amp;Tray</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>使用帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>官方微博(&amp;M)</source>
        <translation>Official Mi&amp;croblog</translation>
    </message>
    <message>
        <source>官方博客(&amp;B)</source>
        <translation>Official &amp;Blog</translation>
    </message>
    <message>
        <source>官方视频教程(&amp;V)</source>
        <translation>&amp;Video Tutorials</translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>程序已最小化到托盘，单击托盘图标即可恢复窗口。</source>
        <translation>The program is minimized to the tray; click the tray icon to restore the windows.</translation>
    </message>
</context>
<context>
    <name>UpgradeChecks</name>
    <message>
        <source>配置版本不能为空！</source>
        <translation>The configuration version cannot be empty!</translation>
    </message>
    <message>
        <source>配置文件地址不能为空！</source>
        <translation>The configuration file path cannot be empty!</translation>
    </message>
    <message>
        <source>配置文件不存在！请重新选择。</source>
        <translation>The configuration file does not exist! Please choose again.</translation>
    </message>
    <message>
        <source>文件列表不能为空！</source>
        <translation>The file list cannot be empty!</translation>
    </message>
    <message>
        <source>输出文件夹不能为空！</source>
        <translation>The output folder cannot be empty!</translation>
    </message>
    <message>
        <source>输出文件夹中已有%1个同名文件，升级后它们将被替换。<byte value="xd"/>是否继续升级？</source>
        <translation>The output folder already holds %1 files of the same names; the upgrade will replace them.<byte value="xd"/>Continue the upgrade?</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress</name>
    <message>
        <source>正在转换数据，已完成%1%……</source>
        <translation>Converting data, %1% done…</translation>
    </message>
    <message>
        <source>正在获取数据，已完成%1%……</source>
        <translation>Reading data, %1% done…</translation>
    </message>
    <message>
        <source>升级状态：正在升级文件，已完成%1%……</source>
        <translation>Status: upgrading files, %1% done…</translation>
    </message>
</context>
<context>
    <name>WaitPageSwitches</name>
    <message>
        <source>设置未能保存到“%1”：%2！</source>
        <translation>The settings could not be saved to &quot;%1&quot;: %2!</translation>
    </message>
</context>
<context>
    <name>WaitPages</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在生成</source>
        <translation>Generating</translation>
    </message>
    <message>
        <source>正在生成随机数，请稍后……</source>
        <translation>Generating random numbers, please wait…</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>正在，请稍后……</source>
        <translation>Working, please wait…</translation>
    </message>
</context>
<context>
    <name>XmlFile</name>
    <message>
        <source>不支持的编码“%1”</source>
        <translation>Unsupported encoding &quot;%1&quot;</translation>
    </message>
    <message>
        <source>文档没有根元素</source>
        <translation>The document has no root element</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>配置文件</source>
        <translation>Configuration File</translation>
    </message>
    <message>
        <source>……（共%1个文件未能复制）</source>
        <translation>… (%1 files could not be copied)</translation>
    </message>
    <message>
        <source>程序文件夹</source>
        <translation>Program Folder</translation>
    </message>
    <message>
        <source>未能把程序自带的文件复制到文件夹“%1”：<byte value="xd"/>%2</source>
        <translation>The files shipped with the program could not be copied to the folder &quot;%1&quot;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>样式文件</source>
        <translation>Style File</translation>
    </message>
</context>
</TS>
