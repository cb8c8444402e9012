# NEWS.md read at configure time: each release is a heading
# "## VERSION — YYYY-MM-DD" followed by items "- text", continued on lines
# that start with two spaces. Other lines are for readers only.

set(UBRR_NEWS_FILE ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${UBRR_NEWS_FILE})

set(UBRR_RELEASE_HEADING "^## ([^ ]+) — ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")

# Sets <out_var> to the date of the newest release in NEWS.md, which must be
# the project's version: a version whose changes nobody wrote down is not
# released.
function(ubrr_release_date out_var)
    file(STRINGS ${UBRR_NEWS_FILE} headings REGEX "^## " ENCODING UTF-8)
    list(LENGTH headings count)
    if(count EQUAL 0)
        message(FATAL_ERROR "NEWS.md has no release heading \"## VERSION — YYYY-MM-DD\"")
    endif()
    list(GET headings 0 newest)
    if(NOT newest MATCHES "${UBRR_RELEASE_HEADING}")
        message(FATAL_ERROR "NEWS.md: \"${newest}\" is not \"## VERSION — YYYY-MM-DD\"")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "NEWS.md: the newest release is ${CMAKE_MATCH_1}, the project is "
            "${PROJECT_VERSION}; write down the changes of ${PROJECT_VERSION} first")
    endif()
    set(${out_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# Writes every release of NEWS.md as a Debian changelog to <file>, signed by
# <maintainer> at noon UTC of the release's date.
function(ubrr_write_debian_changelog file package maintainer)
    file(STRINGS ${UBRR_NEWS_FILE} lines ENCODING UTF-8)
    set(changelog "")
    set(trailer "")
    foreach(line IN LISTS lines)
        if(line MATCHES "${UBRR_RELEASE_HEADING}")
            string(APPEND changelog "${trailer}${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} 12:00"
                OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            set(trailer "\n -- ${maintainer}  ${when}\n\n")
        elseif(trailer AND line MATCHES "^- (.*)$")
            string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
        elseif(trailer AND line MATCHES "^  (.*)$")
            string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}${trailer}")
    file(WRITE ${file} "${changelog}")
endfunction()
