# Unpacks one gzip file at build time: cmake -DIN=file.gz -DOUT=file -P gunzip.cmake
execute_process(COMMAND gzip -dc ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${IN}")
endif()
