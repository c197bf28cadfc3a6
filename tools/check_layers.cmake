# Fails when a file of src/ includes a header of a layer above its own.
# Run as: cmake -DSOURCE_DIR=<src folder> [-DSTAMP=<file to touch>] -P check_layers.cmake
set(layers support platform model engine library ui evaluation app)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
get_filename_component(tree ${SOURCE_DIR} NAME)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(file ${files})
    string(REGEX MATCH "^[^/]+" own ${file})
    list(FIND layers ${own} ownRank)
    if(ownRank LESS 0)
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        string(REGEX MATCH "^[^/]+" target ${header})
        list(FIND layers ${target} targetRank)
        if(targetRank GREATER ownRank)
            string(APPEND faults "\n  ${tree}/${file} includes ${header}: ${own}/ lies below ${target}/")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that run up the layers "
                        "(support <- platform <- model <- engine <- library <- ui <- evaluation "
                        "<- app):${faults}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
