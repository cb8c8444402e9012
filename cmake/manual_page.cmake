# ubrr_install_manual_page(<page>): installs the built manual page <page>
# (a path ending in its section, e.g. .../ubrr.1) gzipped into that section,
# the way Debian ships manual pages.
function(ubrr_install_manual_page page)
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[1-9]$" section ${name})
    add_custom_command(OUTPUT ${page}.gz
        COMMAND gzip -9nkf ${page}
        DEPENDS ${page}
        VERBATIM)
    add_custom_target(manual_page_${name} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
