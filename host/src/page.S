/* The game's page, compiled in byte for byte from the file SOLVANEI_PAGE_FILE names. */
#ifdef _WIN32
    .section .rdata,"dr"
#else
    .section .rodata
#endif
    .global solvanei_page_bytes
    .global solvanei_page_size
    .balign 16
solvanei_page_bytes:
    .incbin SOLVANEI_PAGE_FILE
1:
    .byte 0
    .balign 8
solvanei_page_size:
    .quad 1b - solvanei_page_bytes

#if defined(__ELF__)
    .section .note.GNU-stack,"",%progbits
#endif
