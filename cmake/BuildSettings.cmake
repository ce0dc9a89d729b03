# SPDX-License-Identifier: GPL-3.0-or-later
# One interface target carries the settings every project target is built with.
add_library(zorvane_build_settings INTERFACE)
target_compile_features(zorvane_build_settings INTERFACE cxx_std_20)
target_compile_options(zorvane_build_settings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
target_compile_definitions(zorvane_build_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_NO_KEYWORDS)

if(ZORVANE_SANITIZE AND ZORVANE_TSAN)
    message(FATAL_ERROR "ZORVANE_SANITIZE and ZORVANE_TSAN cannot be combined")
endif()
if(ZORVANE_SANITIZE)
    target_compile_options(zorvane_build_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(zorvane_build_settings INTERFACE -fsanitize=address,undefined)
endif()
if(ZORVANE_TSAN)
    target_compile_options(zorvane_build_settings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(zorvane_build_settings INTERFACE -fsanitize=thread)
endif()
