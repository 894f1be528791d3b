# Zips a web bundle (the card viewer's, the note editor's; run as a script by the build). Its version
# is the hash of every source's name and content, so an edited bundle always gets a new version and is
# installed again.
# In: SOURCE_DIR (the bundle's sources), OUTPUT_DIR (receives the archive and the version text),
# optional ARCHIVE_NAME and VERSION_NAME (new_viewwer.zip and vw_version.txt unless given).
if(NOT ARCHIVE_NAME)
    set(ARCHIVE_NAME new_viewwer.zip)
endif()
if(NOT VERSION_NAME)
    set(VERSION_NAME vw_version.txt)
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(SORT files)
set(digests "")
foreach(file IN LISTS files)
    file(SHA256 "${SOURCE_DIR}/${file}" digest)
    string(APPEND digests "${file}:${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT_DIR}/${ARCHIVE_NAME}" --format=zip -- ${files}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "Cannot zip the web bundle ${SOURCE_DIR}: ${zipped}")
endif()
# Written without a line end: the version is compared as a whole.
file(WRITE "${OUTPUT_DIR}/${VERSION_NAME}" "${version}")
