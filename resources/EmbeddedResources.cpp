// The assembler copies the bundle in. As a C++ array, its fonts would keep the compiler busy for a long time.
asm(R"(
    .pushsection .rodata
    .balign 16
    .globl sonaro_embedded_resources
sonaro_embedded_resources:
    .incbin "embedded.rcc"
    .popsection
)");
