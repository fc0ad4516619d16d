<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot write to standard output (%2)</source>
        <translation>%1: не удаётся писать в стандартный вывод (%2)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 длиной %2 байт</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s option %2 needs a value (try &apos;%3 --help&apos;)</source>
        <translation>%1: параметру Qt %2 нужно значение (см. «%3 --help»)</translation>
    </message>
    <message>
        <source>%1: unexpected argument %2 (try &apos;%3 --help&apos;)</source>
        <translation>%1: неожиданный аргумент %2 (см. «%3 --help»)</translation>
    </message>
    <message>
        <source>which cannot be read (%1)</source>
        <translation>который нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>which is a folder, not a regular file</source>
        <translation>а это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>which is a FIFO, not a regular file</source>
        <translation>а это FIFO, а не обычный файл</translation>
    </message>
    <message>
        <source>which is a character device, not a regular file</source>
        <translation>а это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>which is a block device, not a regular file</source>
        <translation>а это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>which is a socket, not a regular file</source>
        <translation>а это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>which is not a regular file</source>
        <translation>а это не обычный файл</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s option %2 needs a value, not an empty one (try &apos;%3 --help&apos;)</source>
        <translation>%1: параметру Qt %2 нужно значение, а не пустая строка (см. «%3 --help»)</translation>
    </message>
    <message>
        <source>%1: Qt&apos;s option %2 names %3, %4</source>
        <translation>%1: параметр Qt %2 указывает на %3, %4</translation>
    </message>
    <message>
        <source>Qt&apos;s option %1 names %2, an icon of %3 x %4 pixels: an icon can be at most %5 x %5</source>
        <translation>Параметр Qt %1 указывает на %2, значок размером %3 x %4 пикселей: значок может быть не больше %5 x %5</translation>
    </message>
    <message>
        <source>Qt&apos;s option %1 names no icon the game can show: %2</source>
        <translation>Параметр Qt %1 не указывает на значок, который игра может показать: %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Image list has no item %1</source>
        <translation>В списке картинок нет элемента %1</translation>
    </message>
    <message>
        <source>Cannot find the folder that holds the program (%1: %2)</source>
        <translation>Не удаётся найти папку, в которой лежит программа (%1: %2)</translation>
    </message>
    <message>
        <source>Cannot find the folder that holds the program (%1 is %2)</source>
        <translation>Не удаётся найти папку, в которой лежит программа (%1 — это %2)</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>the file is cut short: %1 of %2 bytes</source>
        <translation>файл обрезан: %1 байт из %2</translation>
    </message>
    <message>
        <source>the picture is too large to show: %1 x %2 pixels, at most %3 in all</source>
        <translation>картинка слишком велика для показа: %1 x %2 пикселей, а можно не больше %3 всего</translation>
    </message>
    <message>
        <source>Cannot load picture %1: %2</source>
        <translation>Не удаётся загрузить картинку %1: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is too large to hold a picture that can be shown: %1 bytes, at most %2</source>
        <translation>файл слишком велик для картинки, которую можно показать: %1 байт, а можно не больше %2</translation>
    </message>
    <message>
        <source>not a picture that can be read</source>
        <translation>это не картинка, которую можно прочитать</translation>
    </message>
    <message>
        <source>the file changed every time it was read</source>
        <translation>файл менялся при каждом чтении</translation>
    </message>
    <message>
        <source>the picture cannot be shown</source>
        <translation>картинку нельзя показать</translation>
    </message>
    <message>
        <source>Cannot load layout picture %1</source>
        <translation>Не удаётся загрузить картинку окна %1</translation>
    </message>
    <message>
        <source>Cannot make the game&apos;s clock (timerfd_create: %1)</source>
        <translation>Не удаётся сделать часы игры (timerfd_create: %1)</translation>
    </message>
    <message>
        <source>Cannot set the game&apos;s clock (timerfd_settime: %1)</source>
        <translation>Не удаётся завести часы игры (timerfd_settime: %1)</translation>
    </message>
    <message>
        <source>The window has no control %1</source>
        <translation>В окне нет элемента %1</translation>
    </message>
    <message>
        <source>The window has no control %1 to click</source>
        <translation>В окне нет элемента %1, по которому можно щёлкнуть</translation>
    </message>
    <message>
        <source>%1: the layout has no %2, which %3 needs</source>
        <translation>%1: в окне нет элемента %2, который нужен %3</translation>
    </message>
    <message>
        <source>%1: the layout has no %2</source>
        <translation>%1: в окне нет элемента %2</translation>
    </message>
    <message>
        <source>Overflow in a 16-bit value: %1</source>
        <translation>Переполнение 16-битного числа: %1</translation>
    </message>
    <message>
        <source>The layout %1 has no control %2 to take away</source>
        <translation>В окне %1 нет элемента %2, чтобы его убрать</translation>
    </message>
    <message>
        <source>The layout %1 has no control %2 to change</source>
        <translation>В окне %1 нет элемента %2, чтобы его изменить</translation>
    </message>
    <message>
        <source>the file is cut short: %1 bytes, and its compressed pixels stop before the end of the picture</source>
        <translation>файл обрезан: %1 байт, и его сжатые точки кончаются раньше, чем картинка</translation>
    </message>
    <message>
        <source>the compressed pixels run outside the %1 x %2 picture, at byte %3</source>
        <translation>сжатые точки выходят за пределы картинки %1 x %2, в байте %3</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1 [--help | --version] [Qt&apos;s options]</source>
        <translation>Запуск: %1 [--help | --version] [параметры Qt]</translation>
    </message>
    <message>
        <source>%1, an edition of Mimzel, a small virtual pet with a Russian interface.</source>
        <translation>%1 — версия Мимзеля, маленького виртуального питомца с русским интерфейсом.</translation>
    </message>
    <message>
        <source>The game reads only its own pictures and saves nothing. It needs a graphical desktop. It places its windows itself, so it opens them on X11 wherever an X server answers (DISPLAY; in a Wayland session that is XWayland&apos;s), and on Wayland (WAYLAND_DISPLAY), where the compositor places them, only where no X server does. QT_QPA_PLATFORM or -platform chooses otherwise.</source>
        <translation>Игра читает только свои картинки и ничего не сохраняет. Ей нужен графический рабочий стол. Свои окна она расставляет сама, поэтому открывает их в X11 везде, где отвечает X-сервер (DISPLAY; в сеансе Wayland это XWayland), а в Wayland (WAYLAND_DISPLAY), где окна расставляет композитор, — только там, где X-сервера нет. QT_QPA_PLATFORM или -platform выбирают иначе.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are taken as any Qt program takes them: %1, ...</source>
        <translation>Стандартные параметры Qt принимаются так же, как их принимает любая программа на Qt: %1, ...</translation>
    </message>
    <message>
        <source>The first edition: the egg hatches, one picture a second, into the pet, which then stands between the fir trees until the program ends. The only button, &quot;Выход&quot;, quits.</source>
        <translation>Первая версия: из яйца, по картинке в секунду, вылупляется питомец и стоит между ёлками, пока программа не закончится. Единственная кнопка, «Выход», завершает игру.</translation>
    </message>
    <message>
        <source>The fullest edition. An egg hatches into the pet, which walks between two fir trees, left and right, and can be steered with the arrow keys. Its vigour and satiety fall once a second and show on two sliders: a tired pet falls asleep, a hungry one begs for food. The buttons put it to sleep (&quot;Спать&quot;), walk it (&quot;Ходить&quot;), feed it one of three foods from a small window that opens beside the main one (&quot;Кормить&quot;), send a robot to visit it, which brings its friends (&quot;Робот&quot;), play a 20-second game of dodging falling objects with three lives (&quot;Играть&quot;), give it medicine (&quot;Лечить&quot;), let it die (&quot;Умереть&quot;; a click on the pet revives it) and quit (&quot;Выход&quot;).</source>
        <translation>Самая полная версия. Из яйца вылупляется питомец и гуляет между двумя ёлками, влево и вправо; им можно управлять стрелками. Бодрость и сытость убывают раз в секунду и видны на двух ползунках: усталый питомец засыпает, голодный просит есть. Кнопки укладывают его спать («Спать»), выводят гулять («Ходить»), кормят одной из трёх еды из маленького окна рядом с главным («Кормить»), посылают к нему в гости робота, который приводит его друзей («Робот»), запускают 20-секундную игру, в которой он уворачивается от падающих предметов, с тремя жизнями («Играть»), дают ему лекарство («Лечить»), дают ему умереть («Умереть»; щелчок по питомцу его оживляет) и завершают игру («Выход»).</translation>
    </message>
    <message>
        <source>The egg hatches, and three buttons make the pet walk (&quot;Ходить&quot;), sleep (&quot;Спать&quot;) and die (&quot;Умереть&quot;); sleep and death last until another button is pressed. There is no eating, no revival, no sun and moon and no arrow keys. &quot;Выход&quot; quits.</source>
        <translation>Из яйца вылупляется питомец, и три кнопки заставляют его гулять («Ходить»), спать («Спать») и умереть («Умереть»); сон и смерть длятся, пока не нажата другая кнопка. Нет ни еды, ни оживления, ни солнца с луной, ни стрелок. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>The third and fourth steps of the game: four picture buttons without words make the pet walk, sleep until woken, die and eat its one food, from the pot; a click on the dead pet brings it back to life. There is no food menu, no sun and moon, no arrow keys, no vitals, no robot, no falling objects and no medicine. &quot;Выход&quot; quits.</source>
        <translation>Третий и четвёртый шаги игры: четыре кнопки-картинки без слов заставляют питомца гулять, спать, пока его не разбудят, умереть и есть свою единственную еду из кастрюли; щелчок по мёртвому питомцу его оживляет. Нет ни меню еды, ни солнца с луной, ни стрелок, ни бодрости с сытостью, ни робота, ни падающих предметов, ни лекарства. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>The first edition with the food menu: the pet hatches, walks (&quot;Ходить&quot;), sleeps until woken (&quot;Спать&quot;) and eats one of three foods from a window that opens where the desktop puts it (&quot;Кормить&quot;). Nothing else: no sun and moon, no death, no robot, no falling objects, no arrow keys and no vitals. &quot;Выход&quot; quits.</source>
        <translation>Первая версия с меню еды: питомец вылупляется, гуляет («Ходить»), спит, пока его не разбудят («Спать»), и ест одну из трёх еды из окна, которое открывается там, где его поставит рабочий стол («Кормить»). Больше ничего: ни солнца с луной, ни смерти, ни робота, ни падающих предметов, ни стрелок, ни бодрости с сытостью. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>In a smaller window, the pet hatches, walks (&quot;Ходить&quot;), sleeps until woken under the moon (&quot;Спать&quot;) and eats one of three foods from a window that opens below the main one (&quot;Кормить&quot;). The robot (&quot;Робот&quot;) walks in from the left, turns at the pet and walks back out. There is no death, no arrow keys, no vitals, no falling objects, no medicine and no friends. &quot;Выход&quot; quits.</source>
        <translation>В окне поменьше питомец вылупляется, гуляет («Ходить»), спит под луной, пока его не разбудят («Спать»), и ест одну из трёх еды из окна, которое открывается под главным («Кормить»). Робот («Робот») приходит слева, поворачивает у питомца и уходит обратно. Нет ни смерти, ни стрелок, ни бодрости с сытостью, ни падающих предметов, ни лекарства, ни друзей. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>The pet hatches, walks (&quot;Ходить&quot;), sleeps until woken (&quot;Спать&quot;) under a sun and moon that this edition reads from a fixed folder of icons, eats one of three foods from a window that opens below the main one (&quot;Кормить&quot;), dies (&quot;Умереть&quot;) and comes back to life when clicked. The robot (&quot;Робот&quot;) walks in, turns at the pet and walks back out. The game (&quot;Играть&quot;) drops a single clock, with no lives and no time limit. There are no arrow keys, no vitals, no medicine and no friends. &quot;Выход&quot; quits.</source>
        <translation>Питомец вылупляется, гуляет («Ходить»), спит, пока его не разбудят («Спать»), под солнцем и луной, которые эта версия читает из постоянной папки значков, ест одну из трёх еды из окна, которое открывается под главным («Кормить»), умирает («Умереть») и оживает от щелчка. Робот («Робот») приходит, поворачивает у питомца и уходит обратно. Игра («Играть») роняет одни часы, без жизней и без ограничения времени. Нет ни стрелок, ни бодрости с сытостью, ни лекарства, ни друзей. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>The pet hatches, walks (&quot;Ходить&quot;, or steered with the arrow keys), sleeps until woken (&quot;Спать&quot;), eats one of three foods from a window that opens below the main one (&quot;Кормить&quot;), dies (&quot;Умереть&quot;) and comes back to life when clicked. The robot (&quot;Робот&quot;) walks in, turns at the pet and walks back out. The game of falling objects (&quot;Играть&quot;) has three lives and no time limit: it ends when an object hits the pet. There are no vitals, no hunger plea, no medicine and no friends. &quot;Выход&quot; quits.</source>
        <translation>Питомец вылупляется, гуляет («Ходить» или стрелками), спит, пока его не разбудят («Спать»), ест одну из трёх еды из окна, которое открывается под главным («Кормить»), умирает («Умереть») и оживает от щелчка. Робот («Робот») приходит, поворачивает у питомца и уходит обратно. В игре с падающими предметами («Играть») три жизни и нет ограничения времени: она кончается, когда предмет попадает в питомца. Нет ни бодрости с сытостью, ни просьбы о еде, ни лекарства, ни друзей. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>Mimzel10 without the vitals: no vigour, no satiety, no sliders and no hunger plea, so the pet walks until told otherwise and sleeps until woken. It hatches, walks (&quot;Ходить&quot;, or steered with the arrow keys), sleeps (&quot;Спать&quot;), eats one of three foods from a window that opens below the main one (&quot;Кормить&quot;), meets the robot and its friends (&quot;Робот&quot;), plays the 20-second game of falling objects with three lives (&quot;Играть&quot;), takes medicine, also after a falling object has knocked it out (&quot;Лечить&quot;), dies (&quot;Умереть&quot;) and comes back to life when clicked. &quot;Выход&quot; quits.</source>
        <translation>Mimzel10 без бодрости и сытости: нет ни ползунков, ни просьбы о еде, поэтому питомец гуляет, пока ему не скажут иначе, и спит, пока его не разбудят. Он вылупляется, гуляет («Ходить» или стрелками), спит («Спать»), ест одну из трёх еды из окна, которое открывается под главным («Кормить»), встречает робота и своих друзей («Робот»), играет 20 секунд с падающими предметами, с тремя жизнями («Играть»), принимает лекарство, в том числе после того, как его сбил падающий предмет («Лечить»), умирает («Умереть») и оживает от щелчка. «Выход» завершает игру.</translation>
    </message>
    <message>
        <source>How to play, where the edition has these: feed the pet when it begs, since it does nothing else until it is fed. The arrow keys turn the pet while no button has the keyboard focus, as during and after the game of falling objects; Tab gives the buttons the focus. A click on a dead pet brings it back to life. The three small pets at the right are its lives: a click on one starts it again from the egg.</source>
        <translation>Как играть, где это есть в версии: кормите питомца, когда он просит есть, ведь пока его не накормят, он больше ничего не делает. Стрелки поворачивают питомца, пока ни у одной кнопки нет фокуса клавиатуры, например во время игры с падающими предметами и после неё; Tab отдаёт фокус кнопкам. Щелчок по мёртвому питомцу его оживляет. Три маленьких питомца справа — его жизни: щелчок по одному из них начинает всё заново с яйца.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>(XDG_RUNTIME_DIR is not set)</source>
        <translation>(переменная XDG_RUNTIME_DIR не задана)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>X-сервер не отвечает по адресу %1</translation>
    </message>
    <message>
        <source>an X server answers at %1, but Qt could not open it</source>
        <translation>X-сервер отвечает по адресу %1, но Qt не удалось его открыть</translation>
    </message>
    <message>
        <source>an X server answers at %1, but Qt&apos;s X11 plugin is missing (Debian&apos;s libqt6gui6)</source>
        <translation>X-сервер отвечает по адресу %1, но нет модуля X11 для Qt (в Debian — libqt6gui6)</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>переменная WAYLAND_DISPLAY не задана</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>композитор Wayland не отвечает по адресу %1</translation>
    </message>
    <message>
        <source>a Wayland compositor answers at %1, but Qt could not open it</source>
        <translation>композитор Wayland отвечает по адресу %1, но Qt не удалось его открыть</translation>
    </message>
    <message>
        <source>a Wayland compositor answers at %1, but Qt&apos;s Wayland plugin is missing (Debian&apos;s qt6-wayland)</source>
        <translation>композитор Wayland отвечает по адресу %1, но нет модуля Wayland для Qt (в Debian — qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt has no platform %1 (it has %2)</source>
        <translation>у Qt нет платформы %1 (есть %2)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform %1 could not start</source>
        <translation>платформа Qt %1 не запустилась</translation>
    </message>
    <message>
        <source>%1: needs a graphical desktop, and none could be opened: %2</source>
        <translation>%1: нужен графический рабочий стол, а открыть не удалось ни один: %2</translation>
    </message>
    <message>
        <source>%1: cannot open its windows on the platform %2 names: %3</source>
        <translation>%1: не удаётся открыть окна на платформе, которую называет %2: %3</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>%1 is not a scale the game can show: it takes a number from %2 to %3</source>
        <translation>%1 — масштаб, который игра не может показать: нужно число от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is not a scale the game can show: its entry %2 is not a number from %3 to %4</source>
        <translation>%1 — масштаб, который игра не может показать: его элемент %2 — не число от %3 до %4</translation>
    </message>
    <message>
        <source>%1 with %2 is not a scale the game can show: the two multiplied must be a number from %3 to %4</source>
        <translation>%1 вместе с %2 — масштаб, который игра не может показать: их произведение должно быть от %3 до %4</translation>
    </message>
    <message>
        <source>%1 is not a DPI the game can show: it takes a number from %2 to %3</source>
        <translation>%1 — DPI, который игра не может показать: нужно число от %2 до %3</translation>
    </message>
    <message>
        <source>the screen&apos;s own DPI (%1)</source>
        <translation>собственный DPI экрана (%1)</translation>
    </message>
    <message>
        <source>%1 makes the screen %2 show the game at a scale of %3, which it cannot show: the scale must be from %4 to %5</source>
        <translation>из-за %1 экран %2 показал бы игру в масштабе %3, а такой она показать не может: масштаб должен быть от %4 до %5</translation>
    </message>
</context>
</TS>
