# The core folders use the standard library only: no Qt header, no header of a Qt
# part (report/qt, cli/qt) or of the user-interface folders. Run when the project is
# configured (include this file) and as a test (cmake -DSOURCE_DIR=... -P this file).
# The Qt parts themselves are not core, nor the tool's entry point cli/main.cpp,
# which takes the Qt page formats when the build has Qt.

set(KORVANE_CORE_FOLDERS common fees report cli)

# korvane_check_core_includes(SOURCE_DIR): a fatal error that names every offending line.
function(korvane_check_core_includes source_dir)
  set(found "")
  foreach(folder ${KORVANE_CORE_FOLDERS})
    file(GLOB_RECURSE files ${source_dir}/${folder}/*.h ${source_dir}/${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "^${source_dir}/(report|cli)/qt/")
    list(REMOVE_ITEM files ${source_dir}/cli/main.cpp)
    foreach(file ${files})
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
      foreach(line ${includes})
        if(line MATCHES "<(Q[A-Za-z]|q[a-z0-9_]*\\.h>)" OR line MATCHES "\"[./]*(app|report_ui|ui_common|report/qt|cli/qt|qt)/")
          file(RELATIVE_PATH shown ${source_dir} ${file})
          string(STRIP "${line}" line)
          string(APPEND found "\n  ${shown}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(found)
    string(REPLACE ";" ", " folders "${KORVANE_CORE_FOLDERS}")
    message(FATAL_ERROR "The core folders (${folders}; their qt/ parts aside) use the standard "
                        "library only; these lines include Qt or user-interface headers:${found}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  korvane_check_core_includes(${SOURCE_DIR})
endif()
