# Every header of a library must compile as the first line of a file of its own, and all the
# headers that a file of the library may include must compile together in one file, in path
# order. So a header that leans on what its includer happened to include before it, or two
# headers whose names clash once both are seen, fail the build instead of the next includer.
# The files are made here from each library's folder, src/NAME/.

set(VELBROOK_HEADER_CHECK_ROOT ${CMAKE_BINARY_DIR}/header-check)

# The library and every library below it that it links, directly or through others.
function(_velbrook_header_closure out lib)
    set(seen ${${out}})
    if(lib IN_LIST seen)
        return()
    endif()
    list(APPEND seen ${lib})
    get_target_property(links ${lib} LINK_LIBRARIES)
    get_property(libraries GLOBAL PROPERTY VELBROOK_LIBRARIES)
    foreach(link IN LISTS links)
        if(link IN_LIST libraries)
            _velbrook_header_closure(seen ${link})
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The headers in a library's folder, as include paths relative to src/.
function(_velbrook_headers_of out lib)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${VELBROOK_SOURCE_ROOT}
         ${VELBROOK_SOURCE_ROOT}/${lib}/*.h)
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# file(CONFIGURE) rewrites a file only when its text changes, so a new configure run
# recompiles nothing that stayed the same.
function(_velbrook_header_check_file path text)
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

get_property(velbrook_libraries GLOBAL PROPERTY VELBROOK_LIBRARIES)
foreach(lib IN LISTS velbrook_libraries)
    _velbrook_headers_of(own ${lib})
    set(units)
    foreach(header IN LISTS own)
        set(unit ${VELBROOK_HEADER_CHECK_ROOT}/${lib}/${header}.cpp)
        _velbrook_header_check_file(${unit} "#include \"${header}\"\n")
        list(APPEND units ${unit})
    endforeach()

    set(closure)
    _velbrook_header_closure(closure ${lib})
    set(visible)
    foreach(below IN LISTS closure)
        _velbrook_headers_of(headers ${below})
        list(APPEND visible ${headers})
    endforeach()
    list(SORT visible)
    set(together "")
    foreach(header IN LISTS visible)
        string(APPEND together "#include \"${header}\"\n")
    endforeach()
    set(unit ${VELBROOK_HEADER_CHECK_ROOT}/${lib}/AllHeadersTogether.cpp)
    _velbrook_header_check_file(${unit} "${together}")
    list(APPEND units ${unit})

    add_library(${lib}_header_check OBJECT ${units})
    target_link_libraries(${lib}_header_check PRIVATE ${lib})
endforeach()
